/*
 * Runs the cycle from target to damage: update() drops a dead or inactive target, tests cool-down,
 * range and angle, and calls startAttack(), which stamps the time and starts delayedAttack() for
 * the later hit. _attackStamp drives the cool-down through updateIsFiringState(), _specs holds
 * this actor's own copy of its weapon row, and setTarget() caches the target's components. awake()
 * resets the state first, then start() equips the row and derives the contact delay. lateUpdate()
 * turns the node afterwards, so the angle test works with the turning done up to the frame before.
 */
#include "game/combat/AttackHandler.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/GameData.h"
#include "game/core/SoundConfig.h"
#include "game/core/WeaponConfig.h"
#include "game/mission/LevelInfo.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

// ---- life cycle ----

void AttackHandler::awake() {
    _collider = getComponent<Collider>();
    reset();
    _attackAnimName = attackAnimation ? attackAnimation->name() : std::string();
}

void AttackHandler::start() {
    _collider = getComponent<Collider>();
    _selfColliderRadius = LevelInfo::colliderRadiusOf(gameObject());
    _forceFire = false;
    _legacyAnimation = getComponentInChildren<Animation>(false);
    _animator = getComponentInChildren<Animator>(false);
    if (attackAnimation && !_legacyAnimation)
        Debug::logWarning("Attack animation is set but cannot be played as the Animation component is missing.");
    if (Animator* animator = _animator.get()) animator->setEnabled(true);
    _attackStamp = -1.0f;
    // A row equipped before the first frame (a spawner's or a test's) is the one in use; otherwise
    // the table's row of weaponId. Either way it is equipped here, so that a subclass sets up its
    // magazine, pool and muzzle flash for it.
    if (_specs && _specs->id == weaponId) {
        // The copy matters because equipWeapon() takes a reference and overwrites _specs; passing
        // *_specs itself would hand an override the very row that is being replaced.
        const WeaponSpecs current = *_specs;
        equipWeapon(current);
    } else if (const WeaponSpecs* row = WeaponConfig::hasInstance() ? WeaponConfig::getSpecs(weaponId) : nullptr) {
        equipWeapon(*row);
    } else if (WeaponConfig::hasInstance()) {
        Debug::logError(gameObject()->name() + ": the weapon table has no row " + WeaponConfig::idName(weaponId));
    }
    if (Transform* node = rotatedTransform.get()) _localForward = node->forward();
    if (attackAnimation && _legacyAnimation) {
        Animation* player = _legacyAnimation.get();
        if (!player->state(_attackAnimName)) player->addClip(attackAnimation, _attackAnimName);
        // A speed of 0 counts as 1, which also keeps the division below valid. The contact moment
        // follows the playing time: a clip of 1.2 s at speed 2 with a contact fraction of 0.5
        // gives 0.3 s.
        const float speed = attackAnimationSpeed != 0.0f ? attackAnimationSpeed : 1.0f;
        if (AnimationState* state = player->state(_attackAnimName)) state->speed = speed;
        _contactDelay = attackAnimation->length() / speed * attackContactDelay;
    }
}

void AttackHandler::reset() {
    initDamageModifier();
    preventAttacks = false;
    _attackStamp = -1.0f;
    setTarget(nullptr);
}

// dmgModifier is a snapshot: a later change of damageBase or of the difficulty counts only after
// the next call. A base of 2 with a difficulty multiplier of 1.5 gives 3; a live event session
// keeps the factor at 1.
void AttackHandler::initDamageModifier() {
    float factor = 1.0f;
    GameData* data = GameData::Instance();
    if (damageScalesWithDifficulty && data && !data->isLiveEventSession()) factor = data->getDamageDifficultyMultiplier();
    dmgModifier = factor * damageBase;
}

// ---- the attack loop ----

void AttackHandler::update() {
    updateIsFiringState();
    if (_fireBurstHasEnded && _isAttackStarted) {
        _isFiring = false;
        attackEnded();
        return;
    }
    if (GameObject* target = _attackTarget.get()) {
        HealthHandler* health = _targetHealthHandler.get();
        if (!target->activeInHierarchy() || (health && health->isDead())) setTarget(nullptr);
    }
    _currentAttackAngle = -1.0f;
    // Force fire skips the range test and allowAttack, but neither preventAttacks nor the
    // cool-down. With no target or no node the angle stays 0, which counts as facing exactly.
    if (!preventAttacks && !_isFiring && ((isInAttackRange() && allowAttack) || _forceFire)) {
        _currentAttackAngle = 0.0f;
        Transform* node = rotatedTransform.get();
        if (GameObject* target = _attackTarget.get(); node && target) {
            const Vector3 to = target->transform()->position() - node->position();
            const Vector3 forward = node->forward();
            _currentAttackAngle = Vector3::angle(Vector3(to.x, 0.0f, to.z), Vector3(forward.x, 0.0f, forward.z));
        }
        if (isAllowedAttackAngle()) startAttack();
    }
    if (_isAttackStarted) currentAttackDuration += Time::deltaTime();
    // Repeated because startAttack() may just have set the stamp; with the old value the check
    // below would end a series in the very frame its next shot starts.
    updateIsFiringState();
    // Without force fire nothing ends an attack through a burst: it ends once a cool-down ran out
    // with no new attack started, so the spread of a shooter that fires on its own (a turret, an
    // enemy gunner) starts narrow again after every pause instead of widening for ever.
    if (_isAttackStarted && !_forceFire && !_isFiring) attackEnded();
}

