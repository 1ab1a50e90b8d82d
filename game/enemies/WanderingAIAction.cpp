/*
 * Chooses between patrolling, watching and approaching, based on an attention target and a
 * progress value. EvaluateAction refreshes the attention, by search or from the attack handler,
 * and returns a score; ExecuteAction turns the same state into a destination, view cone and health
 * bar. Hits and DetectEnemy set the attention from outside through SetAttentionTarget, which keeps
 * target, cached components and progress in agreement. The hero's death starts a coroutine that
 * waits for his return and stamps _playerRespawnTime, which EvaluateAction reads for the grace
 * period.
 */
#include "game/enemies/WanderingAIAction.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/time/Time.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/ListenAIAction.h"
#include "game/enemies/PerceptionUtils.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

namespace {
int playerInRangeId() {
    static const int id = Animator::stringToHash("PlayerInRange");
    return id;
}
} // namespace

void WanderingAIAction::InitAction() {
    // Added once here and removed in onDestroy, unlike the hero's death callback, which follows
    // enabling and disabling.
    if (HealthHandler* own = _healthHandler.get()) own->attackedCallback.add(this, &WanderingAIAction::WasAttacked);
    _listenAIAction = getComponent<ListenAIAction>();
    heroHealth();
    _baseNavMeshSpeed = perception::baseAgentSpeed(*this);
    if (GameObject* cone = fieldOfViewImage.get()) {
        Transform* t = cone->transform();
        // With the defaults this is 9 * tan(33 degrees), about 5.8. Moving the image half its
        // length forward makes a centred image of unit length reach from the enemy to fovDistance.
        const float width = fovDistance * std::tan(0.55f * fovAngle * Mathf::Deg2Rad);
        t->setLocalScale(Vector3(width, t->localScale().y, fovDistance));
        t->setLocalPosition(Vector3(0.0f, t->localPosition().y, fovDistance / 2.0f));
    }
}

HealthHandler* WanderingAIAction::heroHealth() {
    // Looked up again on each call until it succeeds, since the level or its player may not exist
    // yet.
    if (!_playerHealthHandler)
        if (LevelController* level = LevelController::Instance())
            if (GameObject* hero = level->player.get()) _playerHealthHandler = hero->getComponent<HealthHandler>();
    return _playerHealthHandler.get();
}

void WanderingAIAction::onEnable() {
    const int k = Random::range(-1, 2);
    // Each step of k is worth movementSpeedDeviation: at 0.15, a k of -1 gives 85 % of the base
    // speed and 0 leaves it unchanged. It has to be set before StopAction, which passes it to the
    // agent.
    _navMeshSpeed = _baseNavMeshSpeed * (1.0f + movementSpeedDeviation * static_cast<float>(k));
    StopAction();
    // Comes after StopAction because that shows the bar.
    showHealthBar(false);
    const float now = Time::time();
    _findNextDestinationTime = now;
    _nextTargetCheckTime = now;
    _destination.reset();
    SetAttentionTarget(nullptr);
    _playerRespawnTime = 0.0f;
    // Forgotten here so that a reused enemy patrols around its new place.
    _spawnPosition.reset();
    _detectEnemyProgress = 0.0f;
    if (HealthHandler* hero = heroHealth()) {
        hero->addOnDeathCallback({this, &WanderingAIAction::PlayerOnDeath});
        _subscribedToHero = true;
    }
}

void WanderingAIAction::onDisable() {
    // Uses the cached handler instead of heroHealth(), so that the callback is taken off the same
    // object it was added to.
    if (HealthHandler* hero = _playerHealthHandler.get(); hero && _subscribedToHero)
        hero->removeOnDeathCallback({this, &WanderingAIAction::PlayerOnDeath});
    _subscribedToHero = false;
}

void WanderingAIAction::onDestroy() {
    if (HealthHandler* own = _healthHandler.get()) own->attackedCallback.remove(this, &WanderingAIAction::WasAttacked);
}

bool WanderingAIAction::HasExecutedRecently() const {
    return _executedRecentlyTimeCondition >= Time::time() - _lastExecutionTimestamp;
}

