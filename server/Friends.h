#pragma once

#include <cstdint>
#include <vector>

namespace hm::server {

class Database;

// Friendship is mutual: adding a friend makes each of the two a friend of the other, removing
// it ends both directions.
class Friends {
public:
    explicit Friends(Database& db) : db_(db) {}

    // False when the two were friends already.
    bool add(std::int64_t accountId, std::int64_t friendId, std::int64_t now);
    bool remove(std::int64_t accountId, std::int64_t friendId);
    // In the order they became friends.
    std::vector<std::int64_t> of(std::int64_t accountId);
    std::int64_t count(std::int64_t accountId);
    bool are(std::int64_t a, std::int64_t b);

private:
    Database& db_;
};

} // namespace hm::server
