// A player past the tutorial gains two ranks, opens the menu's ranks screen and claims both
// through the real rank-up panel (the second a chest, opened in the chest panel), then upgrades
// his character on the characters panel. All through the game's own start-up on a fixed clock.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameData.h"
#include "game/core/RarityConfig.h"
#include "game/core/TransitionManager.h"
#include "game/core/WeaponConfig.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/ranks/RankUpPanelHandler.h"
#include "game/progression/skills/CharactersPanelHandler.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace hm::game {
namespace {

class RanksScenario : public scenario::ScenarioFixture {
protected:
    static void click(const std::string& name) {
        GameObject* go = GameObject::find(name);
        ASSERT_NE(go, nullptr) << name;
        go->getComponent<Button>()->click();
    }
};

TEST_F(RanksScenario, TwoRanksAreClaimedOneAChestAndACharacterIsUpgraded) {
    ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());

    // Past the tutorial, at rank 2 with its reward claimed; then experience for ranks 3 and 4.
    GameData* gd = GameData::Instance();
    ASSERT_NE(gd, nullptr);
    PlayerData* profile = gd->getPlayerData();
    profile->tutorialAbilityUpgradeCompleted = profile->tutorialGearUpgradeCompleted = profile->tutorialFirstGameplayCompleted =
        profile->tutorialMedkitGameplayCompleted = profile->tutorialDailyRewardsCompleted = true;
    gd->setPlayerLevelDebug(2);
    gd->setPlayerProgressionClaimedLevelNumber(2);
    gd->addXp(gd->GetExperienceOnLevel(4) - gd->GetExperience());
    ASSERT_EQ(gd->getPlayerLevel(), 4);
    gd->savePlayerData();
    TransitionManager::Instance()->transitionTo(content::kMainMenuScene);
    ASSERT_TRUE(runUntil([] { return SceneManager::getActiveScene().name() == content::kMainMenuScene && !transitioning(); }, 10));
    frame();

    // ---- the ranks screen from the home screen's rank button ----
    ASSERT_NE(GameObject::find("ReadyHint"), nullptr) << "the button hints at the waiting ranks";
    {
        // A tap on the button reaches it: nothing of the home screen lies over it.
        GameObject* button = GameObject::find("RankButton");
        ASSERT_NE(button, nullptr);
        auto* rect = dynamic_cast<RectTransform*>(button->transform());
        ASSERT_NE(rect, nullptr);
        PointerEventData tap;
        tap.position = RectTransformUtility::screenRect(rect, nullptr).center();
        std::vector<RaycastResult> hits;
        // Once the scene's fade-in has let go of the screen.
        ASSERT_TRUE(runUntil([&] {
            hits.clear();
            EventSystem::current()->raycastAll(tap, hits);
            return !hits.empty() && hits.front().gameObject && hits.front().gameObject->name() != "FadeImage";
        }, 5));
        Transform* hit = hits.front().gameObject ? hits.front().gameObject->transform() : nullptr;
        while (hit && hit != rect) hit = hit->parent();
        EXPECT_EQ(hit, rect) << "the tap lands on " << (hits.front().gameObject ? hits.front().gameObject->name() : "nothing");
    }
    click("RankButton");
    RankUpPanelHandler* rankUp = findObjectOfType<RankUpPanelHandler>(true);
    ASSERT_NE(rankUp, nullptr);
    ASSERT_TRUE(runUntil([&] { return rankUp->continueOffered(); }, 5));
    EXPECT_EQ(rankUp->shownRank(), 3);
    // The celebration's particles are drawn by the menu's canvas.
    ASSERT_TRUE(rankUp->SplendorParticles);
    EXPECT_GT(rankUp->SplendorParticles->particleCount(), 0);
    EXPECT_NE(UiSystem::get().drawList().find(rankUp->SplendorParticles.get()), nullptr) << "the badge's glow shows";
    EXPECT_TRUE(dynamic_cast<PlayerRewardSkill*>(rankUp->shownReward()));
    click("ContinueButton");
    EXPECT_EQ(gd->getPlayerProgressionClaimedLevelNumber(), 3);
    EXPECT_FALSE(gd->getSkills()->Minefield->IsLocked());

