#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"

namespace hm::game {

// Lets the player turn a previewed model by dragging: a pixel of movement is a degree of turn
// about the model's own up (sideways drags) and right (up and down drags) axes.
class ObjectInputRotator : public Behaviour, public IDragHandler, public IEndDragHandler {
    HM_COMPONENT(ObjectInputRotator)

public:
    Ref<GameObject> target;
    bool lockX = false;
    bool lockY = false;
    bool isDragging = false;
    Vector3 center;
    Ref<Behaviour> ComponentToDisableOnDragStart;
    Ref<Behaviour> ComponentToEnableOnDragEnd;

    void start() override { setTarget(target.get()); }
    void setTarget(GameObject* object);

    void onDrag(PointerEventData& eventData) override;
    void onEndDrag(PointerEventData& eventData) override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
