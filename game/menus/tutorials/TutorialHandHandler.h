#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace hm::game {

// The pointing hand of the tutorials. It is drawn by a camera of its own over the UI, so a point
// of a UI element is carried over through the viewport: the element's point as `uiCamera` sees
// it becomes the point `handCam` shows at the same spot of the screen. Without a camera (an
// overlay canvas) that side works in screen pixels.
class TutorialHandHandler : public Behaviour {
    HM_COMPONENT(TutorialHandHandler)

public:
    static constexpr const char* kDoubleTapState = "IDLE_DOUBLE_TAP";
    static constexpr float kTweenTime = 0.3f;

    Ref<Camera> uiCamera;
    Ref<Camera> handCam;
    // What moves (and carries the animator); other screens change its scale.
    Ref<GameObject> handRoot;
    Ref<GameObject> handModel;
    Vector3 handOffset;

    void setUIPosition(GameObject* uiItem, bool hideHand);
    tween::TweenPtr TweenUIPosition(GameObject* uiTargetItem, Vector2 relativeOffset);
    Vector3 getTargetPosition(GameObject* uiTargetItem) const { return getTargetPosition(uiTargetItem, Vector2(0, 0)); }
    // The offset is measured in sizes of the target: (0.1, -0.1) is a tenth of its width to the
    // right and a tenth of its height down.
    Vector3 getTargetPosition(GameObject* uiTargetItem, Vector2 relativeOffset) const;
    tween::TweenPtr SlideHand(Vector3 offset, float slideDuration, tween::Ease easeType);
    void playDoubleTap();
    // Keeps the hand over a world point (seen by the main camera) from now on.
    void setWorldPosition(Vector3 pos);
    const std::optional<Vector3>& worldPosition() const { return _worldPosition; }

protected:
    void lateUpdate() override;

private:
    void placeAtWorldPosition();
    Vector3 handPointAtViewport(Vector3 viewport) const;

    std::optional<Vector3> _worldPosition;
};

} // namespace hm::game
