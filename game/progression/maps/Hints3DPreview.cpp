/*
 * Activates children whose name equals the id exactly; an id that no child carries leaves them all
 * hidden.
 */
#include "game/progression/maps/Hints3DPreview.h"

#include "engine/core/GameObject.h"

namespace hm::game {

void Hints3DPreview::SetMission(const std::string& hintId) {
    if (!ObjectsParent) return;
    for (int i = 0; i < ObjectsParent->childCount(); ++i) {
        Transform* child = ObjectsParent->getChild(i);
        child->gameObject()->setActive(child->gameObject()->name() == hintId);
    }
}

} // namespace hm::game
