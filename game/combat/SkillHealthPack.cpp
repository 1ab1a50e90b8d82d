/*
 * Heals the pack's owner a little each frame, with amounts and times taken from the HealthPack
 * skill's values. activate() finds the owner, fixes the total and the healing time and starts the
 * clock; update() then pays the total out and settles the remainder. Both values are read once per
 * activation, so a level change while the pack runs has no effect on it.
 */
#include "game/combat/SkillHealthPack.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {

// The member pointer picks which upgrade type of the registry to read. It is applied after the
// null checks, and a missing game data, registry or skill id gives 0.
float healthPackValue(AssetRef<SkillUpgradeType> DrovanSkills::*type) {
    GameData* gd = GameData::Instance();
    DrovanSkills* registry = DrovanSkills::load();
    const std::optional<std::string> id = GameData::getSkillIdForAsset("HealthPack");
    if (!gd || !registry || !id) return 0.0f;
    return gd->getSkillValue(*id, 0, (registry->*type).get());
}

} // namespace

std::vector<Vector3> SkillHealthPack::getSpawnPosition(Vector3 /*spawnPosition*/, Vector3 /*manualTargetPosition*/) {
    // The pack rides on its owner from the moment it is placed.
    return {Vector3::zero()};
}

float SkillHealthPack::getHealthIncreasePercentage() { return healthPackValue(&DrovanSkills::HealIncreaseUpgrade) / 100.0f; }

float SkillHealthPack::getActualHealingTime() { return healthPackValue(&DrovanSkills::FasterHealingUpgrade); }

// The passed end time is ignored, as the pack works out its own. With 200 maximum health, a skill
// value of 25 and 5 seconds of healing, the total is 50 and the pack ends 6 seconds from now.
void SkillHealthPack::activate(float /*end*/) {
    GameObject* owner = _owner.get();
    if (!owner)
        if (LevelController* level = LevelController::Instance()) owner = level->player.get();
    setOwner(owner);
    _healthHandler = owner ? owner->getComponent<HealthHandler>() : nullptr;
    if (owner) {
        transform()->setParent(owner->transform(), false);
        transform()->setLocalPosition(Vector3(0, kRideHeight, 0));
    }
    // Without a health handler the total is 0, so the pack runs its time without healing.
    const HealthHandler* health = _healthHandler.get();
    _actualHealAmount = health ? static_cast<float>(health->getMaxHealth()) * getHealthIncreasePercentage() : 0.0f;
    _actualHealingTime = getActualHealingTime();
    const float now = Time::time();
    Activatable::activate(now + _actualHealingTime + 1.0f);
    if (GameObject* fx = _effect.get())
        if (auto* particles = fx->getComponentInChildren<ParticleSystem>(true)) {
            particles->stop();
            particles->main.duration = _actualHealingTime;
            particles->play();
        }
    _howMuchAlreadyHealed = 0.0f;
    _startHealingTime = now;
}

void SkillHealthPack::heal(float amount) {
    if (HealthHandler* health = _healthHandler.get(); health && amount > 0.0f)
        health->getHit(Vector3::zero(), -amount, DamageType::TYPE_HEAL, nullptr, false, "", WeaponIds::NOT_SET);
}

void SkillHealthPack::update() {
    Activatable::update();
    // Read after the base update, so a pack ended by that call heals nothing more in this frame.
    if (!_isActivated) return;
    const float now = Time::time();
    if (now - _startHealingTime < _actualHealingTime) {
        // A total of 50 over 5 seconds gives 1 point in a 0.1 second frame. The branch condition
        // keeps the divisor above zero; a healing time of 0 goes straight to the remainder below.
        const float amount = _actualHealAmount / _actualHealingTime * Time::deltaTime();
        heal(amount);
        _howMuchAlreadyHealed += amount;
    } else if (_actualHealAmount - _howMuchAlreadyHealed > 0.0f) {
        heal(_actualHealAmount - _howMuchAlreadyHealed);
        _howMuchAlreadyHealed = _actualHealAmount;
    }
}

void SkillHealthPack::deactivate() { gameObject()->setActive(false); }

} // namespace hm::game
