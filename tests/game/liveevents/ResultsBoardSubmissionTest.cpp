// The leaderboard step of a live-event run's success screen on a scripted back end: what is sent
// with how much of the tournament left, the joins with the league's ids, the reconnect after the
// sixth counted failure, and the ways it never holds the player or lowers his entry.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/Utils.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventGameResultsBoardPopup.h"
#include "game/liveevents/LiveEventsController.h"
#include "tests/game/liveevents/LiveEventRunSupport.h"

namespace hm::game::test {
namespace {

// Start of every schedule record below; the fixture's clock is given as an offset from it.
constexpr std::int64_t S = 1'700'000'000;

// The league ids are built from the record's id, 30 and 31 for record 3, so they cannot be
// mistaken for the run's own 70 to 74 in the call log.
TournamentData record(std::int32_t id, std::int32_t eventId, std::int64_t duration) {
    TournamentData t;
    t.tournamentId = id;
    t.eventId = eventId;
    t.duration = duration;
    t.startTime = S;
    t.active = true;
    t.gameMode = "HORDE";
    t.leagueIds = {id * 10, id * 10 + 1};
    t.globalTournamentIds = {0};
    return t;
}

// Boards the player has not joined yet; every call is written down, and steps fail while told.
class SubmissionData : public ILeaderboardData {
public:
    // One line per request, in call order: the method's name and then its arguments. Requests for
    // the tournament list are left out, so the schedule's polling does not disturb the
    // comparisons.
    std::vector<std::string> calls;
    // Used up by the board lookup, the first step of a submission. The other requests do not fail.
    int failuresLeft = 0;
    bool joinAnswersNoBoard = false;
    // Event 9 with its tournament, for the schedule's own requests.
    void GetTournaments(TournamentsResponse r) override { r(true, std::vector<TournamentData>{record(3, 9, 200), record(19, 9, 100)}); }
    // The call is logged before the failure is decided, so failed attempts show up too. Success
    // with -1 means that the player has not joined yet.
    void GetLeaderboardId(std::int32_t t, BoardIdResponse r) override {
        calls.push_back("GetLeaderboardId " + std::to_string(t));
        if (failuresLeft > 0) {
            --failuresLeft;
            r(false, -1);
            return;
        }
        r(true, joined.count(t) ? joined[t] : -1);
    }
    // A joined board is numbered 1000 above its tournament, so the log tells which one a score
    // went to: 900 becomes 1900. When told to answer no board, nothing is remembered and the next
    // lookup gives -1 again.
    void JoinTournament(std::int32_t t, std::int32_t l, BoardIdResponse r) override {
        calls.push_back("JoinTournament " + std::to_string(t) + " " + std::to_string(l));
        if (joinAnswersNoBoard) {
            r(true, -1);
            return;
        }
        joined[t] = t + 1000;
        r(true, t + 1000);
    }
    void SetScore(std::int32_t b, std::int32_t s, GeneralResponse r) override {
        calls.push_back("SetScore " + std::to_string(b) + " " + std::to_string(s));
        r(true);
    }
    void GetScores(std::int32_t b, std::int32_t f, std::int32_t l, RecordsResponse r) override {
        calls.push_back("GetScores " + std::to_string(b) + " " + std::to_string(f) + " " + std::to_string(l));
        r(true, std::vector<PlayerRecord>{});
    }
    void GetPlayerScore(std::int32_t b, RecordResponse r) override {
        calls.push_back("GetPlayerScore " + std::to_string(b));
        r(true, std::nullopt);
    }
    std::map<std::int32_t, std::int32_t> joined;
};

class ResultsBoardSubmission : public LiveEventRunFixture {
protected:
    void SetUp() override {
        LiveEventRunFixture::SetUp();
        Utils::resetGameClockForTests();
        // The clock reads the member at each call, so assigning `now` later moves the game's time
        // without installing a new clock.
        Utils::setServerClockForTests({[this](bool) { return static_cast<std::uint64_t>(now); }, [] { return true; }});
    }
    void TearDown() override {
        Utils::resetGameClockForTests();
        LiveEventRunFixture::TearDown();
    }

