/*
 * Reads an array's length from the library, answering 0 without a call when no handle is held.
 */
#include "game/backend/BaseDataArray.h"

#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {

int BaseDataArray::Length() const {
    if (IsInvalid()) return 0;
    return QUOR_NATIVE(Native_GetArrayLength)(DangerousGetHandle());
}

} // namespace hm::game