void AttackHandler::startAttack() {
    Animation* player = _legacyAnimation.get();
    if (attackAnimation && player) {
        if (!attackIsLooping)
            if (AnimationState* state = player->state(_attackAnimName)) state->time = 0.0f;
        player->play(_attackAnimName);
    } else if (Animator* animator = _animator.get(); animator && !attackAnimationTriggerName.empty()) {
        animator->setTrigger(attackAnimationTriggerName);
    }
    startCoroutine(delayedAttack());
    _attackStamp = Time::time();
    playAttackSound(false, 1.0f);
}

void AttackHandler::updateIsFiringState() {
    const WeaponSpecs* specs = GetSpecs();
    // A negative stamp means no attack yet. With a corrected interval of 0.4 s, an attack stamped
    // at 10.0 s keeps _isFiring true until 10.4 s. Without a row there is no cool-down.
    _isFiring = specs && _attackStamp >= 0.0f &&
                Time::time() - _attackStamp < specs->GetCorrectedFireRate(getFirerateModifier());
}

void AttackHandler::attackEnded() {
    _isAttackStarted = false;
    currentAttackDuration = 0.0f;
}

bool AttackHandler::isAllowedAttackAngle() {
    if (_currentAttackAngle < 0.0f) return false;
    if (_currentAttackAngle < kRangedAttackAngle) return true;
    const WeaponSpecs* specs = GetSpecs();
    return specs && specs->isMeleeAttack && _currentAttackAngle < kMeleeAttackAngle;
}

Coroutine AttackHandler::delayedAttack() {
    co_await waitForSeconds(_contactDelay);
    // The target is read after the wait, so a switch during the delay sends the hit to the new
    // target, and a cleared target leads to neither a hit nor a callback.
    GameObject* target = _attackTarget.get();
    if (!target) co_return;
    // Only the range is stretched, not the two radii: with range 2 and radii of 0.5 each, an
    // attack starts below 3 units and still lands below 4.
    const float reach = getRange() * kContactReachFactor + _attackTargetColliderRadius + _selfColliderRadius;
    if (Vector3::distance(target->transform()->position(), transform()->position()) < reach) {
        const WeaponSpecs* specs = GetSpecs();
        if (HealthHandler* health = _targetHealthHandler.get())
            health->getHit(Vector3::zero(), getDamage() * dmgModifier,
                           specs ? specs->damageType : DamageType::TYPE_DEFAULT, gameObject(), false, std::string(),
                           WeaponIds::NOT_SET);
    }
    attackCallback.invoke();
}

// ---- facing ----

void AttackHandler::lateUpdate() {
    Transform* node = rotatedTransform.get();
    GameObject* target = _attackTarget.get();
    if (!node || !target || !(isAttacking() || keepRotated)) return;
    const Vector3 d = (target->transform()->position() - node->position()).normalized();
    if (d == Vector3::zero()) return;
    Vector3 facing;
    if (maxAngleDelta < 0.0f) {
        facing = d;
    } else {
        // At 180 degrees per second and a frame of 0.02 s the step is 3.6 degrees, passed on in
        // radians. Turning goes on from _localForward and not from the node, so an animation that
        // poses the node in between does not undo the progress.
        const float step = maxAngleDelta * Mathf::Deg2Rad * Time::deltaTime();
        facing = Vector3::rotateTowards(_localForward, Vector3(d.x, 0.0f, d.z), step, 0.0f);
    }
    if (facing == Vector3::zero()) return;
    _localForward = facing;
    node->setForward(facing);
}

// ---- sounds ----

void AttackHandler::playAttackSound(bool Attenuation, float AttenuationPercentage) {
    if (attackSound == SoundIds::SOUND_NONE) return;
    if (!SoundConfig::hasInstance() || !SoundConfig::getSpecs(attackSound)) return;
    if (Attenuation) startCoroutine(PlaySoundDelayed(attackSoundDelay, attackSound, false, AttenuationPercentage));
    else startCoroutine(PlaySoundAttenuatedDelayed(attackSoundDelay, attackSound, Ref<Transform>(transform())));
}

