#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"
#include "game/progression/skills/EquipSlotButton.h"

namespace hm::game {

// The modal choice of the gear slot a gear item goes into; the slot's previous gear is replaced
// and the choice is saved at once.
class PopupSelectEquipSlot : public Behaviour {
    HM_COMPONENT(PopupSelectEquipSlot)

public:
    std::vector<Ref<EquipSlotButton>> EquipSlotButtons;
    Ref<Text> SelectSlotText;
    Ref<Text> GearTitle;

    Event<> SkillEquipped;

    void SetSkill(Skill* skill) { _skill = skill; }
    void SetMainCanvasRaycaster(GraphicRaycaster* receiver) { _mainCanvasRaycaster = receiver; }
    void ClosePopup();
    void equipSkill(int slotId);
    Skill* skill() const { return _skill.get(); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<Skill> _skill;
    Ref<GraphicRaycaster> _mainCanvasRaycaster;
};

} // namespace hm::game
