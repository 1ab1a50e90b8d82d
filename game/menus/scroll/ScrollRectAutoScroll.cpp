#include "game/menus/scroll/ScrollRectAutoScroll.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace hm::game {

void ScrollRectAutoScroll::start() { _scrollRect = gameObject()->getComponent<ScrollRect>(); }

void ScrollRectAutoScroll::onEnable() {
    // Only a list that has been shown before starts again from its top; the first showing keeps
    // the position the screen was laid out with.
    if (_scrollRect) _scrollRect->setVerticalNormalizedPosition(1);
}

void ScrollRectAutoScroll::update() {
    if (!_scrollRect) return;
    const float step = scrollSpeed * Time::deltaTime();
    const float position = _scrollRect->verticalNormalizedPosition();
    if (position - step > 0) _scrollRect->setVerticalNormalizedPosition(position - step);
}

} // namespace hm::game
