// The live events' per-player state in the profile: end times, progress per tournament, the
// tournament map, leagues per game mode and the tournament-end messages still to be claimed.
// Nothing here saves; callers ask for the save.
#include <algorithm>
#include <string>

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"

namespace hm::game {

namespace {

// Stands in for the profile's layout when none is loaded; at namespace scope, so a returned
// reference stays valid.
const std::optional<TournamentMapLayout> kNoLayout;

// Leagues are stored under the mode's enumeration name, or its number as text when it has none: an
// unnamed value 42 becomes "42". The reader and the writer both build their key here, so they meet
// at the same entry.
std::string leagueKey(TournamentGameMode gameMode) {
    auto name = enumToName(gameMode);
    return name ? std::string(*name) : std::to_string(static_cast<int>(gameMode));
}

} // namespace

void GameData::setTournamentEndTimestamp(std::int64_t timestamp) {
    if (_playerData) _playerData->tournamentEndTimestamp = timestamp;
}
// Without a profile the two end times read as -1, while the notification time below reads as 0.
std::int64_t GameData::getTournamentEndTimestamp() const { return _playerData ? _playerData->tournamentEndTimestamp : -1; }

void GameData::setLiveEventEndTimestamp(std::int64_t timestamp) {
    if (_playerData) _playerData->liveEventEndTimestamp = timestamp;
}
std::int64_t GameData::getLiveEventEndTimestamp() const { return _playerData ? _playerData->liveEventEndTimestamp : -1; }

void GameData::setLiveEventNotificationTimestamp(std::int64_t notificationTimestamp) {
    if (_playerData) _playerData->liveEventNotificationTimestamp = notificationTimestamp;
}
std::int64_t GameData::getLiveEventNotificationTimestamp() const {
    return _playerData ? _playerData->liveEventNotificationTimestamp : 0;
}

int GameData::getLiveEventChestLevel() const { return _playerData ? _playerData->liveEventChestLevel : 0; }
void GameData::increaseLiveEventChestLevel() {
    if (_playerData) ++_playerData->liveEventChestLevel;
}
void GameData::resetLiveEventChestLevel() {
    if (_playerData) _playerData->liveEventChestLevel = 0;
}

// ---------------------------------------------------------------------------------------------
// Progress per tournament: at most one entry per id, made by the first write of any field.

TournamentProgress* GameData::findTournamentProgress(int tournamentId) {
    // The result points into the profile's vector. Adding an entry or clearing the list can
    // invalidate it, so use it at once and do not keep it.
    if (!_playerData) return nullptr;
    for (TournamentProgress& entry : _playerData->tournamentProgress)
        if (entry.tournamentId == tournamentId) return &entry;
    return nullptr;
}

const TournamentProgress* GameData::findTournamentProgress(int tournamentId) const {
    // The cast lets both overloads share one search. The search changes nothing, and the result
    // becomes const again on return.
    return const_cast<GameData*>(this)->findTournamentProgress(tournamentId);
}

namespace {
// Takes the result of the search and adds an entry only when that is null, which keeps one entry
// per id. Without a profile it returns null and the calling setter does nothing. A new entry
// starts with 0, 0 and -1 after its id.
TournamentProgress* progressEntry(std::optional<PlayerData>& profile, TournamentProgress* found, int tournamentId) {
    if (found) return found;
    if (!profile) return nullptr;
    return &profile->tournamentProgress.emplace_back(tournamentId, 0, 0, -1);
}
} // namespace

// With no entry for tournament 7, setting its progress to 3 first appends one and then writes 3; a
// later high score for 7 finds that entry and leaves the progress alone.
void GameData::setTournamentProgress(int tournamentId, int progress) {
    if (TournamentProgress* e = progressEntry(_playerData, findTournamentProgress(tournamentId), tournamentId))
        e->progress = progress;
}

// Here -1 means that there is no entry. Once a setter has made one for another field, the stored
// starting value is returned instead.
int GameData::getTournamentProgress(int tournamentId) const {
    const TournamentProgress* e = findTournamentProgress(tournamentId);
    return e ? e->progress : -1;
}

void GameData::setTournamentHighScore(int tournamentId, int highscore) {
    if (TournamentProgress* e = progressEntry(_playerData, findTournamentProgress(tournamentId), tournamentId))
        e->highscore = highscore;
}

int GameData::getTournamentHighScore(int tournamentId) const {
    const TournamentProgress* e = findTournamentProgress(tournamentId);
    return e ? e->highscore : -1;
}

void GameData::setTournamentLeaderboardPosition(int tournamentId, int leaderboardPosition) {
    if (TournamentProgress* e = progressEntry(_playerData, findTournamentProgress(tournamentId), tournamentId))
        e->leaderboardPosition = leaderboardPosition;
}

int GameData::getTournamentLeaderboardPosition(int tournamentId) const {
    const TournamentProgress* e = findTournamentProgress(tournamentId);
    return e ? e->leaderboardPosition : -1;
}

void GameData::clearTournamentsProgress() {
    if (_playerData) _playerData->tournamentProgress.clear();
}

// An empty optional clears the stored layout.
void GameData::setTournamentMapLayout(const std::optional<TournamentMapLayout>& mapLayout) {
    if (_playerData) _playerData->tournamentMapLayout = mapLayout;
}

const std::optional<TournamentMapLayout>& GameData::getTournamentMapLayout() const {
    return _playerData ? _playerData->tournamentMapLayout : kNoLayout;
}

// ---------------------------------------------------------------------------------------------
// Leagues

int GameData::getTournamentLeagueIndex(TournamentGameMode gameMode) const {
    // A missing profile and a mode without a stored league both read as league 0, so callers
    // cannot tell these from a real 0.
    if (!_playerData) return 0;
    const std::int32_t* league = _playerData->currentLeagues.find(leagueKey(gameMode));
    return league ? *league : 0;
}

int GameData::getHighestTournamentLeagueIndex() const {
    if (!_playerData || _playerData->currentLeagues.empty()) return 0;
    int highest = 0;
    // The first league is taken whatever its value. Comparing with the starting 0 alone would be
    // wrong for negative leagues: -2 and -1 must give -1, not 0.
    bool first = true;
    for (const auto& [mode, league] : _playerData->currentLeagues) {
        if (first || league > highest) highest = league;
        first = false;
    }
    return highest;
}

void GameData::setTournamentLeagueIndex(TournamentGameMode gameMode, int leagueIndex) {
    // Loading a profile caps every league at the top one; storing the same cap keeps a league
    // from changing between a save and the next load.
    const int stored = std::min(leagueIndex, kMaxTournamentLeagueIndex);
    if (stored != leagueIndex)
        Debug::logWarning("GameData.setTournamentLeagueIndex: league " + std::to_string(leagueIndex) +
                          " is above the top league; " + std::to_string(stored) + " is stored");
    if (_playerData) _playerData->currentLeagues.set(leagueKey(gameMode), stored);
    // Listeners get the capped value, the same one that is stored, not the one the caller asked
    // for.
    TournamentLeagueReached.invoke(stored);
}

// ---------------------------------------------------------------------------------------------
// Tournament-end messages

bool GameData::AddTournamentEndMessage(const QUORManager::TournamentEndMessage& teMessage) {
    // True is returned only when the message was stored; a missing profile and a duplicate both
    // give false.
    if (!_playerData) return false;
    auto& messages = _playerData->TournamentEndMessages;
    if (std::find(messages.begin(), messages.end(), teMessage) != messages.end()) {
        // The back end may deliver a message again (a failed deletion); a second copy could be
        // claimed a second time.
        Debug::logWarning("GameData.AddTournamentEndMessage: the message of tournament " +
                          std::to_string(teMessage.tid) + " is already stored");
        return false;
    }
    messages.push_back(teMessage);
    // Stamped only when a message is really added, so a repeated delivery leaves the earlier time
    // in place.
    _playerData->TournamentEndMessageTimestamp = Utils::getSystemTimestamp();
    return true;
}

// This is the live list: changes made through the reference reach the profile directly and pass by
// the duplicate check of AddTournamentEndMessage.
std::vector<QUORManager::TournamentEndMessage>& GameData::GetTournamentEndMessages() {
    if (_playerData) return _playerData->TournamentEndMessages;
    static std::vector<QUORManager::TournamentEndMessage> none;
    // The fallback list is shared between calls, so whatever an earlier caller put in is dropped
    // first.
    none.clear();
    return none;
}

void GameData::RemoveTournamentMessages(int tournamentId) {
    if (!_playerData) return;
    // Every message of the tournament goes, not just the first, and the rest keep their order.
    // References into the list held from GetTournamentEndMessages may no longer be valid
    // afterwards.
    std::erase_if(_playerData->TournamentEndMessages,
                  [tournamentId](const QUORManager::TournamentEndMessage& m) { return m.tid == tournamentId; });
}

void GameData::RemoveAllTournamentMessages() {
    // Only the list is emptied; TournamentEndMessageTimestamp keeps the time of the last addition.
    if (_playerData) _playerData->TournamentEndMessages = {};
}

} // namespace hm::game
