#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

// Keeps a list element's badge in sight: when the element scrolls out of the viewport, the badge
// stays pinned inside that edge with an arrow pointing the way to it.
class ScrollViewNotification : public Behaviour {
    HM_COMPONENT(ScrollViewNotification)

public:
    Ref<RectTransform> ScrollViewContent;
    Ref<GameObject> LeftArrow;
    Ref<GameObject> RightArrow;
    Ref<RectTransform> rectTransform;
    Vector3 initialPosition;
    float scrollVisibleAreaWidth = 0;
    float offset = 70;
    float verticalPosition = -55;
    int previousDirection = 0;
    int currentDirection = 0;

    void awake() override;
    void lateUpdate() override;

private:
    void showArrow(GameObject* arrow);
    void hideArrow(GameObject* arrow);
};

} // namespace hm::game
