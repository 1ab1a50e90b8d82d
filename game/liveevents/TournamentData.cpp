/*
 * Converts the back end's record of a tournament into plain data. The constructor copies the
 * numbers and passes each configuration text to its own parser. Those parsers are static and
 * depend on nothing but their text, and they give a fallback value instead of failing.
 */
#include "game/liveevents/TournamentData.h"

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/backend/SCTournamentData.h"

namespace hm::game {

namespace {

// Strips c from both ends and leaves it alone inside the text; a text made of nothing but c
// becomes empty.
std::string stripAll(const std::string& text, char c) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == c) ++first;
    while (last > first && text[last - 1] == c) --last;
    return text.substr(first, last - first);
}

} // namespace

// A piece that is no number becomes 0 and keeps its position: "12,x,30" gives 12, 0, 30.
std::vector<std::int32_t> TournamentData::parseGlobalTournamentIds(const std::string& text) {
    std::vector<std::int32_t> ids;
    // An empty value still gives one entry, as every piece does.
    for (const std::string& piece : Strings::split(stripAll(text, '"'), ','))
        ids.push_back(Format::parseInt(piece).value_or(0));
    if (ids.empty()) ids.push_back(0);
    return ids;
}

std::int32_t TournamentData::parseEventId(const std::string& text) { return Format::parseInt(text).value_or(0); }

// An empty text means active, whereas one that is no number counts as 0 and so as inactive.
bool TournamentData::parseActive(const std::string& text) {
    if (text.empty()) return true;
    return Format::parseInt(text).value_or(0) > 0;
}

// Quotes go first, then the backslashes just inside them, so "\horde\" becomes HORDE.
std::string TournamentData::parseGameMode(const std::string& text) {
    return Strings::toUpper(stripAll(stripAll(text, '"'), '\\'));
}

TournamentData::TournamentData(const SCTournamentData& td) {
    boardId = td.BoardId();
    roomId = td.RoomId();
    tournamentId = td.Id();
    startTime = td.StartTime();
    duration = td.RoomTimeSpan();
    const int leagues = td.LeaguesCount();
    for (int i = 0; i < leagues; ++i) {
        auto league = td.GetLeagueAtIndex(i);
        // The -1 holds the place of an absent league, so later ids keep their league index.
        leagueIds.push_back(league ? league->Id : -1);
    }
    // A key the record lacks reads as the empty text.
    globalTournamentIds = parseGlobalTournamentIds(td.GetConfigValue("globalTournamentIds").value_or(""));
    eventId = parseEventId(td.GetConfigValue("eventId").value_or(""));
    active = parseActive(td.GetConfigValue("active").value_or(""));
    gameMode = parseGameMode(td.GetConfigValue("gamemode").value_or(""));
}

} // namespace hm::game
