/*
 * Exercises the tournament and live event state held in the player's profile, reading it back both
 * through getters and from the profile itself. The fixture replaces the server clock with one that
 * returns a plain member, so a test moves time by assigning to that member. Setters create or
 * update one entry per tournament id, leagues are stored per game mode, and end messages form a
 * list in order of arrival. Values that are limited or refused on the way in are checked at the
 * stored copy as well as at the caller's result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/core/Utils.h"
#include "tests/game/core/SessionTestSupport.h"

namespace hm::game {
namespace {

class TournamentStateTest : public test::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Utils::resetGameClockForTests();
        // The first callback captures this and reads serverTime on every call, so a later
        // assignment takes effect without installing the clock again.
        Utils::setServerClockForTests({[this](bool) { return serverTime; }, [] { return true; }});
        startProfile();
    }
    void TearDown() override {
        // The installed clock points into this fixture, so it has to be dropped before the fixture
        // is destroyed.
        Utils::resetGameClockForTests();
        SessionFixture::TearDown();
    }

    PlayerData& profile() { return *gd->getPlayerData(); }

    // Equal arguments give equal messages, which the duplicate check and the comparisons below
    // rely on. A different score is enough to make two messages of one tournament unequal.
    static QUORManager::TournamentEndMessage message(int tid, int score = 100) {
        QUORManager::TournamentEndMessage m;
        m.tid = tid;
        m.n = "Horde " + std::to_string(tid);
        m.sv = score;
        m.tcfg.gamemode = "HORDE";
        return m;
    }

    std::uint64_t serverTime = 1'700'000'000;
};

TEST_F(TournamentStateTest, AFirstWriteOfAnyFieldMakesOneEntryWithDefaultsForTheOthers) {
    gd->setTournamentHighScore(7, 1200);
    ASSERT_EQ(profile().tournamentProgress.size(), 1u);
    EXPECT_EQ(profile().tournamentProgress[0], TournamentProgress(7, 0, 1200, -1));
    EXPECT_EQ(gd->getTournamentProgress(7), 0);
    EXPECT_EQ(gd->getTournamentLeaderboardPosition(7), -1);
    EXPECT_EQ(gd->getTournamentHighScore(7), 1200);

    gd->setTournamentProgress(7, 1);
    gd->setTournamentLeaderboardPosition(7, 3);
    // Id 8 has no entry yet, so this write appends one with progress 0 and score 0, while the
    // entry of id 7 stays at index 0.
    gd->setTournamentLeaderboardPosition(8, 9);
    ASSERT_EQ(profile().tournamentProgress.size(), 2u);
    EXPECT_EQ(profile().tournamentProgress[0], TournamentProgress(7, 1, 1200, 3));
    EXPECT_EQ(profile().tournamentProgress[1], TournamentProgress(8, 0, 0, 9));

    // A missing entry answers -1 for all three values. For progress that differs from the 0 of an
    // entry that exists, but a position of -1 can mean either case.
    for (int unknown : {0, 6, -1}) {
        EXPECT_EQ(gd->getTournamentProgress(unknown), -1);
        EXPECT_EQ(gd->getTournamentHighScore(unknown), -1);
        EXPECT_EQ(gd->getTournamentLeaderboardPosition(unknown), -1);
    }
    gd->clearTournamentsProgress();
    EXPECT_EQ(gd->getTournamentHighScore(7), -1);
}

TEST_F(TournamentStateTest, TimestampsAndTheMapLayoutAreStoredAsGiven) {
    EXPECT_EQ(gd->getTournamentEndTimestamp(), -1);
    EXPECT_EQ(gd->getLiveEventEndTimestamp(), -1);
    EXPECT_EQ(gd->getLiveEventNotificationTimestamp(), 0);
    // The three times differ from one another, so a setter that wrote to a neighbour's field would
    // show up in the reads below.
    gd->setTournamentEndTimestamp(1'800'000'000);
    gd->setLiveEventEndTimestamp(1'800'000'500);
    gd->setLiveEventNotificationTimestamp(1'799'990'000);
    EXPECT_EQ(gd->getTournamentEndTimestamp(), 1'800'000'000);
    EXPECT_EQ(gd->getLiveEventEndTimestamp(), 1'800'000'500);
    EXPECT_EQ(gd->getLiveEventNotificationTimestamp(), 1'799'990'000);

    EXPECT_FALSE(gd->getTournamentMapLayout().has_value());
    TournamentMapLayout layout;
    layout.startTimestamp = 42;
    layout.AddTile(1, 100, TournamentGameMode::HORDE, 5, 2);
    gd->setTournamentMapLayout(layout);
    ASSERT_TRUE(gd->getTournamentMapLayout().has_value());
    EXPECT_EQ(*gd->getTournamentMapLayout(), layout);
}

TEST_F(TournamentStateTest, LeaguesAreKeptPerModeAndTheHighestIsReported) {
    EXPECT_EQ(gd->getHighestTournamentLeagueIndex(), 0);
    EXPECT_EQ(gd->getTournamentLeagueIndex(TournamentGameMode::HORDE), 0);
    std::vector<int> reached;
    gd->TournamentLeagueReached.add([&](int league) { reached.push_back(league); });
    gd->setTournamentLeagueIndex(TournamentGameMode::HORDE, 2);
    gd->setTournamentLeagueIndex(TournamentGameMode::CHALLENGE_RUSH, 3);
    EXPECT_EQ(gd->getHighestTournamentLeagueIndex(), 3);
    EXPECT_EQ(gd->getTournamentLeagueIndex(TournamentGameMode::HORDE), 2);
    EXPECT_EQ(gd->getTournamentLeagueIndex(TournamentGameMode::KILLING_FEAST), 0);
    ASSERT_NE(profile().currentLeagues.find("CHALLENGE_RUSH"), nullptr);
    EXPECT_EQ(*profile().currentLeagues.find("CHALLENGE_RUSH"), 3);
    // The event carries the league that was just set, in call order.
    EXPECT_EQ(reached, (std::vector<int>{2, 3}));
}

TEST_F(TournamentStateTest, ALeagueAboveTheTopIsStoredCappedSoASaveAndLoadDoesNotChangeIt) {
    std::vector<int> reached;
    gd->TournamentLeagueReached.add([&](int league) { reached.push_back(league); });
    // 6 is above the highest league index, 4. Both the stored value and the one given to listeners
    // are the lowered one.
    gd->setTournamentLeagueIndex(TournamentGameMode::HORDE, 6);
    EXPECT_EQ(gd->getTournamentLeagueIndex(TournamentGameMode::HORDE), 4);
    EXPECT_EQ(reached, (std::vector<int>{4}));

    auto text = GameData::encodeProfileText(profile());
    ASSERT_TRUE(text.has_value());
    auto loaded = GameData::decodeProfileText(*text);
    ASSERT_TRUE(loaded.has_value());
    // The migration runs on the decoded copy before it replaces the profile, so this also proves
    // that it leaves a league of 4 alone.
    loaded->migrateSaveData();
    profile() = *loaded;
    EXPECT_EQ(gd->getTournamentLeagueIndex(TournamentGameMode::HORDE), 4);
}

TEST_F(TournamentStateTest, EndMessagesAreAppendedWithTheClockTimeAndAnIdenticalOneIsNotStoredTwice) {
    EXPECT_TRUE(gd->AddTournamentEndMessage(message(42)));
    EXPECT_EQ(profile().TournamentEndMessageTimestamp, 1'700'000'000);
    // The clock moves on by 100 seconds, so the old timestamp checked below proves that a refused
    // message does not renew it.
    serverTime = 1'700'000'100;
    EXPECT_FALSE(gd->AddTournamentEndMessage(message(42)));
    EXPECT_EQ(gd->GetTournamentEndMessages().size(), 1u);
    EXPECT_EQ(profile().TournamentEndMessageTimestamp, 1'700'000'000);

    // Another message of the same tournament (a different result) is a message of its own.
    EXPECT_TRUE(gd->AddTournamentEndMessage(message(42, 250)));
    EXPECT_TRUE(gd->AddTournamentEndMessage(message(43)));
    EXPECT_EQ(gd->GetTournamentEndMessages().size(), 3u);
    EXPECT_EQ(gd->GetTournamentEndMessages()[2], message(43));
}

TEST_F(TournamentStateTest, RemovingByIdRemovesEveryCopyAndRemovingAllEmptiesTheList) {
    gd->AddTournamentEndMessage(message(42));
    // The score differs from the first message; an identical one would be refused and leave a
    // single copy of id 42 to remove.
    gd->AddTournamentEndMessage(message(42, 7));
    gd->AddTournamentEndMessage(message(43));
    gd->RemoveTournamentMessages(42);
    ASSERT_EQ(gd->GetTournamentEndMessages().size(), 1u);
    EXPECT_EQ(gd->GetTournamentEndMessages()[0].tid, 43);
    gd->RemoveTournamentMessages(99);
    EXPECT_EQ(gd->GetTournamentEndMessages().size(), 1u);

    // The list handed out is the stored one.
    gd->GetTournamentEndMessages().push_back(message(44));
    // One message, id 43, was left after the removals, and the one pushed through the returned
    // list makes two.
    EXPECT_EQ(profile().TournamentEndMessages.size(), 2u);
    gd->RemoveAllTournamentMessages();
    EXPECT_TRUE(gd->GetTournamentEndMessages().empty());
}

} // namespace
} // namespace hm::game