    // A killing-feast run of `score` on the real screens, with the schedule's current tournament
    // ending `secondsLeft` from now; the player in league 1.
    void runWith(std::int64_t secondsLeft, std::int32_t score) {
        // Each list has its own tens digit, and in league 1 the second entry of each is due: 71,
        // 81 and 91. A mixed-up list or index would be visible in the logged ids.
        tournament.leagueIds = {70, 71, 72, 73, 74};
        tournament.globalTournamentIds = {80, 81, 82, 83, 84};
        tournament.globalLeagueIds = {90, 91, 92, 93, 94};
        ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::KILLING_FEAST));
        gd->setTournamentLeagueIndex(TournamentGameMode::KILLING_FEAST, 1);
        auto* boards = GameObject::create("LeaderboardController")->addComponent<LeaderboardController>();
        data = std::make_shared<SubmissionData>();
        // The boards get their data before the schedule controller exists, so its requests already
        // reach the scripted back end.
        boards->setData(data);
        schedule = GameObject::create("LiveEventsController")->addComponent<LiveEventsController>();
        schedule->leaguesNames = {"Bronze", "Silver", "Gold", "Platinum", "Diamond"};
        LiveEventConfig horde;
        horde.gameModeString = "HORDE_1";
        horde.gameMode = TournamentGameMode::HORDE;
        schedule->eventConfigs = {horde};
        // The tournament of event 9 runs from now - 70 to now + 30 at S + 470.
        now = S + 470 + (30 - secondsLeft);
        schedule->BuildSchedule({record(3, 9, 200), record(19, 9, 100)});
        // Confirms the arithmetic before a test relies on it. For 4 seconds left the clock is S +
        // 496, and the tournament, in its fifth run of 100 seconds, ends at S + 500.
        ASSERT_EQ(schedule->GetRemainingTimeOfCurrentTournament(), secondsLeft);
        gd->setTournamentEndTimestamp(now + secondsLeft);
        controller();
        realEndScreens();
        mode<ProbeMode>([&](ProbeMode& p) { p.score = score; });
        stepFrames(1);
    }

    // The success screen's leaderboard step switched on, as Continue does.
    LiveEventGameResultsBoardPopup* submit() {
        // The results base goes on before the step inside it. The returned component is already in
        // its first state, because the scripted data answers within the calls.
        success->resultsBase->setActive(true);
        GameObject* step = success->liveEventLeaderboardPanel.Panel.get();
        step->setActive(true);
        return step->getComponent<LiveEventGameResultsBoardPopup>();
    }
    bool continueEnabled() const { return success->liveEventLeaderboardPanel.ContinueButtonState->GetState(); }

    std::int64_t now = S + 470;
    std::shared_ptr<SubmissionData> data;
};

TEST_F(ResultsBoardSubmission, FourSecondsLeftSendsNothingAndSaysTheTournamentIsOver) {
    ASSERT_NO_FATAL_FAILURE(runWith(4, 12));
    LiveEventGameResultsBoardPopup* popup = submit();
    ASSERT_NE(popup, nullptr);
    // Time passes before the log is checked, so a request sent late would be noticed as well.
    stepSeconds(2.0f);
    EXPECT_TRUE(data->calls.empty());
    EXPECT_EQ(popup->state(), LiveEventGameResultsBoardPopup::State::TournamentOver);
    EXPECT_TRUE(popup->leadrboardPanel->dailyBoard->tournamentOverInfo->activeSelf());
    EXPECT_TRUE(continueEnabled());
    EXPECT_EQ(gd->getTournamentProgress(kTournamentId), -1);
}

TEST_F(ResultsBoardSubmission, AClaimedRunKeepsItsClaimWhenTheTournamentIsOver) {
    ASSERT_NO_FATAL_FAILURE(runWith(4, 12));
    // Set after the run is prepared and before the step opens. The test above ends with -1 for the
    // same tournament, and a claim already made must not be overwritten with that.
    gd->setTournamentProgress(kTournamentId, 1);
    submit();
    EXPECT_EQ(gd->getTournamentProgress(kTournamentId), 1);
}

