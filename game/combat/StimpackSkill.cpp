/*
 * Runs a timed speed and invulnerability boost on the hero, with a static reference to the one
 * running copy. A call to activate either hands its end time to that copy or claims the reference,
 * finds the owner's health and movement components, applies the boost and passes an end time to
 * the base class. The update override only cuts the particles shortly before that end. The
 * deactivate override undoes the boost through the components and factor that activate stored.
 */
#include "game/combat/StimpackSkill.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"
#include "game/mission/TapToMove.h"

namespace hm::game {

Ref<StimpackSkill> StimpackSkill::_instance;

namespace {

// The upgrade is chosen by pointer to member, so duration and speed share the same null checks.
// Without game data, skills or a stimpack skill the result is 0, which means no duration and a
// speed factor of exactly 1.
float stimpackValue(AssetRef<SkillUpgradeType> DrovanSkills::*upgrade) {
    GameData* gd = GameData::Instance();
    DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    const Skill* skill = skills ? skills->Stimpack.get() : nullptr;
    if (!skill) return 0.0f;
    return gd->getSkillValue(skill->Id, 0, (skills->*upgrade).get());
}

} // namespace

float StimpackSkill::getDurationTime() { return stimpackValue(&DrovanSkills::DurationIncreaseUpgrade); }

// The upgrade value is a percentage: 25 gives 1 + 25 / 100 = 1.25.
float StimpackSkill::getSpeedModifier() { return 1.0f + stimpackValue(&DrovanSkills::SpeedIncreaseUpgrade) / 100.0f; }

std::vector<Vector3> StimpackSkill::getSpawnPosition(Vector3, Vector3) { return {Vector3::zero()}; }

void StimpackSkill::activate(float end) {
    // Tested first, so that a second use returns before the speed factor is multiplied in again.
    // The end argument matters only here; a first activation works out its own end from the
    // duration upgrade.
    if (StimpackSkill* running = _instance.get()) {
        running->setEndTime(end);
        // This copy has nothing left to do; hidden, it goes back to its pool instead of standing
        // where the slot put it.
        if (running != this) gameObject()->setActive(false);
        return;
    }
    _instance = this;
    if (!_owner) {
        if (LevelController* level = LevelController::Instance()) _owner = level->player.get();
    }
    const float duration = getDurationTime();
    if (GameObject* owner = _owner.get()) {
        _healthHandler = owner->getComponentInChildren<HealthHandler>(true);
        _movementHandler = owner->getComponentInChildren<TapToMove>(true);
        Transform* holder = _healthHandler ? _healthHandler->transform() : owner->transform();
        transform()->setParent(holder, false);
        transform()->setLocalPosition(Vector3::zero());
    }
    // Kept in a field because deactivate must divide by the very factor multiplied in here.
    _speedModifier = getSpeedModifier();
    if (TapToMove* mover = _movementHandler.get())
        mover->setMovementSpeedModifier(mover->getMovementSpeedModifier() * _speedModifier);
    if (ParticleSystem* fx = stimpackFx.get()) {
        fx->emission.enabled = true;
        if (!fx->isPlaying()) fx->play();
    }
    if (HealthHandler* health = _healthHandler.get()) health->SetGodMode(true, kGodModeId);
    Activatable::activate(Time::time() + duration);
}

void StimpackSkill::update() {
    Activatable::update();
    ParticleSystem* fx = stimpackFx.get();
    const float now = Time::time();
    if (fx && now < _endTime && fx->emission.enabled && _endTime - now <= kParticlesStopBeforeEnd)
        fx->emission.enabled = false;
}

void StimpackSkill::deactivate() {
    // Only the copy that holds the reference may clear it.
    if (_instance.get() == this) _instance = Ref<StimpackSkill>();
    // Divided back, so factors that others applied meanwhile survive.
    if (TapToMove* mover = _movementHandler.get(); mover && _speedModifier != 0.0f)
        mover->setMovementSpeedModifier(mover->getMovementSpeedModifier() / _speedModifier);
    if (HealthHandler* health = _healthHandler.get()) health->SetGodMode(false, kGodModeId);
    gameObject()->setActive(false);
}

} // namespace hm::game
