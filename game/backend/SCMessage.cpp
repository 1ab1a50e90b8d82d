#include "game/backend/SCMessage.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

std::string SCMessage::Id() const { return Utils::CopyText(QUOR_NATIVE(Native_SCMessage_GetId)(DangerousGetHandle())); }
void SCMessage::setId(const std::string& v) { QUOR_NATIVE(Native_SCMessage_SetId)(DangerousGetHandle(), v.c_str()); }
std::uint32_t SCMessage::AccountId() const { return QUOR_NATIVE(Native_SCMessage_GetAccountId)(DangerousGetHandle()); }
void SCMessage::setAccountId(std::uint32_t v) { QUOR_NATIVE(Native_SCMessage_SetAccountId)(DangerousGetHandle(), v); }
std::string SCMessage::Title() const { return Utils::CopyText(QUOR_NATIVE(Native_SCMessage_GetTitle)(DangerousGetHandle())); }
void SCMessage::setTitle(const std::string& v) { QUOR_NATIVE(Native_SCMessage_SetTitle)(DangerousGetHandle(), v.c_str()); }
std::string SCMessage::Body() const { return Utils::CopyText(QUOR_NATIVE(Native_SCMessage_GetBody)(DangerousGetHandle())); }
void SCMessage::setBody(const std::string& v) { QUOR_NATIVE(Native_SCMessage_SetBody)(DangerousGetHandle(), v.c_str()); }
std::uint64_t SCMessage::TimeStamp() const { return QUOR_NATIVE(Native_SCMessage_GetTimeStamp)(DangerousGetHandle()); }
void SCMessage::setTimeStamp(std::uint64_t v) { QUOR_NATIVE(Native_SCMessage_SetTimeStamp)(DangerousGetHandle(), v); }
bool SCMessage::IsDurable() const { return QUOR_NATIVE(Native_SCMessage_GetIsDurable)(DangerousGetHandle()) != 0; }
void SCMessage::setIsDurable(bool v) { QUOR_NATIVE(Native_SCMessage_SetIsDurable)(DangerousGetHandle(), v ? 1 : 0); }

} // namespace hm::game
