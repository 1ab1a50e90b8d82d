#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"
#include "game/menus/widgets/HelpBoxHandler.h"
#include "game/progression/chests/SkillCardHandler.h"
#include "game/progression/skills/SkillUpgradeStatsHandler.h"

namespace hm::game {

class SkillsPanelHandler;

// The selected skill as a card, a stats row per upgrade type with what the next level adds, and
// the upgrade: coins and cards for a level, experience for the player, saved at once.
class SkillDetailsHandler : public Behaviour {
    HM_COMPONENT(SkillDetailsHandler)

public:
    static constexpr const char* kFireworksPath = "Effects/Particles/VFX_UI_Fireworks";

    Ref<Transform> SkillCardContainer;
    Ref<GameObject> SkillCardTemplate;
    std::vector<Ref<SkillUpgradeStatsHandler>> SkillUpgradeStats;
    Ref<Text> UpgradeButtonText;
    Ref<Text> UpgradeCostText;
    Ref<GameObject> UpgradeCostContainer;
    Ref<GameObject> UpgradeButton;
    Ref<GameObject> FindMoreCardsText;
    // The owning panel (a SkillsPanelHandler), kept as its base: the panel holds these details.
    Ref<Behaviour> SkillsPanelHandlerRef;
    Ref<HelpBoxHandler> HelpBox;
    Ref<Text> HelpBoxText;

    void SetSkill(Skill* skill);
    void Refresh();
    void UpgradeButtonClicked();
    void DisplayHelpBox();
    Skill* selectedSkill() const { return _selectedSkill.get(); }

protected:
    void awake() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void upgradeSkill();
    void playFireworks();

    Ref<SkillCardHandler> skillCard;
    Ref<Skill> _selectedSkill;
};

} // namespace hm::game
