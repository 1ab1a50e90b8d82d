/*
 * Asks the leaderboard service for tournament records, places them on the clock and starts runs of
 * them. A request cycle goes from RequestTournaments through the records, BuildSchedule and
 * ProcessLiveEvents to the tournament messages, whose arrival sets the time of the next cycle. A
 * step that fails is invoked again by its name a second later. One instance outlives scene changes
 * and does this work; the schedule it holds answers the lookups, while stored end times and the
 * map layout live in GameData.
 */
#include "game/liveevents/LiveEventsController.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDK.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventModeAnalytics.h"
#include "game/services/PushNotificationsManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

Ref<LiveEventsController> g_instance;

// These names tie RequestFailed to the steps: awake registers a function under each one, and a
// retry invokes that same name.
constexpr const char* kStepGetTournaments = "GetTournaments";
constexpr const char* kStepRequestTournamentMessages = "RequestTournamentMessages";
constexpr const char* kStepSendTrophyScore = "SendTrophyScore";
constexpr const char* kNotificationTitle = "Hollowmarch";
constexpr std::int64_t kEndWarningSeconds = 3600;

void save(GameData& gd) { gd.savePlayerData(); }

} // namespace

// Searches the scene when nothing is registered yet, so a caller may ask before this object's
// awake has run.
LiveEventsController* LiveEventsController::Instance() {
    if (!g_instance) g_instance = findObjectOfType<LiveEventsController>();
    return g_instance.get();
}

// Replaces the lists as a whole, which invalidates pointers that GetKeyRewardConfig returned
// earlier.
void LiveEventsController::applySettings(const LiveEventsSettings& settings) {
    requestTournamnetsTimeout = settings.requestTournamnetsTimeout;
    eventConfigs = settings.eventConfigs;
    leaguesNames = settings.leaguesNames;
    leaguesColors = settings.leaguesColors;
    keysRewardConfig = settings.keysRewardConfig;
}

// ---------------------------------------------------------------------------------------------
// Life

void LiveEventsController::awake() {
    // Instance() may have found this very object before its awake, so being registered is not
    // enough to make it a copy; the pointer has to differ.
    if (g_instance && g_instance.get() != this) {
        // Every later "MainMenu" brings a copy: the first service re-reads the stored times.
        if (LiveEventsController* first = g_instance.get(); first->_isInstance) first->ProcessLiveEvents();
        // The copy leaves with _isInstance still false, which keeps its start, update and scene
        // hooks idle.
        destroy(gameObject());
        return;
    }
    g_instance = this;
    _isInstance = true;
    dontDestroyOnLoad(gameObject());
    _tournaments.clear();
    registerInvokable(kStepGetTournaments, [this] { StepGetTournaments(); });
    registerInvokable(kStepRequestTournamentMessages, [this] { StepRequestTournamentMessages(); });
    registerInvokable(kStepSendTrophyScore, [this] { StepSendTrophyScore(); });
    registerCommands();
}

void LiveEventsController::registerCommands() {
    // Until the live-events screens exist, the way to start a run by hand; the entry outlives
    // the service and does nothing once it is gone.
    Ref<LiveEventsController> self(this);
    // An argument that is not a number leaves the wanted id empty, so it starts the first running
    // tournament just as no argument does.
    ConsoleCommandManager::RegisterConsoleCommand(
        "tplay",
        ConsoleCommandManager::Handler([self](const std::string& arg) {
            LiveEventsController* live = self.get();
            if (!live) return;
            const std::vector<Tournament> running = live->GetTournaments(true);
            const std::optional<int> wanted = Format::parseInt(arg);
            for (const Tournament& t : running) {
                if (wanted && t.tournamentId != *wanted) continue;
                live->PlayLiveEvent(t);
                return;
            }
            Debug::logWarning("tplay: no running tournament" + (wanted ? " " + std::to_string(*wanted) : std::string()));
        }),
        "tplay [tournamentId] - starts a run of a running tournament (the first one without an id)");
}

