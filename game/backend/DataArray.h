#pragma once

#include <type_traits>

#include "game/backend/BaseDataArray.h"
#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {

// An array of records of type T (a BaseData record). Element copies are independent records
// that the caller owns, released one by one; the array is released by itself.
template <class T>
class DataArray : public BaseDataArray {
    static_assert(std::is_base_of_v<BaseData, T> && std::is_default_constructible_v<T>);

public:
    DataArray() = default;
    explicit DataArray(SCHandle handle) : BaseDataArray(handle) {}

    // A new record copied from element `index` (0 to Length() - 1).
    T GetArrayElementCopy(int index) const {
        T element;
        element.SetHandle(QUOR_NATIVE(Native_CreateArrayElementHandle)(DangerousGetHandle(), index));
        return element;
    }

    // Copies the element's record into the array; the element stays the caller's.
    bool CopyElementToArray(const T& element) {
        return QUOR_NATIVE(Native_CopyElementToArray)(DangerousGetHandle(), element.DangerousGetHandle()) != 0;
    }
};

} // namespace hm::game
