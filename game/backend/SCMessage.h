#pragma once

#include <cstdint>
#include <string>

#include "game/backend/BaseData.h"

namespace hm::game {

// A back-end message (inbox or pushed live). Every property reads or writes the library's record.
class SCMessage : public BaseData {
public:
    SCMessage() = default;
    explicit SCMessage(SCHandle handle) : BaseData(handle) {}

    std::string Id() const;
    void setId(const std::string& v);
    std::uint32_t AccountId() const;
    void setAccountId(std::uint32_t v);
    std::string Title() const;
    void setTitle(const std::string& v);
    std::string Body() const;
    void setBody(const std::string& v);
    std::uint64_t TimeStamp() const;
    void setTimeStamp(std::uint64_t v);
    bool IsDurable() const;
    void setIsDurable(bool v);
};

} // namespace hm::game