void WanderingAIAction::SetAttentionTarget(GameObject* target) {
    _attentionTarget = target;
    if (!target) {
        _attentionTargetHealthHandler = nullptr;
        _attentionTargetAttackPriority = nullptr;
        // Clearing the target also clears the progress, so a null passed to DetectEnemy or
        // WasAttacked ends with no attention at all.
        _detectEnemyProgress = 0.0f;
        return;
    }
    _attentionTargetHealthHandler = target->getComponent<HealthHandler>();
    _attentionTargetAttackPriority = target->getComponent<AttackTarget>();
    _detectEnemyProgress = 1.0f;
}

void WanderingAIAction::DetectEnemy(GameObject* enemy) {
    _detectEnemyProgress = 1.0f;
    SetAttentionTarget(enemy);
}

void WanderingAIAction::WasAttacked(GameObject* attacker) {
    _detectEnemyProgress = 1.0f;
    SetAttentionTarget(attacker);
}

void WanderingAIAction::PlayerOnDeath(GameObject* /*player*/) {
    // Marks the callback as spent, so onDisable will not remove it before the coroutine has added
    // it again.
    _subscribedToHero = false;
    startCoroutine(waitForPlayerRespawn());
}

Coroutine WanderingAIAction::waitForPlayerRespawn() {
    while (true) {
        HealthHandler* hero = _playerHealthHandler.get();
        if (!hero) co_return;
        if (!hero->isDead()) break;
        // Polls in real time, so slowed or paused game time does not delay noticing the revival.
        co_await waitForSecondsRealtime(0.1f);
    }
    _playerRespawnTime = Time::time();
    if (HealthHandler* hero = _playerHealthHandler.get()) {
        hero->addOnDeathCallback({this, &WanderingAIAction::PlayerOnDeath});
        _subscribedToHero = true;
    }
}

float WanderingAIAction::EvaluateAction() {
    const float now = Time::time();
    // An attack in progress comes first: it yields with 0 but takes over the attack's target, so
    // attention is already full when the attack ends.
    if (AIAttackHandler* attack = _attackHandler.get(); attack && (attack->IsAttacking() || attack->IsRunAttacking())) {
        _detectEnemyProgress = 1.0f;
        SetAttentionTarget(attack->GetTarget());
        return 0.0f;
    }
    if (ListenAIAction* listen = _listenAIAction.get(); listen && listen->HasHeardSound()) return kAlertedScore;
    if (GameObject* target = _attentionTarget.get()) {
        const HealthHandler* health = _attentionTargetHealthHandler.get();
        const AttackTarget* marker = _attentionTargetAttackPriority.get();
        // 0 included: a target nobody should go for is forgotten here.
        if (!target->activeInHierarchy() || (health && health->isDead()) || (marker && marker->defaultPriority <= 0))
            SetAttentionTarget(nullptr);
    }
    // Zero means no revival has been seen. Attacks and heard sounds have returned before this
    // point, so both take precedence over the pause.
    if (_playerRespawnTime > 0.0f && now < _playerRespawnTime + kRespawnGrace) return kRespawnScore;
    if ((_attentionTarget && _detectEnemyProgress >= 1.0f) || !attentionIndicatorFill) return kAlertedScore;
    // The period limits searches only while there is no target. With a target at partial progress,
    // as SetAttention can leave it, the search runs on every evaluation.
    if (!_attentionTarget && now < _nextTargetCheckTime) return kPatrolScore;

    _nextTargetCheckTime = now + kTargetCheckPeriod;
    GameObject* found = nullptr;
    if (LevelInfo* registry = LevelInfo::Instance()) {
        // The cone is tried first, 60 / 2 = 30 degrees at up to 9 units; the second search drops
        // the direction but reaches only 4.
        const Vector3 eye = perception::eyePosition(gameObject());
        found = registry->findClosestPriorityAdjusted(eye, true, HealthType::TYPE_FRIENDLY, fovDistance,
                                                      transform()->forward(), fovAngle / 2.0f, false);
        if (!found)
            found = registry->findClosestPriorityAdjusted(eye, true, HealthType::TYPE_FRIENDLY, detectWithoutFovDistance,
                                                          std::nullopt, 180.0f, false);
    }
    if (!found) {
        SetAttentionTarget(nullptr);
    } else if (found != _attentionTarget.get()) {
        // Sets the progress to full at once, so the next evaluation returns the alerted score,
        // although this one still returns the patrol score.
        SetAttentionTarget(found);
        // A "?" pops over the head: the player sees he has been noticed.
        if (AIStatusDisplayer* marker = aiStatus.get()) marker->SetStatus(AIStatus::ATTENTION, kMarkerTime);
    }
    return kPatrolScore;
}

