/*
 * Generates the accessors of a timed event from two macros, one for numbers and one for texts.
 * Both check the handle before calling the library, and nothing is kept here between calls.
 */
#include "game/backend/SCEventData.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

// Numbers cross unchanged. The event times are signed 64-bit, unlike the unsigned time stamps of
// scores and messages, so mind the conversion when comparing them.
#define HM_EVENT_FIELD(Name, Type)                                                                          \
    Type SCEventData::Name() const { return QUOR_NATIVE(Native_SCEventData_Get##Name)(RequireHandle("SCEventData." #Name)); } \
    void SCEventData::set##Name(Type v) { QUOR_NATIVE(Native_SCEventData_Set##Name)(RequireHandle("SCEventData." #Name), v); }
// Texts are copied on reading; on writing, none is replaced first so that c_str() has a string to
// work on.
#define HM_EVENT_TEXT(Name)                                                                                 \
    std::optional<std::string> SCEventData::Name() const {                                                  \
        return Utils::CopyOptionalText(QUOR_NATIVE(Native_SCEventData_Get##Name)(RequireHandle("SCEventData." #Name))); \
    }                                                                                                       \
    void SCEventData::set##Name(const std::optional<std::string>& v) {                                      \
        QUOR_NATIVE(Native_SCEventData_Set##Name)(RequireHandle("SCEventData." #Name), Utils::NotNullString(v).c_str()); \
    }
HM_EVENT_FIELD(Id, std::int32_t)
HM_EVENT_TEXT(Type)
HM_EVENT_TEXT(Name)
HM_EVENT_TEXT(Config)
HM_EVENT_FIELD(TimeStart, std::int64_t)
HM_EVENT_FIELD(TimeEnd, std::int64_t)
#undef HM_EVENT_FIELD
#undef HM_EVENT_TEXT

} // namespace hm::game