    ASSERT_TRUE(runUntil([&] { return rankUp->continueOffered(); }, 5));
    EXPECT_EQ(rankUp->shownRank(), 4);
    ASSERT_TRUE(dynamic_cast<PlayerRewardChest*>(rankUp->shownReward()));
    const int coinsBeforeChest = gd->getCoins();
    click("ContinueButton");
    ChestOpeningPanelHandler* chest = findObjectOfType<ChestOpeningPanelHandler>(true);
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->gameObject()->activeInHierarchy());
    EXPECT_EQ(gd->getPlayerProgressionClaimedLevelNumber(), 3);
    chest->TapToOpenClicked();
    ASSERT_TRUE(runUntil([&] { return chest->resultShown(); }, 20));
    chest->OnContinueClicked();
    ASSERT_TRUE(runUntil([&] { return !rankUp->gameObject()->activeSelf(); }, 2));
    EXPECT_EQ(gd->getPlayerProgressionClaimedLevelNumber(), 4);
    EXPECT_GE(gd->getCoins(), coinsBeforeChest);
    EXPECT_EQ(SceneManager::getActiveScene().name(), content::kMainMenuScene) << "the chest keeps the player in the menu";

    // ---- an upgrade of the equipped character ----
    Skill* rifle = gd->getSelectedCharacterSkill();
    ASSERT_NE(rifle, nullptr);
    const RaritySpecs* rarity = RarityConfig::getSpecs(rifle->UpgradePrices);
    ASSERT_NE(rarity, nullptr);
    gd->addTokens(rifle->Id, rarity->getRequiredTokensAtLevel(0));
    gd->addCoins(rarity->getPriceAtLevel(0), "TEST", false);
    const int xp = gd->GetExperience();
    GameObject* nav = GameObject::find("NavCharacters");
    ASSERT_NE(nav, nullptr);
    gd->savePlayerData();
    ConsoleCommandManager::CallConsoleCommand("deeplink menucharacters " + rifle->Id);
    CharactersPanelHandler* characters = nullptr;
    ASSERT_TRUE(runUntil([&] {
        characters = findObjectOfType<CharactersPanelHandler>();
        return characters && characters->selectedSkill() == rifle;
    }, 3));
    ASSERT_TRUE(runUntil([] { return GameObject::find("UpgradeButton") != nullptr; }, 2));
    click("UpgradeButton");
    EXPECT_EQ(gd->getSkillLevel(rifle->Id), 1);
    EXPECT_EQ(gd->GetExperience(), xp + rarity->getXpGain(0));

    // Equipping sounds the hero's own weapon and the stinger over it, each on its own source.
    ASSERT_TRUE(characters->WeaponEquipAudioSource);
    ASSERT_TRUE(characters->WeaponEquipStingerAudioSource);
    ASSERT_TRUE(characters->WeaponEquipStingerAudioClip);
    const WeaponSpecs* weapon = WeaponConfig::getSpecs(rifle->CharacterWeaponId);
    ASSERT_TRUE(weapon && weapon->equipSound);
    EXPECT_EQ(weapon->equipSound->name(), "Audio/Weapons/EquipRifle");
    characters->EquipButtonClicked();
    EXPECT_TRUE(characters->WeaponEquipAudioSource->isPlaying());
    EXPECT_TRUE(characters->WeaponEquipStingerAudioSource->isPlaying());
}

// A coin reward's amount stands beside its coin icon, below the rank badge: it was once moved off
// its place when the panel was built and covered the rank number.
TEST_F(RanksScenario, ACoinRewardsAmountStandsBesideItsIconBelowTheBadge) {
    ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
    GameData* gd = GameData::Instance();
    ASSERT_NE(gd, nullptr);
    gd->completeTutorialWithoutUltraBossAnimation();
    gd->setPlayerProgressionClaimedLevelNumber(1);
    gd->addXp(gd->GetExperienceOnLevel(2) - gd->GetExperience());
    ASSERT_EQ(gd->getPlayerLevel(), 2);
    gd->savePlayerData();
    TransitionManager::Instance()->transitionTo(content::kMainMenuScene);
    ASSERT_TRUE(runUntil([] { return SceneManager::getActiveScene().name() == content::kMainMenuScene && !transitioning(); }, 10));
    frame();
    click("RankButton");
    RankUpPanelHandler* rankUp = findObjectOfType<RankUpPanelHandler>(true);
    ASSERT_NE(rankUp, nullptr);
    ASSERT_TRUE(runUntil([&] { return rankUp->gameObject()->activeInHierarchy() && rankUp->continueOffered(); }, 5));
    ASSERT_EQ(rankUp->shownRank(), 2);
    ASSERT_TRUE(rankUp->CurrencyAmountRef && rankUp->CurrencyAmountRef->gameObject()->activeInHierarchy())
        << "rank 2 pays coins";
    auto screenRect = [](Component* c) {
        return RectTransformUtility::screenRect(dynamic_cast<RectTransform*>(c->transform()), nullptr);
    };
    const Rect amount = screenRect(rankUp->CurrencyAmountRef.get());
    const Rect icon = screenRect(rankUp->CurrencyIconRef.get());
    const Rect badge = RectTransformUtility::screenRect(dynamic_cast<RectTransform*>(rankUp->RankIcon.get()), nullptr);
    EXPECT_NEAR(amount.center().y, icon.center().y, 5.0f) << "on the icon's line";
    EXPECT_GT(amount.center().x, icon.center().x) << "right of the icon";
    EXPECT_FALSE(amount.overlaps(badge)) << "clear of the rank badge";
}

} // namespace
} // namespace hm::game
