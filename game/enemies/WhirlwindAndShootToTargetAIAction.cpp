/*
 * Adds shooting to the inherited spin, which still does the moving, the damage by contact area and
 * the ending. The overrides call the base and keep _lastShotTimestamp in step with it: set when a
 * spin starts, renewed with each shot attempt, and put back to kNoShot on enabling and stopping.
 */
#include "game/enemies/WhirlwindAndShootToTargetAIAction.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/combat/BulletHandler.h"
#include "game/core/PoolConfig.h"

namespace hm::game {

namespace {
// The largest float, a time the clock does not pass, so no shot falls due.
constexpr float kNoShot = 3.4028235e38f;
}

void WhirlwindAndShootToTargetAIAction::onEnable() {
    WhirlwindToTargetAIAction::onEnable();
    _lastShotTimestamp = kNoShot;
}

void WhirlwindAndShootToTargetAIAction::ExecuteAction() {
    // Set only before the spin starts, as repeated calls would keep pushing the first shot back.
    // That shot comes one shootFrequency after the start.
    if (!_isInProgress) _lastShotTimestamp = Time::time();
    WhirlwindToTargetAIAction::ExecuteAction();
}

void WhirlwindAndShootToTargetAIAction::update() {
    // Runs first because it may end the spin, and then no shot follows in that frame.
    WhirlwindToTargetAIAction::update();
    if (!_isInProgress) return;
    const float now = Time::time();
    if (now > _lastShotTimestamp + shootFrequency) {
        _lastShotTimestamp = now;
        shoot();
    }
}

void WhirlwindAndShootToTargetAIAction::shoot() {
    GameObject* target = _whirlwindTarget.get();
    if (!target || projectileId == PoolIds::POOLED_UNNASSIGNED) return;
    GameObject* shot = PoolConfig::getFromPool(projectileId);
    if (!shot) return;
    auto* bullet = shot->getComponent<BulletHandler>();
    if (!bullet) {
        Debug::logError("The whirlwind's projectile of pool " + std::to_string(static_cast<int>(projectileId)) +
                        " has no projectile component");
        shot->setActive(false);
        return;
    }
    const Vector3 own = transform()->position();
    // Origin and aim share the height 0.5, which keeps the flight level whatever the target's
    // height.
    const Vector3 origin(own.x, 0.5f, own.z);
    const Vector3 t = target->transform()->position();
    Vector3 aim = Vector3(t.x, 0.5f, t.z) - origin;
    aim = aim.sqrMagnitude() > 1e-8f ? aim.normalized() : transform()->forward();
    shot->transform()->setPosition(origin + aim);
    shot->transform()->setRotation(Quaternion::lookRotation(aim));
    if (!bullet->init(projectileSpeed, 0.0f, projectileDamage, DamageType::TYPE_DEFAULT, gameObject(), 0,
                      WeaponIds::NOT_SET, false))
        return;
    bullet->MaxRange(projectileMaxRange);
    bullet->setTarget(origin + aim * 15.0f);
}

void WhirlwindAndShootToTargetAIAction::StopAction() {
    WhirlwindToTargetAIAction::StopAction();
    _lastShotTimestamp = kNoShot;
}

} // namespace hm::game
