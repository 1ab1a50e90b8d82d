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

    // While an item that blocks other activations runs (the melee super-attack), no slot may be
    // used; the item clears it when it ends.
    static bool isAnyItemActive;

    // Makes every skill slot of the mission (under the coordinator's skillSlotsBase) usable or not.
    static void SetAllSkillsInteractable(bool active);
    // The slot's own wish to be usable (the button also needs a free use).
    void setButtonInteractable(bool interactable) { _buttonInteractable = interactable; }
    bool isButtonInteractable() const { return _buttonInteractable; }

    // Kills shorten the running cooldown, never below nothing left to wait.
    void ChangeRegenerationValue(float valueToAdd);
    float getCurrentCooldown() const { return _cooldownTime - _cooldownReductionTime; }
    bool isInCooldown() const;
    void ResetCooldownTimer() { _timestamp = -10000.0f; }
    void ResetCooldownReductionTimer() { _cooldownReductionTime = 0.0f; }

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }

    bool _buttonInteractable = true;
};

} // namespace hm::game
