/*
 * Generates the three text properties of a configuration record, copying what the library returns
 * into strings of our own.
 */
#include "game/backend/SCConfigsTypeMap.h"

#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {

using internal::Utils;

// The getter keeps a missing text apart from an empty one by returning an optional. The setter
// cannot: none is written as the empty text. MD5, for example, gives MD5() and setMD5().
#define HM_CONFIG_TEXT(Name)                                                                                \
    std::optional<std::string> SCConfigsTypeMap::Name() const {                                             \
        return Utils::CopyOptionalText(                                                                     \
            QUOR_NATIVE(Native_SCConfigsTypeMap_Get##Name)(RequireHandle("SCConfigsTypeMap." #Name)));       \
    }                                                                                                       \
    void SCConfigsTypeMap::set##Name(const std::optional<std::string>& v) {                                 \
        QUOR_NATIVE(Native_SCConfigsTypeMap_Set##Name)(RequireHandle("SCConfigsTypeMap." #Name),             \
                                                       Utils::NotNullString(v).c_str());                    \
    }
HM_CONFIG_TEXT(Config)
HM_CONFIG_TEXT(Type)
HM_CONFIG_TEXT(MD5)
#undef HM_CONFIG_TEXT

} // namespace hm::game
