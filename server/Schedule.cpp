/*
 * Turns a JSON text into rows for boards, tournaments, configs and events, and writes those rows
 * to storage. load() reads a file and hands its text to fromJson(), which returns a complete
 * Schedule or stops at the first error, so nothing reaches the database from a text that fails.
 * Relative times are resolved against the caller's now while parsing, so the rows hold absolute
 * seconds. apply() wraps write() in a transaction, and write() passes the rows to the stores.
 * Parse errors travel back as empty results, with the reason in an optional string.
 */
#include "server/Schedule.h"

#include <fstream>
#include <sstream>

#include "engine/text/Strings.h"
#include "server/Database.h"

namespace hm::server {
namespace {

// Returns false so that a reader can report and give up in one return statement. A null error is
// allowed and the reason is then dropped.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// A configuration value as text: texts as they are, numbers and flags as their JSON text.
std::optional<std::string> valueText(const JsonValue& v) {
    // 5 becomes "5" and true becomes "true"; null, lists and objects give none, which the caller
    // reports as an error.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number() || v.is_boolean()) return v.dump();
    return std::nullopt;
}

// An absent or null key counts as success and leaves out untouched, so the default in the row
// stands. Only a value that is present and does not fit the target's type fails.
template <class I>
bool readInt(const JsonValue& j, const char* key, I& out, std::string* error, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!json_detail::readInteger(*it, out)) return fail(error, where + ": \"" + key + "\" must be a whole number in range");
    return true;
}

// Follows the same rule for absent and null keys as readInt. Nothing is converted here: the number
// 5 is refused, though valueText would accept it among a tournament's configuration values.
bool readText(const JsonValue& j, const char* key, std::string& out, std::string* error, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) return fail(error, where + ": \"" + key + "\" must be a text");
    out = it->get<std::string>();
    return true;
}

// With required set, an absent or null key is an error; otherwise out keeps its default. Start and
// end times are required, and a tournament's rewardExpiration is not.
bool readTime(const JsonValue& j, const char* key, std::int64_t now, std::int64_t& out, bool required,
              std::string* error, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return required ? fail(error, where + ": \"" + key + "\" is missing") : true;
    auto t = Schedule::parseTime(*it, now);
    if (!t) return fail(error, where + ": \"" + key + "\" must be seconds since 1970, \"now\", \"now+N\" or \"now-N\"");
    out = *t;
    return true;
}

// An empty text is treated like a missing key and keeps the row's direction. Any other text must
// be one that parseDirection knows.
bool readDirection(const JsonValue& j, BoardDirection& out, std::string* error, const std::string& where) {
    std::string text;
    if (!readText(j, "direction", text, error, where)) return false;
    if (text.empty()) return true;
    auto d = Schedule::parseDirection(text);
    if (!d) return fail(error, where + ": \"direction\" is \"descending\" or \"ascending\"");
    out = *d;
    return true;
}

} // namespace

