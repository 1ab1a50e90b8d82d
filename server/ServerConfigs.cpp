/*
 * Stores and reads named configs and timed events in their two tables. Writes insert a row or
 * replace the one with the same key, so repeating a write with the same values leaves the same
 * contents. Reads return copies of rows in a defined order, up to the caller's limit. Each call
 * prepares its own statements on the shared database, and none opens a transaction, so grouping
 * several writes is up to the caller.
 */
#include "server/ServerConfigs.h"

#include "server/Crypto.h"
#include "server/Database.h"

namespace hm::server {

// The md5 is computed here from the config text and replaced in the same statement, so the two
// stay in step. A caller does not supply it.
void ServerConfigs::setConfig(std::string_view name, std::string_view type, std::string_view config) {
    Statement st(db_, "INSERT INTO configs(name, type, config, md5) VALUES(?, ?, ?, ?) ON CONFLICT(name) DO UPDATE SET "
                      "type = excluded.type, config = excluded.config, md5 = excluded.md5");
    st.bind(1, name).bind(2, type).bind(3, config).bind(4, Crypto::md5Hex(config)).run();
}

bool ServerConfigs::removeConfig(std::string_view name) {
    Statement st(db_, "DELETE FROM configs WHERE name = ?");
    st.bind(1, name).run();
    // changes() reports on the latest write of the connection, so it must be read directly after
    // the delete. False means there was no such name.
    return db_.changes() > 0;
}

std::vector<ConfigRow> ServerConfigs::configs(const std::vector<std::string>& names, std::size_t limit) {
    std::vector<ConfigRow> out;
    // The columns are taken by number, so both SELECTs below must list name, type, config and md5
    // in this order.
    auto row = [](Statement& st) { return ConfigRow{st.columnText(0), st.columnText(1), st.columnText(2), st.columnText(3)}; };
    // An empty list means every config, sorted by name, rather than none.
    if (names.empty()) {
        Statement st(db_, "SELECT name, type, config, md5 FROM configs ORDER BY name LIMIT ?");
        st.bind(1, static_cast<std::int64_t>(limit));
        while (st.step()) out.push_back(row(st));
        return out;
    }
    Statement st(db_, "SELECT name, type, config, md5 FROM configs WHERE name = ?");
    // Answers follow the order of names. A name without a config is skipped and does not use up
    // the limit.
    for (const auto& n : names) {
        if (out.size() >= limit) break;
        bool seen = false;
        // A name given twice is answered once: {"a", "b", "a"} gives a and b.
        for (const auto& c : out) seen |= c.name == n;
        if (seen) continue;
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset must come before the bind.
        st.reset();
        st.bind(1, n);
        if (st.step()) out.push_back(row(st));
    }
    return out;
}

void ServerConfigs::putEvent(const EventRow& e) {
    Statement st(db_, "INSERT INTO events(event_id, type, name, config, time_start, time_end) VALUES(?, ?, ?, ?, ?, ?) "
                      "ON CONFLICT(event_id) DO UPDATE SET type = excluded.type, name = excluded.name, "
                      "config = excluded.config, time_start = excluded.time_start, time_end = excluded.time_end");
    st.bind(1, e.id).bind(2, e.type).bind(3, e.name).bind(4, e.config).bind(5, e.timeStart).bind(6, e.timeEnd).run();
}

bool ServerConfigs::removeEvent(std::int64_t eventId) {
    Statement st(db_, "DELETE FROM events WHERE event_id = ?");
    st.bind(1, eventId).run();
    return db_.changes() > 0;
}

std::vector<EventRow> ServerConfigs::events(std::int64_t now, std::int64_t endTime, std::size_t limit) {
    // Selects events that overlap the span from now to endTime. With 100 and 200, an event ending
    // at 100 is already over and left out, while one starting at 200 is included. The event id
    // settles the order of equal start times.
    Statement st(db_, "SELECT event_id, type, name, config, time_start, time_end FROM events "
                      "WHERE time_end > ? AND time_start <= ? ORDER BY time_start, event_id LIMIT ?");
    st.bind(1, now).bind(2, endTime).bind(3, static_cast<std::int64_t>(limit));
    std::vector<EventRow> out;
    while (st.step())
        out.push_back({st.columnInt(0), st.columnText(1), st.columnText(2), st.columnText(3), st.columnInt(4),
                       st.columnInt(5)});
    return out;
}

} // namespace hm::server
