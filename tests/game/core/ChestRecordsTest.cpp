// The profile's reward tracks: free-chest timing, hunter points and their goal, the other records.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/chests/DrovanChests.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

// A fixed present, so that the remaining times of chests come out as exact seconds, whatever the
// machine's clock says.
constexpr std::int64_t kNow = 1'800'000'000;

class ChestRecords : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        Utils::resetGameClockForTests();
        // Replaced before start(), so that anything reading the time during the start already gets
        // kNow.
        Utils::setServerClockForTests({[](bool) { return static_cast<std::uint64_t>(kNow); }, [] { return true; }});
        start();
    }
    void TearDown() override {
        // The clock is shared by the process; without this reset the fixed time would leak into
        // later tests.
        Utils::resetGameClockForTests();
        LedgerFixture::TearDown();
    }
    // Builds a record due `remaining` seconds from kNow. Zero or a negative number makes a chest
    // that is already due.
    static FreeChestData record(std::int64_t remaining, bool opened) {
        FreeChestData d(kNow + remaining);
        d.isOpened = opened;
        return d;
    }
};

TEST_F(ChestRecords, TheNearestWaitingChestSkipsOpenedAndReadyOnes) {
    struct Case {
        std::vector<FreeChestData> records;
        std::int64_t closest;
        bool available;
    };
    // The two answers are independent. In the third case the chest due now makes one available,
    // while the closest time skips it and gives the 40 seconds of the waiting one. Opened records
    // count for neither, so a list of opened ones answers like an empty one: 0 and false.
    const Case cases[] = {
        {{record(100, true), record(300, false)}, 300, false},
        {{record(-5, false)}, 0, true},
        {{record(0, false), record(40, false)}, 40, true},
        {{record(500, false), record(200, false)}, 200, false},
        {{record(-10, true), record(-20, true)}, 0, false},
        {{}, 0, false},
    };
    for (const Case& c : cases) {
        gd->GetFreeChests() = c.records;
        EXPECT_EQ(gd->GetClosestFreeChestInSeconds(), c.closest);
        EXPECT_EQ(gd->IsFreeChestAvailable(), c.available);
    }
}

TEST_F(ChestRecords, TheFreeChestCounterCountsUpAndResets) {
    EXPECT_EQ(gd->GetTotalFreeChests(), 0);
    gd->IncreaseTotalFreeChests();
    gd->IncreaseTotalFreeChests();
    EXPECT_EQ(gd->GetTotalFreeChests(), 2);
    gd->ResetTotalFreeChests();
    EXPECT_EQ(gd->GetTotalFreeChests(), 0);
}

TEST_F(ChestRecords, HunterPointsMayFallAndNeverOverflow) {
    gd->AddHunterPoints(20, "Gameplay");
    // Taken after the first gain, so the next check measures only the loss of 5 and does not
    // depend on what the session total started with.
    const int run = gd->getSessionHunterPoints();
    gd->AddHunterPoints(-5, "Gameplay");
    EXPECT_EQ(gd->GetHunterPoints(), 15);
    EXPECT_EQ(gd->getSessionHunterPoints(), run - 5);
    // Written straight into the profile, one below the limit. Adding 5 would pass INT32_MAX, so
    // the whole gain is dropped and not cut to the 1 point that would still fit.
    gd->getPlayerData()->hunterPoints = INT32_MAX - 1;
    gd->AddHunterPoints(5, "Gameplay");
    EXPECT_EQ(gd->GetHunterPoints(), INT32_MAX - 1) << "a gain that would wrap is ignored";
}

TEST_F(ChestRecords, AMissionsHunterPointsRoundHalfToEven) {
    GalaxyCampaign* campaign = gd->getCampaign();
    ASSERT_NE(campaign, nullptr);
    const AnimationCurve shipped = campaign->EasyModeMultipliers.HunterPointsMultiplier;
    // A curve with a single key has the same value everywhere, so the multiplier is 2.5 at each
    // difficulty: 5 * 2.5 = 12.5 and 3 * 2.5 = 7.5. Both are exact halves, and they round in
    // opposite directions to the even neighbour.
    campaign->EasyModeMultipliers.HunterPointsMultiplier = AnimationCurve{Keyframe{0.0f, 2.5f}};
    EXPECT_EQ(gd->GetMissionHunterPointsReward(5, 3), 12) << "12.5 goes to 12";
    EXPECT_EQ(gd->GetMissionHunterPointsReward(3, 3), 8) << "7.5 goes to 8";
    EXPECT_EQ(gd->GetMissionHunterPointsReward(3), 8) << "at the completed-mission difficulty";
    // The campaign's own curve is put back so that the change does not outlast this test. The
    // expectations above do not leave the function when they fail, so this line is still reached.
    campaign->EasyModeMultipliers.HunterPointsMultiplier = shipped;
}

TEST_F(ChestRecords, TheGoalIndexNotifiesEvenUnchangedAndTheResetIsSilent) {
    std::vector<int> goals;
    // Collects each notification. Setting 2 twice must give two entries, while the reset takes the
    // index from 2 to 0 without adding a third.
    gd->onHunterPointsGoalChanged.add([&](int g) { goals.push_back(g); });
    gd->SetCurrentHunterGoalIndex(2);
    gd->SetCurrentHunterGoalIndex(2);
    EXPECT_EQ(goals, std::vector<int>({2, 2}));
    gd->AddHunterPoints(40, "Gameplay");
    gd->ResetHunterPoints();
    EXPECT_EQ(gd->GetHunterPoints(), 0);
    EXPECT_EQ(gd->GetCurrentHunterGoalIndex(), 0);
    EXPECT_EQ(goals.size(), 2u);
}

TEST_F(ChestRecords, ClaimedRewardListsAndCountersAreTheProfilesOwn) {
    gd->AddClaimedAppsFlyerReward("abc");
    // Claiming the same reward again is not filtered: the list keeps both entries, in the getter
    // and in the stored profile alike.
    gd->AddClaimedAppsFlyerReward("abc");
    EXPECT_EQ(gd->GetClaimedAppsFlyerRewards(), std::vector<std::string>({"abc", "abc"}));
    EXPECT_EQ(profile().appsFlyerClaimedRewards.size(), 2u);
    gd->SetClaimedCampaignChestsAmount(3);
    EXPECT_EQ(gd->GetClaimedCampaignChestsAmount(), 3);
    EXPECT_EQ(profile().ClaimedCampaignChestsAmount, 3);
    EXPECT_NE(DrovanChests::load(), nullptr);
}

} // namespace
} // namespace hm::game::test
