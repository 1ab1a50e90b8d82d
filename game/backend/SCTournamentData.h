#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/BaseData.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

// A tournament as the back end lists it. A tournament runs from StartTime to EndTime in periods
// of RoomTimeSpan seconds laid back to back from StartTime; a player joins the running period
// in a league and gets a room with a board of its own. RoomId, LeagueId and BoardId are the
// player's in the running period, negative while the player has not joined it (the game then
// joins); RoomStartTime and RoomEndTime are that period's. RoomSize is the most players a room
// takes (0: no limit), TimeBuffer the seconds after a period during which its boards still take
// scores; the results then go to the room's players as "control:tournament-end" messages.
//
// Every property reads or writes the library's record at once, nothing is cached; a record
// without a library record throws std::invalid_argument. A text the library has none for reads
// as none; none written is the empty text.
class SCTournamentData : public BaseData {
public:
    // One league, read once from the record.
    struct SCTournamentLeague {
        std::int32_t Id = -1;
        std::int32_t RangeLimit = -1;
        std::optional<std::string> Configuration;

        // Configuration read as a JSON record; none when it is not valid JSON for T.
        template <class T>
        std::optional<T> GetConfigAsObject() const {
            if (!Configuration) return std::nullopt;
            return internal::Utils::DeserializeData<T>(*Configuration);
        }
    };

    SCTournamentData() = default;
    explicit SCTournamentData(SCHandle handle) : BaseData(handle) {}

    std::int32_t Id() const;
    void setId(std::int32_t v);
    std::int32_t RoomId() const;
    void setRoomId(std::int32_t v);
    std::int32_t LeagueId() const;
    void setLeagueId(std::int32_t v);
    std::int32_t BoardId() const;
    void setBoardId(std::int32_t v);
    std::optional<std::string> Name() const;
    void setName(const std::optional<std::string>& v);
    std::int64_t StartTime() const;
    void setStartTime(std::int64_t v);
    std::int64_t EndTime() const;
    void setEndTime(std::int64_t v);
    std::int64_t RoomStartTime() const;
    void setRoomStartTime(std::int64_t v);
    std::int64_t RoomEndTime() const;
    void setRoomEndTime(std::int64_t v);
    std::int64_t RoomTimeSpan() const;
    void setRoomTimeSpan(std::int64_t v);
    std::int32_t RoomSize() const;
    void setRoomSize(std::int32_t v);
    std::int32_t TimeBuffer() const;
    void setTimeBuffer(std::int32_t v);
    std::int64_t RewardExpirationDate() const;
    void setRewardExpirationDate(std::int64_t v);
    std::optional<std::string> ResourceId() const;
    void setResourceId(const std::optional<std::string>& v);

    std::int32_t LeaguesCount() const;
    // None when the library has no league at that index (then nothing more is asked of it).
    std::optional<SCTournamentLeague> GetLeagueAtIndex(int Index) const;
    bool HasConfigKey(const std::string& Key) const;
    // None when the tournament has no such key; a value may be the empty text.
    std::optional<std::string> GetConfigValue(const std::string& Key) const;
};

} // namespace hm::game
