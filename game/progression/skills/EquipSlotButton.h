#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/combat/Skill.h"

namespace hm::game {

// One gear slot of the slot-choice popup: the icon of the gear it holds, swinging while shown.
class EquipSlotButton : public Behaviour {
    HM_COMPONENT(EquipSlotButton)

public:
    Ref<Image> Icon;
    Ref<Button> SlotButton;

    // No skill (an empty slot): no icon.
    void SetSkill(const Skill* skill);

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    tween::TweenPtr _swing;
};

} // namespace hm::game
