#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// Ids of the sample table that shows designers how a table is laid out.
enum class ExampleIds : std::int32_t {
    ID_NONE = 0,
    ID_FIRST = 1,
    ID_SECOND = 2,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::ExampleIds, ID_NONE, ID_FIRST, ID_SECOND)
