#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hm::server {

class Database;

struct MessageRow {
    std::int64_t messageId = 0;
    std::int64_t accountId = 0; // the recipient
    std::int64_t senderId = 0;  // 0 for the service and its operator
    std::string title;
    std::string body;
    std::int64_t createdAt = 0;
};

// The accounts' inboxes. Only durable messages are kept here: a message that is not durable
// reaches the sessions present at the moment it is sent and is gone.
class Inbox {
public:
    explicit Inbox(Database& db) : db_(db) {}

    std::int64_t add(std::int64_t recipient, std::int64_t sender, std::string_view title, std::string_view body,
                     std::int64_t now);
    // The oldest `limit` messages of the account.
    std::vector<MessageRow> fetch(std::int64_t accountId, std::size_t limit);
    // Removes the listed messages of the account (ids of other accounts' messages are ignored);
    // the number removed.
    int remove(std::int64_t accountId, const std::vector<std::int64_t>& messageIds);
    std::int64_t count(std::int64_t accountId);
    // The account's messages from one sender.
    std::int64_t countFrom(std::int64_t accountId, std::int64_t sender);

private:
    Database& db_;
};

} // namespace hm::server