void LiveEventsController::start() {
    if (_isInstance) RequestTournaments(0);
}

void LiveEventsController::onEnable() {
    if (_isInstance) SceneManager::sceneLoaded().add(this, &LiveEventsController::onSceneLoaded);
}

// The engine may already be gone at shutdown, and the event must not be touched then.
void LiveEventsController::onDisable() {
    if (_isInstance && Engine::tryInstance()) SceneManager::sceneLoaded().removeTarget(this);
}

void LiveEventsController::onDestroy() {
    // Tested so that a discarded copy does not unregister the real service.
    if (g_instance.get() == this) g_instance = nullptr;
}

void LiveEventsController::onSceneLoaded(Scene scene, LoadSceneMode) { _isInMainMenu = scene.name() == "MainMenu"; }

// Looks at the clock on each frame, but only in the main menu or during a live-event run.
// RequestTournaments moves the due time forward at once, so one due time leads to one request.
void LiveEventsController::update() {
    if (!_isInstance) return;
    const GameData* gd = GameData::Instance();
    const bool liveRun = gd && gd->isLiveEventSession();
    if ((_isInMainMenu || liveRun) && Utils::getSystemTimestamp() >= _nextRequestTournamentsTimestamp)
        RequestTournaments(3);
}

// ---------------------------------------------------------------------------------------------
// The request cycle

void LiveEventsController::RequestTournaments(float requestDelay) {
    // The due time serves two ends: it holds back calls that come too early, and it is a timeout.
    // With a timeout of 30, a request at 1000 blocks others until 1030; if the cycle has not
    // finished by then, a new one may start.
    const std::int64_t now = Utils::getSystemTimestamp();
    if (now < _nextRequestTournamentsTimestamp) return;
    _requestTournamentsInProgress = true;
    _nextRequestTournamentsTimestamp = now + requestTournamnetsTimeout;
    ++_requestCount;
    invoke(kStepGetTournaments, requestDelay);
    // The stored event end has passed, so the chest level of that event is reset here, before the
    // answer arrives. The new end is stored later in the cycle, by ProcessLiveEvents.
    if (GameData* gd = GameData::Instance(); gd && now >= gd->getLiveEventEndTimestamp()) {
        gd->resetLiveEventChestLevel();
        save(*gd);
        onEventRequestAction.invoke();
    }
    onTournamentRequestAction.invoke();
}

void LiveEventsController::StepGetTournaments() {
    LeaderboardController* leaderboards = LeaderboardController::Instance();
    if (!leaderboards) {
        Debug::logWarning("LiveEventsController: there is no leaderboard service to ask for tournaments");
        RequestFailed(kStepGetTournaments);
        return;
    }
    // The answer can arrive after this object is destroyed, so the callback holds a reference that
    // it tests.
    Ref<LiveEventsController> self(this);
    leaderboards->GetTournaments([self](bool success, std::optional<std::vector<TournamentData>> records) {
        if (LiveEventsController* live = self.get()) live->OnTournamentsReceived(success, records);
    });
}

void LiveEventsController::OnTournamentsReceived(bool success,
                                                 const std::optional<std::vector<TournamentData>>& records) {
    // An answer that arrives after the cycle was closed is dropped, so it cannot rebuild the
    // schedule or start another round of messages.
    if (!_requestTournamentsInProgress) return;
    if (!success || !records) {
        RequestFailed(kStepGetTournaments);
        return;
    }
    // The schedule has to stand first: ProcessLiveEvents takes the remaining times of the event
    // and the tournament from it.
    BuildSchedule(*records);
    logSchedule();
    ProcessLiveEvents();
    StepRequestTournamentMessages();
}

