/*
 * Scores and runs a timed spit attack. EvaluateAction picks the target and checks cooldown,
 * distance and facing; ExecuteAction halts the enemy and starts the animation; update then
 * releases the projectile after a short wind-up and ends the run. The projectile carries a
 * callback to leaveToxicAura, which places a cloud where it ended. StopAction gives movement and
 * animation back to the controller, and the owner's death goes through it too. _startTimestamp
 * serves both as the start of the run and as the base of the cooldown.
 */
#include "game/enemies/ToxicZombieSpitAIAction.h"

#include "engine/app/Debug.h"
#include "engine/time/Time.h"
#include "game/combat/BulletHandler.h"
#include "game/core/PoolConfig.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/ToxicAuraHandler.h"
#include "game/enemies/ToxicAuraSpawner.h"
#include "game/enemies/WanderingAIAction.h"

namespace hm::game {

namespace {
int spitId() {
    static const int id = Animator::stringToHash("Spit");
    return id;
}
} // namespace

void ToxicZombieSpitAIAction::InitAction() {
    _wanderingAIAction = getComponent<WanderingAIAction>();
    _chaseAIAction = getComponent<ChaseAIAction>();
    // Squared once so that EvaluateAction can compare squared lengths without a root: 4 becomes
    // 16.
    _sqrMinDistanceToTrigger = minDistanceToTrigger * minDistanceToTrigger;
    ToxicAuraSpawner::ensurePool(bulletId);
    ToxicAuraSpawner::ensurePool(PoolIds::POOLED_TOXIC_AURA);
}

void ToxicZombieSpitAIAction::onEnable() {
    _hasSpitted = false;
    // Lies in the future on purpose of the sum in EvaluateAction: with the default 3 s values the
    // first spit can come 3 + 3 + 3 = 9 s after enabling, later ones 6 s after the previous start.
    _startTimestamp = Time::time() + cooldownDuration;
    if (HealthHandler* health = _healthHandler.get())
        health->addOnDeathCallback({this, &ToxicZombieSpitAIAction::OwnerDied});
}

void ToxicZombieSpitAIAction::onDestroy() {
    if (HealthHandler* health = _healthHandler.get())
        health->removeOnDeathCallback({this, &ToxicZombieSpitAIAction::OwnerDied});
}

void ToxicZombieSpitAIAction::OwnerDied(GameObject* /*owner*/) { StopAction(); }

float ToxicZombieSpitAIAction::EvaluateAction() {
    // Returning here also keeps _spitTarget unchanged during a run, which update relies on.
    if (_isInProgress) return 999.0f;
    if (Time::time() < _startTimestamp + actionDuration + cooldownDuration) return 0.0f;
    if (const WanderingAIAction* wander = _wanderingAIAction.get(); wander && wander->HasExecutedRecently()) return 0.0f;
    GameObject* target = nullptr;
    if (const ChaseAIAction* chase = _chaseAIAction.get()) target = chase->GetTarget();
    // The attack handler's target is a fallback for when the chase action has none.
    if (!target)
        if (const AIAttackHandler* attack = _attackHandler.get()) target = attack->GetTarget();
    _spitTarget = target;
    if (!target) return 0.0f;
    const Vector3 d = target->transform()->position() - transform()->position();
    if (d.sqrMagnitude() < _sqrMinDistanceToTrigger) return 0.0f;
    // A dot product of 0.85 allows about 32 degrees to either side of straight ahead. The equal
    // score is a separate number, just below the wandering action's patrol score of 0.9.
    return Vector3::dot(transform()->forward(), d.normalized()) >= 0.85f ? 0.85f : 0.0f;
}

void ToxicZombieSpitAIAction::ExecuteAction() {
    if (_isInProgress) return;
    _startTimestamp = Time::time();
    if (AIController* brain = _aiController.get()) {
        brain->DisableMovement();
        brain->DisableAnimationHandling(true);
    }
    _isInProgress = true;
    if (Animator* a = _animator.get(); a && a->hasParameter(spitId())) a->setTrigger(spitId());
}

void ToxicZombieSpitAIAction::update() {
    if (!_isInProgress) return;
    const float now = Time::time();
    // The projectile leaves 0.3 s into the run, in step with the animation rather than at its
    // trigger. The flag keeps it to one per run.
    if (now > _startTimestamp + 0.3f && !_hasSpitted) {
        _hasSpitted = true;
        spit();
    }
    GameObject* target = _spitTarget.get();
    // Losing the target ends the run early; if that happens within the first 0.3 s, nothing is
    // spat. Only the flag changes here, while movement comes back through StopAction.
    if (now > _startTimestamp + actionDuration || !target || !target->activeInHierarchy()) _isInProgress = false;
}

void ToxicZombieSpitAIAction::spit() {
    if (bulletId == PoolIds::POOLED_UNNASSIGNED) return;
    GameObject* shot = PoolConfig::getFromPool(bulletId);
    if (!shot) return;
    auto* bullet = shot->getComponent<BulletHandler>();
    if (!bullet) {
        Debug::logError("The spit of '" + gameObject()->name() + "' has no projectile component");
        shot->setActive(false);
        return;
    }
    const Transform* from = splitTransform.get();
    shot->transform()->setPosition(from ? from->position() : transform()->position() + Vector3(0, 1, 0));
    if (!bullet->init(10.0f, 0.0f, 2.0f, DamageType::TYPE_DEFAULT, gameObject(), 0, WeaponIds::NOT_SET, false)) return;
    // The shot goes 8 units along the facing and is not aimed at _spitTarget. Taking the muzzle's
    // height keeps it level: from the origin, facing +z, with no splitTransform, it flies from (0,
    // 1, 0) to (0, 1, 8).
    Vector3 ahead = transform()->position() + transform()->forward() * 8.0f;
    ahead.y = shot->transform()->position().y;
    bullet->setTarget(ahead);
    bullet->MaxRange(8.0f);
    // The spitter may be gone by the time its spit lands.
    Ref<ToxicZombieSpitAIAction> self(this);
    bullet->OnDestroyAction.add([self](GameObject* projectile) {
        if (ToxicZombieSpitAIAction* a = self.get()) a->leaveToxicAura(projectile);
    });
}

void ToxicZombieSpitAIAction::leaveToxicAura(GameObject* projectile) {
    if (!projectile) return;
    GameObject* cloud = PoolConfig::getFromPool(PoolIds::POOLED_TOXIC_AURA);
    if (!cloud) return;
    const Vector3 at = projectile->transform()->position();
    // The height is fixed at 0.5, whatever height the projectile ended at.
    cloud->transform()->setPosition(Vector3(at.x, 0.5f, at.z));
    // Called directly because this cloud has no carrier whose death would set off the blow-up.
    if (auto* aura = cloud->getComponent<ToxicAuraHandler>()) aura->OnDeath(cloud);
    if (!cloud->activeSelf()) cloud->setActive(true);
}

void ToxicZombieSpitAIAction::StopAction() {
    _isInProgress = false;
    if (AIController* brain = _aiController.get()) {
        brain->DisableAnimationHandling(false);
        brain->EnableMovement();
    }
    if (ChaseAIAction* chase = _chaseAIAction.get()) chase->SetTarget(_spitTarget.get());
    // ExecuteAction does not reset this, so the next run can spit only because it is cleared here
    // or in onEnable.
    _hasSpitted = false;
}

} // namespace hm::game
