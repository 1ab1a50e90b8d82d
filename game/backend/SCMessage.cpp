/*
 * Builds arrays of messages to send and reads or writes single messages through the native
 * library. A send starts with ConstructArray, then calls AddMessageToArray once per message; the
 * property accessors work on one record's handle, taken from DangerousGetHandle. Texts are copied
 * out, and flags are converted between bool and the library's numbers.
 */
#include "game/backend/SCMessage.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

DataArray<SCMessage> SCMessage::ConstructArray() {
    return DataArray<SCMessage>(QUOR_NATIVE(Native_CreateSCUMessageDataArray)());
}

// Changes the array in place, through its handle. The topic given here is what a message shows as
// its Title; a topic or body of none is sent as the empty text.
bool SCMessage::AddMessageToArray(DataArray<SCMessage>& InArray, const std::optional<std::string>& Topic,
                                  const std::optional<std::string>& Body, bool IsDurable) {
    // The flag goes in as 1 or 0, and any nonzero answer counts as appended.
    return QUOR_NATIVE(Native_SCUMessageDataArray_AddMessage)(InArray.DangerousGetHandle(),
                                                              Utils::NotNullString(Topic).c_str(),
                                                              Utils::NotNullString(Body).c_str(), IsDurable ? 1 : 0) != 0;
}

// An optional result lets callers tell a missing text from an empty one, a difference that is lost
// on writing, since setId(std::nullopt) stores the empty text.
std::optional<std::string> SCMessage::Id() const {
    return Utils::CopyOptionalText(QUOR_NATIVE(Native_SCMessage_GetId)(DangerousGetHandle()));
}
void SCMessage::setId(const std::optional<std::string>& v) {
    QUOR_NATIVE(Native_SCMessage_SetId)(DangerousGetHandle(), Utils::NotNullString(v).c_str());
}
std::uint32_t SCMessage::AccountId() const { return QUOR_NATIVE(Native_SCMessage_GetAccountId)(DangerousGetHandle()); }
void SCMessage::setAccountId(std::uint32_t v) { QUOR_NATIVE(Native_SCMessage_SetAccountId)(DangerousGetHandle(), v); }
std::optional<std::string> SCMessage::Title() const {
    return Utils::CopyOptionalText(QUOR_NATIVE(Native_SCMessage_GetTitle)(DangerousGetHandle()));
}
void SCMessage::setTitle(const std::optional<std::string>& v) {
    QUOR_NATIVE(Native_SCMessage_SetTitle)(DangerousGetHandle(), Utils::NotNullString(v).c_str());
}
std::optional<std::string> SCMessage::Body() const {
    return Utils::CopyOptionalText(QUOR_NATIVE(Native_SCMessage_GetBody)(DangerousGetHandle()));
}
void SCMessage::setBody(const std::optional<std::string>& v) {
    QUOR_NATIVE(Native_SCMessage_SetBody)(DangerousGetHandle(), Utils::NotNullString(v).c_str());
}
std::uint64_t SCMessage::TimeStamp() const { return QUOR_NATIVE(Native_SCMessage_GetTimeStamp)(DangerousGetHandle()); }
void SCMessage::setTimeStamp(std::uint64_t v) { QUOR_NATIVE(Native_SCMessage_SetTimeStamp)(DangerousGetHandle(), v); }
// Any nonzero value from the library reads as true.
bool SCMessage::IsDurable() const { return QUOR_NATIVE(Native_SCMessage_GetIsDurable)(DangerousGetHandle()) != 0; }
void SCMessage::setIsDurable(bool v) { QUOR_NATIVE(Native_SCMessage_SetIsDurable)(DangerousGetHandle(), v ? 1 : 0); }

} // namespace hm::game
