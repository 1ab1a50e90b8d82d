#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hm::content {

// The special moves some utility-AI enemies carry beside their basic actions, with the effects
// they switch. `scale` is the enemy's body scale.
void addChargeMove(GameObject* root, float scale);
void addToxicMoves(GameObject* root, Transform* mouth, float scale);
// kind 0: the timed spin with contact damage; 1: the steered tornado that hits around it;
// 2: the tornado that also throws `projectile` (a PoolIds value) at the hero.
void addWhirlwindMove(GameObject* root, int kind, int projectile, float scale);

} // namespace hm::content
