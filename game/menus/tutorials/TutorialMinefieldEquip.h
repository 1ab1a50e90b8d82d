#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "game/combat/Skill.h"
#include "game/menus/tutorials/ScriptedMenuTutorial.h"
#include "game/progression/skills/SkillsPanelHandler.h"

namespace hm::game {

// The lesson that shows a player how to put the minefield into a gear slot: the gear section,
// the minefield in the gear list, the equip button, whose slot choice the player then makes
// alone. Switched on from the gear panel (right after the minefield was unlocked there) it starts
// at the equip button. While it runs the back key does nothing; the walk takes that back action
// off again when it ends.
class TutorialMinefieldEquip : public ScriptedMenuTutorial {
    HM_COMPONENT(TutorialMinefieldEquip)

public:
    enum class Step { OpenGearPanel, PressEquip };

    bool IsInsideGearsPanel = false;
    Ref<GameObject> GearSectionButton;
    Ref<SkillsPanelHandler> GearPanelHandler;
    Ref<GameObject> GearEquipButton;
    Ref<Skill> EquippedSkill;
    Ref<ScrollRect> gearScrollRect;
    bool gearScrollRectHorizontalState = false;

    TutorialStep step1_ClickGear;
    TutorialStep step2_SelectEquip;
    TutorialStep step3_Temp;
    TutorialStep step4_Temp;

    Step startStep() const { return _startStep; }
    int timesStarted() const { return _timesStarted; }
    bool finished() const { return _finished; }

    // The back action of the walk: the key does nothing meanwhile.
    void ignoreBackKey() {}

protected:
    void onEnable() override;
    void start() override;
    void onWalkAborted() override;

private:
    void pushBackAction();
    void popBackAction();
    void restoreGearScroll();

    Step _startStep = Step::OpenGearPanel;
    int _timesStarted = 0;
    bool _scrollRecorded = false;
    bool _backActionPushed = false;
    bool _finished = false;
};

} // namespace hm::game
