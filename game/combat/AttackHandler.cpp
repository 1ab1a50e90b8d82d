#include "game/combat/AttackHandler.h"

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/core/WeaponConfig.h"
#include "game/mission/LevelInfo.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {

void AttackHandler::awake() {
    _collider = getComponent<Collider>();
    _animator = getComponentInChildren<Animator>(true);
    reset();
}

void AttackHandler::start() { _selfColliderRadius = LevelInfo::colliderRadiusOf(gameObject()); }

void AttackHandler::reset() {
    GameData* data = GameData::Instance();
    const bool scales = damageScalesWithDifficulty && data && !data->isLiveEventSession();
    dmgModifier = scales ? damageBase * data->getDamageDifficultyMultiplier() : damageBase;
    _attackStamp = -1.0f;
    _isFiring = false;
    _isAttackStarted = false;
    currentAttackDuration = 0.0f;
    _currentAttackAngle = -1.0f;
}

void AttackHandler::update() {
    updateIsFiringState();
    if (GameObject* target = _attackTarget.get()) {
        HealthHandler* health = _targetHealthHandler.get();
        if (!target->activeInHierarchy() || (health && health->isDead())) setTarget(nullptr);
    }
    if (_isAttackStarted) currentAttackDuration += Time::deltaTime();
}

void AttackHandler::attackEnded() {
    _isAttackStarted = false;
    currentAttackDuration = 0.0f;
}

void AttackHandler::setForceFire(bool state) {
    _fireBurstEnded = !state;
    _fireBurstStart = state ? Time::time() : -1.0f;
    _forceFire = state;
}

bool AttackHandler::GetFireBurstInProgress() const {
    const WeaponSpecs* specs = GetSpecs();
    return specs && _fireBurstStart > -1.0f && Time::time() < _fireBurstStart + specs->fireBurstTime;
}

void AttackHandler::setTarget(GameObject* target) {
    _attackTarget = target;
    if (!target) {
        _targetHealthHandler = nullptr;
        _targetAttackTarget = nullptr;
        _targetMovementHandler = nullptr;
        _attackTargetColliderRadius = 0.0f;
        return;
    }
    _attackTargetColliderRadius = LevelInfo::colliderRadiusOf(target);
    _targetMovementHandler = target->getComponent<MovementHandler>();
    _targetAttackTarget = target->getComponent<AttackTarget>();
    _targetHealthHandler = target->getComponent<HealthHandler>();
    const Transform* t = rotatedTransform ? rotatedTransform.get() : transform();
    _forwardAtTargetChange = t->forward();
}

void AttackHandler::equipWeapon(const WeaponSpecs& specs) {
    _specs = specs;
    weaponId = specs.id;
}

const WeaponSpecs* AttackHandler::getSpecs() {
    if (!_specs && weaponId != WeaponIds::NOT_SET && WeaponConfig::hasInstance())
        if (const WeaponSpecs* row = WeaponConfig::getSpecs(weaponId)) _specs = *row;
    return GetSpecs();
}

float AttackHandler::getRange() {
    const WeaponSpecs* specs = getSpecs();
    return specs ? specs->range : 0.0f;
}

float AttackHandler::getDamage() {
    const WeaponSpecs* specs = getSpecs();
    return specs ? specs->damage * specs->damageMultiplier : 0.0f;
}

bool AttackHandler::isInAttackRange() {
    GameObject* target = _attackTarget.get();
    if (!target) return false;
    const float d = Vector3::distance(transform()->position(), target->transform()->position());
    return d < getRange() + _attackTargetColliderRadius + _selfColliderRadius;
}

void AttackHandler::updateIsFiringState() {
    const WeaponSpecs* specs = GetSpecs();
    _isFiring = specs && _attackStamp >= 0.0f &&
                Time::time() - _attackStamp < specs->GetCorrectedFireRate(getFirerateModifier());
}

Vector3 AttackHandler::attackOrigin() const {
    if (const Collider* c = _collider.get()) return c->bounds().center;
    return transform()->position();
}

GameObject* AttackHandler::getClosestTarget() {
    LevelInfo* info = LevelInfo::Instance();
    if (!info || !_collider) return nullptr;
    const Vector3 origin = attackOrigin();
    const float range = getRange();
    GameObject* found =
        info->findClosestPriorityAdjusted(origin, true, HealthType::TYPE_HOSTILE, range, std::nullopt, 180.0f, false);
    if (!found)
        found = info->findClosestPriorityAdjusted(origin, true, HealthType::TYPE_NEUTRAL, range, std::nullopt, 180.0f,
                                                  false);
    return found;
}

void AttackHandler::setClosestTarget() { setTarget(getClosestTarget()); }

} // namespace hm::game
