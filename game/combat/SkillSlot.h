#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// One in-mission gear slot. What exists so far is its cooldown and the cut that kills make to it;
// the slot buttons, aiming and placement come with the skill slots themselves.
class SkillSlot : public Behaviour {
    HM_COMPONENT(SkillSlot)

public:
    float _cooldownTime = 0.0f;
    float _cooldownReductionTime = 0.0f;
    float _timestamp = -10000.0f;

    // Kills shorten the running cooldown, never below nothing left to wait.
    void ChangeRegenerationValue(float valueToAdd);
    float getCurrentCooldown() const { return _cooldownTime - _cooldownReductionTime; }
    bool isInCooldown() const;
    void ResetCooldownTimer() { _timestamp = -10000.0f; }
    void ResetCooldownReductionTimer() { _cooldownReductionTime = 0.0f; }

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
