#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace hm::game {

// Takes the drags on a larger UI area and forwards them to another object (a browser), once the
// player has finished the tutorial.
class DragSender : public Behaviour, public IDragHandler, public IEndDragHandler {
    HM_COMPONENT(DragSender)

public:
    Ref<GameObject> target;
    bool suspendDrag = false;

    void onDrag(PointerEventData& eventData) override;
    void onEndDrag(PointerEventData& eventData) override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
