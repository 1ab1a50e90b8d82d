#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/BaseData.h"
#include "game/backend/DataArray.h"

namespace hm::game {

// A back-end message (inbox or pushed live). Every property reads or writes the library's record
// at once. A text the library has none for reads as none; none written is the empty text.
//
// Id is the back end's id of an inbox message (empty for one that was never stored: a message
// that is not durable), AccountId the sender's account (0 for the service itself), TimeStamp the
// time it was sent in seconds since 1970, and Title the topic it was sent with.
class SCMessage : public BaseData {
public:
    SCMessage() = default;
    explicit SCMessage(SCHandle handle) : BaseData(handle) {}

    // A new empty message array for a send request.
    static DataArray<SCMessage> ConstructArray();
    // Appends one message to such an array; false when the library refused it.
    static bool AddMessageToArray(DataArray<SCMessage>& InArray, const std::optional<std::string>& Topic,
                                  const std::optional<std::string>& Body, bool IsDurable);

    std::optional<std::string> Id() const;
    void setId(const std::optional<std::string>& v);
    std::uint32_t AccountId() const;
    void setAccountId(std::uint32_t v);
    std::optional<std::string> Title() const;
    void setTitle(const std::optional<std::string>& v);
    std::optional<std::string> Body() const;
    void setBody(const std::optional<std::string>& v);
    std::uint64_t TimeStamp() const;
    void setTimeStamp(std::uint64_t v);
    bool IsDurable() const;
    void setIsDurable(bool v);
};

} // namespace hm::game