void WanderingAIAction::ExecuteAction() {
    const float now = Time::time();
    _lastExecutionTimestamp = now;
    const bool alerted = _detectEnemyProgress > 0.0f || _attentionTarget;
    if (Animator* a = _animator.get(); a && a->hasParameter(playerInRangeId())) a->setBool(playerInRangeId(), alerted);
    PlayerInRangeSetAction.invoke(alerted);
    AIController* brain = _aiController.get();
    if (!brain) return;

    if (alerted) {
        if (GameObject* target = _attentionTarget.get(); target && _detectEnemyProgress >= 1.0f) {
            brain->SetDestination(target->transform()->position());
            showViewCone(false);
            showHealthBar(true);
        } else {
            // Partial attention: making its own position the destination holds the enemy in place
            // with the cone still showing.
            brain->SetDestination(transform()->position());
            showViewCone(true);
            showHealthBar(false);
        }
        return;
    }

    showViewCone(true);
    showHealthBar(false);
    brain->moveAnimationSpeed = 0.5f;
    // Patrolling uses a third of the speed and half the animation rate; StopAction restores both.
    if (NavMeshAgent* agent = _navMeshAgent.get()) agent->setSpeed(_navMeshSpeed * 0.33f);
    if (_destination && brain->HasReachedDestination()) {
        _destination.reset();
        // Rests for 1 to 2 seconds before picking the next spot.
        _findNextDestinationTime = now + Random::range(1.0f, 2.0f);
    }
    if (_destination || now < _findNextDestinationTime) return;
    // Taken when the first spot is needed, and kept until the next enabling. findPatrolSpot
    // dereferences it without a check, so this must come first.
    if (!_spawnPosition) _spawnPosition = transform()->position();
    const std::optional<Vector3> spot = findPatrolSpot();
    if (!spot) return;
    NavMeshAgent* agent = _navMeshAgent.get();
    NavMeshPath path;
    // A spot without a complete path is dropped. _destination stays empty and the waiting time is
    // unchanged, so the next step tries another one.
    if (!agent || !agent->isOnNavMesh() || !agent->calculatePath(*spot, path) ||
        path.status() != NavMeshPathStatus::Complete)
        return;
    _destination = spot;
    brain->SetDestination(*spot);
}

std::optional<Vector3> WanderingAIAction::findPatrolSpot() const {
    const Vector3 c = *_spawnPosition;
    const float m = maxDistanceFromSpawnPosition;
    const Vector3 own = transform()->position();
    if (perception::groundDistance(own, c) > m) {
        // Outside the patrol area the spot is drawn around the spawn point, which brings the enemy
        // back. Drawing distance and angle evenly makes spots near the centre more frequent.
        const float distance = Random::range(0.0f, m);
        const float angle = Random::range(0.0f, 360.0f) * Mathf::Deg2Rad;
        return c + Vector3(std::sin(angle), 0.0f, std::cos(angle)) * distance;
    }
    // Inside, candidates come from a 24 by 24 square around the enemy and must lie within m of the
    // spawn point. Standing on that point with m = 8, about 35 % of them qualify; near the rim
    // fewer do, so ten misses are possible and give nullopt.
    for (int i = 0; i < 10; ++i) {
        const Vector3 candidate = own + Vector3(Random::range(-12.0f, 12.0f), 0.0f, Random::range(-12.0f, 12.0f));
        if (perception::groundDistance(candidate, c) < m) return candidate;
    }
    return std::nullopt;
}

void WanderingAIAction::StopAction() {
    showViewCone(false);
    showHealthBar(true);
    if (NavMeshAgent* agent = _navMeshAgent.get()) agent->setSpeed(_navMeshSpeed);
    if (AIController* brain = _aiController.get()) brain->moveAnimationSpeed = 1.0f;
}

void WanderingAIAction::showViewCone(bool show) {
    // Switches only on a real change, as ExecuteAction asks for the same state at every step.
    if (GameObject* cone = fieldOfViewImage.get(); cone && cone->activeSelf() != show) cone->setActive(show);
}

void WanderingAIAction::showHealthBar(bool show) {
    HealthHandler* health = _healthHandler.get();
    GameObject* bar = health ? health->healthBarRoot.get() : nullptr;
    if (bar && bar->activeSelf() != show) bar->setActive(show);
}

} // namespace hm::game
