/*
 * Turns the end of a drag into a tween to a whole page. The begin of the drag records where it
 * started and on which page; its end picks the page, switches the scroll view off and hands over
 * to ScrollToSegment, which can also be called directly. When the tween completes, snapCompleted
 * settles the content and switches the scroll view on again. The two delegates report the start
 * and the end of the move.
 */
#include "game/menus/scroll/ScrollRectAutoSnap.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"

namespace hm::game {

float ScrollRectAutoSnap::pageWidth() const { return scrollViewport ? scrollViewport->rect().width : 0.0f; }

int ScrollRectAutoSnap::SegmentCount() const {
    const float w = pageWidth();
    if (w <= 0 || !scrollContent) return 0;
    // The small addition absorbs rounding in the layout: content 2999.995 wide over pages of 1000
    // counts as 3 pages, not 2.
    return static_cast<int>(std::floor((scrollContent->rect().width + 0.01f) / w));
}

void ScrollRectAutoSnap::onBeginDrag(PointerEventData& eventData) {
    _dragBeginPosition = eventData.position;
    const float w = pageWidth();
    // The content's x goes negative as the list moves on, so -2000 over a width of 1000 is page 2.
    // The cast cuts the fraction off, so -1900 is still page 1.
    _dragBeginSegment = (w > 0 && scrollContent) ? static_cast<int>(-scrollContent->anchoredPosition().x / w) : 0;
}

void ScrollRectAutoSnap::onEndDrag(PointerEventData& eventData) {
    // A drag that ends while a snap runs finds the scroll view switched off and is ignored.
    if (!scrollRect || !scrollRect->enabled()) return;
    // Off for the length of the snap, so that dragging and the tween do not both move the content.
    scrollRect->setEnabled(false);
    int target = _dragBeginSegment;
    const float d = _dragBeginPosition.x - eventData.position.x;
    const float w = pageWidth();
    const float lastStep = eventData.delta.x;
    // With pages 1000 wide, a drag of 600 to the right goes one page back, and so does a short one
    // whose last step exceeds 2. The backward test comes first: 600 to the left ending in a step
    // of 3 to the right also goes back. One drag moves one page at most.
    if (d < -0.5f * w || lastStep > shortSwipeMinLength)
        --target;
    else if (d > 0.5f * w || lastStep < -shortSwipeMinLength)
        ++target;
    ScrollToSegment(target);
}

void ScrollRectAutoSnap::ScrollToSegment(int index) {
    if (!scrollContent) return;
    const int count = SegmentCount();
    // A swipe before the first page or past the last one snaps back to that page; with no pages
    // the target is 0.
    _scrollTargetSegment = Mathf::clamp(index, 0, count > 0 ? count - 1 : 0);
    const float w = pageWidth();
    const float from = scrollContent->anchoredPosition().x;
    const float to = -static_cast<float>(_scrollTargetSegment) * w;
    // A snap still under way is dropped first, or two tweens would write the content's position.
    if (snapTween_) snapTween_->Kill();
    Ref<RectTransform> content = scrollContent;
    snapTween_ = tween::Tweens::to(
                     [content](const float& x) {
                         if (content) content->setAnchoredPosition(Vector2(x, 0));
                     },
                     from, to, scrollSnapTime)
                     ->SetEase(tween::Ease::OutCubic)
                     ->SetTarget(scrollContent.get())
                     ->OnComplete([self = Ref<ScrollRectAutoSnap>(this)] {
                         if (self) self->snapCompleted();
                     });
    if (scrollStartDelegate) scrollStartDelegate(_dragBeginSegment, _scrollTargetSegment);
}

void ScrollRectAutoSnap::snapCompleted() {
    // Released before the delegate runs, so isSnapping already answers false there.
    snapTween_.reset();
    if (scrollContent)
        scrollContent->setAnchoredPosition(Vector2(-static_cast<float>(_scrollTargetSegment) * pageWidth(), 0));
    // The scroll view is on again before the end delegate is called, so a listener may start
    // another move from it.
    if (scrollRect) scrollRect->setEnabled(true);
    if (scrollEndDelegate) scrollEndDelegate(_dragBeginSegment, _scrollTargetSegment);
}

// Completing the tween, rather than killing it, runs snapCompleted, so the scroll view is not left
// switched off. The local copy keeps hold of the tween while snapCompleted clears snapTween_.
void ScrollRectAutoSnap::onDisable() {
    // Only this carousel's snap lands on its page: fades and popups elsewhere keep running.
    if (tween::TweenPtr running = snapTween_; running && running->IsActive()) running->Complete();
}

} // namespace hm::game
