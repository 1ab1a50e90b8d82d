#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace hm::game {

// Scrolls a horizontal scroll view so that a given element sits in its middle.
class ScrollToObjectHandler : public Behaviour {
    HM_COMPONENT(ScrollToObjectHandler)

public:
    Vector2 Offset;
    Ref<ScrollRect> scrollRect;
    std::function<void()> onCompleteScrolling;
    float time = 0.5f;
    float scrollWidth = 0;
    float contentWidth = 0;

    void awake() override;
    bool usesFrameUpdates() const override { return false; }

    // scrollTime below -9.9998 takes `time` (callers pass -10); 0 or less jumps at once.
    void ScrollHorizontally(RectTransform* element, float scrollTime = -10);
    // The normalised position that centres the element, from the last measure.
    float TargetPosition(const RectTransform* element) const;
};

} // namespace hm::game
