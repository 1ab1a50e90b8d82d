/*
 * Exercises how LiveEventsController turns a flat list of tournament records into a repeating
 * timetable, and what it does with that timetable. The active records of the greatest duration
 * become events that take turns in one cycle, and the active records of the least duration become
 * daily tournaments that repeat inside the slot of their own event. Tests either pass records
 * straight to BuildSchedule or let the request cycle fetch them from ScriptedData, and then read
 * events, tournaments, stored player data and notifications. The fixture's now is the server clock
 * for all of this, so moving it shifts the remaining times without a frame passing, while retries
 * and polling need frames to be stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/services/PushNotificationsManager.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

// Slot arithmetic in the tests counts from this start time. The absolute value matters little; the
// offset of now from it decides which slot is running.
constexpr std::int64_t S = 1'700'000'000;

// The duration decides the role of a record, so the same helper makes events and daily
// tournaments. League ids derive from the tournament id, which makes them traceable in results:
// record 12 carries 120 and 121.
TournamentData record(std::int32_t id, std::int32_t eventId, std::int64_t duration, std::int64_t start,
                      bool active = true, const std::string& mode = "HORDE") {
    TournamentData t;
    t.tournamentId = id;
    t.eventId = eventId;
    t.duration = duration;
    t.startTime = start;
    t.active = active;
    t.gameMode = mode;
    t.leagueIds = {id * 10, id * 10 + 1};
    t.globalTournamentIds = {0};
    return t;
}

// Answers the tournament list with whatever the test holds, or fails while told to.
class ScriptedData : public ILeaderboardData {
public:
    // Both the fixture and the boards hold this object, so a test can change the records or the
    // failure flags between two requests and the next answer follows them.
    std::vector<TournamentData> records;
    bool failTournaments = false;
    bool failScores = false;
    int tournamentAsks = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> scores;
    // The callback runs before the call returns, so no delay comes from the data source. Any wait
    // a test sees belongs to the controller's own cycle or retry timing. The ask is counted even
    // when the answer is a failure, which lets tests count retries.
    void GetTournaments(TournamentsResponse r) override {
        ++tournamentAsks;
        if (failTournaments) r(false, std::nullopt);
        else r(true, records);
    }
    void GetLeaderboardId(std::int32_t, BoardIdResponse r) override { r(true, -1); }
    void JoinTournament(std::int32_t, std::int32_t, BoardIdResponse r) override { r(true, 1); }
    // The score is noted before the answer is given, so failed attempts are listed too and the
    // first entry is the first attempt.
    void SetScore(std::int32_t b, std::int32_t s, GeneralResponse r) override {
        scores.emplace_back(b, s);
        r(!failScores);
    }
    void GetScores(std::int32_t, std::int32_t, std::int32_t, RecordsResponse r) override { r(true, std::vector<PlayerRecord>{}); }
    void GetPlayerScore(std::int32_t, RecordResponse r) override { r(true, std::nullopt); }
};

// Owns the clock and the scripted back end. A test calls startServices first, since live and data
// are null until then, and chooses its records afterwards.
class LiveEventSchedule : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        Utils::resetGameClockForTests();
        // The clock reads now through the fixture at each call, so a test moves time by assigning
        // to it. The lambda holds a pointer to this fixture, which is why TearDown resets the
        // clock before the fixture goes away.
        Utils::setServerClockForTests({[this](bool) { return static_cast<std::uint64_t>(now); }, [] { return true; }});
    }
    void TearDown() override {
        // The device clock is static and the notification test points it at a lambda that captures
        // the fixture. Left in place, it would outlive that fixture and be called with a dangling
        // pointer by a later test.
        PushNotificationsManager::LocalClock = nullptr;
        Utils::resetGameClockForTests();
        LedgerFixture::TearDown();
    }

    // The services, the boards with scripted data and the schedule; nothing requested yet.
    void startServices(const std::string& overlay = {}) {
        start(overlay);
        auto* boards = GameObject::create("LeaderboardController")->addComponent<LeaderboardController>();
        data = std::make_shared<ScriptedData>();
        boards->setData(data);
        live = GameObject::create("LiveEventsController")->addComponent<LiveEventsController>();
        // The position in this list is the league index: 1 picks the Silver reward table and 2 the
        // Gold one.
        live->leaguesNames = {"Bronze", "Silver", "Gold"};
        LiveEventConfig horde;
        // The key joins a record's mode and its mission number. A record with mode HORDE and
        // mission 1 finds this entry; one whose key has no entry ends up with mode NONE.
        horde.gameModeString = "HORDE_1";
        horde.gameMode = TournamentGameMode::HORDE;
        live->eventConfigs = {horde};
    }

    // 470 s into the timetable: with three 200 s events this lies in the third slot (400 to 600),
    // 70 s after its start and 130 s before its end.
    std::int64_t now = S + 470;
    std::shared_ptr<ScriptedData> data;
    LiveEventsController* live = nullptr;
};

TEST_F(LiveEventSchedule, EventsTakeTurnsAndDailyTournamentsRepeatInsideTheirEvent) {
    startServices();
    // Three 200 s events make a 600 s cycle. At 470 event 9 is running (400 to 600), event 5 comes
    // round again at 600, which is now + 130, and event 7 at 800, which is now + 330. The 100 s
    // records are the daily tournaments: 19 fills the first half of event 9's slot, 400 to 500,
    // and so ends at now + 30.
    live->BuildSchedule({record(1, 5, 200, S), record(2, 7, 200, S), record(3, 9, 200, S),
                         record(19, 9, 100, S), record(15, 5, 100, S)});
    ASSERT_TRUE(live->events());
    EXPECT_EQ(*live->events(), (std::vector<LiveEvent>{{5, now + 130, now + 330}, {7, now + 330, now + 530},
                                                       {9, now - 70, now + 130}}));
    ASSERT_TRUE(live->GetCurrentEvent());
    EXPECT_EQ(live->GetCurrentEvent()->eventId, 9);
    EXPECT_EQ(live->GetRemainingTimeOfCurrentEvent(), 130);

    const auto all = live->GetTournaments(false);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].tournamentId, 19);
    EXPECT_EQ(all[0].startTimestamp, now - 70);
    EXPECT_EQ(all[0].endTimestamp, now + 30);
    EXPECT_EQ(all[1].tournamentId, 15);
    EXPECT_EQ(all[1].startTimestamp, now + 130) << "an event that has not begun starts its daily tournament";
    EXPECT_EQ(all[1].endTimestamp, now + 230);
    EXPECT_EQ(live->GetTournaments(true).size(), 1u);
    EXPECT_EQ(live->GetRemainingTimeOfCurrentTournament(), 30);

    // Moves the clock exactly onto the end of tournament 19 without rebuilding the schedule. An
    // end equal to now counts as over, so the tournament drops out of the list and leaves the one
    // that has not begun.
    now += 30;
    EXPECT_EQ(live->GetRemainingTimeOfCurrentTournament(), -1) << "the stored times end by time alone";
    EXPECT_TRUE(live->GetTournaments(false).size() == 1u);
}

TEST_F(LiveEventSchedule, OneDurationMakesEveryRecordAnEventAndADailyTournament) {
    startServices();
    // The greatest and the least duration are the same here, so each record qualifies for both
    // roles.
    live->BuildSchedule({record(1, 1, 100, S), record(2, 2, 100, S)});
    ASSERT_EQ(live->events()->size(), 2u);
    EXPECT_EQ(live->GetTournaments(false).size(), 2u);
    // 470 into a 200 s cycle of two 100 s slots: event 1's slot (400 to 500) runs now.
    EXPECT_EQ(live->GetCurrentEvent()->eventId, 1);
    EXPECT_EQ((*live->events())[1], LiveEvent(2, now + 30, now + 130));
}

TEST_F(LiveEventSchedule, AnEventThatEndsNowMovesToItsNextSlotAndOneThatBeginsNowIsCurrent) {
    startServices();
    now = S + 600;  // a whole cycle of three 200 s slots
    // At 600 event 5 starts its second turn and event 9's slot, 400 to 600, has just closed. A
    // slot therefore includes its start and excludes its end; otherwise two events would be
    // current at this second. Event 9 returns at 1000, which is now + 400.
    live->BuildSchedule({record(1, 5, 200, S), record(2, 7, 200, S), record(3, 9, 200, S)});
    EXPECT_EQ((*live->events())[0], LiveEvent(5, now, now + 200)) << "its slot begins exactly now";
    EXPECT_EQ((*live->events())[2], LiveEvent(9, now + 400, now + 600)) << "its slot ended now: the next one";
}

TEST_F(LiveEventSchedule, TheLaterOfTwoRecordsOfOneEventDefinesItAndInactiveRecordsAreLeftOut) {
    startServices();
    // Event 5 is alone in its cycle, so its 200 s slots follow one another. Counted from S + 100,
    // 370 s have passed, which is 170 s into a slot and gives now - 170. The first record, counted
    // from S, would give now - 70, so the expected value tells the two apart.
    live->BuildSchedule({record(1, 5, 200, S), record(2, 5, 200, S + 100), record(3, 8, 200, S, false),
                         record(4, 5, 150, S), record(5, 8, 100, S)});
    ASSERT_EQ(live->events()->size(), 1u);
    EXPECT_EQ((*live->events())[0], LiveEvent(5, now - 170, now + 30));
    EXPECT_TRUE(live->GetTournaments(false).empty()) << "150 s is neither the longest nor the shortest; event 8 is off";
}

TEST_F(LiveEventSchedule, ADailyTournamentWithoutItsEventIsSkippedAndTheCycleCompletes) {
    startServices();
    // Tournament 11 names event 6, which no record defines, while 12 belongs to event 5. The
    // orphan comes first in the list on purpose of order: skipping it must not stop the processing
    // of the one behind it.
    data->records = {record(1, 5, 200, S), record(11, 6, 100, S), record(12, 5, 100, S)};
    live->RequestTournaments(0);
    EXPECT_FALSE(live->IsRequestTournamentsCompleted());
    stepFrames(2);
    EXPECT_TRUE(live->IsRequestTournamentsCompleted()) << "no back-end client: the inbox has nothing and the cycle ends";
    const auto all = live->GetTournaments(false);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].tournamentId, 12);
    EXPECT_EQ(live->nextRequestTimestamp(), all[0].endTimestamp) << "the next cycle when the tournament ends";
}

TEST_F(LiveEventSchedule, RecordsWithoutALengthScheduleNothingAndTheBuildGoesOn) {
    startServices();
    // With a greatest duration of 0 there is no cycle to place anything in. The list of events is
    // still set, only empty, so callers can tell a schedule that was built from one that was not.
    live->BuildSchedule({record(1, 5, 0, S), record(2, 5, 0, S)});
    ASSERT_TRUE(live->events());
    EXPECT_TRUE(live->events()->empty());
    EXPECT_TRUE(live->GetTournaments(false).empty());
    // Now 200 is the greatest duration and 0 the least: the event is scheduled as usual and just
    // the daily role falls away.
    live->BuildSchedule({record(1, 5, 200, S), record(2, 5, 0, S)});
    EXPECT_EQ(live->events()->size(), 1u);
    EXPECT_TRUE(live->GetTournaments(false).empty()) << "a daily tournament of no length is skipped";
}

TEST_F(LiveEventSchedule, TheServicePollsOnlyInTheMainMenu) {
    // The scenes are empty because just the active scene's name matters to the polling. The
    // scripted record list stays empty as well, so no tournament is ever current and each finished
    // cycle is due again immediately.
    for (const char* scene : {"MainMenu", "Elsewhere"}) SceneManager::registerScene(scene, [](Scene) {});
    startServices();
    stepFrames(2);
    ASSERT_EQ(live->requestCount(), 1) << "the first frame asks once";
    ASSERT_TRUE(live->IsRequestTournamentsCompleted());
    stepSeconds(12.0f);
    EXPECT_EQ(live->requestCount(), 1) << "outside the menu nothing polls";

    SceneManager::loadScene("MainMenu");
    stepFrames(1);
    EXPECT_EQ(live->requestCount(), 2) << "no tournament is current: the next cycle is due at once";
    // requestCount rises when a cycle begins, tournamentAsks when its request reaches the data
    // source 3 s later. Stepping 2.9 s and then 0.2 s brackets that delay.
    stepSeconds(2.9f);
    EXPECT_EQ(data->tournamentAsks, 1) << "its request goes out 3 s later";
    stepSeconds(0.2f);
    EXPECT_EQ(data->tournamentAsks, 2);
    EXPECT_EQ(live->requestCount(), 3) << "still none current: the next cycle follows at once";

    // The third cycle has begun but its request is still waiting. Leaving the menu prevents a
    // fourth cycle, yet the third one still sends its request, so asks catches up with the count
    // at 3.
    SceneManager::loadScene("Elsewhere");
    stepSeconds(12.0f);
    EXPECT_EQ(live->requestCount(), 3);
    EXPECT_EQ(data->tournamentAsks, 3) << "the cycle under way still ends";
}

TEST_F(LiveEventSchedule, GlobalLeagueIdsComeFromTheLastRecordOfEachGlobalTournament) {
    startServices(R"({"Tournament12": {"TileOrder": "2", "MissionId": "1"}, "Tournament13": {"TileOrder": "1"}})");
    TournamentData daily = record(12, 5, 100, S);
    // Each id takes the first league id of the last record with that tournament id: 40 gives 400,
    // 41 gives 411 from its second record rather than 410, and 42 has no record and gives 0. The
    // zero keeps the positions aligned with this list.
    daily.globalTournamentIds = {40, 41, 42};
    TournamentData other = record(13, 5, 100, S, true, "KILLING_FEAST");
    // The records of global tournaments are inactive, so they add nothing to the timetable, but
    // their league ids are still looked up.
    TournamentData g40 = record(40, 5, 300, S, false);
    g40.leagueIds = {400};
    TournamentData g41 = record(41, 5, 300, S, false);
    g41.leagueIds = {410};
    TournamentData g41b = record(41, 5, 300, S, false);
    g41b.leagueIds = {411, 412};
    live->BuildSchedule({record(1, 5, 300, S), daily, other, g40, g41, g41b});
    const auto all = live->GetTournaments(false);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].tournamentId, 13) << "tile order 1 first";
    EXPECT_EQ(all[0].gameMode, TournamentGameMode::NONE) << "no configuration for KILLING_FEAST_1";
    EXPECT_EQ(all[1].tournamentId, 12);
    EXPECT_EQ(all[1].tileOrderValue, 2);
    EXPECT_EQ(all[1].gameMode, TournamentGameMode::HORDE);
    EXPECT_EQ(all[1].globalLeagueIds, (std::vector<std::int32_t>{400, 411, 0}));
    EXPECT_EQ(all[1].leagueIds, (std::vector<std::int32_t>{120, 121}));
}

TEST_F(LiveEventSchedule, RewardTablesReadBracketsAndJoinTablesSplitOverAttributes) {
    // The Gold table is cut in the middle of a bracket, so it can be read only after its numbered
    // continuations are joined on. Joined, it equals the Silver table, which lets one loop check
    // both leagues.
    startServices(R"({"Tournament4": {"LeaderboardRewardsSilver": "[1,1]=A;[2,3]=B;[4,10]=C",
                                      "LeaderboardRewardsGold": "[1,1]=A;[2,", "LeaderboardRewardsGold2": "3]=B;[4,10]=C",
                                      "LeaderboardRewardsGold3": ""},
                      "LiveEvent2": {"LeaderboardRewardsBronze": "5=X;[1,2]=Y=Z;[1,2]=W; [3,6]= V "}})");
    for (int league : {1, 2}) {
        int places = -1;
        EXPECT_EQ(live->GetTournamentReward(4, league, 3, places), "B") << league;
        // The place count is the width of the bracket that holds the position: [2,3] gives 2 and
        // [1,1] gives 1. A position outside all brackets gives an empty reward and resets the
        // count to 0.
        EXPECT_EQ(places, 2);
        EXPECT_EQ(live->GetTournamentReward(4, league, 1, places), "A");
        EXPECT_EQ(places, 1);
        EXPECT_EQ(live->GetTournamentReward(4, league, 11, places), "");
        EXPECT_EQ(places, 0);
    }
    int first = 0, last = 0;
    live->GetEventRewardThresholds(2, 0, 2, first, last);
    EXPECT_EQ(first, 1) << "the malformed pieces move nothing";
    EXPECT_EQ(last, 2);
    int places = 0;
    // Two pieces are passed over: 5=X has no bracket and [1,2]=Y=Z has two equals signs, so place
    // 1 reads W. Spaces around a piece and its reward are trimmed, so place 5 reads V, whose
    // bracket [3,6] covers 4 places.
    EXPECT_EQ(live->GetEventReward(2, 0, 1, places), "W");
    EXPECT_EQ(live->GetEventReward(2, 0, 5, places), "V");
    EXPECT_EQ(places, 4);
    EXPECT_EQ(live->GetEventReward(2, 0, 7, places), "");
    EXPECT_EQ(live->GetTournamentReward(4, 9, 3, places), "B") << "a league past the list reads the top one (logged)";
}

TEST_F(LiveEventSchedule, TheFifthFailureOfAnyMixReconnectsOnceAndTheCountStartsAgain) {
    startServices();
    data->failTournaments = true;
    data->failScores = true;
    live->RequestTournaments(0);
    stepFrames(2);
    EXPECT_EQ(live->failedRequestCount(), 1);
    // The score request fails inside this call, so the count rises without a frame. From here two
    // independent requests retry about once a second and feed one shared count.
    live->SendTrophyScore();
    EXPECT_EQ(live->failedRequestCount(), 2);
    stepSeconds(1.05f);  // both retried once
    EXPECT_EQ(live->failedRequestCount(), 4);
    EXPECT_EQ(data->tournamentAsks, 2);
    // The count goes from 4 to 5, which triggers the reconnect and sets it to 0, and the other
    // request's failure in the same second makes it 1. Without the reset it would read 6.
    stepSeconds(1.0f);  // the fifth and the sixth failure
    EXPECT_EQ(live->failedRequestCount(), 1) << "the fifth reconnected and reset the count; the sixth is the first again";
    EXPECT_EQ(data->scores.front(), (std::pair<std::int32_t, std::int32_t>(100, 0)));
    data->failTournaments = false;
    data->failScores = false;
    stepSeconds(1.0f);
    EXPECT_EQ(live->failedRequestCount(), 1) << "a success does not reset the count";
    EXPECT_TRUE(live->IsRequestTournamentsCompleted());
}

TEST_F(LiveEventSchedule, TournamentNotificationsAreScheduledOncePerTournamentEnd) {
    startServices();
    // 09:00 on the device, so that every notification falls in the day.
    const std::int64_t localStart = 20000 * Utils::DAY_IN_SECONDS + 9 * 3600;
    const std::int64_t clockStart = now;
    // The device clock advances with now but has its own origin, so a test can pick the local hour
    // without touching the server times that the schedule is built from.
    PushNotificationsManager::LocalClock = [this, localStart, clockStart] { return localStart + (now - clockStart); };
    auto* notifications = GameObject::create("PushNotificationsManager")->addComponent<PushNotificationsManager>();
    stepFrames(1);
    ASSERT_TRUE(gd->allowedNotifications());
    auto count = [&](LocalPushNotificationIds id) {
        int n = 0;
        for (const auto& e : notifications->AndroidNotifications) n += e.Id == id ? 1 : 0;
        return n;
    };

    // No tournament runs: nothing is stored and nothing saved.
    live->BuildSchedule({});
    stepFrames(1);
    const std::int64_t before = gd->getLiveEventNotificationTimestamp();
    // A stored event end well ahead keeps the renewal of passed end times out of this test. It
    // also stays ahead through the later jumps, which add up to 90000 s.
    gd->setLiveEventEndTimestamp(now + 100000);
    live->ProcessLiveEvents();
    EXPECT_EQ(gd->getLiveEventNotificationTimestamp(), before);
    EXPECT_FALSE(gd->isSavePending());

    // Two hours left: both notifications.
    live->BuildSchedule({record(1, 1, 86400, now - 79200), record(2, 1, 86400 * 3, now - 79200)});
    ASSERT_EQ(live->GetRemainingTimeOfCurrentTournament(), 7200);
    live->ProcessLiveEvents();
    EXPECT_EQ(gd->getLiveEventNotificationTimestamp(), now + 7200);
    EXPECT_EQ(count(LocalPushNotificationIds::NOTIFY_EVENTS), 1);
    EXPECT_EQ(count(LocalPushNotificationIds::NOTIFY_EVENTS_END), 1);
    // Emptying the list makes the following checks see new notifications alone. What stops a
    // repeat is the stored end timestamp, not the contents of this list.
    notifications->AndroidNotifications.clear();
    now += 60;
    live->ProcessLiveEvents();
    EXPECT_TRUE(notifications->AndroidNotifications.empty()) << "the same tournament end once";

    // The next tournament with an hour left: only the end notification's hour is missing.
    now += 7140 + 82800;
    live->BuildSchedule({record(1, 1, 86400, now - 82800), record(2, 1, 86400 * 3, now - 82800)});
    ASSERT_EQ(live->GetRemainingTimeOfCurrentTournament(), 3600);
    live->ProcessLiveEvents();
    EXPECT_EQ(count(LocalPushNotificationIds::NOTIFY_EVENTS), 1);
    EXPECT_EQ(count(LocalPushNotificationIds::NOTIFY_EVENTS_END), 0) << "an hour or less left";
}

TEST_F(LiveEventSchedule, PassedEndTimesAreRenewedAndAnEndedTournamentsProgressCleared) {
    startServices();
    int started = 0;
    live->onEventStartedAction.add([&] { ++started; });
    // Event 1 has 300 s slots, so 300 to 600 is running and ends at now + 130.
    live->BuildSchedule({record(1, 1, 300, S), record(2, 1, 100, S)});
    // An event end equal to now already counts as passed, so the event is announced as started and
    // the new end stored. The tournament end lies 1 s back, so it goes to 0 and the progress of
    // tournament 2 to -1, even though a new turn of that tournament is running.
    gd->setLiveEventEndTimestamp(now);
    gd->setTournamentEndTimestamp(now - 1);
    gd->setTournamentProgress(2, 1);
    live->ProcessLiveEvents();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(gd->getLiveEventEndTimestamp(), now + 130);
    EXPECT_EQ(gd->getTournamentEndTimestamp(), 0);
    EXPECT_EQ(gd->getTournamentProgress(2), -1);
    live->ProcessLiveEvents();
    EXPECT_EQ(started, 1) << "the stored end lies ahead now";
}

TEST_F(LiveEventSchedule, StoredResultsStayOnlyForTilesThePlayerLastPlayed) {
    startServices();
    auto message = [](int tid) {
        QUORManager::TournamentEndMessage m;
        m.tid = tid;
        return m;
    };
    gd->AddTournamentEndMessage(message(3));
    live->ValidateTournamentMessages();
    EXPECT_TRUE(gd->GetTournamentEndMessages().empty()) << "no layout: nothing was played";

    TournamentMapLayout layout;
    // The tile holds both a tournament id, 3, and its global tournament id, 31. Messages for
    // either one are kept in their order, and 7, which is on no tile, is dropped.
    layout.AddTile(3, 31, TournamentGameMode::HORDE, 1, 0);
    gd->setTournamentMapLayout(layout);
    for (int tid : {3, 31, 7}) gd->AddTournamentEndMessage(message(tid));
    live->ValidateTournamentMessages();
    ASSERT_EQ(gd->GetTournamentEndMessages().size(), 2u);
    EXPECT_EQ(gd->GetTournamentEndMessages()[1].tid, 31);
}

TEST_F(LiveEventSchedule, AStartedRunStoresTheLayoutAndEndAndASecondStartDuringTheTransitionDoesNothing) {
    for (const char* scene : {"Game", "EmptyTransitionScene"}) SceneManager::registerScene(scene, [](Scene) {});
    startServices();
    GameObject::create("TransitionManager")->addComponent<TransitionManager>();
    stepFrames(1);
    Mission mission;
    mission.id = "HORDE_1";
    mission.MissionType = MissionType::LiveEvent;
    // The mission must be in the configuration before BuildSchedule, because the tournaments get
    // their mission from there. The schedule refers to this local object, so it has to live as
    // long as the test uses the tournaments.
    live->eventConfigs[0].mission = &mission;
    TournamentData daily = record(12, 5, 100, S);
    daily.globalTournamentIds = {40, 41};
    live->BuildSchedule({record(1, 5, 300, S), daily});
    // League 4 is past the two global tournaments of this record. The lookup is held to the last
    // entry, 41, while the tile still keeps the player's real league index.
    gd->setTournamentLeagueIndex(TournamentGameMode::HORDE, 4);

    const std::vector<Tournament> running = live->GetTournaments(true);
    ASSERT_EQ(running.size(), 1u);
    ASSERT_TRUE(running[0].mission);
    live->PlayLiveEvent(running[0]);
    ASSERT_TRUE(TransitionManager::Instance()->isTransitioning());
    EXPECT_EQ(TransitionManager::Instance()->getNextScene(), "Game");
    ASSERT_TRUE(gd->getTournamentMapLayout());
    EXPECT_EQ(gd->getTournamentMapLayout()->startTimestamp, running[0].startTimestamp);
    ASSERT_EQ(gd->getTournamentMapLayout()->tiles.size(), 1u);
    const auto& tile = gd->getTournamentMapLayout()->tiles[0];
    EXPECT_EQ(tile.globalTournamentId, 41) << "league 4 with two global tournaments reads the last (logged)";
    EXPECT_EQ(tile.leagueIndex, 4);
    EXPECT_EQ(gd->getTournamentEndTimestamp(), running[0].endTimestamp);
    ASSERT_TRUE(gd->isLiveEventSession());
    EXPECT_EQ(gd->getSessionTournament()->tournamentId, 12);
    ASSERT_EQ(events("liveEvent.start").size(), 1u);
    EXPECT_EQ(events("liveEvent.start")[0].payload.at("name"), "HORDE");

    // The id and the end time both differ from the first run, so a second start that got through
    // would show in the stored end, in the session and in a second start event.
    Tournament other = running[0];
    other.tournamentId = 99;
    other.endTimestamp = 5;
    live->PlayLiveEvent(other);
    EXPECT_EQ(gd->getTournamentEndTimestamp(), running[0].endTimestamp);
    EXPECT_EQ(gd->getSessionTournament()->tournamentId, 12);
    EXPECT_EQ(events("liveEvent.start").size(), 1u);
}

TEST_F(LiveEventSchedule, ATournamentWithoutAModeOrMissionNeverStartsARun) {
    for (const char* scene : {"Game", "EmptyTransitionScene"}) SceneManager::registerScene(scene, [](Scene) {});
    startServices();
    GameObject::create("TransitionManager")->addComponent<TransitionManager>();
    stepFrames(1);
    Mission mission;
    mission.id = "HORDE_1";
    mission.MissionType = MissionType::LiveEvent;
    // Each of the two lacks one requirement and has the other, so a check that tested just one of
    // them would let the other tournament start. The scenes and the transition manager are set up
    // as for a run that does start, so the refusal comes from the tournament itself.
    Tournament none;
    none.tournamentId = 77;
    none.gameMode = TournamentGameMode::NONE;
    none.mission = &mission;
    Tournament noMission;
    noMission.tournamentId = 78;
    noMission.gameMode = TournamentGameMode::HORDE;
    for (const Tournament& t : {none, noMission}) {
        SCOPED_TRACE(t.tournamentId);
        live->PlayLiveEvent(t);
        EXPECT_FALSE(TransitionManager::Instance()->isTransitioning());
        EXPECT_FALSE(gd->isLiveEventSession());
        EXPECT_TRUE(events("liveEvent.start").empty());
    }
}

} // namespace
} // namespace hm::game::test
