#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "game/combat/Skill.h"
#include "game/menus/tutorials/ScriptedMenuTutorial.h"
// A chapter refers to its campaign, which must be complete where a chapter map is.
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/maps/ChapterMapUIHandler.h"
#include "game/progression/maps/ChaptersScrollView.h"

namespace hm::game {

// The part the two first-play upgrade walks share: the taught card made upgradable, the coins
// for its first upgrade, and the way from the campaign section over a planet to the mission
// popup's play button. Neither walk sets a flag: winning the mission they lead into does.
class UpgradeTutorial : public ScriptedMenuTutorial {
public:
    Ref<GameObject> PlaySectionButton;
    Ref<ChapterMapUIHandler> ChapterMap;
    // The galaxy map's chapter views; when set, the planet is looked up on the chapter shown in
    // the middle, which the map recycles as the player swipes.
    Ref<::hm::game::ChaptersScrollView> ChaptersScroll;
    Ref<GameObject> CloseMissionPopupButton;
    Ref<ScrollRect> GalaxyMapScroll;
    Ref<GameObject> PlayButton;
    Ref<Skill> UpgradedSkill;
    Ref<GameObject> TopBar;

    // The source of the coins the walk grants for the first upgrade.
    static constexpr const char* kCoinsSource = "Tutorial";

    // The coins of the taught card's first upgrade (0 without a rarity row).
    int firstUpgradePrice() const;
    // Gives the whole price when the player holds less (not the difference).
    void grantUpgradeCoins();
    // The player holds at least the cards the first upgrade takes (and at least one); what he
    // holds already is never taken away.
    void ensureUpgradeTokens();
    // The card was upgraded in an earlier run: the walk resumes at the planet.
    bool upgradeAlreadyDone() const;

protected:
    // The bodies of the shared steps; `next` is run by the step's end button.
    void campaignSectionStep(const char* event, bool hideHintFirst, TutorialStep* next);
    void planetStep(int planetNumber, TutorialStep* next);
    void playStep(const char* event, const char* playEvent);
    // Resuming at the planet: the campaign section is opened first, so the map is in view.
    void openCampaignSection();
    ChapterMapUIHandler* shownChapterMap() const;
};

} // namespace hm::game
