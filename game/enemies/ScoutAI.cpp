/*
 * Takes a scout through roaming, a countdown and combat, with _scoutedTimestamp and
 * _scoutingComplete telling which of them it is in. update() polls findTarget() until spotted()
 * sets the timestamp, by sight or by a hit, then fills the indicator and calls scoutingFinished()
 * when the time is up. start() must measure the normal speed and health before reset() can go back
 * to them.
 */
#include "game/enemies/ScoutAI.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"
#include "game/mission/LevelController.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

void playAt(SoundIds id, Vector3 position) {
    if (id == SoundIds::SOUND_NONE) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->playSoundAtPosition(id, position, 7.5f, 40.0f);
}

Vector3 flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

} // namespace

TargetChaseHandler* ScoutAI::chaser() const { return dynamic_cast<TargetChaseHandler*>(_movementHandler.get()); }

void ScoutAI::start() {
    AIHandler::start();
    if (LevelController* lc = LevelController::Instance()) _player = lc->player.get();
    // Read before reset(), which slows the mover; measured afterwards, the slowed speed would
    // count as normal.
    if (MovementHandler* mover = _movementHandler.get()) _normalSpeed = mover->speed;
    if (HealthHandler* health = _healthHandler.get()) _normalHealth = health->getMaxHealth();
    _started = true;
    reset();
}

void ScoutAI::reset() {
    // Before the first start there is nothing measured to go back to.
    if (!_started) return;
    _scoutedTimestamp = -1.0f;
    if (HealthHandler* health = _healthHandler.get()) {
        // Undoes the increase made by scoutingFinished(), which would otherwise carry over past
        // the reset.
        health->setMaxHealth(_normalHealth);
        health->type = HealthType::TYPE_NEUTRAL;
    }
    if (Image* fill = scoutIndicatorFill.get()) fill->setFillAmount(0.0f);
    if (GameObject* marker = scoutIndicator.get()) marker->setActive(false);
    _scoutingComplete = false;
    if (MovementHandler* mover = _movementHandler.get()) {
        mover->speed = _normalSpeed / 3.0f;
        mover->clearTarget();
    }
    if (TargetChaseHandler* chase = chaser()) {
        chase->minDistance = 11.0f;
        chase->maxDistance = 13.0f;
    }
    setAttackEnabled(false);
}

void ScoutAI::update() {
    // The base update could destroy this component or switch its object off, so both are checked
    // before going on.
    Ref<ScoutAI> self(this);
    AIHandler::update();
    if (!self || !gameObject()->activeInHierarchy()) return;
    const float now = Time::time();
    if (!isSpotted()) {
        if (now - _lastTargetCheckStamp > kScoutSearchInterval) findTarget();
        return;
    }
    if (_scoutingComplete) return;
    if (MovementHandler* mover = _movementHandler.get()) mover->speed = _normalSpeed;
    // Spotted at 10.0 with 3 seconds to run, the fill is 0.5 at 11.5; a time of 0 or less ends the
    // countdown at once and avoids the division.
    const float progress = scoutTimeSeconds > 0.0f ? (now - _scoutedTimestamp) / scoutTimeSeconds : 1.0f;
    if (Image* fill = scoutIndicatorFill.get()) fill->setFillAmount(progress);
    if (progress >= 1.0f) {
        playAt(alarmSound, transform()->position());
        scoutingFinished();
    }
}

void ScoutAI::spotted() {
    _scoutedTimestamp = Time::time();
    if (GameObject* marker = scoutIndicator.get()) marker->setActive(true);
}

void ScoutAI::findTarget() {
    _lastTargetCheckStamp = Time::time();
    // From here on the search belongs to the base class; the view cone and the wandering serve
    // only an unspotted scout.
    if (_scoutingComplete || isSpotted()) {
        AIHandler::findTarget();
        return;
    }
    MovementHandler* mover = _movementHandler.get();
    if (GameObject* hero = _player.get(); hero && hero->activeInHierarchy()) {
        const Vector3 toHero = hero->transform()->position() - transform()->position();
        // The angle is taken from the forward axis with height ignored, so 90 degrees means 45 to
        // either side.
        if (Vector3::angle(flat(transform()->forward()), flat(toHero)) < scoutingAngle * 0.5f) {
            const Vector3 origin = getCenter();
            RaycastHit hit;
            if (Physics::raycast(origin, (hero->transform()->position() - origin).normalized(), hit, scoutingDistance)) {
                const Transform* t = hit.transform();
                // The ray may strike a collider on a child of the hero; a first hit on anything
                // else means he is hidden.
                if (t && (t == hero->transform() || t->isChildOf(hero->transform()))) {
                    spotted();
                    if (mover) {
                        mover->movementVector.reset();
                        mover->setTarget(hero);
                    }
                    playAt(detectSound, transform()->position());
                }
            }
        }
    }
    if (mover && !mover->hasTarget()) {
        const Vector3 p = transform()->position();
        // Each axis draws 15 to 29 units and its own sign, so the point lies about 21 to 41 units
        // away.
        const float a = static_cast<float>(Random::range(kWanderMin, kWanderMax));
        const float sa = Random::value() - 0.5f >= 0.0f ? 1.0f : -1.0f;
        const float b = static_cast<float>(Random::range(kWanderMin, kWanderMax));
        const float sb = Random::value() - 0.5f >= 0.0f ? 1.0f : -1.0f;
        mover->setTarget(Vector3(p.x + sa * a, p.y, p.z + sb * b));
    }
}

void ScoutAI::attackedBy(GameObject* attacker) {
    AIHandler::attackedBy(attacker);
    // Shot before it saw anyone: the countdown starts, without a chase.
    if (attacker && !isSpotted()) spotted();
}

void ScoutAI::scoutingFinished() {
    // Set first, so that findTarget() below goes to the base search and update() stops counting.
    _scoutingComplete = true;
    findTarget();
    setAttackEnabled(true);
    if (HealthHandler* health = _healthHandler.get()) {
        health->increaseMaxHealth(healthIncreaseModifier);
        health->type = HealthType::TYPE_HOSTILE;
    }
    if (TargetChaseHandler* chase = chaser()) {
        const AttackHandler* attack = _attackHandler.get();
        const WeaponSpecs* row = attack ? attack->GetSpecs() : nullptr;
        // Without an attack handler or specs the scout counts as ranged and gets 7.
        chase->maxDistance = row && row->isMeleeAttack ? 1.0f : 7.0f;
        chase->minDistance = -1.0f;
    }
    if (GameObject* marker = scoutIndicator.get()) marker->setActive(false);
}

} // namespace hm::game
