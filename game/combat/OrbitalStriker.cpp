/*
 * Runs a strike cycle from timestamps compared in update(). reset() starts the clock; after the
 * warm-up each cycle shows a warning with a beam from the pool, moves the striker and its beam
 * toward the target, and ends in strike(). strike() deals the damage and clears the per-cycle
 * state, so the next update picks a new target. Once the strike count reaches its limit, update()
 * deactivates the object.
 */
#include "game/combat/OrbitalStriker.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"
#include "game/core/Utils.h"
#include "game/mission/LevelInfo.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

// The member pointer selects which upgrade type of the registry to look up. A missing game data
// object, registry or skill yields 0.
float skillValue(const Skill* skill, AssetRef<SkillUpgradeType> DrovanSkills::*type) {
    GameData* gd = GameData::Instance();
    DrovanSkills* registry = DrovanSkills::load();
    if (!gd || !registry || !skill) return 0.0f;
    return gd->getSkillValue(skill->Id, 0, (registry->*type).get());
}

// Changes the line only when its state differs, so update() can call this each frame.
void showLine(LineRenderer* line, bool on) {
    if (line && line->enabled() != on) line->setEnabled(on);
}

} // namespace

void OrbitalStriker::start() {
    if (LineRenderer* l = dmgAreaLine.get()) l->setPositionCount(kCirclePoints + 1);
    if (LineRenderer* l = strikeLine.get()) l->setPositionCount(kCirclePoints + 1);
    // The pool is filled only if it doesn't exist yet, but the flag is set either way because
    // update() uses it to allow the warning phase. With no effect assigned, the ring warning, beam
    // and sound are skipped and strikes still land.
    if (!isPoolCreated && explosionEffect != PoolIds::POOLED_UNNASSIGNED && PoolConfig::hasInstance()) {
        if (PoolSpecs* row = PoolConfig::getSpecs(explosionEffect); row && !PoolConfig::PoolExists(*row)) {
            row->poolSize = row->initialPoolSize;
            PoolConfig::AddNewElementsToPool(*row);
        }
        isPoolCreated = true;
    }
}

void OrbitalStriker::onEnable() {
    // Shrinks the ring before it is shown, so the size from an earlier run doesn't flash up.
    drawCircle(dmgAreaLine.get(), transform()->position(), kStartRadius);
    showLine(dmgAreaLine.get(), true);
    showLine(strikeLine.get(), true);
}

void OrbitalStriker::onDisable() {
    showLine(dmgAreaLine.get(), false);
    showLine(strikeLine.get(), false);
}

// A reused striker needs this call before its next run; otherwise the old strike count is still at
// its limit and update() switches it off again. isPoolCreated is kept, as the pool outlasts a run.
void OrbitalStriker::reset() {
    _isEffectSpawned = false;
    _lastStrike = 0.0f;
    _start = Time::time();
    _strikeCount = 0;
    _target = nullptr;
    _hasStarted = false;
    explosion = nullptr;
    vfx_laserBeamSize = nullptr;
    IncomingStrikeSoundTriggered = false;
}

int OrbitalStriker::getNumberOfStrikes() {
    // An assigned skill replaces the authored count instead of adding to it; a value of 3.6 gives
    // 4 strikes.
    if (const Skill* skill = strikesIncreaseSkill.get())
        return Mathf::roundToInt(skillValue(skill, &DrovanSkills::StrikesIncreaseUpgrade));
    return count;
}

float OrbitalStriker::getExplosionDamage() {
    if (const Skill* skill = damageIncreaseSkill.get()) return skillValue(skill, &DrovanSkills::DamageIncreaseUpgrade);
    return explosionDmg;
}

void OrbitalStriker::drawCircle(LineRenderer* line, Vector3 centre, float radius) {
    if (!line) return;
    line->setPositions(Utils::getCirclePoints(centre, radius, kCirclePoints));
}