void LiveEventsController::StepRequestTournamentMessages() {
    QUORManager* manager = QUORManager::Instance();
    if (!manager || !SocialSDK::Instance()) {
        // Without a back-end client there is no inbox to read: nothing can have arrived, and the
        // cycle must still end.
        OnTournamentMessagesReceived(true);
        return;
    }
    Ref<LiveEventsController> self(this);
    manager->RequestTournamentMessages([self](bool success) {
        if (LiveEventsController* live = self.get()) live->OnTournamentMessagesReceived(success);
    });
}

void LiveEventsController::OnTournamentMessagesReceived(bool success) {
    if (!success) {
        RequestFailed(kStepRequestTournamentMessages);
        return;
    }
    ValidateTournamentMessages();
    // The next cycle is due when the current tournament ends. With none running the remaining time
    // is -1, which is already past, so the next eligible update asks again with its delay of three
    // seconds.
    _nextRequestTournamentsTimestamp = Utils::getSystemTimestamp() + GetRemainingTimeOfCurrentTournament();
    _requestTournamentsInProgress = false;
}

// Failures of all steps add to one count. Passing the limit starts a reconnect and sets the count
// back to zero; the failed step is tried again in either case.
void LiveEventsController::RequestFailed(const std::string& step) {
    ++_leaderboardRequestFailedCount;
    if (_leaderboardRequestFailedCount > kFailuresBeforeReconnect) {
        if (QUORManager* manager = QUORManager::Instance()) {
            if (manager->ConnectionService) manager->ConnectionService->ServerErrorMessage.clear();
            manager->StartReconnect();
        }
        _leaderboardRequestFailedCount = 0;
    }
    invoke(step, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// The schedule

void LiveEventsController::BuildSchedule(const std::vector<TournamentData>& records) {
    // Record durations decide the roles: active records of the longest duration define the events,
    // and those of the shortest define the tournaments on the tiles. Both extremes are taken over
    // all records, inactive ones included.
    const std::int64_t now = Utils::getSystemTimestamp();
    std::int64_t longest = 0;
    std::int64_t shortest = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        longest = i == 0 ? records[i].duration : std::max(longest, records[i].duration);
        shortest = i == 0 ? records[i].duration : std::min(shortest, records[i].duration);
    }

    // Event id -> the record that defines it (a later record replaces an earlier one).
    std::map<std::int32_t, std::size_t> eventRecords;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].active && records[i].duration == longest) eventRecords[records[i].eventId] = i;

    if (!_events) _events.emplace();
    _events->clear();
    std::map<std::int32_t, std::int64_t> eventStarts;
    // Events take turns, each as long as the longest record, so one full rotation lasts that
    // duration times the number of events. The map is ordered by id, which fixes whose turn comes
    // when.
    const std::int64_t cycle = longest * static_cast<std::int64_t>(eventRecords.size());
    if (!eventRecords.empty() && cycle <= 0) {
        Debug::logError("LiveEventsController: the longest tournament lasts " + std::to_string(longest) +
                        " s; no live event can be scheduled");
    } else {
        std::int64_t k = 0;
        for (const auto& [eventId, index] : eventRecords) {
            const TournamentData& r = records[index];
            // Each event is shifted by its place k in the rotation. With length 100, two events,
            // start times 0 and now 250, the cycle is 200: event 0 has m = 50 and runs 200..300;
            // event 1 has m = 150 and an end of 200, which is past, so a cycle is added and it
            // runs 300..400.
            const std::int64_t x = now - longest * k - r.startTime;
            const std::int64_t m = x % cycle;  // takes the sign of x
            std::int64_t end = now + r.duration - m;
            if (end <= now) end += cycle;
            const std::int64_t start = end - r.duration;
            _events->emplace_back(eventId, start, end);
            // Kept for the second pass, where tournaments are placed by the start of their event.
            eventStarts[eventId] = start;
            ++k;
        }
    }

    _tournaments.clear();
    for (const TournamentData& r : records) {
        if (!r.active || r.duration != shortest) continue;
        auto event = eventStarts.find(r.eventId);
        if (event == eventStarts.end()) {
            // A daily tournament outside every event cannot be placed; the rest still can.
            Debug::logError("LiveEventsController: tournament " + std::to_string(r.tournamentId) + " belongs to event " +
                            std::to_string(r.eventId) + ", which is not scheduled; it is skipped");
            continue;
        }
        if (shortest <= 0) {
            Debug::logError("LiveEventsController: tournament " + std::to_string(r.tournamentId) + " lasts " +
                            std::to_string(shortest) + " s; it is skipped");
            continue;
        }
        const std::int64_t eventStart = event->second;
        std::int64_t start = 0;
        std::int64_t end = 0;
        // An event still to come shows its first tournament. In a started event the slot around
        // now is used: with length 10, start time 3 and now 27 the remainder is 4, so the slot
        // runs 23..33.
        if (eventStart > now) {
            start = eventStart;
            end = eventStart + shortest;
        } else {
            end = now + shortest - ((now - r.startTime) % shortest);
            start = end - shortest;
        }
        // Runs parallel to globalTournamentIds, one league id for each. An id without a record, or
        // whose record lists no leagues, gets 0.
        std::vector<std::int32_t> globalLeagueIds(r.globalTournamentIds.size(), 0);
        for (std::size_t i = 0; i < r.globalTournamentIds.size(); ++i)
            for (const TournamentData& other : records)
                if (other.tournamentId == r.globalTournamentIds[i])
                    globalLeagueIds[i] = other.leagueIds.empty() ? 0 : other.leagueIds.front();
        AddTournament(start, end, r, std::move(globalLeagueIds));
    }
    // Stable, so tournaments with equal tile orders stay in the order of the records. Code that
    // takes the first running tournament depends on this order.
    std::stable_sort(_tournaments.begin(), _tournaments.end(),
                     [](const Tournament& a, const Tournament& b) { return a.tileOrderValue < b.tileOrderValue; });
}

