/*
 * Runs an enemy's attacks as a small state machine driven by the frame update and two animation
 * events. The update drops a target that is dead or inactive, then checks cool-down, angle and
 * range and starts a melee or ranged attack, which raises one of two busy flags. AttackStartEvent
 * later deals damage or fires pooled projectiles at the target held by then, and AttackEndEvent
 * lowers the flags. The cached target components change only in SetTarget, which keeps them in
 * step with the target.
 */
#include "game/enemies/AIAttackHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/combat/BulletHandler.h"
#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"
#include "game/core/WeaponIds.h"
#include "game/enemies/AIController.h"

namespace hm::game {

namespace {
// Parameter names are hashed once, on the first use of params(), and the result serves all
// enemies.
struct Params {
    int attack = Animator::stringToHash("Attack");
    int attackSpeed = Animator::stringToHash("AttackSpeed");
    int playerInRange = Animator::stringToHash("PlayerInRange");
    int attackWhileRunning = Animator::stringToHash("AttackWhileRunning");
    int doubleAttack = Animator::stringToHash("DoubleAttack");
};
const Params& params() {
    static const Params p;
    return p;
}

// Drops the height, so angles and turns are judged on the ground plane.
Vector3 flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// Half the collider's z size stands in for the body's radius; it is 0 without an object or a
// collider.
float zHalfExtent(const GameObject* obj) {
    const Collider* c = obj ? obj->getComponent<Collider>() : nullptr;
    return c ? c->bounds().extents.z : 0.0f;
}

bool hasMelee(AIAttackHandler::AttackType t) {
    return t == AIAttackHandler::AttackType::MELEE || t == AIAttackHandler::AttackType::MELEE_AND_RANGED;
}
bool hasRanged(AIAttackHandler::AttackType t) {
    return t == AIAttackHandler::AttackType::RANGED || t == AIAttackHandler::AttackType::MELEE_AND_RANGED;
}
} // namespace

void AIAttackHandler::awake() {
    _aiController = getComponent<AIController>();
    _animator = getComponentInChildren<Animator>(true);
    _selfCollider = getComponent<Collider>();
    // Takes in all layers but these two, so line-of-sight sweeps pass through colliders on them.
    _raycastMask = ~LayerMask::getMask({"ONLY ENEMY COLLIDER", "ColliderPlayerOnly"});
    // Fills the projectile pool only if it does not exist yet, so enemies that share a pool id do
    // not each add to it.
    if (bulletPoolId != PoolIds::POOLED_UNNASSIGNED && PoolConfig::hasInstance())
        if (PoolSpecs* row = PoolConfig::getSpecs(bulletPoolId); row && !PoolConfig::PoolExists(*row)) {
            row->poolSize = row->initialPoolSize;
            PoolConfig::AddNewElementsToPool(*row);
        }
    // These strings must match the event names in the attack animations, or the hit never lands
    // and only the time limit ends the attack.
    registerMessage("AttackStartEvent", [this](const std::string&) { AttackStartEvent(); });
    registerMessage("AttackEndEvent", [this](const std::string&) { AttackEndEvent(); });
    reset();
}

// Read at every enable rather than once in awake, so a changed body size or difficulty is picked
// up; without game data the multiplier is 1.
void AIAttackHandler::onEnable() {
    if (const Collider* c = _selfCollider.get()) _selfColliderRadius = c->bounds().extents.z;
    const GameData* data = GameData::Instance();
    _difficultyDamageMultiplier = data ? data->getDamageDifficultyMultiplier() : 1.0f;
}

void AIAttackHandler::reset() {
    SetTarget(nullptr);
    // The cool-down ends now, so a reset enemy may attack as soon as it has a target.
    _nextAttackTime = Time::time();
    _isAttacking = false;
    _wasMeleeAttack = false;
    _isRunAttack = false;
    _inPlaceAttackCounter = 0;
    // The lead grows with projectile speed: speed 7 gives 1 + 0.3 * 7 / 30 = 1.07, speed 30 gives
    // 1.3.
    _bulletMovementSpeedPredictionMultiplier = Mathf::lerp(1.0f, 1.3f, bulletMovementSpeed / 30.0f);
}

void AIAttackHandler::SetTarget(GameObject* target) {
    if (!target) {
        _attackTarget = nullptr;
        _attackTargetColliderRadius = 0.0f;
        _attackTargetHealthHandler = nullptr;
        attackTarget = nullptr;
        _targetRigidBody = nullptr;
        return;
    }
    _attackTarget = target;
    _attackTargetColliderRadius = zHalfExtent(target);
    _attackTargetHealthHandler = target->getComponent<HealthHandler>();
    attackTarget = target->getComponent<AttackTarget>();
    _targetRigidBody = target->getComponent<Rigidbody>();
    // A target without a body shows no velocity and update leaves its counter alone, so it is
    // marked here as long standing still: 100 is well past kRunAttackStillFrames.
    if (!_targetRigidBody) _inPlaceAttackCounter = 100;
}

// Covers only the busy flags and the cool-down; target, angle and range are tested separately.
bool AIAttackHandler::CanMakeAttack() const {
    return !_isAttacking && !_isRunAttack && Time::time() >= _nextAttackTime;
}

// The current target's radius was measured in SetTarget; any other object is measured on the spot.
float AIAttackHandler::targetRadiusOf(GameObject* target) const {
    if (!target) return 0.0f;
    if (target == _attackTarget.get()) return _attackTargetColliderRadius;
    return zHalfExtent(target);
}

// Centre-to-centre reach, where the modifier scales only the weapon range and not the two radii.
// With range 1, modifier 0.5 and both radii 0.4 at scale 1, it is 0.4 + 0.5 + 0.4 = 1.3.
float AIAttackHandler::GetMeleeAttackRangeWithCollider(GameObject* target, float rangeModifier) const {
    return targetRadiusOf(target) + meleeAttackRange * rangeModifier +
           _selfColliderRadius * transform()->localScale().x;
}

float AIAttackHandler::GetRangedAttackRangeWithCollider(GameObject* target, float rangeModifier) const {
    return targetRadiusOf(target) + rangedAttackRange * rangeModifier +
           _selfColliderRadius * transform()->localScale().x;
}

bool AIAttackHandler::IsInMeleeRange(GameObject* target) const {
    if (!target || !hasMelee(attackType)) return false;
    // An attack starts at half the range but lands at 1.5 times it in AttackStartEvent, so a
    // target that backs off a little during the swing is still hit.
    const float r = GetMeleeAttackRangeWithCollider(target, 0.5f);
    return (target->transform()->position() - transform()->position()).sqrMagnitude() < r * r;
}

bool AIAttackHandler::IsInRangedRange(GameObject* target) const {
    if (!target || !hasRanged(attackType)) return false;
    const float r = GetRangedAttackRangeWithCollider(target, 1.0f);
    return (target->transform()->position() - transform()->position()).sqrMagnitude() < r * r;
}

bool AIAttackHandler::IsInAttackRange(GameObject* target) const {
    switch (attackType) {
    case AttackType::RANGED: return IsInRangedRange(target);
    case AttackType::MELEE_AND_RANGED: return IsInRangedRange(target) || IsInMeleeRange(target);
    // NONE ends up here too and is turned down by the melee check, so it is never in range.
    default: return IsInMeleeRange(target);
    }
}

bool AIAttackHandler::IsAllowedAttackAngle(GameObject* target) const {
    if (!target) return false;
    const Vector3 to = flat(target->transform()->position() - transform()->position());
    const Vector3 facing = flat(transform()->forward());
    // With both attack types, the ranged limit applies anywhere inside ranged range, even where
    // the target is also close enough for melee.
    const bool rangedLimit = attackType == AttackType::RANGED ||
                             (attackType == AttackType::MELEE_AND_RANGED && IsInRangedRange(target));
    const float limit = rangedLimit ? rangedAllowedAttackAngle : meleeAllowedAttackAngle;
    // Standing on the target: any facing will do.
    if (to.sqrMagnitude() < 1e-8f) return true;
    return Vector3::angle(to, facing) < limit;
}

// Sweeps a sphere level from the enemy's own centre and lets the first foreign hit in the returned
// order decide: obj means visible, anything else means blocked. No hit within maxDistance counts
// as not visible.
bool AIAttackHandler::IsObjectInLineOfSight(GameObject* obj, float maxDistance) const {
    const Collider* self = _selfCollider.get();
    if (!obj || !self) return false;
    const Bounds b = self->bounds();
    const float radius = 0.25f * b.size().y * transform()->localScale().y;
    const Vector3 dir = flat(obj->transform()->position() - b.center).normalized();
    if (dir.sqrMagnitude() < 1e-8f) return false;
    // The sweep starts inside the enemy's own body, which must not count as what it sees.
    for (const RaycastHit& hit : Physics::sphereCastAll(b.center, radius, dir, maxDistance, _raycastMask)) {
        // A hit on a part of a larger body counts as the object that holds the rigidbody, so the
        // part still matches obj.
        const Rigidbody* body = hit.rigidbody();
        const GameObject* hitObject = body ? body->gameObject() : hit.gameObject();
        if (!hitObject || hitObject == gameObject() || hitObject->transform()->isChildOf(transform())) continue;
        return hitObject == obj;
    }
    return false;
}

void AIAttackHandler::update() {
    const float now = Time::time();
    // Tested before the target checks below, which may return early, so an attack whose target has
    // gone is released too. Started at 10 with a limit of 3, it ends at 13.
    if ((_isAttacking || _isRunAttack) && now >= _attackStartTime + maxAttackDuration) AttackEndEvent();

    if (GameObject* target = _attackTarget.get()) {
        const HealthHandler* health = _attackTargetHealthHandler.get();
        const AttackTarget* marker = attackTarget.get();
        // A negative priority on the target's marker makes the enemy let go of it just as death
        // does.
        if (!target->activeInHierarchy() || (health && health->isDead()) || (marker && marker->defaultPriority < 0)) {
            SetTarget(nullptr);
            _inPlaceAttackCounter = 0;
        }
    }
    GameObject* target = _attackTarget.get();
    if (!target) return;

    if (allowAttackWhileRunning)
        if (const Rigidbody* body = _targetRigidBody.get()) {
            // Counts frames in a row without movement; the slightest velocity starts the count
            // over, and 100 caps it.
            if (body->velocity().sqrMagnitude() > 0.0f)
                _inPlaceAttackCounter = 0;
            else
                _inPlaceAttackCounter = std::min(_inPlaceAttackCounter + 1, 100);
        }

    // Placed after the counting, so the target's stillness is also tracked during an attack.
    if (_isAttacking || _isRunAttack) return;
    if (now < _nextAttackTime || !IsAllowedAttackAngle(target)) return;
    // Melee is tried first, so an enemy with both types strikes rather than shoots when the target
    // is close.
    if (IsInMeleeRange(target))
        startMeleeAttack();
    else if (IsInRangedRange(target))
        startRangedAttack();
    else
        return;
    // Reached only when an attack really began; the time limit at the top of update is measured
    // from here.
    _attackStartTime = now;
    PlayerInRangeSetAction.invoke(true);
    AttackAction.invoke();
}

void AIAttackHandler::startMeleeAttack() {
    const Params& p = params();
    Animator* a = _animator.get();
    // The cool-down runs from the start of the attack, not its end. With a delay of 1 and an
    // animation of 1.5 seconds, the next attack may begin right after the end event.
    _nextAttackTime = Time::time() + meleeDelayBetweenAttacks;
    if (a) {
        a->setBool(p.playerInRange, true);
        a->setFloat(p.attackSpeed, meleeAttackSpeedModifier);
    }
    _isAttacking = true;
    _wasMeleeAttack = true;
    // A target that has been still for 0 to 5 frames is struck on the run: the busy flag is
    // swapped and the return skips DisableMovement, so the enemy keeps moving.
    if (allowAttackWhileRunning && _inPlaceAttackCounter < kRunAttackStillFrames) {
        if (a) a->setTrigger(p.attackWhileRunning);
        _isAttacking = false;
        _isRunAttack = true;
        return;
    }
    if (AIController* brain = _aiController.get()) brain->DisableMovement();
    if (a) a->setTrigger(allowDoubleAttack ? p.doubleAttack : p.attack);
}

// Has no running variant: the enemy stands rooted until AttackEndEvent.
void AIAttackHandler::startRangedAttack() {
    const Params& p = params();
    Animator* a = _animator.get();
    _nextAttackTime = Time::time() + rangedDelayBetweenAttacks;
    if (a) {
        a->setBool(p.playerInRange, true);
        a->setFloat(p.attackSpeed, rangedAttackSpeedModifier);
        a->setTrigger(p.attack);
    }
    _isAttacking = true;
    _wasMeleeAttack = false;
    if (AIController* brain = _aiController.get()) brain->DisableMovement();
}

bool AIAttackHandler::targetInRangedRangeForTurning() const {
    return attackType == AttackType::RANGED ||
           (attackType == AttackType::MELEE_AND_RANGED && IsInRangedRange(_attackTarget.get()));
}

void AIAttackHandler::lateUpdate() {
    GameObject* target = _attackTarget.get();
    // The enemy also turns while it waits for the cool-down, as long as the target is in range;
    // otherwise its rotation is left alone here.
    if (!target || !(_isAttacking || IsInAttackRange(target))) return;
    const Vector3 to = flat(target->transform()->position() - transform()->position());
    // A target straight above or below gives no direction to look in.
    if (to.sqrMagnitude() < 1e-8f) return;
    const Quaternion desired = Quaternion::lookRotation(to.normalized());
    const float speed = targetInRangedRangeForTurning() ? rangedRotateTowardsTargetAngleDelta
                                                        : meleeRotateTowardsTargetAngleDelta;
    // At 360 degrees per second and a frame of 0.02 seconds, the turn is at most 7.2 degrees.
    if (speed < 0.0f)
        transform()->setRotation(desired);
    else
        transform()->setRotation(Quaternion::rotateTowards(transform()->rotation(), desired, speed * Time::deltaTime()));
}

// Distance is judged afresh at this frame, whichever kind of attack was started. In reach, the
// melee hit lands; out of reach, an enemy with both types fires instead and a pure melee enemy
// misses.
void AIAttackHandler::AttackStartEvent() {
    GameObject* target = _attackTarget.get();
    if (!target) return;
    if (hasMelee(attackType)) {
        const float reach = GetMeleeAttackRangeWithCollider(target, 1.5f);
        if ((target->transform()->position() - transform()->position()).sqrMagnitude() < reach * reach) {
            if (HealthHandler* health = _attackTargetHealthHandler.get())
                health->getHit(Vector3::zero(), meleeDamage * _difficultyDamageMultiplier, DamageType::TYPE_DEFAULT,
                               gameObject(), false, std::string(), WeaponIds::NOT_SET);
            // Inside melee reach no volley follows, even if the target has no health component to
            // hit.
            return;
        }
    }
    if (hasRanged(attackType)) FireVolley();
}

void AIAttackHandler::FireVolley() {
    const int n = numberOfBullets;
    // Also keeps the division below from dividing by zero; a count of 0 or less still fires one
    // shot.
    if (n <= 1) {
        CreateBullet(0.0f, false);
        return;
    }
    const float step = bulletsSpreadAngle / static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i) {
        // Centres the fan on the aim line: 3 projectiles over 30 degrees give a step of 15 and
        // angles -15, 0 and 15, while 2 give -15 and 15 with none in the middle.
        const float angle = step * static_cast<float>(i) - step * static_cast<float>(n - 1) / 2.0f;
        CreateBullet(angle, playSpawnSoundOnlyOnSingleBullet && i > 0);
        // A projectile's hit may end this enemy's life mid-volley.
        if (!gameObject()->activeInHierarchy()) return;
    }
}

