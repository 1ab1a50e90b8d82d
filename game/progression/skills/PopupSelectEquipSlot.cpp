/*
 * Lets the player put one gear into a slot. The caller sets the skill and then activates the
 * popup; onEnable draws the current slots, and a slot press stores the gear, saves, closes and
 * raises SkillEquipped. The back key closes it without a change.
 */
#include "game/progression/skills/PopupSelectEquipSlot.h"

#include "game/core/EquipmentConfig.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"

namespace hm::game {

void PopupSelectEquipSlot::awake() {
    for (std::size_t i = 0; i < EquipSlotButtons.size(); ++i) {
        EquipSlotButton* slot = EquipSlotButtons[i].get();
        Button* button = slot ? slot->SlotButton.get() : nullptr;
        if (!button) continue;
        // Each listener captures its own copy of the index, which is also the slot number passed
        // to equipSkill.
        const int index = static_cast<int>(i);
        button->onClick.addListener([self = Ref<PopupSelectEquipSlot>(this), index] {
            if (PopupSelectEquipSlot* popup = self.get()) popup->equipSkill(index);
        });
    }
}

void PopupSelectEquipSlot::onEnable() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const auto& slots = gd->getActiveSkills();
    for (std::size_t i = 0; i < EquipSlotButtons.size(); ++i) {
        EquipSlotButton* slot = EquipSlotButtons[i].get();
        if (!slot) continue;
        // A button beyond the stored slots, or a slot whose id has no specs, gets a null skill and
        // so no icon.
        const EquipmentSpecs* specs = i < slots.size() ? EquipmentConfig::getSpecs(slots[i]) : nullptr;
        slot->SetSkill(specs ? specs->Skill.get() : nullptr);
    }
    if (Text* title = GearTitle.get()) title->setText(_skill ? _skill->GetName() : std::string());
    if (Text* text = SelectSlotText.get()) text->setText(Localizer::text("EQUIP_GEAR_DESCRIPTION"));
    gd->setAndroidBackButtonAction(Callback<>(this, &PopupSelectEquipSlot::ClosePopup));
    if (GraphicRaycaster* receiver = _mainCanvasRaycaster.get()) receiver->setEnabled(false);
}

void PopupSelectEquipSlot::onDisable() {
    // Done here and not in ClosePopup, so the main canvas takes input again however the popup is
    // switched off.
    if (GraphicRaycaster* receiver = _mainCanvasRaycaster.get()) receiver->setEnabled(true);
}

void PopupSelectEquipSlot::equipSkill(int slotId) {
    GameData* gd = GameData::Instance();
    Skill* gear = _skill.get();
    // Refuses a slot outside the stored list, such as button 3 when there are three slots (0 to
    // 2).
    if (!gd || !gear || slotId < 0 || slotId >= static_cast<int>(gd->getActiveSkills().size())) return;
    gd->setActiveSkill(slotId, EquipmentConfig::getIdByStringId(gear->Id));
    // Without a save the choice would live only until the next save; a player closing the game
    // from the menu would lose it.
    gd->savePlayerData();
    ClosePopup();
    // Raised last, so listeners find the slot already changed and the popup closed.
    SkillEquipped.invoke();
}

void PopupSelectEquipSlot::ClosePopup() {
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(Callback<>());
    gameObject()->setActive(false);
}

} // namespace hm::game