TEST_F(ResultsBoardSubmission, FiveSecondsLeftJoinsBothBoardsWithTheLeaguesIdsAndSetsTheScore) {
    ASSERT_NO_FATAL_FAILURE(runWith(5, 12));
    LiveEventGameResultsBoardPopup* popup = submit();
    // No frame has been stepped: with answers that come at once, the whole chain of lookup, join
    // and score finishes while the panel is being switched on.
    EXPECT_EQ(popup->state(), LiveEventGameResultsBoardPopup::State::Done);
    // Eight entries are needed for the seven copied below and for the one read at index 7, so the
    // test stops here if there are fewer.
    ASSERT_GE(data->calls.size(), 8u);
    const std::vector<std::string> head(data->calls.begin(), data->calls.begin() + 7);
    // The daily board comes first: tournament 900 joined with league id 71, the score sent to 1900
    // and the player's entry read. The global one follows with tournament 81, league id 91 and
    // board 1081.
    EXPECT_EQ(head, (std::vector<std::string>{"GetLeaderboardId 900", "JoinTournament 900 71", "SetScore 1900 12",
                                              "GetPlayerScore 1900", "GetLeaderboardId 81", "JoinTournament 81 91",
                                              "SetScore 1081 12"}));
    EXPECT_EQ(data->calls[7], "GetLeaderboardId 900") << "then the daily standings load";
    EXPECT_TRUE(continueEnabled());
}

TEST_F(ResultsBoardSubmission, TheBoardsGetTheBestScoreSoAWorseRunNeverLowersTheEntry) {
    ASSERT_NO_FATAL_FAILURE(runWith(60, 12));
    // The stored best of 30 beats the 12 of this run. The score sent must be the higher of the
    // two, because a board may simply replace the old entry with what it is given.
    gd->setTournamentHighScore(kTournamentId, 30);
    LiveEventGameResultsBoardPopup* popup = submit();
    EXPECT_EQ(popup->submittedScore(), 30);
    EXPECT_NE(std::find(data->calls.begin(), data->calls.end(), "SetScore 1900 30"), data->calls.end());
}

TEST_F(ResultsBoardSubmission, TheSixthCountedFailureReconnectsAndTheCountStartsAgain) {
    ASSERT_NO_FATAL_FAILURE(runWith(60, 12));
    data->failuresLeft = 6;
    LiveEventGameResultsBoardPopup* popup = submit();
    // The first attempt is made as the step opens, so one failure is counted before any time
    // passes.
    EXPECT_EQ(popup->requestFailedCount(), 1);
    EXPECT_FALSE(continueEnabled()) << "the player waits while the score is sent";
    for (int failures = 2; failures <= 5; ++failures) {
        // Retries come a second apart, and the extra 0.02 s carries the wait just past it, so each
        // step holds one attempt.
        stepSeconds(1.02f);
        EXPECT_EQ(popup->requestFailedCount(), failures);
    }
    stepSeconds(1.02f);
    EXPECT_EQ(popup->requestFailedCount(), 0) << "the sixth reconnected";
    // All six scripted failures are used up, so the seventh lookup gets through and the submission
    // completes.
    stepSeconds(1.02f);
    EXPECT_EQ(popup->state(), LiveEventGameResultsBoardPopup::State::Done);
    EXPECT_EQ(popup->requestFailedCount(), 0) << "a success does not count";
}

TEST_F(ResultsBoardSubmission, ThePlayerCanAlwaysLeaveABoardThatNeverAnswers) {
    struct Case {
        bool failForever;
        bool joinAnswersNoBoard;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failForever ? "failing" : "no board");
        ASSERT_NO_FATAL_FAILURE(runWith(30, 12));
        // A million failures is far more than the popup will try. In the other case each lookup
        // succeeds, yet the join never yields a board, and that must lead to giving up as well.
        data->failuresLeft = c.failForever ? 1000000 : 0;
        data->joinAnswersNoBoard = c.joinAnswersNoBoard;
        LiveEventGameResultsBoardPopup* popup = submit();
        // At one attempt a second this covers every failed step allowed, with two seconds to
        // spare.
        stepSeconds(static_cast<float>(LiveEventGameResultsBoardPopup::kMaxFailedSteps) + 2.0f);
        EXPECT_EQ(popup->state(), LiveEventGameResultsBoardPopup::State::GaveUp);
        EXPECT_TRUE(continueEnabled());
        EXPECT_TRUE(popup->submissionFailedInfo->activeSelf());
        const std::size_t calls = data->calls.size();
        stepSeconds(3.0f);
        EXPECT_EQ(data->calls.size(), calls) << "nothing more is asked";
        // Each case needs a fresh game, as runWith creates the controllers and the run anew.
        // Ending on SetUp leaves the fixture ready for the TearDown that the test framework calls
        // itself.
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace hm::game::test
