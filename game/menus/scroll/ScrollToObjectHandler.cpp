/*
 * Measures the view and its content, works out the normalised position that centres the element,
 * then jumps or tweens there. The two widths are stored in the object, and TargetPosition reads
 * them from there, so its answer is as fresh as the last ScrollHorizontally call that got as far
 * as measuring.
 */
#include "game/menus/scroll/ScrollToObjectHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void ScrollToObjectHandler::awake() {
    if (!scrollRect) scrollRect = gameObject()->getComponent<ScrollRect>();
}

float ScrollToObjectHandler::TargetPosition(const RectTransform* element) const {
    const float range = contentWidth - scrollWidth;
    // A content no wider than its view has nothing to scroll (and no position that divides by it).
    if (range <= 0 || !element) return 0;
    // The pivot term moves from the anchored point to the element's middle. In a view 400 wide
    // with content of 1000, an element 100 wide at x 450 with pivot 0 has its middle at 500; less
    // half the view that is 300, and 300 of a range of 600 gives 0.5.
    const float centre = element->anchoredPosition().x + Offset.x * 0.5f +
                         (0.5f - element->pivot().x) * element->rect().width - scrollWidth * 0.5f;
    // Elements near either end cannot reach the middle; the clamp stops the view at that end.
    return Mathf::clamp01(centre / range);
}

void ScrollToObjectHandler::ScrollHorizontally(RectTransform* element, float scrollTime) {
    // Has to come before the test for zero or less, or the default of -10 would jump instead of
    // taking the set time.
    if (scrollTime < -9.9998f) scrollTime = time;
    if (!scrollRect || !element) return;
    auto* own = dynamic_cast<RectTransform*>(scrollRect->transform());
    RectTransform* content = scrollRect->content();
    scrollWidth = own ? own->rect().width : 0;
    contentWidth = content ? content->sizeDelta().x : 0;
    // Content that fits its view returns here without a call to onCompleteScrolling; the jump
    // below makes none either, only the tween does.
    if (contentWidth <= scrollWidth) return;
    const float target = TargetPosition(element);
    // Scroll tweens carry this transform as their target, so this stops the previous one. It comes
    // before the jump too, or an old tween would move the view away again.
    tween::Tweens::kill(transform());
    if (scrollTime <= 0) {
        scrollRect->setHorizontalNormalizedPosition(target);
        return;
    }
    Ref<ScrollRect> view = scrollRect;
    tween::Tweens::to(
        [view](const float& v) {
            if (view) view->setHorizontalNormalizedPosition(v);
        },
        scrollRect->horizontalNormalizedPosition(), target, scrollTime)
        ->SetEase(tween::Ease::OutCubic)
        ->SetTarget(transform())
        ->OnComplete([self = Ref<ScrollToObjectHandler>(this)] {
            if (self && self->onCompleteScrolling) self->onCompleteScrolling();
        });
}

} // namespace hm::game
