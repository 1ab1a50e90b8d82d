/*
 * Holds the SQL steps that build the storage layout and runs the ones a database file still lacks.
 * SQLite's user_version counts the steps already applied, so the same number is the index of the
 * next step to run. migrate() reads it through version(), refuses a file from a newer layout, then
 * applies one step per transaction until the target is reached. Files of different ages thus
 * arrive at the same layout by the same route.
 */
#include "server/Schema.h"

#include "server/Database.h"

#include <string>

namespace hm::server {
namespace {

// Element i takes a file from version i to i + 1, so the order is fixed and new steps go at the
// end. Changing a step that files have already run does not alter those files, because it is not
// run on them again; a change of layout needs a new step. Both ranking indexes in the last step
// sort seq upwards whatever the direction of value, so among equal values the lower seq ranks
// first on either kind of board. They also carry account_id and updated_at, which lets a query on
// those columns skip the table.
const char* const kMigrations[] = {
    // 0 -> 1
    R"sql(
CREATE TABLE accounts(
  account_id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL DEFAULT '',
  state TEXT NOT NULL DEFAULT '',
  custom_data TEXT NOT NULL DEFAULT '',
  country_code TEXT NOT NULL DEFAULT '',
  language_code TEXT NOT NULL DEFAULT '',
  active_device_id INTEGER,
  created_at INTEGER NOT NULL,
  last_check_in_at INTEGER
);
CREATE TABLE devices(
  device_id INTEGER PRIMARY KEY AUTOINCREMENT,
  secret_hash TEXT NOT NULL UNIQUE,
  account_id INTEGER NOT NULL REFERENCES accounts(account_id),
  created_at INTEGER NOT NULL,
  last_seen_at INTEGER NOT NULL
);
CREATE INDEX devices_by_account ON devices(account_id);
CREATE TABLE networks(
  network_type INTEGER NOT NULL,
  network_id TEXT NOT NULL,
  account_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
  verified_at INTEGER NOT NULL,
  PRIMARY KEY(network_type, network_id)
);
CREATE INDEX networks_by_account ON networks(account_id);
CREATE TABLE packages(
  account_id INTEGER PRIMARY KEY REFERENCES accounts(account_id) ON DELETE CASCADE,
  package TEXT NOT NULL,
  updated_at INTEGER NOT NULL
);
CREATE TABLE bans(
  account_id INTEGER PRIMARY KEY REFERENCES accounts(account_id) ON DELETE CASCADE,
  reason_name TEXT NOT NULL,
  reason_text TEXT NOT NULL,
  reason_other TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE service_state(
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)sql",
    // 1 -> 2: the request families beyond the account itself.
    R"sql(
ALTER TABLE accounts ADD COLUMN is_tester INTEGER NOT NULL DEFAULT 0;
CREATE TABLE messages(
  message_id INTEGER PRIMARY KEY AUTOINCREMENT,
  account_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
  sender_id INTEGER NOT NULL DEFAULT 0,
  title TEXT NOT NULL,
  body TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE INDEX messages_by_account ON messages(account_id, message_id);
CREATE TABLE friends(
  account_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
  friend_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
  created_at INTEGER NOT NULL,
  PRIMARY KEY(account_id, friend_id)
);
CREATE TABLE boards(
  board_id INTEGER PRIMARY KEY,
  direction INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL
);
CREATE TABLE scores(
  board_id INTEGER NOT NULL REFERENCES boards(board_id) ON DELETE CASCADE,
  account_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
  value INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  updated_at INTEGER NOT NULL,
  PRIMARY KEY(board_id, account_id)
);
CREATE INDEX scores_by_rank ON scores(board_id, value, seq);
CREATE INDEX scores_by_seq ON scores(board_id, seq);
CREATE TABLE tournaments(
  tournament_id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  start_time INTEGER NOT NULL,
  end_time INTEGER NOT NULL,
  room_time_span INTEGER NOT NULL,
  room_size INTEGER NOT NULL,
  time_buffer INTEGER NOT NULL,
  reward_expiration INTEGER NOT NULL,
  resource_id TEXT NOT NULL,
  direction INTEGER NOT NULL,
  config TEXT NOT NULL
);
CREATE TABLE tournament_leagues(
  tournament_id INTEGER NOT NULL REFERENCES tournaments(tournament_id) ON DELETE CASCADE,
  league_index INTEGER NOT NULL,
  league_id INTEGER NOT NULL,
  range_limit INTEGER NOT NULL,
  config TEXT NOT NULL,
  PRIMARY KEY(tournament_id, league_index)
);
CREATE TABLE tournament_rooms(
  room_id INTEGER PRIMARY KEY AUTOINCREMENT,
  tournament_id INTEGER NOT NULL REFERENCES tournaments(tournament_id) ON DELETE CASCADE,
  period_start INTEGER NOT NULL,
  period_end INTEGER NOT NULL,
  league_id INTEGER NOT NULL,
  board_id INTEGER NOT NULL UNIQUE REFERENCES boards(board_id),
  settled INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX rooms_by_period ON tournament_rooms(tournament_id, period_start, league_id);
CREATE INDEX rooms_to_settle ON tournament_rooms(settled, period_end);
CREATE TABLE tournament_members(
  room_id INTEGER NOT NULL REFERENCES tournament_rooms(room_id) ON DELETE CASCADE,
  account_id INTEGER NOT NULL REFERENCES accounts(account_id) ON DELETE CASCADE,
  joined_at INTEGER NOT NULL,
  PRIMARY KEY(room_id, account_id)
);
CREATE INDEX members_by_account ON tournament_members(account_id);
CREATE TABLE configs(
  name TEXT PRIMARY KEY,
  type TEXT NOT NULL,
  config TEXT NOT NULL,
  md5 TEXT NOT NULL
);
CREATE TABLE events(
  event_id INTEGER PRIMARY KEY,
  type TEXT NOT NULL,
  name TEXT NOT NULL,
  config TEXT NOT NULL,
  time_start INTEGER NOT NULL,
  time_end INTEGER NOT NULL
);
CREATE TABLE kv_members(
  store_id INTEGER NOT NULL,
  key TEXT NOT NULL,
  member TEXT NOT NULL,
  PRIMARY KEY(store_id, key, member)
);
CREATE TABLE kv_tester_keys(
  store_id INTEGER NOT NULL,
  key TEXT NOT NULL,
  PRIMARY KEY(store_id, key)
);
INSERT INTO kv_tester_keys(store_id, key) VALUES(1, 'ZOMBIE_DEBUG_COMMANDS');
)sql",
    // 2 -> 3: boards ranked from covering indexes, highest-first boards too.
    R"sql(
DROP INDEX scores_by_rank;
CREATE INDEX scores_ranked_up ON scores(board_id, value ASC, seq ASC, account_id, updated_at);
CREATE INDEX scores_ranked_down ON scores(board_id, value DESC, seq ASC, account_id, updated_at);
)sql",
};

// Ties the number of steps to kCurrentVersion, now 3. If the constant were larger, migrate() would
// index past the array; if smaller, the last steps would not run. Adding a step therefore means
// raising the constant in the header too.
static_assert(sizeof(kMigrations) / sizeof(kMigrations[0]) == Schema::kCurrentVersion);

} // namespace

// SQLite reports 0 for a new database, which makes an empty file start at the first step.
int Schema::version(Database& db) {
    Statement st(db, "PRAGMA user_version");
    return st.step() ? static_cast<int>(st.columnInt(0)) : 0;
}

// Moves only upwards: when the file is already at or above targetVersion, the loop does not run
// and the layout stays as it is.
void Schema::migrate(Database& db, int targetVersion) {
    // A target above the newest version is lowered to it, which keeps the index into kMigrations
    // within the array.
    if (targetVersion > kCurrentVersion) targetVersion = kCurrentVersion;
    // The version is checked before any step runs, so a newer file is refused unchanged, even when
    // the caller asked for an older target.
    int current = version(db);
    if (current > kCurrentVersion)
        throw DatabaseError("storage " + db.path() + " has layout version " + std::to_string(current) +
                            ", newer than this build understands (" + std::to_string(kCurrentVersion) + ")");
    // A file at version 1 with target 3 runs kMigrations[1] and is marked 2, then runs
    // kMigrations[2] and is marked 3.
    while (current < targetVersion) {
        // The step and its new version number are committed together, since user_version is part
        // of the transaction. If a step fails, the file stays at the last finished version and a
        // later call resumes there. Were the number written separately, a finished step could run
        // again and stop at a table that already exists.
        Transaction tx(db);
        db.exec(kMigrations[current]);
        ++current;
        db.exec("PRAGMA user_version=" + std::to_string(current));
        tx.commit();
    }
}

} // namespace hm::server