// Times are written as offsets from now, so a negative start means already begun.
void LiveEventsController::logSchedule() const {
    const std::int64_t now = Utils::getSystemTimestamp();
    std::string line = "LiveEventsController: " + std::to_string(_events ? _events->size() : 0) + " events, " +
                       std::to_string(_tournaments.size()) + " tournaments;";
    if (_events)
        for (const LiveEvent& e : *_events)
            line += " event " + std::to_string(e.eventId) + (e.startTimestamp <= now && now < e.endTimestamp ? " (now)" : "") +
                    " " + std::to_string(e.startTimestamp - now) + ".." + std::to_string(e.endTimestamp - now) + " s;";
    for (const Tournament& t : _tournaments)
        line += " tournament " + std::to_string(t.tournamentId) + " " + std::to_string(t.startTimestamp - now) + ".." +
                std::to_string(t.endTimestamp - now) + " s;";
    HM_LOG(line);
}

void LiveEventsController::AddTournament(std::int64_t start, std::int64_t end, const TournamentData& record,
                                         std::vector<std::int32_t> globalLeagueIds) {
    Tournament t;
    t.tournamentId = record.tournamentId;
    t.leagueIds = record.leagueIds;
    t.eventId = record.eventId;
    t.globalTournamentIds = record.globalTournamentIds;
    t.startTimestamp = start;
    t.endTimestamp = end;
    t.globalLeagueIds = std::move(globalLeagueIds);

    // Tile order and mission come from the tournament's own resource, with 0 and 1 when the
    // attribute is absent.
    const std::string resource = "Tournament" + std::to_string(record.tournamentId);
    t.tileOrderValue = SWRVE::GetResourceAttribute<int>(resource, "TileOrder", 0);
    const int missionId = SWRVE::GetResourceAttribute<int>(resource, "MissionId", 1);
    // Mode and mission together select the configuration: a record mode "X" with mission 2 looks
    // for "X_2". Without a match the tournament is still listed, with the mode and mission a new
    // Tournament has.
    const std::string key = record.gameMode + "_" + std::to_string(missionId);
    for (const LiveEventConfig& config : eventConfigs) {
        if (config.gameModeString != key) continue;
        t.gameMode = config.gameMode;
        t.mission = config.mission.get();
        break;
    }
    t.UpdateTournamentRequirement();
    _tournaments.push_back(std::move(t));
}