Vector3 AIAttackHandler::aimPointFor(Vector3 bulletPosition, float spreadAngle) const {
    Vector3 point;
    GameObject* target = _attackTarget.get();
    if (target) {
        const Vector3 at = target->transform()->position();
        const Collider* c = target->getComponent<Collider>();
        // Aims at the middle of the target's body; without a collider the shot stays level with
        // its spawn point.
        point = Vector3(at.x, c ? c->bounds().center.y : bulletPosition.y, at.z);
    } else {
        point = bulletPosition + transform()->forward() * rangedAttackRange;
    }
    // Only a shot without spread leads the target, which includes the middle one of an odd volley.
    if (spreadAngle == 0.0f) {
        if (applyPredictionToTargetPoint && target)
            if (const Rigidbody* body = _targetRigidBody.get()) {
                // Normalised before the height is dropped, so the lead depends on direction and
                // not on speed: u has length 1 for level movement and 0 for a target that stands
                // still or moves straight up or down.
                Vector3 u = body->velocity().normalized();
                u.y = 0.0f;
                const float k1 = Mathf::lerp(0.1f, 1.0f, u.sqrMagnitude());
                const float d2 = (transform()->position() - target->transform()->position()).sqrMagnitude();
                const float k2 = Mathf::lerp(1.0f, 2.0f, d2 / 50.0f);
                // For level movement 5 units away, k1 is 1 and k2 is 1 + 25 / 50 = 1.5; with
                // projectile speed 7 the aim point moves 1.5 * 1.07, about 1.6 units ahead.
                point += u * (k2 * k1 * _bulletMovementSpeedPredictionMultiplier);
            }
        return point;
    }
    const Vector3 pivot = transform()->position();
    const Vector3 offset = point - pivot;
    // Turns the aim point around the enemy's own position, so its height and its distance from the
    // enemy stay the same.
    return pivot + Quaternion::angleAxis(spreadAngle, Vector3::up()) * offset;
}

