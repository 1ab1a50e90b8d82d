#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Json.h"
#include "server/Leaderboards.h"
#include "server/ServerConfigs.h"
#include "server/Tournaments.h"

namespace hm::server {

class Database;

// A live-event set-up as a file: boards, tournaments, configs and events. A fresh storage gets
// the deployment's default schedule once (ServiceConfig::schedule); the operator loads more
// with `hollowmarch-server admin schedule load`.
//
//   {"boards":[{"id":100,"direction":"descending"}],
//    "tournaments":[{"id":1,"name":"...","start":1704067200,"end":4102444800,"roomTimeSpan":86400,
//                    "roomSize":50,"timeBuffer":300,"rewardExpiration":0,"resourceId":"",
//                    "direction":"descending","leagues":[{"id":1,"rangeLimit":-1,"config":""}],
//                    "config":{"eventId":"1","gamemode":"horde"}}],
//    "configs":[{"name":"...","type":"json","config":"..."}],
//    "events":[{"id":1,"type":"...","name":"...","config":"...","start":...,"end":...}]}
//
// Times are seconds since 1970, or the texts "now", "now+N" and "now-N" (N seconds), read
// when the file is loaded. Configuration values are texts; numbers are written as their text.
struct Schedule {
    std::vector<BoardRow> boards;
    std::vector<TournamentRow> tournaments;
    std::vector<ConfigRow> configs;
    std::vector<EventRow> events;

    // None, with the reason in *error, when the text is not a valid schedule.
    static std::optional<Schedule> fromJson(const std::string& text, std::int64_t now, std::string* error = nullptr);
    static std::optional<Schedule> load(const std::string& path, std::int64_t now, std::string* error = nullptr);
    static std::optional<TournamentRow> tournamentFromJson(const JsonValue& j, std::int64_t now, std::string* error);
    // "now", "now+N", "now-N" or a number of seconds; none otherwise.
    static std::optional<std::int64_t> parseTime(const JsonValue& value, std::int64_t now);
    static std::optional<BoardDirection> parseDirection(const std::string& text);

    // Writes everything in one transaction; what exists under the same ids is replaced (a
    // board keeps its scores and takes the new direction).
    void apply(Database& db, std::int64_t now) const;
    // The same inside a transaction the caller holds.
    void write(Database& db, std::int64_t now) const;
};

} // namespace hm::server