// Returns copies in tile order. Ended tournaments are always left out; upcoming ones are included
// unless only active ones are wanted.
std::vector<Tournament> LiveEventsController::GetTournaments(bool activeTournamentsOnly) const {
    const std::int64_t now = Utils::getSystemTimestamp();
    std::vector<Tournament> list;
    for (const Tournament& t : _tournaments) {
        if (now >= t.endTimestamp) continue;
        if (activeTournamentsOnly && t.startTimestamp > now) continue;
        list.push_back(t);
    }
    return list;
}

std::optional<LiveEvent> LiveEventsController::GetCurrentEvent() const {
    if (!_events) return std::nullopt;
    const std::int64_t now = Utils::getSystemTimestamp();
    // The start is included and the end is not, so where one event ends and the next begins in the
    // same second, only the later one matches.
    for (const LiveEvent& e : *_events)
        if (e.startTimestamp <= now && now < e.endTimestamp) return e;
    return std::nullopt;
}

std::int64_t LiveEventsController::GetRemainingTimeOfCurrentEvent() const {
    auto event = GetCurrentEvent();
    return event ? event->endTimestamp - Utils::getSystemTimestamp() : -1;
}

// Takes the first running tournament in tile order, or -1 when none runs. Callers have to allow
// for the -1 before they treat the result as a duration.
std::int64_t LiveEventsController::GetRemainingTimeOfCurrentTournament() const {
    const std::int64_t now = Utils::getSystemTimestamp();
    for (const Tournament& t : _tournaments)
        if (t.startTimestamp <= now && now < t.endTimestamp) return t.endTimestamp - now;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Stored times, notifications and results

void LiveEventsController::ProcessLiveEvents() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const std::int64_t now = Utils::getSystemTimestamp();
    // Runs once the stored end is reached, then stores the end of the event now scheduled. Without
    // a current event the -1 gives a time already past, so the next call comes through here again.
    if (now >= gd->getLiveEventEndTimestamp()) {
        gd->setLiveEventEndTimestamp(now + GetRemainingTimeOfCurrentEvent());
        save(*gd);
        onEventStartedAction.invoke();
    }
    // Zero means that no end is stored. PlayLiveEvent sets it when a run starts; once it has
    // passed, the progress is cleared and the zero keeps that from happening twice.
    if (gd->getTournamentEndTimestamp() > 0 && now >= gd->getTournamentEndTimestamp()) {
        gd->setTournamentEndTimestamp(0);
        gd->clearTournamentsProgress();
        save(*gd);
    }
    if (gd->allowedNotifications()) ScheduleNotifications();
}

