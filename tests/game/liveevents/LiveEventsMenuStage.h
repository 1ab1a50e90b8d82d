#pragma once

// The real main menu with its live-events screens, on a game clock the test holds, and the
// records the screens are given.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/liveevents/ILeaderboardData.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventPopup.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/liveevents/LiveEventsPanel.h"
#include "game/liveevents/Tournament.h"
#include "game/liveevents/TournamentData.h"
#include "tests/game/menus/MainMenuStage.h"

namespace hm::game::test_menu {

// Boards that answer at once: the records given, no board for the player.
class QuietBoards : public ILeaderboardData {
public:
    std::vector<TournamentData> records;
    void GetTournaments(TournamentsResponse r) override { r(true, records); }
    void GetLeaderboardId(std::int32_t, BoardIdResponse r) override { r(true, -1); }
    void JoinTournament(std::int32_t, std::int32_t, BoardIdResponse r) override { r(true, -1); }
    void SetScore(std::int32_t, std::int32_t, GeneralResponse r) override { r(true); }
    void GetScores(std::int32_t, std::int32_t, std::int32_t, RecordsResponse r) override {
        r(true, std::vector<PlayerRecord>{});
    }
    void GetPlayerScore(std::int32_t, RecordResponse r) override { r(true, std::nullopt); }
};

class LiveEventsMenuStage : public MainMenuStage {
protected:
    static constexpr std::int64_t T0 = 1'800'000'000;

    void SetUp() override {
        MainMenuStage::SetUp();
        Utils::resetGameClockForTests();
        Utils::setServerClockForTests({[this](bool) { return static_cast<std::uint64_t>(now); }, [] { return true; }});
    }
    void TearDown() override {
        Utils::resetGameClockForTests();
        MainMenuStage::TearDown();
    }

    // The menu on a schedule of one running event (`withEvent`) or of nothing at all.
    void buildMenu(const std::string& remote = {}, bool withEvent = true) {
        auto data = std::make_shared<QuietBoards>();
        if (withEvent) data->records = oneEventRecords();
        beforeStart = [data] {
            if (LeaderboardController* boards = LeaderboardController::Instance()) boards->setData(data);
        };
        build(allTutorialsDone, remote);
        GameObject* go = panel("LiveEventsPanel")->gameObject();
        live = go->getComponent<LiveEventsPanel>();
        ASSERT_NE(live, nullptr);
        ASSERT_TRUE(live->tileTemplate);
        popup = live->tileTemplate->liveEventPopup.get();
        ASSERT_NE(popup, nullptr);
        // The schedule keeps what it has and polls no more: the tests give the screens their records.
        schedule = LiveEventsController::Instance();
        ASSERT_NE(schedule, nullptr);
        // With a tournament running the next request waits for its end; without one the schedule
        // asks again and again, and the screens wait for it.
        if (withEvent) {
            for (int i = 0; i < 100 && !schedule->IsRequestTournamentsCompleted(); ++i) stepFrames(1);
            ASSERT_TRUE(schedule->IsRequestTournamentsCompleted());
            ASSERT_FALSE(schedule->GetTournaments(false).empty());
        }
        schedule->gameObject()->setActive(false);
    }
    // The live-events panel in view; its first frame builds the map of what the schedule holds.
    void openPanel() {
        panels->ChangeActivePanel(panel("LiveEventsPanel"));
        stepFrames(2);
    }
    // One event running for two days more, with its horde tournament (id 1) running for 23 hours.
    std::vector<TournamentData> oneEventRecords() const {
        TournamentData event;
        event.tournamentId = 10;
        event.eventId = 1;
        event.duration = 3 * 86400;
        event.startTime = now - 3600;
        event.active = true;
        event.gameMode = "HORDE";
        event.leagueIds = {1, 2, 3, 4, 5};
        event.globalTournamentIds = {11, 12, 13, 14, 15};
        TournamentData daily = event;
        daily.tournamentId = 1;
        daily.duration = 86400;
        return {event, daily};
    }
    void scheduleOneEvent() { schedule->BuildSchedule(oneEventRecords()); }
    std::vector<LiveEventTile*> tiles() const {
        std::vector<LiveEventTile*> out;
        for (const Ref<LiveEventTile>& t : live->GetEventTilesList()) out.push_back(t.get());
        return out;
    }

    static Tournament tournament(std::int32_t id, TournamentGameMode mode, std::int64_t start, std::int64_t end,
                                 std::int32_t tileOrder = 1) {
        Tournament t;
        t.tournamentId = id;
        t.gameMode = mode;
        t.startTimestamp = start;
        t.endTimestamp = end;
        t.tileOrderValue = tileOrder;
        t.eventId = 1;
        t.leagueIds = {1, 2, 3, 4, 5};
        t.globalTournamentIds = {id + 10};
        t.globalLeagueIds = {1};
        t.tournamentRequirement = {"CHARACTER_ASSAULT_RIFLE", 1, true};
        return t;
    }
    static QUORManager::TournamentEndMessage result(std::int32_t tid, std::int32_t place, std::int32_t score = 100) {
        QUORManager::TournamentEndMessage m;
        m.tid = tid;
        m.bp = place;
        m.sv = score;
        return m;
    }
    // The layout a run start stores: one tile per tournament, each played in `league`.
    static void storeLayout(const std::vector<Tournament>& tiles, int league, std::int64_t start) {
        TournamentMapLayout layout;
        layout.startTimestamp = start;
        for (const Tournament& t : tiles)
            layout.AddTile(t.tournamentId, t.globalTournamentIds.front(), t.gameMode, t.eventId, league);
        GameData::Instance()->setTournamentMapLayout(layout);
    }

    std::int64_t now = T0;
    LiveEventsPanel* live = nullptr;
    LiveEventPopup* popup = nullptr;
    LiveEventsController* schedule = nullptr;
};

} // namespace hm::game::test_menu
