#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/Activatable.h"
#include "game/combat/HealthHandler.h"

namespace hm::game {

// The health pack: it rides on its owner and heals a share of the owner's maximum health, spread
// evenly over the healing time; it ends one second after the healing.
class SkillHealthPack : public Activatable {
    HM_COMPONENT(SkillHealthPack)

public:
    static constexpr float kRideHeight = 1.25f;

    // ---- authored (the skill's values are used; these stay for the designers' reference) ----
    float baseHealthIncreasePercentage = 0.0f;
    float baseHealingTime = 0.0f;

    std::vector<Vector3> getSpawnPosition(Vector3 spawnPosition, Vector3 manualTargetPosition) override;
    void activate(float end) override;
    void deactivate() override;

    // The HealthPack skill's heal share (0..1) and healing seconds at the player's level; 0 when
    // the skill is locked.
    float getHealthIncreasePercentage();
    float getActualHealingTime();

    float actualHealAmount() const { return _actualHealAmount; }
    float actualHealingTime() const { return _actualHealingTime; }
    float howMuchAlreadyHealed() const { return _howMuchAlreadyHealed; }

protected:
    void update() override;

private:
    void heal(float amount);

    Ref<HealthHandler> _healthHandler;
    float _actualHealAmount = 0.0f;
    float _actualHealingTime = 0.0f;
    float _startHealingTime = 0.0f;
    float _howMuchAlreadyHealed = 0.0f;
};

} // namespace hm::game
