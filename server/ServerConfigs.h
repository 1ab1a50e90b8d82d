#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm::server {

class Database;

struct ConfigRow {
    std::string name;
    std::string type;
    std::string config;
    std::string md5; // of config, as lower-case hex
};

struct EventRow {
    std::int64_t id = 0;
    std::string type;
    std::string name;
    std::string config;
    std::int64_t timeStart = 0;
    std::int64_t timeEnd = 0;
};

// Named server configurations and timed server events, as the operator sets them.
class ServerConfigs {
public:
    explicit ServerConfigs(Database& db) : db_(db) {}

    void setConfig(std::string_view name, std::string_view type, std::string_view config);
    bool removeConfig(std::string_view name);
    // The configs of these names that exist, in the order asked; every config, by name, for none.
    std::vector<ConfigRow> configs(const std::vector<std::string>& names, std::size_t limit);

    void putEvent(const EventRow& event);
    bool removeEvent(std::int64_t eventId);
    // Events that have not ended by `now` and start no later than `endTime`, by start then id.
    std::vector<EventRow> events(std::int64_t now, std::int64_t endTime, std::size_t limit);

private:
    Database& db_;
};

} // namespace hm::server
