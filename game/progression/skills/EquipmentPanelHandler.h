#pragma once

#include "game/menus/tutorials/TutorialMinefieldEquip.h"
#include "game/progression/skills/PopupSelectEquipSlot.h"
#include "game/progression/skills/SkillsPanelHandler.h"

namespace hm::game {

// The gear items; equipping puts the selected one into one of the three gear slots through the
// slot-choice popup.
class EquipmentPanelHandler : public SkillsPanelHandler {
    HM_COMPONENT(EquipmentPanelHandler)

public:
    Ref<DisableableButton> EquipButton;
    Ref<DisableableButton> EqippedIndicator;
    Ref<PopupSelectEquipSlot> PopupSelectEquipSlotRef;
    Ref<TutorialMinefieldEquip> TutorialMinefieldEquipRef;

    void EquipButtonClicked();
    void refresh() override;

protected:
    void awake() override;
    void onEnable() override;
    bool isSkillEquipped(const Skill* skill) const override;
    void startContextualTutorial() override;

private:
    void onSkillEquipped() { refresh(); }
};

} // namespace hm::game
