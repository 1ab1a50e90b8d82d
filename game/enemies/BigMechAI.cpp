/*
 * Alternates between the inherited mech behaviour and a laser charge. While no charge is active,
 * update passes the frame to PilotedMechAI; during a charge the base update is skipped.
 * startLaserAttack fixes the target point and switches the gun and mover off, and endLaserAttack
 * switches them back on. _laserStamp has two meanings: the start of the charge while one is
 * active, otherwise the moment the cooldown began.
 */
#include "game/enemies/BigMechAI.h"

#include "engine/time/Time.h"
#include "game/core/PoolConfig.h"
#include "game/core/Utils.h"

namespace hm::game {

namespace {
void showLine(LineRenderer* line, bool shown) {
    if (line) line->setEnabled(shown);
}
} // namespace

void BigMechAI::start() {
    PilotedMechAI::start();
    if (LineRenderer* beam = primaryLineRenderer.get()) {
        beam->gameObject()->setActive(true);
        beam->setPositionCount(2);
        beam->setEnabled(false);
    }
    if (LineRenderer* ring = secondaryLineRenderer.get()) {
        ring->gameObject()->setActive(true);
        ring->setPositionCount(secondaryLinePoints + 1);
    }
    _shootingHandler = getComponent<ShootingHandler>();
    if (!isLaserPoolCreated && laserExplosion != PoolIds::POOLED_UNNASSIGNED && PoolConfig::hasInstance()) {
        if (PoolSpecs* row = PoolConfig::getSpecs(laserExplosion)) {
            row->poolSize = row->initialPoolSize;
            PoolConfig::AddNewElementsToPool(*row);
            isLaserPoolCreated = true;
            // One taken and put back at once, so the first real blast finds its object ready.
            if (GameObject* warm = PoolConfig::getFromPool(laserExplosion)) warm->setActive(false);
        }
    }
}

void BigMechAI::reset() {
    PilotedMechAI::reset();
    // The cooldown counts from the reset, so a fresh mech cannot open with its laser.
    _laserStamp = Time::time();
    _laserAttackActive = false;
    _laserTarget.reset();
    showLine(primaryLineRenderer.get(), false);
    showLine(secondaryLineRenderer.get(), false);
}

void BigMechAI::update() {
    const float now = Time::time();
    AttackHandler* attack = _attackHandler.get();
    if (!_laserAttackActive && attack && !attack->isAttacking() && attack->getTarget() &&
        now - _laserStamp > laserAttackCooldown && attack->getCurrentAngle() < kLaserAimAngle) {
        startLaserAttack();
        // From here the stamp marks the start of the charge; startLaserAttack leaves setting it to
        // its caller.
        _laserStamp = now;
    }
    if (!_laserAttackActive) {
        PilotedMechAI::update();
        return;
    }
    // Charge progress from 0 to 1. With a delay of 1.5, 0.75 seconds in gives 0.5: a beam 0.05
    // wide and a ring of radius 1.5. A delay of 0 counts as full at once and avoids the division.
    const float t = laserAttackDelay > 0.0f ? (now - _laserStamp) / laserAttackDelay : 1.0f;
    if (LineRenderer* beam = primaryLineRenderer.get()) {
        beam->startWidth = kBeamWidth * t;
        beam->endWidth = kBeamWidth * t;
    }
    if (LineRenderer* ring = secondaryLineRenderer.get(); ring && _laserTarget)
        ring->setPositions(Utils::getCirclePoints(*_laserTarget + Vector3(0, 0.25f, 0), kRingRadius * t, secondaryLinePoints));
    if (now - _laserStamp > laserAttackDelay && isLaserPoolCreated) {
        // If the pool yields no object the blast is left out, but the charge still ends below.
        if (GameObject* blast = PoolConfig::getFromPool(laserExplosion); blast && _laserTarget)
            blast->transform()->setPosition(*_laserTarget);
        endLaserAttack();
    }
    // The base update does not run during a charge, so death is checked here too. The blast above
    // may have ended the charge in this same frame, hence the second look at the flag.
    if (HealthHandler* health = _healthHandler.get(); health && health->isDead()) {
        if (_laserAttackActive) endLaserAttack();
        kill();
    }
}

void BigMechAI::startLaserAttack() {
    AttackHandler* attack = _attackHandler.get();
    GameObject* target = attack ? attack->getTarget() : nullptr;
    if (!target) return;
    _laserAttackActive = true;
    if (Transform* turn = attack->rotatedTransform.get()) turn->lookAt(target->transform()->position());
    // A copy of the position, not the target itself, so later movement has no effect on the beam,
    // ring or blast.
    _laserTarget = target->transform()->position();
    stopAnimation();
    attack->setEnabled(false);
    setMoverEnabled(false);
    if (LineRenderer* beam = primaryLineRenderer.get()) {
        const ShootingHandler* gun = _shootingHandler.get();
        const Transform* muzzle = gun ? gun->bulletSpawn.get() : nullptr;
        beam->setPosition(0, muzzle ? muzzle->position() : getCenter());
        beam->setPosition(1, *_laserTarget);
        beam->startWidth = 0.0f;
        beam->endWidth = 0.0f;
        beam->setEnabled(true);
    }
    if (LineRenderer* ring = secondaryLineRenderer.get()) {
        ring->setPositions(Utils::getCirclePoints(*_laserTarget + Vector3(0, 0.25f, 0), 0.0f, secondaryLinePoints));
        ring->setEnabled(true);
    }
}

void BigMechAI::endLaserAttack() {
    // Restarts the stamp as a cooldown, so laserAttackCooldown is the gap between the end of one
    // charge and the start of the next.
    _laserStamp = Time::time();
    _laserAttackActive = false;
    setAttackEnabled(true);
    setMoverEnabled(true);
    showLine(primaryLineRenderer.get(), false);
    showLine(secondaryLineRenderer.get(), false);
    _laserTarget.reset();
}

} // namespace hm::game
