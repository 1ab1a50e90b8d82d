#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hm::server {

class Database;

// Sets of texts by store id and key: the key-value store the clients reach with set commands.
// Some keys (the developer tools' own sets) only testers may change.
class KeyValueSets {
public:
    explicit KeyValueSets(Database& db) : db_(db) {}

    // The number of members that were not there yet (added) or were there (removed).
    int add(std::int32_t store, std::string_view key, const std::vector<std::string>& members);
    int remove(std::int32_t store, std::string_view key, const std::vector<std::string>& members);
    // Sorted.
    std::vector<std::string> members(std::int32_t store, std::string_view key);
    bool isMember(std::int32_t store, std::string_view key, std::string_view member);
    std::int64_t size(std::int32_t store, std::string_view key);
    // The bytes the set's members take as the JSON list a listing answers with.
    std::size_t listedBytes(std::int32_t store, std::string_view key);
    // Removes the whole set; false when there was none.
    bool erase(std::int32_t store, std::string_view key);

    bool testersOnly(std::int32_t store, std::string_view key);
    void setTestersOnly(std::int32_t store, std::string_view key, bool testersOnly);

private:
    Database& db_;
};

} // namespace hm::server