void LiveEventsController::ScheduleNotifications() {
    GameData* gd = GameData::Instance();
    const std::int64_t remaining = GetRemainingTimeOfCurrentTournament();
    // With no tournament running there is nothing to announce; storing "now - 1" would only
    // change the stored time (and save) at every cycle.
    if (!gd || remaining < 0) return;
    const std::int64_t now = Utils::getSystemTimestamp();
    const std::int64_t endsAt = now + remaining;
    // The stored end marks what has been handled already. Each cycle and each return to the main
    // menu comes through here, and the same end is not scheduled twice.
    if (endsAt == gd->getLiveEventNotificationTimestamp()) return;
    gd->setLiveEventNotificationTimestamp(endsAt);
    save(*gd);
    PushNotificationsManager* notifications = PushNotificationsManager::Instance();
    if (!notifications) {
        Debug::logWarning("LiveEventsController: no notification service; the tournament notifications are not set");
        return;
    }
    notifications->ScheduleLocalNotification(LocalPushNotificationIds::NOTIFY_EVENTS, std::chrono::seconds(endsAt - now),
                                             kNotificationTitle, Localizer::text("TOURNAMENT_NOTIFICATION"));
    // With 5000 seconds left the warning is set 1400 seconds from now; with 3600 or fewer left it
    // is not set at all.
    const std::int64_t warning = remaining - kEndWarningSeconds;
    if (warning >= 1)
        notifications->ScheduleLocalNotification(LocalPushNotificationIds::NOTIFY_EVENTS_END,
                                                 std::chrono::seconds(warning), kNotificationTitle,
                                                 Localizer::text("TOURNAMENT_END_NOTIFICATION"));
}

// Keeps only messages about tournaments on the stored map layout, which PlayLiveEvent writes when
// a run starts. Without a layout no message can be matched, so all are removed.
void LiveEventsController::ValidateTournamentMessages() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const auto& messages = gd->GetTournamentEndMessages();
    if (messages.empty()) return;
    const auto& layout = gd->getTournamentMapLayout();
    if (!layout) {
        gd->RemoveAllTournamentMessages();
        return;
    }
    // Ids are collected first and removed after the loop, because messages is a reference to the
    // profile's own list and must not change while it is walked. Each id is noted once, however
    // many messages carry it.
    std::vector<std::int32_t> unmatched;
    for (const auto& message : messages) {
        const bool played = std::any_of(layout->tiles.begin(), layout->tiles.end(), [&](const auto& tile) {
            return tile.tournamentId == message.tid || tile.globalTournamentId == message.tid;
        });
        if (!played && std::find(unmatched.begin(), unmatched.end(), message.tid) == unmatched.end())
            unmatched.push_back(message.tid);
    }
    for (std::int32_t tid : unmatched) gd->RemoveTournamentMessages(tid);
}

// ---------------------------------------------------------------------------------------------
// Lookups

TournamentGameMode LiveEventsController::StringToGameMode(const std::string& gameMode) const {
    // Compares the full configuration string, mission number included, as AddTournament builds it.
    // The first match counts.
    for (const LiveEventConfig& config : eventConfigs)
        if (config.gameModeString == gameMode) return config.gameMode;
    return TournamentGameMode::NONE;
}

// Brings a league index into a list's range and logs when it had to: of three entries, 5 becomes 2
// and -1 becomes 0. A result of -1 means the list is empty, and callers have to test for it before
// indexing.
int LiveEventsController::clampedLeague(int leagueIndex, std::size_t count, const char* list) const {
    if (count == 0) return -1;
    const int last = static_cast<int>(count) - 1;
    const int clamped = std::clamp(leagueIndex, 0, last);
    if (clamped != leagueIndex)
        Debug::logError(std::string("LiveEventsController: league ") + std::to_string(leagueIndex) + " is outside the " +
                        std::to_string(count) + " entries of " + list + "; league " + std::to_string(clamped) +
                        " stands in");
    return clamped;
}

// The name also completes the attribute name of the reward tables, so changing a league's name
// changes which table is read.
std::string LiveEventsController::GetLeagueName(int leagueIndex) const {
    const int index = clampedLeague(leagueIndex, leaguesNames.size(), "the league names");
    return index < 0 ? std::string() : leaguesNames[static_cast<std::size_t>(index)];
}

Color LiveEventsController::GetLeagueColor(int leagueIndex) const {
    const int index = clampedLeague(leagueIndex, leaguesColors.size(), "the league colours");
    return index < 0 ? Color(1, 1, 1, 1) : leaguesColors[static_cast<std::size_t>(index)];
}

