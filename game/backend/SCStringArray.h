#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/backend/BaseData.h"

namespace hm::game {

// A list of texts handed over by a reply (the key-value command).
class SCStringArray : public BaseData {
public:
    SCStringArray() = default;
    explicit SCStringArray(SCHandle handle) : BaseData(handle) {}

    // None for a count of 0 or less (not an empty list); a text the library has none for reads
    // as the empty text.
    std::optional<std::vector<std::string>> GetStrings() const;
    static SCStringArray GetTestStringArray();
};

} // namespace hm::game
