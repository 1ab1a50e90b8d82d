/*
 * Declares the character version of the skills panel, which decides what counts as equipped, which
 * button starts selected and what equipping does.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/progression/skills/SkillsPanelHandler.h"

namespace hm::game {

// The playable characters; equipping makes the selected one the player's character.
class CharactersPanelHandler : public SkillsPanelHandler {
    HM_COMPONENT(CharactersPanelHandler)

public:
    // Trigger set on the shown model's Animator, so the animator needs a trigger of exactly this
    // name.
    static constexpr const char* Equip = "Equip";

    Ref<DisableableButton> EquipButton;
    Ref<DisableableButton> EqippedIndicator;
    // Optional: when unset, an AudioSource on the panel's own object is used.
    Ref<AudioSource> WeaponEquipAudioSource;
    Ref<AudioSource> WeaponEquipStingerAudioSource;
    Ref<AudioClip> WeaponEquipStingerAudioClip;

    void EquipButtonClicked();
    void refresh() override;

protected:
    void onEnable() override;
    void selectDefaultSkill(bool shouldScrollToSkill) override;
    bool isSkillEquipped(const Skill* skill) const override;
};

} // namespace hm::game
