#include "server/Schema.h"

#include "server/Database.h"

#include <string>

namespace hm::server {
namespace {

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
};

static_assert(sizeof(kMigrations) / sizeof(kMigrations[0]) == Schema::kCurrentVersion);

} // namespace

int Schema::version(Database& db) {
    Statement st(db, "PRAGMA user_version");
    return st.step() ? static_cast<int>(st.columnInt(0)) : 0;
}

void Schema::migrate(Database& db) {
    int current = version(db);
    if (current > kCurrentVersion)
        throw DatabaseError("storage " + db.path() + " has layout version " + std::to_string(current) +
                            ", newer than this build understands (" + std::to_string(kCurrentVersion) + ")");
    while (current < kCurrentVersion) {
        Transaction tx(db);
        db.exec(kMigrations[current]);
        ++current;
        db.exec("PRAGMA user_version=" + std::to_string(current));
        tx.commit();
    }
}

} // namespace hm::server