// With now at 1000, "now" gives 1000, "now+60" gives 1060, "now - 60" gives 940 and the text
// "5000" gives 5000.
std::optional<std::int64_t> Schedule::parseTime(const JsonValue& value, std::int64_t now) {
    auto digits = [](const std::string& t) -> std::optional<std::int64_t> {
        // The limit of 15 digits keeps std::stoll from throwing on overflow. Only digits pass, so
        // a second sign as in "now+-5" gives none.
        if (t.empty() || t.size() > 15 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoll(t);
    };
    // A number with a fraction, such as 1.5, is not an integer here and falls through to the
    // string test, which gives none.
    if (value.is_number_integer()) {
        std::int64_t v = 0;
        if (json_detail::readInteger(value, v)) return v;
        return std::nullopt;
    }
    if (!value.is_string()) return std::nullopt;
    std::string text = Strings::trim(value.get<std::string>());
    // rfind with position 0 tests only the start of the text, so this is a prefix check. It is
    // case-sensitive: "Now" goes to digits() and gives none.
    if (text.rfind("now", 0) != 0) return digits(text);
    std::string rest = Strings::trim(text.substr(3));
    if (rest.empty()) return now;
    if (rest[0] != '+' && rest[0] != '-') return std::nullopt;
    auto n = digits(Strings::trim(rest.substr(1)));
    if (!n) return std::nullopt;
    return rest[0] == '+' ? now + *n : now - *n;
}

std::optional<BoardDirection> Schedule::parseDirection(const std::string& text) {
    std::string t = Strings::toLower(Strings::trim(text));
    if (t == "descending" || t == "desc") return BoardDirection::Descending;
    if (t == "ascending" || t == "asc") return BoardDirection::Ascending;
    return std::nullopt;
}

// Builds one row and returns it only after every field has been read and the whole row has passed
// Tournaments::validate. It fills the row alone and stores nothing, so a caller can drop the
// result freely.
std::optional<TournamentRow> Schedule::tournamentFromJson(const JsonValue& j, std::int64_t now, std::string* error) {
    if (!j.is_object()) {
        fail(error, "a tournament is a JSON object");
        return std::nullopt;
    }
    TournamentRow t;
    std::string where = "tournament";
    // The id is read before the other fields so that the messages after it can name the
    // tournament; an error in the id itself can only say "tournament".
    if (!readInt(j, "id", t.id, error, where)) return std::nullopt;
    where = "tournament " + std::to_string(t.id);
    // The chain stops at the first reader that fails, so the error holds that reader's reason and
    // later fields are not looked at.
    if (!readText(j, "name", t.name, error, where) || !readTime(j, "start", now, t.startTime, true, error, where) ||
        !readTime(j, "end", now, t.endTime, true, error, where) ||
        !readInt(j, "roomTimeSpan", t.roomTimeSpan, error, where) || !readInt(j, "roomSize", t.roomSize, error, where) ||
        !readInt(j, "timeBuffer", t.timeBuffer, error, where) ||
        !readTime(j, "rewardExpiration", now, t.rewardExpiration, false, error, where) ||
        !readText(j, "resourceId", t.resourceId, error, where) || !readDirection(j, t.direction, error, where))
        return std::nullopt;
    if (auto leagues = j.find("leagues"); leagues != j.end() && !leagues->is_null()) {
        if (!leagues->is_array()) {
            fail(error, where + ": \"leagues\" must be a list");
            return std::nullopt;
        }
        for (const auto& l : *leagues) {
            LeagueRow row;
            // A bare number is shorthand for an object with only an id: 3 and {"id": 3} give the
            // same row, with rangeLimit and config at their defaults.
            if (l.is_number_integer()) {
                if (!json_detail::readInteger(l, row.id)) {
                    fail(error, where + ": a league id must be a 32-bit number");
                    return std::nullopt;
                }
            } else if (!l.is_object() || !readInt(l, "id", row.id, error, where) ||
                       !readInt(l, "rangeLimit", row.rangeLimit, error, where) ||
                       !readText(l, "config", row.config, error, where)) {
                // A league that is not an object fails without a reason of its own, so the general
                // one is filled in here, while a reason left by a reader is kept. This works only
                // if the caller's error string was empty at the start.
                if (error && error->empty()) *error = where + ": a league is an id or {id, rangeLimit, config}";
                return std::nullopt;
            }
            t.leagues.push_back(std::move(row));
        }
    }
    if (auto config = j.find("config"); config != j.end() && !config->is_null()) {
        if (!config->is_object()) {
            fail(error, where + ": \"config\" must be an object of texts");
            return std::nullopt;
        }
        // Unlike the fields above, a null value here is not skipped: valueText gives none for it
        // and the whole tournament is refused.
        for (auto it = config->begin(); it != config->end(); ++it) {
            auto v = valueText(it.value());
            if (!v) {
                fail(error, where + ": configuration value \"" + it.key() + "\" must be a text or a number");
                return std::nullopt;
            }
            t.config.emplace_back(it.key(), *v);
        }
    }
    // An empty text from validate means the row is accepted. It runs last because it is given the
    // finished row.
    if (std::string why = Tournaments::validate(t); !why.empty()) {
        fail(error, where + ": " + why);
        return std::nullopt;
    }
    return t;
}

// Each of the four sections may be absent or null, so {} gives a valid, empty schedule. One bad
// entry in a section refuses the whole text.
std::optional<Schedule> Schedule::fromJson(const std::string& text, std::int64_t now, std::string* error) {
    auto parsed = Json::parse(text);
    if (!parsed || !parsed->is_object()) {
        fail(error, "a schedule is one JSON object");
        return std::nullopt;
    }
    const JsonValue& j = *parsed;
    Schedule s;
    // The pointer refers into the parsed document, so it is valid only while parsed lives, which
    // is until this function returns.
    auto list = [&](const char* key) -> const JsonValue* {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return nullptr;
        return &*it;
    };
    // Returns nullopt so that a section can report and leave in a single return.
    auto notList = [&](const char* key) {
        fail(error, std::string("\"") + key + "\" must be a list");
        return std::nullopt;
    };
    if (const JsonValue* boards = list("boards")) {
        if (!boards->is_array()) return notList("boards");
        for (const auto& b : *boards) {
            BoardRow row;
            if (!b.is_object()) {
                fail(error, "a board is {id, direction}");
                return std::nullopt;
            }
            if (!readInt(b, "id", row.boardId, error, "board") || !readDirection(b, row.direction, error, "board"))
                return std::nullopt;
            // Ids from kFirstRoomBoardId upwards are refused, so a schedule cannot create or
            // redirect a board in that range.
            if (row.boardId <= 0 || row.boardId >= Leaderboards::kFirstRoomBoardId) {
                fail(error, "board " + std::to_string(row.boardId) + ": ids go from 1 to " +
                                std::to_string(Leaderboards::kFirstRoomBoardId - 1));
                return std::nullopt;
            }
            s.boards.push_back(row);
        }
    }
    if (const JsonValue* tournaments = list("tournaments")) {
        if (!tournaments->is_array()) return notList("tournaments");
        for (const auto& t : *tournaments) {
            auto row = tournamentFromJson(t, now, error);
            if (!row) return std::nullopt;
            // Only tournaments are checked for repeats. A board, config or event given twice is
            // kept twice and written in list order, so the later one decides what is stored.
            for (const auto& other : s.tournaments)
                if (other.id == row->id) {
                    fail(error, "tournament " + std::to_string(row->id) + " is given twice");
                    return std::nullopt;
                }
            s.tournaments.push_back(std::move(*row));
        }
    }
    if (const JsonValue* configs = list("configs")) {
        if (!configs->is_array()) return notList("configs");
        for (const auto& c : *configs) {
            ConfigRow row;
            // Only the name is mandatory. An absent type or config keeps the row's default, and an
            // empty name is refused after the readers have passed.
            if (!c.is_object() || !readText(c, "name", row.name, error, "config") ||
                !readText(c, "type", row.type, error, "config") || !readText(c, "config", row.config, error, "config") ||
                row.name.empty()) {
                if (error && error->empty()) *error = "a config is {name, type, config} with a name";
                return std::nullopt;
            }
            s.configs.push_back(std::move(row));
        }
    }
    if (const JsonValue* events = list("events")) {
        if (!events->is_array()) return notList("events");
        for (const auto& e : *events) {
            EventRow row;
            std::string where = "event";
            if (!e.is_object() || !readInt(e, "id", row.id, error, where) || !readText(e, "type", row.type, error, where) ||
                !readText(e, "name", row.name, error, where) || !readText(e, "config", row.config, error, where) ||
                !readTime(e, "start", now, row.timeStart, true, error, where) ||
                !readTime(e, "end", now, row.timeEnd, true, error, where)) {
                if (error && error->empty()) *error = "an event is {id, type, name, config, start, end}";
                return std::nullopt;
            }
            // Ids run from 1 to 2147483647. The end must lie strictly after the start, so an event
            // with both at 1000 is refused.
            if (row.id <= 0 || row.id > 0x7FFFFFFF || row.timeEnd <= row.timeStart) {
                fail(error, "event " + std::to_string(row.id) + ": needs an id from 1 and an end after its start");
                return std::nullopt;
            }
            s.events.push_back(std::move(row));
        }
    }
    return s;
}

std::optional<Schedule> Schedule::load(const std::string& path, std::int64_t now, std::string* error) {
    // Binary mode hands the bytes to the parser as they are, without line-end translation on
    // Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fail(error, "cannot read " + path);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    auto s = fromJson(ss.str(), now, error);
    // Puts the path before the parser's reason. The unreadable-file case returns earlier, as its
    // message already names the path.
    if (!s && error) *error = path + ": " + *error;
    return s;
}

// The commit is reached only if write() returns, so an exception from a store leaves it undone.
void Schedule::apply(Database& db, std::int64_t now) const {
    Transaction tx(db);
    write(db, now);
    tx.commit();
}

// Begins no transaction of its own, so a caller that needs all or nothing must hold one.
// tournamentStore refers to boardStore, which is why boardStore is declared first and destroyed
// last.
void Schedule::write(Database& db, std::int64_t now) const {
    Leaderboards boardStore(db);
    Tournaments tournamentStore(db, boardStore);
    ServerConfigs configStore(db);
    for (const auto& b : boards) {
        // When create() reports that it made no board, only the direction is updated. Deleting and
        // inserting the board again would take its rows in scores with it, through the cascade in
        // the schema.
        if (!boardStore.create(b.boardId, b.direction, now)) {
            Statement st(db, "UPDATE boards SET direction = ? WHERE board_id = ?");
            st.bind(1, static_cast<std::int64_t>(b.direction)).bind(2, b.boardId).run();
        }
    }
    for (const auto& t : tournaments) tournamentStore.put(t);
    for (const auto& c : configs) configStore.setConfig(c.name, c.type, c.config);
    for (const auto& e : events) configStore.putEvent(e);
}

} // namespace hm::server
