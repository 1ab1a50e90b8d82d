#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/BaseData.h"

namespace hm::game {

// One timed server event: its id, type, name, configuration text and its start and end in
// seconds since 1970. Every property reads or writes the library's record at once; a record
// without a library record throws std::invalid_argument. A text the library has none for reads
// as none; none written is the empty text.
class SCEventData : public BaseData {
public:
    SCEventData() = default;
    explicit SCEventData(SCHandle handle) : BaseData(handle) {}

    std::int32_t Id() const;
    void setId(std::int32_t v);
    std::optional<std::string> Type() const;
    void setType(const std::optional<std::string>& v);
    std::optional<std::string> Name() const;
    void setName(const std::optional<std::string>& v);
    std::optional<std::string> Config() const;
    void setConfig(const std::optional<std::string>& v);
    std::int64_t TimeStart() const;
    void setTimeStart(std::int64_t v);
    std::int64_t TimeEnd() const;
    void setTimeEnd(std::int64_t v);
};

} // namespace hm::game
