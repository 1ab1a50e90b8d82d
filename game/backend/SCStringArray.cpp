/*
 * Copies a library string array into ordinary strings, one native call per element, so the
 * returned vector doesn't depend on the array afterwards.
 */
#include "game/backend/SCStringArray.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

std::optional<std::vector<std::string>> SCStringArray::GetStrings() const {
    int count = QUOR_NATIVE(Native_GetStringArraySize)(DangerousGetHandle());
    if (count <= 0) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count));
    // A count of 3 reads indexes 0, 1 and 2, in the array's own order.
    for (int i = 0; i < count; ++i)
        out.push_back(internal::Utils::CopyText(QUOR_NATIVE(Native_GetStringFromArray)(DangerousGetHandle(), i)));
    return out;
}

SCStringArray SCStringArray::GetTestStringArray() { return SCStringArray(QUOR_NATIVE(Native_CreateTestStringArray)()); }

} // namespace hm::game