// Tile orders count from 1, so order 1 is the first entry; others outside the list give null. The
// pointer leads into keysRewardConfig and is valid only while that list is unchanged.
const KeyRewardConfig* LiveEventsController::GetKeyRewardConfig(int tileOrder) const {
    if (tileOrder < 1 || tileOrder > static_cast<int>(keysRewardConfig.size())) return nullptr;
    return &keysRewardConfig[static_cast<std::size_t>(tileOrder - 1)];
}

std::string LiveEventsController::GetRewardFromSWRVE(const std::string& resourceName, const std::string& attributeName,
                                                     int position, int& placesAwarded, int& firstPlace,
                                                     int& lastPlace) {
    // Zeroed up front, so a position outside the table leaves all three at zero next to the empty
    // string.
    placesAwarded = 0;
    firstPlace = 0;
    lastPlace = 0;
    // Long tables are split over attributeName, attributeName + "2", "3", ...; joined before
    // they are read, so a split may fall anywhere.
    std::string table = SWRVE::GetResourceAttribute<std::string>(resourceName, attributeName, "");
    // The first empty part ends the table, so the numbering must have no gap. An empty first part
    // skips the search for more.
    for (int part = 2; !table.empty(); ++part) {
        const std::string more =
            SWRVE::GetResourceAttribute<std::string>(resourceName, attributeName + std::to_string(part), "");
        if (more.empty()) break;
        table += more;
    }
    // A bracket starts right after the one before it; its written lower bound is not read. In
    // "[1,1]=A;[2,10]=B" position 5 falls into the second: first place 2, last place 10, nine
    // places, reward B. This relies on the brackets standing in rising order.
    int previousLast = 0;
    for (const std::string& rawPiece : Strings::split(table, ';')) {
        const std::vector<std::string> sides = Strings::split(Strings::trim(rawPiece), '=');
        // A piece that does not split in two, such as the empty one after a final semicolon, is
        // passed over without moving previousLast.
        if (sides.size() != 2) continue;
        const std::vector<std::string> bounds = Strings::split(sides[0], ',');
        if (bounds.size() != 2) continue;
        std::string lastText = bounds[1];
        while (!lastText.empty() && lastText.front() == ']') lastText.erase(lastText.begin());
        while (!lastText.empty() && lastText.back() == ']') lastText.pop_back();
        const int bracketLast = Format::parseInt(Strings::trim(lastText)).value_or(0);
        if (previousLast + 1 <= position && position <= bracketLast) {
            placesAwarded = bracketLast - previousLast;
            firstPlace = previousLast + 1;
            lastPlace = bracketLast;
            return Strings::trim(sides[1]);
        }
        previousLast = bracketLast;
    }
    return {};
}

std::string LiveEventsController::GetTournamentReward(int tournamentId, int leagueIndex, int tournamentPosition,
                                                      int& placesAwarded) const {
    int first = 0;
    int last = 0;
    // For tournament 12 and a league named "Gold" this reads LeaderboardRewardsGold of
    // Tournament12, then LeaderboardRewardsGold2 and so on.
    return GetRewardFromSWRVE("Tournament" + std::to_string(tournamentId), "LeaderboardRewards" + GetLeagueName(leagueIndex),
                              tournamentPosition, placesAwarded, first, last);
}

std::string LiveEventsController::GetEventReward(int eventId, int leagueIndex, int tournamentPosition,
                                                 int& placesAwarded) const {
    int first = 0;
    int last = 0;
    return GetRewardFromSWRVE("LiveEvent" + std::to_string(eventId), "LeaderboardRewards" + GetLeagueName(leagueIndex),
                              tournamentPosition, placesAwarded, first, last);
}

// Makes the same lookup as GetEventReward but keeps the bounds of the bracket and drops the
// reward. Both bounds are 0 when no bracket holds the position.
void LiveEventsController::GetEventRewardThresholds(int eventId, int leagueIndex, int tournamentPosition,
                                                    int& firstPlace, int& lastPlace) const {
    int places = 0;
    GetRewardFromSWRVE("LiveEvent" + std::to_string(eventId), "LeaderboardRewards" + GetLeagueName(leagueIndex),
                       tournamentPosition, places, firstPlace, lastPlace);
}

