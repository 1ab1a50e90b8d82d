/*
 * Decides at the begin of a drag whether this view or an outer one scrolls, by comparing the sizes
 * of the horizontal and vertical steps. The answer is kept in DragHorizontal and DragVertical,
 * which send the later drag and end events either to an outer view or to the base class.
 */
#include "game/menus/scroll/ScrollRectExtended.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"

namespace hm::game {

void ScrollRectExtended::onBeginDrag(PointerEventData& eventData) {
    const float dx = eventData.delta.x, dy = eventData.delta.y;
    // A step of 5 or less on both axes is too small to tell a direction, so it decides nothing.
    if (!DragDetected && (PreventHorizontalScrolling || PreventVerticalScrolling) &&
        (std::fabs(dx) > 5 || std::fabs(dy) > 5)) {
        DragDetected = true;
        // With only horizontal scrolling prevented, a step of (8, 2) goes to the outer view, while
        // (2, 8) and an even (6, 6) stay here.
        if (PreventHorizontalScrolling && HorizontalScrollingSrollRectReference && std::fabs(dx) > std::fabs(dy)) {
            DragHorizontal = true;
            // The outer view needs its own begin event before it is sent drags; returning without
            // the base call keeps this view from starting the same drag.
            HorizontalScrollingSrollRectReference->onBeginDrag(eventData);
            return;
        }
        if (PreventVerticalScrolling && VerticalScrollingSrollRectReference && std::fabs(dx) < std::fabs(dy)) {
            DragVertical = true;
            VerticalScrollingSrollRectReference->onBeginDrag(eventData);
            return;
        }
        DragHorizontal = false;
        DragVertical = false;
    }
    ScrollRect::onBeginDrag(eventData);
}

ScrollRect* ScrollRectExtended::outerView() const {
    if (PreventHorizontalScrolling && HorizontalScrollingSrollRectReference)
        return HorizontalScrollingSrollRectReference.get();
    if (PreventVerticalScrolling && VerticalScrollingSrollRectReference) return VerticalScrollingSrollRectReference.get();
    return nullptr;
}

void ScrollRectExtended::onDrag(PointerEventData& eventData) {
    if (!handedOver()) {
        ScrollRect::onDrag(eventData);
        return;
    }
    if (ScrollRect* outer = outerView()) outer->onDrag(eventData);
}

void ScrollRectExtended::onEndDrag(PointerEventData& eventData) {
    if (!handedOver())
        ScrollRect::onEndDrag(eventData);
    else if (ScrollRect* outer = outerView())
        outer->onEndDrag(eventData);
    // While this is set, onBeginDrag skips the direction test, so it is cleared for the next drag
    // to be measured anew.
    DragDetected = false;
}

} // namespace hm::game
