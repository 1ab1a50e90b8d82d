#pragma once

#include <cstdint>
#include <string>

#include "game/core/ExampleIds.h"
#include "game/core/IListItem.h"

namespace hm::game {

// The layout of a row, for designers starting a new table; nothing in play reads it.
struct ExampleSpecs : IListItem<ExampleIds> {
    std::string exampleString;
    std::int32_t exampleInt = 0;

    HM_FIELDS(HM_LIST_ITEM_FIELDS, exampleString, exampleInt)

    void validate() {
        if (exampleInt < 0) exampleInt = 0;
    }
};

} // namespace hm::game
