#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

// The floating movement stick. JoystickPlacer feeds it one finger's screen positions; it turns the
// deflection into a unit direction (no analogue speed: any deflection past the dead zone of 20
// local units is full speed) that the hero's mover reads every frame, and moves its knob (the
// first child) toward the finger. Faded to minAlphaValue at rest, to 1 while held.
class JoystickHandler : public Behaviour {
    HM_COMPONENT(JoystickHandler)

public:
    // Zero, or a unit vector in the stick's plane (x right, y up).
    Vector2 stickDirection;
    // The camera of the stick's canvas; the coordinator's UI camera when left empty. Ignored for
    // overlay canvases (they need none).
    Ref<Camera> uiCamera;
    // Resting alpha of both images.
    float minAlphaValue = 0.4f;

    // Screen points in pixels, origin bottom left.
    void OnPointerDown(Vector2 screenPoint);
    void OnDrag(Vector2 screenPoint);
    void OnPointerUp(Vector2 screenPoint);

    // Both images white with this alpha.
    void setAlpha(float alpha);
    float getAlpha() const;
    // Fades from the current alpha to `alpha` over `time` seconds (exponential ease-out),
    // replacing a running fade.
    void setAlphaTween(float alpha, float time);

    Image* joystickImage() const { return _joystickImage.get(); }
    Image* innerCircle() const { return _joystickInnerCircle.get(); }

    void start() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void findParts();
    RectTransform* rect() const;
    RectTransform* knobRect() const;
    // The camera screen points are converted through: none for an overlay canvas.
    Camera* eventCamera() const;

    Ref<Image> _joystickImage;
    Ref<Image> _joystickInnerCircle;
};

} // namespace hm::game
