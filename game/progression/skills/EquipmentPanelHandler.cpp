/*
 * Runs the gear version of the skills panel. The equip button stores nothing itself: it hands the
 * selected gear to the slot popup, which writes the slot, saves and raises SkillEquipped, and that
 * event brings control back here for a refresh.
 */
#include "game/progression/skills/EquipmentPanelHandler.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/GameData.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void EquipmentPanelHandler::awake() {
    SkillsPanelHandler::awake();
    PopupSelectEquipSlot* popup = PopupSelectEquipSlotRef.get();
    if (!popup) return;
    // The popup switches this raycaster off while it is open, so the panel behind it takes no
    // presses.
    if (Canvas* canvas = gameObject()->getComponentInParent<Canvas>())
        popup->SetMainCanvasRaycaster(canvas->gameObject()->getComponent<GraphicRaycaster>());
    popup->SkillEquipped.add(this, &EquipmentPanelHandler::onSkillEquipped);
}

void EquipmentPanelHandler::onEnable() {
    SkillsPanelHandler::onEnable();
    SWRVE::SendEvent("menu.enterGear");
    SWRVE::SendUserAttributes(false);
}

// Slots hold enum ids while skills carry string ids, so each filled slot is compared through its
// enum name. Empty slots are skipped.
bool EquipmentPanelHandler::isSkillEquipped(const Skill* skill) const {
    GameData* gd = GameData::Instance();
    if (!skill || !gd) return false;
    for (EquipmentIds id : gd->getActiveSkills()) {
        if (id == EquipmentIds::NONE) continue;
        if (auto name = enumToName(id); name && skill->Id == *name) return true;
    }
    return false;
}

void EquipmentPanelHandler::refresh() {
    SkillsPanelHandler::refresh();
    Skill* selected = selectedSkill();
    if (!isInitialized() || !selected) return;
    showEquipState(EquipButton.get(), EqippedIndicator.get(), isSkillEquipped(selected), selected->IsLocked());
}

void EquipmentPanelHandler::EquipButtonClicked() {
    Skill* selected = selectedSkill();
    PopupSelectEquipSlot* popup = PopupSelectEquipSlotRef.get();
    // One gear never takes two slots, and a locked one none.
    if (!selected || !popup || isSkillEquipped(selected) || selected->IsLocked()) return;
    // Set before activation, because the popup's onEnable reads the skill for its title.
    popup->SetSkill(selected);
    popup->gameObject()->setActive(true);
}

void EquipmentPanelHandler::startContextualTutorial() {
    GameData* gd = GameData::Instance();
    TutorialMinefieldEquip* tutorial = TutorialMinefieldEquipRef.get();
    DrovanSkills* registry = gd ? gd->getSkills() : nullptr;
    const Skill* minefield = registry ? registry->Minefield.get() : nullptr;
    // The tutorial starts only while it is not completed and the Minefield gear is already
    // unlocked.
    if (!gd || !tutorial || !minefield || gd->tutorialMinefieldEquipCompleted() || minefield->IsLocked()) return;
    tutorial->IsInsideGearsPanel = true;
    tutorial->gameObject()->setActive(true);
}

} // namespace hm::game
