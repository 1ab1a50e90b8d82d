#pragma once

#include "engine/math/Vector3.h"

namespace hm {
class GameObject;
}

namespace hm::game {

class AIAction;

// Small geometry shared by the enemy actions.
namespace perception {

// Where an enemy looks from: its position at the height of its collider's centre (its position
// without a collider). Sight rays start inside the enemy's own body, which they pass through.
Vector3 eyePosition(const GameObject* enemy);
float groundDistance(Vector3 a, Vector3 b);
float groundDistanceSq(Vector3 a, Vector3 b);
// The template's agent speed (see AIController::baseAgentSpeed); the agent's speed without a brain.
float baseAgentSpeed(AIAction& action);

} // namespace perception
} // namespace hm::game
