#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace hm::game {

// A horizontal carousel of pages one viewport wide: after each drag it snaps to the page the
// drag was heading for (half a page, or a flick of the last step).
class ScrollRectAutoSnap : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
    HM_COMPONENT(ScrollRectAutoSnap)

public:
    using SegmentAction = std::function<void(int fromSegment, int toSegment)>;

    float shortSwipeMinLength = 2;
    float scrollSnapTime = 0.25f;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> scrollContent;
    Ref<RectTransform> scrollViewport;
    SegmentAction scrollStartDelegate;
    SegmentAction scrollEndDelegate;

    void ScrollToSegment(int index);
    int GetCurrentSegment() const { return _scrollTargetSegment; }
    // How many pages the content holds (a content a hair short of a whole page still counts it).
    int SegmentCount() const;

    void onBeginDrag(PointerEventData& eventData) override;
    void onEndDrag(PointerEventData& eventData) override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

    bool isSnapping() const { return snapTween_ && snapTween_->IsActive(); }

private:
    float pageWidth() const;
    void snapCompleted();

    Vector2 _dragBeginPosition;
    int _dragBeginSegment = 0;
    int _scrollTargetSegment = 0;
    tween::TweenPtr snapTween_;
};

} // namespace hm::game
