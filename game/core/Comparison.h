#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

enum class EComparisonOperator : std::int32_t {
    Equal = 0,
    Greater = 1,
    Less = 2,
    GreaterOrEqual = 3,
    LessOrEqual = 4,
};

// A test of two floats by an operator that data can name (a = b, a > b, a < b, a >= b, a <= b).
class Comparison {
public:
    // False for an operator outside the table.
    static bool Compare(float a, float b, EComparisonOperator comparisonOperator);
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::EComparisonOperator, Equal, Greater, Less, GreaterOrEqual, LessOrEqual)
