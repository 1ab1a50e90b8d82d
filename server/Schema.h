#pragma once

namespace hm::server {

class Database;

// The storage layout, versioned by SQLite's user_version. Each migration moves the file one
// version up inside a transaction; a file newer than this build is refused rather than guessed at.
//
// Version 1 holds accounts (keyed by their devices), devices (a hash of each install's secret),
// verified network identities, packages, bans and the operator's service state. The later request
// families add their own tables as further migrations, each keyed by account_id so that they join
// the same accounts: messages (recipient, sender, title, body, durable flag, time), friends
// (account, friend), boards and scores (board id, account, value, time), tournaments and leagues
// (id, times, custom configuration, members), configs and events, and key-value sets (store id,
// key, member).
class Schema {
public:
    static constexpr int kCurrentVersion = 1;

    // Brings the file up to kCurrentVersion. Throws DatabaseError on failure or on a file written
    // by a newer build.
    static void migrate(Database& db);
    static int version(Database& db);
};

} // namespace hm::server
