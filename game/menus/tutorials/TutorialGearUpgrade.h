#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/menus/tutorials/UpgradeTutorial.h"
#include "game/progression/skills/SkillsPanelHandler.h"

namespace hm::game {

// The second return to the menu: the gear section, the taught item selected and upgraded, then
// the campaign map, the third planet and play. A run left after the upgrade resumes at the planet.
class TutorialGearUpgrade : public UpgradeTutorial {
    HM_COMPONENT(TutorialGearUpgrade)

public:
    static constexpr int kPlanet = 3;

    Ref<GameObject> GearSectionButton;
    Ref<SkillsPanelHandler> GearPanelHandler;
    Ref<GameObject> GearUpgradeButton;

    TutorialStep step1_ClickGear;
    TutorialStep step2_SelectUpgrade;
    TutorialStep step3_UpgradeToken;
    TutorialStep step4_ClickPlaySection;
    TutorialStep step5_SelectPlanet;
    TutorialStep step6_ClickPlay;

protected:
    void start() override;
};

} // namespace hm::game
