/*
 * Stateless helpers that give enemy actions a sight origin, distances over the ground and a base
 * speed.
 */
#include "game/enemies/PerceptionUtils.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/enemies/AIAction.h"
#include "game/enemies/AIController.h"

namespace hm::game::perception {

Vector3 eyePosition(const GameObject* enemy) {
    Vector3 p = enemy->transform()->position();
    if (const Collider* c = enemy->getComponent<Collider>()) p.y = c->bounds().center.y;
    return p;
}

// Height is ignored: points 3 apart in x and 4 in z give 25 whatever their y. Compare the result
// with a squared range.
float groundDistanceSq(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float groundDistance(Vector3 a, Vector3 b) { return std::sqrt(groundDistanceSq(a, b)); }

float baseAgentSpeed(AIAction& action) {
    if (AIController* brain = action.aiController()) return brain->baseAgentSpeed();
    const NavMeshAgent* agent = action.getComponent<NavMeshAgent>();
    // An action with neither brain nor agent gets 0.
    return agent ? agent->speed() : 0.0f;
}

} // namespace hm::game::perception