Coroutine AttackHandler::PlaySoundDelayed(float Delay, SoundIds ids, bool IsLoop, float Att) {
    co_await waitForSeconds(Delay);
    AudioManager* audio = AudioManager::Instance();
    if (audio && SoundConfig::hasInstance()) audio->playSound(SoundConfig::getSpecs(ids), IsLoop, Att);
}

Coroutine AttackHandler::PlaySoundAttenuatedDelayed(float Delay, SoundIds ids, Ref<Transform> target) {
    co_await waitForSeconds(Delay);
    AudioManager* audio = AudioManager::Instance();
    Transform* node = target.get();
    if (audio && node)
        audio->playSoundAtPosition(ids, node->position(), HealthHandler::kSoundMaxVolumeDistance,
                                   HealthHandler::kSoundMinVolumeDistance);
}

// ---- force fire ----

void AttackHandler::setForceFire(bool state) {
    // Each call with true restarts the burst clock, so a caller that repeats it every frame keeps
    // moving the end: with a fireBurstTime of 0.5 s, a call at 10 s holds the burst open until
    // 10.5 s. A call with false also makes the next update() close a started series.
    _fireBurstHasEnded = !state;
    _fireBurstStartTime = state ? Time::time() : -1.0f;
    _forceFire = state;
}

bool AttackHandler::GetFireBurstInProgress() const {
    const WeaponSpecs* specs = GetSpecs();
    return specs && _fireBurstStartTime > -1.0f && Time::time() < _fireBurstStartTime + specs->fireBurstTime;
}

// ---- target and weapon ----

void AttackHandler::setTarget(GameObject* target) {
    // Clearing the target leaves the cached components and radius of the last one in place, so
    // code that reads them has to check _attackTarget first, as isZeroPriority() does.
    _attackTarget = target;
    if (target) {
        _attackTargetColliderRadius = LevelInfo::colliderRadiusOf(target);
        _targetMovementHandler = target->getComponent<MovementHandler>();
        _targetAttackTarget = target->getComponent<AttackTarget>();
        _targetHealthHandler = target->getComponent<HealthHandler>();
    }
    if (Transform* node = rotatedTransform.get()) _localForward = node->forward();
}

bool AttackHandler::isZeroPriority() const {
    const AttackTarget* marker = _attackTarget ? _targetAttackTarget.get() : nullptr;
    return !marker || marker->defaultPriority == 0;
}

void AttackHandler::equipWeapon(const WeaponSpecs& specs) {
    // Stored by value, so setRange() changes this actor's weapon and not the table's row.
    _specs = specs;
    weaponId = specs.id;
}

const WeaponSpecs* AttackHandler::getSpecs() {
    if (!_specs && weaponId != WeaponIds::NOT_SET && WeaponConfig::hasInstance())
        if (const WeaponSpecs* row = WeaponConfig::getSpecs(weaponId)) _specs = *row;
    return GetSpecs();
}

void AttackHandler::setRange(float range) {
    if (getSpecs()) _specs->range = range;
}

float AttackHandler::getRange() {
    const WeaponSpecs* specs = getSpecs();
    return specs ? specs->range : 0.0f;
}

float AttackHandler::getDamage() {
    const WeaponSpecs* specs = getSpecs();
    if (!specs) return 0.0f;
    // The skill replaces the row's damage but keeps its multiplier: a skill value of 30 and a
    // multiplier of 1.5 give 45, whatever the row's damage is. Missing game data yields 0 instead
    // of falling back to the row.
    if (const Skill* skill = damageIncreaseSkill.get()) {
        GameData* data = GameData::Instance();
        if (!data) return 0.0f;
        const DrovanSkills* skills = data->getSkills();
        const SkillUpgradeType* upgrade = skills ? skills->DamageIncreaseUpgrade.get() : nullptr;
        return data->getSkillValue(skill->Id, 0, upgrade) * specs->damageMultiplier;
    }
    return specs->damage * specs->damageMultiplier;
}

bool AttackHandler::isInAttackRange() {
    GameObject* target = _attackTarget.get();
    if (!target) return false;
    const float d = Vector3::distance(transform()->position(), target->transform()->position());
    return d < getRange() + _attackTargetColliderRadius + _selfColliderRadius;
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
    // Neutrals are searched only when no hostile was found, so a hostile at the edge of the range
    // wins over a neutral close by.
    GameObject* found =
        info->findClosestPriorityAdjusted(origin, true, HealthType::TYPE_HOSTILE, range, std::nullopt, 180.0f, false);
    if (!found)
        found = info->findClosestPriorityAdjusted(origin, true, HealthType::TYPE_NEUTRAL, range, std::nullopt, 180.0f,
                                                  false);
    return found;
}

void AttackHandler::setClosestTarget() { setTarget(getClosestTarget()); }

} // namespace hm::game
