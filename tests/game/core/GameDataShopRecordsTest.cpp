/*
 * Checks the shop, purchase, offer and tutorial records that GameData keeps in the player profile.
 * The tests change records through the hub's own methods, then look at the values, at whether a
 * save is pending, or at what a second hub reads back. A pending save is written as frames run, so
 * stepping a frame both stores the profile and clears the flag. Tests therefore step a frame
 * before they ask whether a later call marks the save again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class GameDataRecords : public test::EngineFixture {
protected:
    // A hub with a new profile asks for a save at once. The frame lets that save go out, and the
    // assertion makes sure that a pending save seen in a test comes from the test's own calls.
    void SetUp() override {
        EngineFixture::SetUp();
        gd = GameObject::create("GameData")->addComponent<GameData>();
        stepFrames(1);
        ASSERT_FALSE(gd->isSavePending());
    }
    // Looks the hub up through Instance() because gd may be stale or null if a test or SetUp
    // stopped early. The hub must go before the base class takes the engine down.
    void TearDown() override {
        if (GameData* g = GameData::Instance()) destroyImmediate(g->gameObject());
        EngineFixture::TearDown();
    }

    // A restart: the stored profile read back by a new hub.
    GameData* restart() {
        // This frame writes a pending save. Without it the old hub would be destroyed with the
        // changes only in memory, and the new one would read older values.
        stepFrames(1);
        destroyImmediate(gd->gameObject());
        gd = GameObject::create("GameData")->addComponent<GameData>();
        return gd;
    }

    static int count(const std::vector<std::string>& list, const std::string& v) {
        return static_cast<int>(std::count(list.begin(), list.end(), v));
    }

    // restart() points this at the new hub, so tests can go on using gd afterwards.
    GameData* gd = nullptr;
};

// The repeated "pack_small" adds no second entry yet still asks for a save. Ids and prices are two
// parallel lists, so a skipped duplicate has to be skipped in both: two ids, two prices, same
// order.
TEST_F(GameDataRecords, VerifiedPurchasesAreRecordedOnceAndMarkTheSaveEveryTime) {
    gd->AddVerifiedPurchase("pack_small", 1.99f);
    EXPECT_TRUE(gd->isSavePending());
    // Clears the pending flag, so that the next check sees only what the repeated call does.
    stepFrames(1);
    gd->AddVerifiedPurchase("pack_small", 1.99f);
    EXPECT_TRUE(gd->isSavePending());
    gd->AddVerifiedPurchase("pack_big", 9.99f);
    EXPECT_EQ(gd->GetVerifiedPurchasesIds(), (std::vector<std::string>{"pack_small", "pack_big"}));
    EXPECT_EQ(gd->GetVerifiedPurchasesDollarsPrices(), (std::vector<float>{1.99f, 9.99f}));
}

// Unlike verified purchases, the same id restored twice stays in the list twice.
TEST_F(GameDataRecords, RestoredPurchasesKeepDuplicates) {
    EXPECT_TRUE(gd->GetRestoredPurchasesIds().empty());
    gd->AddRestoredPurchase("sub");
    gd->AddRestoredPurchase("sub");
    EXPECT_EQ(count(gd->GetRestoredPurchasesIds(), "sub"), 2);
    EXPECT_TRUE(gd->isSavePending());
}

// Of the four registrations one gets through: KILL_100 was already seen, WIN_10 is on display, the
// first STARS_30 is queued and the second finds it there.
TEST_F(GameDataRecords, AchievementOffersQueueOnlyWhenNotSeenQueuedOrOnDisplay) {
    gd->AddSeenOfferPopup("KILL_100");
    gd->CurrentlyDisplayedAchievementOffer("WIN_10");
    for (const char* name : {"KILL_100", "WIN_10", "STARS_30", "STARS_30"}) gd->RegisterAchievementForOffer(name);
    EXPECT_EQ(gd->AchievementOffersToShow(), std::vector<std::string>{"STARS_30"});
    EXPECT_FALSE(gd->isSavePending()) << "queueing does not save by itself";
}

TEST_F(GameDataRecords, SeenListsAppendUniqueIds) {
    gd->AddSeenSpecialOfferId("a");
    gd->AddSeenSpecialOfferId("a");
    gd->AddSeenOfferPopup("p");
    gd->AddSeenOfferPopup("p");
    EXPECT_EQ(gd->GetSeenSpecialOfferIds(), std::vector<std::string>{"a"});
    EXPECT_EQ(gd->GetSeenOfferPopups(), std::vector<std::string>{"p"});
}

// The argument picks the flag: true clears the custom offer's, false the special offer's. The
// frame in between flushes any earlier request, so the pending save checked afterwards comes from
// turning a flag off.
TEST_F(GameDataRecords, RestoreFlagsTurnOnTogetherAndOffOneByOne) {
    gd->TurnOnNewOfferForRestore();
    EXPECT_TRUE(gd->ShouldMakeNewCustomOfferForRestore());
    EXPECT_TRUE(gd->ShouldMakeNewSpecialOfferForRestore());
    stepFrames(1);
    gd->TurnOffNewOfferForRestore(true);
    EXPECT_FALSE(gd->ShouldMakeNewCustomOfferForRestore());
    EXPECT_TRUE(gd->ShouldMakeNewSpecialOfferForRestore());
    EXPECT_TRUE(gd->isSavePending());
    gd->TurnOffNewOfferForRestore(false);
    EXPECT_FALSE(gd->ShouldMakeNewSpecialOfferForRestore());
}

// The numbers differ from one another, so a value stored in or read from the wrong field shows up
// as a mismatch.
TEST_F(GameDataRecords, RecordsReadAndWriteTheProfileAndSurviveARestart) {
    gd->ShopTokenTimestamp(111);
    gd->ShopAvailableTokens({"GRENADE", "TURRET"});
    gd->ShopFreeCoinsClaimTimestamp(222);
    gd->ShopFreeGemsClaimedCount(3);
    gd->SpecialOfferName("Spring");
    gd->SpecialOfferItems({"COINS", "GEMS"});
    gd->DisplayedCustomOfferIndex(4);
    gd->CurrentOfferItems({"KEYS"});
    gd->SavedCardsBundleOfferCards({"SKILL_MINE"});
    gd->SawWelcomeOfferPopup3(true);
    gd->SawRateUsPopup(true);
    // The two calls add up: 5 and then 2 are read back as 7.
    gd->AddBoughtCardsCount(5);
    gd->AddBoughtCardsCount(2);
    gd->SetTrophy2OfferShownAmount(6);
    gd->SetMenuEntrancesCounterOffer1(8);
    gd->setVerifiedTrialSubscription();
    gd->increaseTotalNumberOfPurchasedIAPS();
    gd->setFirstIAPTimestamp(1000);
    gd->setLastIAPTimestamp(2000);
    gd->setTotalUSDSpent(4.5f);
    gd->SetSubscriptionData(SubscriptionData(777));
    gd->setPreregistartionRewardPending(true);
    gd->setShouldShowGalaxyResetPopup(true);
    gd->tutorialMinefieldEquipCompleted(true);
    gd->SaveDisplayedSpecialOffer(499, 2);
    // Some setters above ask for no save themselves. One pending request is enough, since the
    // write carries the whole profile, and without it restart() would have nothing to write.
    EXPECT_TRUE(gd->isSavePending());

    restart();
    EXPECT_EQ(gd->ShopTokenTimestamp(), 111);
    EXPECT_EQ(gd->ShopAvailableTokens(), (std::vector<std::string>{"GRENADE", "TURRET"}));
    EXPECT_EQ(gd->ShopFreeCoinsClaimTimestamp(), 222);
    EXPECT_EQ(gd->ShopFreeGemsClaimedCount(), 3);
    EXPECT_EQ(gd->SpecialOfferName(), "Spring");
    // The accessor and the profile field must agree, as other code can read the field directly.
    EXPECT_EQ(gd->getPlayerData()->lastSpecialOfferName, "Spring");
    EXPECT_EQ(gd->SpecialOfferItems(), (std::vector<std::string>{"COINS", "GEMS"}));
    EXPECT_EQ(gd->DisplayedCustomOfferIndex(), 4);
    EXPECT_EQ(gd->CurrentOfferItems(), std::vector<std::string>{"KEYS"});
    EXPECT_EQ(gd->SavedCardsBundleOfferCards(), std::vector<std::string>{"SKILL_MINE"});
    EXPECT_TRUE(gd->SawWelcomeOfferPopup3());
    EXPECT_TRUE(gd->SawRateUsPopup());
    EXPECT_EQ(gd->GetBoughtCardsCount(), 7);
    EXPECT_EQ(gd->GetTrophy2OfferShownAmount(), 6);
    EXPECT_EQ(gd->GetMenuEntrancesCounterOffer1(), 8);
    EXPECT_TRUE(gd->wasVerifiedTrialSubscription());
    EXPECT_EQ(gd->getTotalNumberOfPurchasedIAPS(), 1);
    EXPECT_EQ(gd->getFirstIAPTimestamp(), 1000);
    EXPECT_EQ(gd->getLastIAPTimestamp(), 2000);
    EXPECT_FLOAT_EQ(gd->getTotalUSDSpent(), 4.5f);
    EXPECT_EQ(gd->GetClaimSubscriptionData().claimTimestamp, 777);
    EXPECT_TRUE(gd->getPreregistrationRewardPending());
    EXPECT_TRUE(gd->getShouldShowGalaxyResetPopup());
    EXPECT_TRUE(gd->tutorialMinefieldEquipCompleted());
    EXPECT_EQ(gd->DisplayedSpecialOffer_AveragePurchaseCostCents(), 499);
    EXPECT_EQ(gd->DisplayedSpecialOffer_RandomOffer(), 2);
    EXPECT_EQ(gd->getPlayerData()->DisplaySpecialOffer_RandomOffer, 2);
}

// These setters change the profile in memory only. A caller that needs the change stored has to
// ask for a save or rely on a later one.
TEST_F(GameDataRecords, PlainAccessorsDoNotMarkTheSave) {
    gd->ShopTokenTimestamp(5);
    gd->AddSeenOfferPopup("x");
    gd->SetBoughtCardsCount(3);
    gd->tutorialLiveEventsCompleted(true);
    gd->setBaseUnlockedNotificationSeen(true);
    EXPECT_FALSE(gd->isSavePending());
}

// ---------------------------------------------------------------------------------------------
// Tutorial flags and completion

TEST_F(GameDataRecords, TutorialCompletionNeedsAllFiveFlags) {
    EXPECT_FALSE(gd->isTutorialCompleted());
    gd->tutorialFirstGameplayCompleted(true);
    gd->tutorialAbilityUpgradeCompleted(true);
    gd->tutorialGearUpgradeCompleted(true);
    gd->tutorialMedkitGameplayCompleted(true);
    EXPECT_FALSE(gd->isTutorialCompleted()) << "the daily-rewards tutorial is still missing";
    gd->tutorialDailyRewardsCompleted(true);
    EXPECT_TRUE(gd->isTutorialCompleted());
    // Completion is worked out from the flags at each call and not remembered, so clearing one
    // flag undoes it.
    gd->tutorialGearUpgradeCompleted(false);
    EXPECT_FALSE(gd->isTutorialCompleted());
}

// Completion sets the three slots whatever they held: MINEFIELD in slot 0 gives way to GRENADE,
// TURRET ends up in slot 1, and HEALTH_PACK takes slot 2 where TURRET was. GRENADE is bought
// beforehand to show that granting the starter gear adds no second entry.
TEST_F(GameDataRecords, CompleteTutorialEquipsTheStarterGearOnceAndNotifies) {
    gd->AddBoughtSkillId("GRENADE");
    gd->setActiveSkill(0, EquipmentIds::MINEFIELD);
    gd->setActiveSkill(2, EquipmentIds::TURRET);
    int notified = 0;
    gd->TutorialCompleted.add([&notified] { ++notified; });
    gd->completeTutorial();
    EXPECT_TRUE(gd->isTutorialCompleted());
    EXPECT_EQ(notified, 1);
    const PlayerData& p = *gd->getPlayerData();
    EXPECT_EQ(p.equippedActiveSkills[0], EquipmentIds::GRENADE);
    EXPECT_EQ(p.equippedActiveSkills[1], EquipmentIds::TURRET);
    EXPECT_EQ(p.equippedActiveSkills[2], EquipmentIds::HEALTH_PACK);
    EXPECT_EQ(count(p.boughtSkillsIds, "GRENADE"), 1);
    EXPECT_EQ(count(p.boughtSkillsIds, "HEALTH_PACK"), 1);
    EXPECT_EQ(count(p.boughtSkillsIds, "TURRET"), 1);
    EXPECT_TRUE(gd->isSavePending());
}

// This path sets the trophy room flag and allows notifications as well, but listeners of
// TutorialCompleted are not called, so code that relies on that event does not hear of a skip.
TEST_F(GameDataRecords, SkipTutorialCompletesWithoutTheNotification) {
    int notified = 0;
    gd->TutorialCompleted.add([&notified] { ++notified; });
    gd->completeTutorialWithReload();
    EXPECT_TRUE(gd->isTutorialCompleted());
    EXPECT_TRUE(gd->tutorialTrophyRoomCompleted());
    EXPECT_TRUE(gd->allowedNotifications());
    EXPECT_EQ(notified, 0);
}

} // namespace
} // namespace hm::game
