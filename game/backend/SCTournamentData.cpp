/*
 * Turns property calls on a tournament into calls on the library's record. Two macros generate the
 * plain and text properties, while leagues and configuration values have hand-written readers.
 * Each method first passes its handle through RequireHandle with a "SCTournamentData." name, so a
 * missing record is reported under the member that was used. No state is kept here, so two reads
 * in a row may differ if the record changes between them.
 */
#include "game/backend/SCTournamentData.h"

#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {

using internal::Utils;

// Makes a getter and setter pair for a number. HM_TOURNAMENT_FIELD(Id, std::int32_t) gives Id()
// and setId(), bound to Native_SCTournamentData_GetId and Native_SCTournamentData_SetId, so the
// name must match the native functions letter for letter. Both report a missing handle under the
// same property name.
#define HM_TOURNAMENT_FIELD(Name, Type)                                                                     \
    Type SCTournamentData::Name() const {                                                                   \
        return QUOR_NATIVE(Native_SCTournamentData_Get##Name)(RequireHandle("SCTournamentData." #Name));     \
    }                                                                                                       \
    void SCTournamentData::set##Name(Type v) {                                                              \
        QUOR_NATIVE(Native_SCTournamentData_Set##Name)(RequireHandle("SCTournamentData." #Name), v);         \
    }
// The text variant. Reading keeps "no text" apart from an empty text, but writing doesn't: none
// goes through NotNullString, so setting none stores an empty text. The c_str() pointer is good
// only for the duration of the native call.
#define HM_TOURNAMENT_TEXT(Name)                                                                            \
    std::optional<std::string> SCTournamentData::Name() const {                                             \
        return Utils::CopyOptionalText(                                                                     \
            QUOR_NATIVE(Native_SCTournamentData_Get##Name)(RequireHandle("SCTournamentData." #Name)));       \
    }                                                                                                       \
    void SCTournamentData::set##Name(const std::optional<std::string>& v) {                                 \
        QUOR_NATIVE(Native_SCTournamentData_Set##Name)(RequireHandle("SCTournamentData." #Name),             \
                                                       Utils::NotNullString(v).c_str());                    \
    }
HM_TOURNAMENT_FIELD(Id, std::int32_t)
HM_TOURNAMENT_FIELD(RoomId, std::int32_t)
HM_TOURNAMENT_FIELD(LeagueId, std::int32_t)
HM_TOURNAMENT_FIELD(BoardId, std::int32_t)
HM_TOURNAMENT_TEXT(Name)
HM_TOURNAMENT_FIELD(StartTime, std::int64_t)
HM_TOURNAMENT_FIELD(EndTime, std::int64_t)
HM_TOURNAMENT_FIELD(RoomStartTime, std::int64_t)
HM_TOURNAMENT_FIELD(RoomEndTime, std::int64_t)
HM_TOURNAMENT_FIELD(RoomTimeSpan, std::int64_t)
HM_TOURNAMENT_FIELD(RoomSize, std::int32_t)
HM_TOURNAMENT_FIELD(TimeBuffer, std::int32_t)
HM_TOURNAMENT_FIELD(RewardExpirationDate, std::int64_t)
HM_TOURNAMENT_TEXT(ResourceId)
#undef HM_TOURNAMENT_FIELD
#undef HM_TOURNAMENT_TEXT

std::int32_t SCTournamentData::LeaguesCount() const {
    return QUOR_NATIVE(Native_SCTournamentData_GetLeaguesCount)(RequireHandle("SCTournamentData.LeaguesCount"));
}

std::optional<SCTournamentData::SCTournamentLeague> SCTournamentData::GetLeagueAtIndex(int Index) const {
    SCHandle h = RequireHandle("SCTournamentData.GetLeagueAtIndex");
    std::int32_t id = -1;
    std::int32_t rangeLimit = -1;
    // A result of 0 means there is no such league, so the -1 starting values never leave this
    // method as a league's data.
    if (QUOR_NATIVE(Native_SCTournamentData_GetLeagueAtIndex)(h, Index, &id, &rangeLimit) == 0) return std::nullopt;
    SCTournamentLeague league;
    league.Id = id;
    league.RangeLimit = rangeLimit;
    // The configuration comes from a second call with the same index, made only once the league is
    // known to exist. It may still be none for a valid league.
    league.Configuration = Utils::CopyOptionalText(QUOR_NATIVE(Native_SCTournamentData_GetLeagueConfigAtIndex)(h, Index));
    return league;
}

bool SCTournamentData::HasConfigKey(const std::string& Key) const {
    return QUOR_NATIVE(Native_SCTournamentData_HasConfigKey)(RequireHandle("SCTournamentData.HasConfigKey"), Key.c_str()) != 0;
}

std::optional<std::string> SCTournamentData::GetConfigValue(const std::string& Key) const {
    return Utils::CopyOptionalText(
        QUOR_NATIVE(Native_SCTournamentData_GetConfigValue)(RequireHandle("SCTournamentData.GetConfigValue"), Key.c_str()));
}

} // namespace hm::game
