/*
 * Adds character selection to the shared skills panel. The equipped character lives in GameData
 * alone: equipping writes its id there, and the equipped test reads it back, so this class has no
 * copy to keep in step. Each override that extends the base runs the base version first and then
 * adds its own part.
 */
#include "game/progression/skills/CharactersPanelHandler.h"

#include "engine/animation/Animator.h"
#include "game/core/CharacterConfig.h"
#include "game/core/GameData.h"
#include "game/core/WeaponConfig.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void CharactersPanelHandler::onEnable() {
    SkillsPanelHandler::onEnable();
    SWRVE::SendEvent("menu.enterCharacters");
    SWRVE::SendUserAttributes(false);
}

// Matches by Id and not by pointer. A null skill, no game data or no selected character gives
// false.
bool CharactersPanelHandler::isSkillEquipped(const Skill* skill) const {
    GameData* gd = GameData::Instance();
    const Skill* selected = gd ? gd->getSelectedCharacterSkill() : nullptr;
    return skill && selected && skill->Id == selected->Id;
}

// Prefers the button of the equipped character and falls back to the first in the row; an empty
// row selects nothing. ForceSelect is used so that the raise and the SkillSelected event happen
// even when that button is already marked selected.
void CharactersPanelHandler::selectDefaultSkill(bool shouldScrollToSkill) {
    SkillButtonHandler* chosen = nullptr;
    for (auto& b : skillButtonHandlers)
        if (SkillButtonHandler* button = b.get(); button && isSkillEquipped(button->GetSkill())) chosen = button;
    if (!chosen && !skillButtonHandlers.empty()) chosen = skillButtonHandlers[0].get();
    if (!chosen) return;
    chosen->ForceSelect();
    if (shouldScrollToSkill)
        if (ScrollToObjectHandler* scroll = ScrollToObject.get())
            if (auto* rect = dynamic_cast<RectTransform*>(chosen->transform())) scroll->ScrollHorizontally(rect);
}

void CharactersPanelHandler::refresh() {
    SkillsPanelHandler::refresh();
    Skill* selected = selectedSkill();
    // Without a finished setup or a selected skill there is no state to show, so the equip button
    // and indicator stay as they were.
    if (!isInitialized() || !selected) return;
    showEquipState(EquipButton.get(), EqippedIndicator.get(), isSkillEquipped(selected), selected->IsLocked());
}

void CharactersPanelHandler::EquipButtonClicked() {
    Skill* selected = selectedSkill();
    GameData* gd = GameData::Instance();
    if (!selected || !gd || selected->IsLocked()) return;
    gd->setSelectedCharacterId(CharacterConfig::getIdByStringId(selected->Id));
    // The panel object's own AudioSource stands in when no separate one is assigned.
    AudioSource* source = WeaponEquipAudioSource ? WeaponEquipAudioSource.get() : gameObject()->getComponent<AudioSource>();
    if (gd->isSoundEnabled() && source) {
        if (const WeaponSpecs* weapon = WeaponConfig::getSpecs(selected->CharacterWeaponId))
            if (AudioClip* clip = weapon->equipSound.get()) source->playOneShot(clip);
        if (Skills3DPreviewManager* manager = Skills3dManager.get())
            if (ParticleSystem* p = manager->EquipParticleSystem.get()) p->play();
        if (AudioSource* stinger = WeaponEquipStingerAudioSource.get())
            if (AudioClip* clip = WeaponEquipStingerAudioClip.get()) stinger->playOneShot(clip);
    }
    gd->savePlayerData();
    // Runs after the new id is stored, because the equip state is computed from GameData.
    refresh();
    Skills3DPreviewManager* manager = Skills3dManager.get();
    Skills3DPreview* preview = manager ? manager->preview() : nullptr;
    if (GameObject* model = preview ? preview->shownChild() : nullptr)
        if (auto* animator = model->getComponent<Animator>()) animator->setTrigger(Equip);
}

} // namespace hm::game