void AIAttackHandler::CreateBullet(float spreadAngle, bool doNotPlaySpawnAudio) {
    if (bulletPoolId == PoolIds::POOLED_UNNASSIGNED) return;
    GameObject* shot = PoolConfig::getFromPool(bulletPoolId);
    if (!shot) return;
    const Transform* spawn = bulletSpawnPoint.get();
    // Without a spawn point the shot leaves one unit above the enemy's origin.
    const Vector3 from = spawn ? spawn->position() : transform()->position() + Vector3(0, 1, 0);
    shot->transform()->setPosition(from);
    auto* bullet = shot->getComponent<BulletHandler>();
    if (!bullet) {
        Debug::logError("The projectile of pool " + std::to_string(static_cast<int>(bulletPoolId)) + " fired by '" +
                        gameObject()->name() + "' has no projectile component");
        // Switched off so that an object which cannot fly does not stay active in the scene.
        shot->setActive(false);
        return;
    }
    if (!bullet->init(bulletMovementSpeed, 0.0f, rangedDamage * _difficultyDamageMultiplier, DamageType::TYPE_DEFAULT,
                      gameObject(), 0, WeaponIds::NOT_SET, doNotPlaySpawnAudio))
        return;
    bullet->MaxRange(rangedAttackRange);
    // Uses the same start position the shot was placed at, so the fallback aim heights agree with
    // it.
    bullet->setTarget(aimPointFor(from, spreadAngle));
    shot->transform()->setRotation(spawn ? spawn->rotation() : transform()->rotation());
}

// Also called by update when the time limit runs out, so it may come without an animation event.
// Movement is enabled after a running attack as well, although that never disabled it.
void AIAttackHandler::AttackEndEvent() {
    if (AIController* brain = _aiController.get()) brain->EnableMovement();
    _isAttacking = false;
    _isRunAttack = false;
}

} // namespace hm::game