void OrbitalStriker::update() {
    const float now = Time::time();
    const float dt = Time::deltaTime();
    LevelInfo* registry = LevelInfo::Instance();
    // The search repeats each frame until something is found, and the target is then kept until it
    // turns inactive or a strike falls.
    if (!_target && registry) _target = registry->findClosestPriorityAdjusted(transform()->position(), targetType);

    if (!_hasStarted) {
        // Half a second into a 2 s warm-up gives 0.25, so a radius of 3 is drawn as 0.75. Without
        // a warm-up the share is 1, which avoids dividing by zero.
        const float warm = startCooldown > 0.0f ? (now - _start) / startCooldown : 1.0f;
        drawCircle(dmgAreaLine.get(), transform()->position(), std::min(warm, 1.0f) * explosionRadius);
        if (now - _start > startCooldown) {
            _hasStarted = true;
            drawCircle(dmgAreaLine.get(), transform()->position(), explosionRadius);
            // The first interval counts from the end of the warm-up: with 1 s and 3 s, the first
            // strike comes just after 4 s.
            _lastStrike = now;
        } else {
            showLine(strikeLine.get(), false);
            if (_strikeCount >= getNumberOfStrikes()) gameObject()->setActive(false);
            return;
        }
    }

    // With interval 3 and strikeDelay 1, the warning starts 2 s after the last strike.
    if (now - _lastStrike > interval - strikeDelay && isPoolCreated) {
        if (!_isEffectSpawned) {
            pos = transform()->position();
            if (GameObject* beamObject = PoolConfig::getFromPool(explosionEffect)) {
                beamObject->transform()->setPosition(pos);
                explosion = beamObject;
                vfx_laserBeamSize = beamObject->getComponent<VFX_laserBeamSize>();
            }
            // Set even when the pool had no beam to give, so the request is made once per strike
            // and not each frame.
            _isEffectSpawned = true;
        }
        const float e = now - _lastStrike;
        // Falls from 1 to 0 over the warning. At 2.5 s of a 3 s interval with a 1 s delay it is
        // 0.5, so a radius of 3 draws a ring of 1.5 and a beam of 0.375.
        const float share = strikeDelay > 0.0f ? (interval - e) / strikeDelay : 0.0f;
        if (VFX_laserBeamSize* beam = vfx_laserBeamSize.get())
            beam->setRadiusOfEffect(explosionRadius * share * kBeamRadiusFactor, interval - strikeDelay);
        // The last frame can run past the interval and make the share negative, hence the clamp.
        drawCircle(strikeLine.get(), transform()->position(), std::max(0.0f, explosionRadius * share));
        showLine(strikeLine.get(), true);
        if (!IncomingStrikeSoundTriggered && IncomingStrikeSound != SoundIds::SOUND_NONE) {
            if (AudioManager* audio = AudioManager::Instance())
                audio->playSoundAtPosition(IncomingStrikeSound, transform()->position(), AudioManager::kDefaultMaxVolumeDistance,
                                           AudioManager::kDefaultMinVolumeDistance);
        }
        IncomingStrikeSoundTriggered = true;
    }

    if (GameObject* t = _target.get()) {
        if (!t->activeInHierarchy()) {
            _target = nullptr;
        } else {
            Vector3 to = t->transform()->position() - transform()->position();
            const Vector3 step = to.sqrMagnitude() > 0.0f ? to.normalized() * movementSpeed * dt : Vector3::zero();
            // While the target is farther than one step, the striker moves by that step; otherwise
            // it snaps onto the target to avoid overshooting. At speed 2 and 0.02 s a step is
            // 0.04, so a gap of 0.03 snaps. The beam gets the same displacement in both cases.
            if (to.sqrMagnitude() > step.sqrMagnitude()) {
                transform()->setPosition(transform()->position() + step);
                if (GameObject* beamObject = explosion.get())
                    beamObject->transform()->setPosition(beamObject->transform()->position() + step);
            } else {
                const Vector3 moved = t->transform()->position() - transform()->position();
                transform()->setPosition(t->transform()->position());
                if (GameObject* beamObject = explosion.get())
                    beamObject->transform()->setPosition(beamObject->transform()->position() + moved);
            }
            drawCircle(dmgAreaLine.get(), transform()->position(), explosionRadius);
        }
    }

    // Comes after the movement, so the blow lands where the striker stands this frame. The count
    // is checked next, which lets the last strike and the switch-off share an update.
    if (now - _lastStrike > interval) strike();
    if (_strikeCount >= getNumberOfStrikes()) gameObject()->setActive(false);
}

void OrbitalStriker::strike() {
    ++_strikeCount;
    _lastStrike = Time::time();
    _isEffectSpawned = false;
    if (GameObject* beamObject = explosion.get()) pos = beamObject->transform()->position();
    else pos = transform()->position();
    if (LevelInfo* registry = LevelInfo::Instance()) {
        const float damage = getExplosionDamage();
        for (const ObjectInfo& info : registry->getObjectsInArea(pos, explosionRadius)) {
            HealthHandler* health = info.healthHandler.get();
            GameObject* obj = info.obj.get();
            if (!health || !obj) continue;
            // damagesTypes decides who is hurt; targetType only steers the striker.
            if (std::find(damagesTypes.begin(), damagesTypes.end(), health->type) == damagesTypes.end()) continue;
            Vector3 away = obj->transform()->position() - pos;
            // An object exactly at the centre has no direction to be pushed in and gets no force.
            // Damage is the same across the whole radius.
            const Vector3 force = away.sqrMagnitude() > 0.0f ? away.normalized() * kStrikeForce : Vector3::zero();
            health->getHit(force, damage, DamageType::TYPE_CRITICAL, nullptr, true, "", WeaponIds::NOT_SET);
        }
    }
    showLine(strikeLine.get(), false);
    // Dropping the target and the beam here makes the next cycle choose and request its own.
    _target = nullptr;
    IncomingStrikeSoundTriggered = false;
    explosion = nullptr;
    vfx_laserBeamSize = nullptr;
}

} // namespace hm::game
