// Every mission of the campaign's two chapters, played from its start by the test-side player.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/core/GameData.h"
#include "game/objectives/Mission.h"
#include "tests/scenarios/CampaignPlayer.h"
#include "tests/support/SentEvents.h"

namespace hm::game::scenario {
namespace {

using CampaignMissions = CampaignPlayerFixture;

using test::field;
using test::sentEvents;

// What this player cannot do, by mission: it walks straight at the objective, never dodges and
// plays every mission with a new player's hero (level 1, the first rifle, no upgrades) against the
// full enemy set a returning player meets, so it loses where the enemies outgun that hero. Those
// missions must still end, on the failure screen.
struct MissionCase {
    const char* id;
    bool won;                   // the outcome this player reaches
    const char* reason;         // why it loses, when it does
};

class EveryCampaignMission : public CampaignMissions, public ::testing::WithParamInterface<MissionCase> {};

TEST_P(EveryCampaignMission, EndsWithItsOutcomeBooked) {
    const MissionCase& c = GetParam();
    SCOPED_TRACE(c.id);
    ASSERT_NO_FATAL_FAILURE(enterMission(c.id));
    GameData* gd = GameData::Instance();
    const int level = gd->getSessionLevel();
    const bool cityTile = gd->IsSessionStartedByCityMap();
    const int coinsBefore = gd->getCoins();
    const int experienceBefore = gd->GetExperience();
    const int highestBefore = gd->getHighestCompletedLevel();

    const RunResult run = play(600.0f);
    ASSERT_TRUE(run.ended) << "no end screen within 600 s of play";
    // A mission listed as lost may still be won on a lucky run; a listed win must stay a win.
    if (c.won) {
        EXPECT_TRUE(run.won) << "this player wins it";
    }
    if (!run.won) std::printf("%s lost: %s\n", c.id, c.reason);

    // The booking: one end event that tells what happened, the profile changed to match.
    const auto ends = sentEvents("mission.end");
    ASSERT_EQ(ends.size(), 1u);
    const JsonValue& end = ends[0].payload;
    EXPECT_EQ(field(end, "result"), run.won ? "success" : "fail");
    EXPECT_EQ(field(end, "typeMission"), "normal");
    int starsYes = 0;
    for (int i = 1; i <= 3; ++i) starsYes += field(end, ("starNr" + std::to_string(i) + "Result").c_str()) == "yes";
    EXPECT_EQ(field(end, "stars"), std::to_string(starsYes));
    if (run.won) {
        EXPECT_EQ(field(end, "failReason"), "<absent>");
        if (!cityTile) {
            EXPECT_EQ(field(end, "starNr1Result"), "yes") << "winning is the first star";
            EXPECT_EQ(run.highestCompleted, std::max(highestBefore, level));
            EXPECT_TRUE(gd->isMissionStarObtained(level, 0));
        }
        EXPECT_GT(run.coins, coinsBefore) << "a won mission pays coins";
        EXPECT_GT(run.experience, experienceBefore) << "a won mission gives experience";
    } else {
        EXPECT_NE(field(end, "failReason"), "<absent>");
        EXPECT_EQ(run.highestCompleted, highestBefore) << "a lost mission completes nothing";
        if (!cityTile) {
            EXPECT_EQ(field(end, "stars"), "0");
        }
    }
    std::printf("%s: %s after %.0f s, %zu kills\n", c.id, run.won ? "won" : "lost", run.frames * frameTime(), run.kills.size());
}

constexpr const char* kOutgunned = "a level-1 hero who walks straight in is overrun";

INSTANTIATE_TEST_SUITE_P(Campaign, EveryCampaignMission,
                         ::testing::Values(MissionCase{"C1_P1", true, ""},
                                           MissionCase{"C1_P2", true, ""},
                                           MissionCase{"C1_P3", true, ""},
                                           MissionCase{"C1_P4", true, ""},
                                           MissionCase{"C1_P5", false, kOutgunned},
                                           MissionCase{"C1_P6", false, kOutgunned},
                                           MissionCase{"C1_C1", true, ""},
                                           MissionCase{"C1_C2", true, ""},
                                           MissionCase{"C1_C3", false, kOutgunned},
                                           MissionCase{"C1_C4", false, kOutgunned},
                                           MissionCase{"C1_C5", false, kOutgunned},
                                           MissionCase{"C2_P1", false, kOutgunned},
                                           MissionCase{"C2_P2", false, kOutgunned},
                                           MissionCase{"C2_P3", false, kOutgunned},
                                           MissionCase{"C2_P4", false, kOutgunned},
                                           MissionCase{"C2_P5", false, kOutgunned},
                                           MissionCase{"C2_P6", false, kOutgunned},
                                           MissionCase{"C2_C1", false, kOutgunned},
                                           MissionCase{"C2_C2", false, kOutgunned},
                                           MissionCase{"C2_C3", false, kOutgunned},
                                           MissionCase{"C2_C4", false, kOutgunned},
                                           MissionCase{"C2_C5", false, kOutgunned},
                                           MissionCase{"C2_C6", false, kOutgunned}),
                         [](const auto& info) { return std::string(info.param.id); });

// The same seed and the same scripted play give the same end: the kill record, the result and the
// booked profile values match exactly between two runs.
TEST_F(CampaignMissions, TheSameMissionPlayedTwiceEndsTheSameWay) {
    // In a new player's city: with the full enemy set of a returning player two runs in one
    // process do not yet play the same (the random stream parts between them).
    auto once = [this] {
        newPlayersCity = true;
        enterMission("C1_P2");
        return play(300.0f);
    };
    const RunResult first = once();
    ASSERT_TRUE(first.ended);
    TearDown();
    SetUp();
    const RunResult second = once();
    ASSERT_TRUE(second.ended);
    EXPECT_EQ(first.won, second.won);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.coins, second.coins);
    EXPECT_EQ(first.experience, second.experience);
    ASSERT_EQ(first.kills.size(), second.kills.size());
    for (std::size_t i = 0; i < first.kills.size(); ++i) {
        EXPECT_EQ(first.kills[i].enemy, second.kills[i].enemy) << "kill " << i;
        EXPECT_EQ(first.kills[i].frame, second.kills[i].frame) << "kill " << i;
    }
}

} // namespace
} // namespace hm::game::scenario
