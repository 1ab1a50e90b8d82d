#pragma once

namespace hm::server {

class Database;

// The storage layout, versioned by SQLite's user_version. Each migration moves the file one
// version up inside a transaction; a file newer than this build is refused rather than guessed at.
//
// Version 1 holds accounts (keyed by their devices), devices (a hash of each install's secret),
// verified network identities, packages, bans and the operator's service state. Version 2 adds
// what the request families keep, each keyed by account_id so that it joins the same accounts:
// the tester mark of an account, inbox messages (recipient, sender, title, body, time), friends
// (both directions of each pair), boards and their scores (value, the order in which values
// were reached, time), tournaments with their leagues, rooms (one board each, per period and
// league) and room members, configs and events, and key-value sets with the keys only testers
// may change. Version 3 ranks each board from an index in either direction that holds every
// column a board query reads, so that positions are counted and slices read without sorting or
// visiting the table.
class Schema {
public:
    static constexpr int kCurrentVersion = 3;

    // Brings the file up to kCurrentVersion. Throws DatabaseError on failure or on a file written
    // by a newer build.
    static void migrate(Database& db) { migrate(db, kCurrentVersion); }
    // Up to an older layout only (a test that upgrades a file of an earlier build).
    static void migrate(Database& db, int targetVersion);
    static int version(Database& db);
};

} // namespace hm::server
