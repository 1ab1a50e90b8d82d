#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/AIHandler.h"
#include "game/objectives/Objective.h"

namespace hm::game {

// One registered combat object with the components other parts reach for, looked up once on the
// object itself when it registers.
struct ObjectInfo {
    Ref<GameObject> obj;
    Ref<HealthHandler> healthHandler;
    Ref<StatusEffectHandler> statusEffectHandler;
    Ref<AttackTarget> attackTarget;
    Ref<AIAttackHandler> attackHandler;
    Ref<Objective> objectiveHandler;
    Ref<AIHandler> aiHandler;
    Ref<AIController> aiController;
    // Half the world-space width along X of the collider's bounding box; 0 without a collider.
    float colliderRadius = 0.0f;
};

} // namespace hm::game
