/*
 * Stores a friendship as two rows, one for each direction, so listing, counting and checking
 * filter on account_id alone. Adding and removing therefore handle both rows.
 */
#include "server/Friends.h"

#include "server/Database.h"

namespace hm::server {

bool Friends::add(std::int64_t accountId, std::int64_t friendId, std::int64_t now) {
    Statement st(db_, "INSERT OR IGNORE INTO friends(account_id, friend_id, created_at) VALUES(?, ?, ?)");
    st.bind(1, accountId).bind(2, friendId).bind(3, now).run();
    // Read before the second insert, because changes() covers only the latest one. A new pair
    // gives 1 + 1, an existing pair 0 + 0.
    int added = db_.changes();
    st.reset();
    st.bind(1, friendId).bind(2, accountId).bind(3, now).run();
    return added + db_.changes() > 0;
}

bool Friends::remove(std::int64_t accountId, std::int64_t friendId) {
    Statement st(db_, "DELETE FROM friends WHERE (account_id = ? AND friend_id = ?) OR (account_id = ? AND friend_id = ?)");
    st.bind(1, accountId).bind(2, friendId).bind(3, friendId).bind(4, accountId).run();
    return db_.changes() > 0;
}

std::vector<std::int64_t> Friends::of(std::int64_t accountId) {
    // friend_id settles ties between equal created_at values, which keeps the order stable.
    Statement st(db_, "SELECT friend_id FROM friends WHERE account_id = ? ORDER BY created_at, friend_id");
    st.bind(1, accountId);
    std::vector<std::int64_t> out;
    while (st.step()) out.push_back(st.columnInt(0));
    return out;
}

std::int64_t Friends::count(std::int64_t accountId) {
    Statement st(db_, "SELECT COUNT(*) FROM friends WHERE account_id = ?");
    st.bind(1, accountId);
    return st.step() ? st.columnInt(0) : 0;
}

bool Friends::are(std::int64_t a, std::int64_t b) {
    Statement st(db_, "SELECT 1 FROM friends WHERE account_id = ? AND friend_id = ?");
    st.bind(1, a).bind(2, b);
    // One direction is enough, since add() writes both.
    return st.step();
}

} // namespace hm::server
