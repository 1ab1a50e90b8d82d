/*
 * Runs the inherited update, then, if the plant is still there and active, drops a target outside
 * its attack range.
 */
#include "game/enemies/PlantAI.h"

namespace hm::game {

void PlantAI::update() {
    Ref<PlantAI> self(this);
    AIHandler::update();
    if (!self || !gameObject()->activeInHierarchy()) return;
    if (AttackHandler* attack = _attackHandler.get(); attack && attack->getTarget() && !attack->isInAttackRange())
        attack->setTarget(nullptr);
}

} // namespace hm::game
