/*
 * Scores 1 while a retreat is under way or an opponent is too near, and 0 otherwise.
 * EvaluateAction only chooses a direction; ExecuteAction turns it into a reachable point, steers
 * the brain there and clears the point on arrival. The stored destination links the two: while it
 * is set and not reached, evaluation skips both the delay and the search.
 */
#include "game/enemies/RetreatAIAction.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/time/Time.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

namespace {
int playerInRangeId() {
    static const int id = Animator::stringToHash("PlayerInRange");
    return id;
}
// Degrees away from the chosen direction, smallest first and on alternating sides, so that the
// retreat bends no further than it must.
constexpr float kTurns[] = {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150};
} // namespace

void RetreatAIAction::InitAction() {
    const HealthHandler* own = _healthHandler.get();
    // An enemy without a health handler treats the hostile type as its opponent.
    _enemyHealthType = own && own->type == HealthType::TYPE_HOSTILE ? HealthType::TYPE_FRIENDLY : HealthType::TYPE_HOSTILE;
}

void RetreatAIAction::onEnable() {
    _retreatDestination.reset();
    // Enabling starts the delay too: with 4 seconds, an enemy enabled at time 10 looks for no
    // threat before 14.
    _lastRetreatTime = Time::time();
}

float RetreatAIAction::EvaluateAction() {
    AIController* brain = _aiController.get();
    if (_retreatDestination && brain && !brain->HasReachedDestination()) return 1.0f;
    const float now = Time::time();
    if (now - _lastRetreatTime < delayBetweenRetreats) return 0.0f;
    LevelInfo* registry = LevelInfo::Instance();
    if (!registry) return 0.0f;
    std::vector<ObjectInfo>& near = enemiesInRangeList();
    const Vector3 own = transform()->position();
    registry->getObjectsInArea(own, retreatCheckDistance, &near);
    const GameObject* threat = nullptr;
    for (const ObjectInfo& info : near) {
        const HealthHandler* health = info.healthHandler.get();
        GameObject* go = info.obj.get();
        if (!health || !go || health->type != _enemyHealthType) continue;
        // Strictly inside the radius: with 5, an opponent 3 away in x and 4 in z gives 25 and does
        // not count. The first match is taken, not the nearest.
        if ((go->transform()->position() - own).sqrMagnitude() < retreatCheckDistance * retreatCheckDistance) {
            threat = go;
            break;
        }
    }
    Vector3 threatForward;
    if (threat) threatForward = threat->transform()->forward();
    near.clear();
    if (!threat) return 0.0f;
    _retreatDestination.reset();
    _retreatDirection = Random::value() < 0.5f ? -transform()->forward() : threatForward;
    // Flattened before normalizing, so that a tilted body does not shorten the distance covered on
    // the ground.
    _retreatDirection.y = 0.0f;
    _retreatDirection = _retreatDirection.normalized();
    return 1.0f;
}

std::optional<Vector3> RetreatAIAction::findRetreatPoint() const {
    const NavMeshAgent* agent = _navMeshAgent.get();
    if (!agent || !agent->isOnNavMesh()) return std::nullopt;
    const Vector3 own = transform()->position();
    NavMeshPath path;
    for (float turn : kTurns) {
        const Vector3 candidate = own + (Quaternion::angleAxis(turn, Vector3::up()) * _retreatDirection) * retreatDistance;
        // A partial path would end short of the candidate, so only a complete one counts.
        if (agent->calculatePath(candidate, path) && path.status() == NavMeshPathStatus::Complete) return candidate;
    }
    return std::nullopt;
}

void RetreatAIAction::ExecuteAction() {
    if (AIAttackHandler* attack = _attackHandler.get()) attack->SetTarget(nullptr);
    if (Animator* a = _animator.get(); a && a->hasParameter(playerInRangeId())) a->setBool(playerInRangeId(), true);
    PlayerInRangeSetAction.invoke(true);
    AIController* brain = _aiController.get();
    if (!brain) return;
    if (!_retreatDestination) {
        // When no turn gives a path the time stamp stays untouched, so the next evaluation can
        // pick a direction again without waiting out the delay.
        if (const std::optional<Vector3> point = findRetreatPoint()) {
            _retreatDestination = point;
            _lastRetreatTime = Time::time();
        }
    }
    if (_retreatDestination) {
        brain->SetDestination(*_retreatDestination);
        if (brain->HasReachedDestination()) _retreatDestination.reset();
    }
}

} // namespace hm::game
