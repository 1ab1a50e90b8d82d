/*
 * Stores messages as rows of the messages table. add returns the new row's id, fetch hands the ids
 * out again, and remove takes them back, so reading a message leaves it in place until its
 * deletion is asked for. count and countFrom cover every stored row that matches, fetched or not.
 */
#include "server/Inbox.h"

#include "server/Database.h"

namespace hm::server {

std::int64_t Inbox::add(std::int64_t recipient, std::int64_t sender, std::string_view title, std::string_view body,
                        std::int64_t now) {
    Statement st(db_, "INSERT INTO messages(account_id, sender_id, title, body, created_at) VALUES(?, ?, ?, ?, ?)");
    st.bind(1, recipient).bind(2, sender).bind(3, title).bind(4, body).bind(5, now).run();
    return db_.lastInsertRowId();
}

std::vector<MessageRow> Inbox::fetch(std::int64_t accountId, std::size_t limit) {
    // The column order must follow the fields of MessageRow, which the push_back below fills by
    // position.
    Statement st(db_,
                 "SELECT message_id, account_id, sender_id, title, body, created_at FROM messages "
                 "WHERE account_id = ? ORDER BY message_id LIMIT ?");
    st.bind(1, accountId).bind(2, static_cast<std::int64_t>(limit));
    std::vector<MessageRow> out;
    while (st.step())
        out.push_back({st.columnInt(0), st.columnInt(1), st.columnInt(2), st.columnText(3), st.columnText(4),
                       st.columnInt(5)});
    return out;
}

int Inbox::remove(std::int64_t accountId, const std::vector<std::int64_t>& messageIds) {
    // Matching the account too means an id alone is not enough to delete a message. An id listed
    // twice counts once, as its second delete changes no row.
    Statement st(db_, "DELETE FROM messages WHERE message_id = ? AND account_id = ?");
    int removed = 0;
    for (std::int64_t id : messageIds) {
        st.reset();
        st.bind(1, id).bind(2, accountId).run();
        removed += db_.changes();
    }
    return removed;
}

std::int64_t Inbox::count(std::int64_t accountId) {
    Statement st(db_, "SELECT COUNT(*) FROM messages WHERE account_id = ?");
    st.bind(1, accountId);
    return st.step() ? st.columnInt(0) : 0;
}

std::int64_t Inbox::countFrom(std::int64_t accountId, std::int64_t sender) {
    Statement st(db_, "SELECT COUNT(*) FROM messages WHERE account_id = ? AND sender_id = ?");
    st.bind(1, accountId).bind(2, sender);
    return st.step() ? st.columnInt(0) : 0;
}

} // namespace hm::server
