#pragma once

#include "game/backend/BaseData.h"

namespace hm::game {

// Owns an array of records that lives in the back-end library.
class BaseDataArray : public BaseData {
public:
    BaseDataArray() = default;
    explicit BaseDataArray(SCHandle handle) : BaseData(handle) {}

    // Asked of the library on every read.
    int Length() const;
};

} // namespace hm::game