// ---------------------------------------------------------------------------------------------
// Trophies and runs

void LiveEventsController::SendTrophyScore() { StepSendTrophyScore(); }

// Reads the trophies anew on each try, so a retry after a failure sends the count of that moment.
void LiveEventsController::StepSendTrophyScore() {
    LeaderboardController* leaderboards = LeaderboardController::Instance();
    const GameData* gd = GameData::Instance();
    if (!leaderboards || !gd) {
        Debug::logWarning("LiveEventsController: the trophy score cannot be sent yet");
        RequestFailed(kStepSendTrophyScore);
        return;
    }
    Ref<LiveEventsController> self(this);
    leaderboards->setScore(bestPlayersLeaderboardId, gd->GetEventTrophies(), [self](bool success) {
        if (LiveEventsController* live = self.get(); live && !success) live->RequestFailed(kStepSendTrophyScore);
    });
}

// Checks that a run can start, records the running tournaments in the profile, sets up the session
// and then loads the scene. A refusal returns before anything is stored, so the profile stays as
// it was.
void LiveEventsController::PlayLiveEvent(const Tournament& tournament) {
    TransitionManager* transitions = TransitionManager::Instance();
    if (transitions && transitions->isTransitioning()) return;
    GameData* gd = GameData::Instance();
    if (!gd) {
        Debug::logError("LiveEventsController.PlayLiveEvent: there is no profile");
        return;
    }
    if (tournament.gameMode == TournamentGameMode::NONE || !tournament.mission) {
        // A run without a mission has nothing to play; the player stays in the menu.
        Debug::logError("LiveEventsController.PlayLiveEvent: tournament " + std::to_string(tournament.tournamentId) +
                        " has no mission to play (mode " + std::to_string(static_cast<int>(tournament.gameMode)) +
                        "); the run is not started");
        return;
    }

    // The layout covers every running tournament, not just the one played, because
    // ValidateTournamentMessages later drops messages for ids it does not find there.
    TournamentMapLayout layout;
    const std::vector<Tournament> running = GetTournaments(true);
    if (!running.empty()) layout.startTimestamp = running.front().startTimestamp;
    for (const Tournament& t : running) {
        const int league = gd->getTournamentLeagueIndex(t.gameMode);
        // The player's league in that mode picks the global tournament that belongs to the daily
        // one. A league past the list takes the nearest entry, and an empty list gives 0.
        const int globalIndex = clampedLeague(league, t.globalTournamentIds.size(), "the global tournament ids");
        const std::int32_t global =
            globalIndex < 0 ? 0 : t.globalTournamentIds[static_cast<std::size_t>(globalIndex)];
        layout.AddTile(t.tournamentId, global, t.gameMode, t.eventId, league);
    }
    gd->setTournamentMapLayout(layout);
    // ProcessLiveEvents compares this with the clock to decide when the tournament progress is
    // cleared.
    gd->setTournamentEndTimestamp(tournament.endTimestamp);
    // Saved before the scene changes, so the layout and end time are in the profile even if the
    // run is never finished.
    save(*gd);

    // The session has to be complete before the transition: objects such as LiveEventTimer ask in
    // their awake whether this is a live-event session and switch themselves off if it is not.
    gd->setSessionDataForLevel(0, tournament.mission.get(), &tournament);
    gd->setSessionLiveEvent(tournament);
    LiveEventModeAnalytics::SendLiveEventStartSWRVEvent();
    if (transitions) transitions->transitionTo("Game");
    else Debug::logError("LiveEventsController.PlayLiveEvent: there is no transition manager to load \"Game\"");
}

} // namespace hm::game
