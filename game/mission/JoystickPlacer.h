#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "game/mission/JoystickHandler.h"
#include "game/mission/TouchInfo.h"

namespace hm::game {

// The touch area of the floating movement stick. It watches raw touches (not UI events): a touch
// that begins in the lower left of the screen, not over another UI control, (x below 45 % of the width, 28 % when the safe area
// needs an adjustment; y below 80 % of the height) takes the stick, which jumps under it; that
// finger's moves steer it until it ends, disappears, every touch goes or the application gets
// its focus back.
class JoystickPlacer : public Behaviour {
    HM_COMPONENT(JoystickPlacer)

public:
    static constexpr int kTrackedTouches = 5;
    static constexpr float kPlacementWidthFraction = 0.45f;
    static constexpr float kAdjustedPlacementWidthFraction = 0.28f;
    static constexpr float kPlacementHeightFraction = 0.8f;

    // The stick; the scene object named "Joystick" when left empty.
    Ref<GameObject> _joystick;
    // The camera of the placer's canvas; the coordinator's UI camera when left empty.
    Ref<Camera> uiCamera;
    // The screen's safe area cuts into the left edge (a notch): the placement zone narrows.
    bool safeAreaNeedsAdjustment = false;

    // Screen points in pixels, origin bottom left.
    void OnPointerDown(Vector2 screenPoint);
    void OnDrag(Vector2 screenPoint);
    void OnPointerUp(Vector2 screenPoint);

    // Finger id of the finger that holds the stick; -1 when none.
    int trackedFingerId() const { return _touchId; }
    JoystickHandler* joystickHandler() const { return _joystickHandler.get(); }
    const std::array<TouchInfo, kTrackedTouches>& touches() const { return _touches; }

    // "joy <n>": the stick's images on for a whole number above 0, off otherwise.
    static void registerConsoleCommand();

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool focused) override;

private:
    void findJoystick();
    void release(Vector2 at);
    // A press that begins over a control of the UI (a button, the HUD) belongs to that control:
    // only presses on empty screen or on the stick itself take the stick.
    bool startsOverOtherUi(Vector2 screenPoint) const;
    Camera* eventCamera() const;
    // Running is false while a coordinator exists and its mission does not run.
    static bool gameRunning();

    Ref<JoystickHandler> _joystickHandler;
    std::array<TouchInfo, kTrackedTouches> _touches{};
    TouchInfo _touchInfo;
    int _touchId = -1;
    Vector2 _lastTouchPosition;
};

} // namespace hm::game
