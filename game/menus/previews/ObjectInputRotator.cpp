/*
 * Turns the target about a cached centre as drag events arrive, switching one helper component off
 * at the start and one on at the end.
 */
#include "game/menus/previews/ObjectInputRotator.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerEventData.h"

namespace hm::game {

// The pivot is the collider's centre, else the renderer's, else the position. It is taken once, so
// a target that moves needs setting again.
void ObjectInputRotator::setTarget(GameObject* object) {
    target = object;
    if (!object) return;
    center = object->transform()->position();
    if (auto* collider = object->getComponent<Collider>())
        center = collider->bounds().center;
    else if (auto* renderer = object->getComponent<Renderer>())
        center = renderer->bounds().center;
}

void ObjectInputRotator::onDrag(PointerEventData& eventData) {
    if (!target) return;
    if (!isDragging && ComponentToDisableOnDragStart) ComponentToDisableOnDragStart->setEnabled(false);
    isDragging = true;
    Transform* t = target->transform();
    // Dragging 10 pixels to the right turns the model by -10 degrees about its up axis.
    if (!lockX) t->rotateAround(center, t->up(), -eventData.delta.x);
    if (!lockY) t->rotateAround(center, t->right(), -eventData.delta.y);
}

void ObjectInputRotator::onEndDrag(PointerEventData&) {
    if (!target) return;
    if (ComponentToEnableOnDragEnd) ComponentToEnableOnDragEnd->setEnabled(true);
    isDragging = false;
}

} // namespace hm::game
