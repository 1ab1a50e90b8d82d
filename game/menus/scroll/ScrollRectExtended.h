#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace hm::game {

// A scroll view inside another one: a drag in the direction this one does not scroll goes to the
// outer view, so a vertical list inside a horizontal carousel still lets the carousel page.
class ScrollRectExtended : public ScrollRect {
    HM_COMPONENT(ScrollRectExtended)

public:
    bool PreventHorizontalScrolling = false;
    Ref<ScrollRect> HorizontalScrollingSrollRectReference;
    bool PreventVerticalScrolling = false;
    Ref<ScrollRect> VerticalScrollingSrollRectReference;
    bool DragDetected = false;
    bool DragHorizontal = false;
    bool DragVertical = false;

    void SetHorizontalScrollingSrollRectReference(ScrollRect* scrollView) {
        HorizontalScrollingSrollRectReference = scrollView;
    }
    void SetVerticalScrollingSrollRectReference(ScrollRect* scrollView) {
        VerticalScrollingSrollRectReference = scrollView;
    }

    void onBeginDrag(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;
    void onEndDrag(PointerEventData& eventData) override;

private:
    // The outer view that takes the current drag; null when this view keeps it (or it is dropped).
    ScrollRect* outerView() const;
    bool handedOver() const { return DragHorizontal || DragVertical; }
};

} // namespace hm::game
