/*
 * Compares two floats by using the operator's number as an index into a table of five tests.
 */
#include "game/core/Comparison.h"

#include <array>

namespace hm::game {

namespace {

using Test = bool (*)(float, float);

// Built on first use, indexed by the operator's value.
const std::array<Test, 5>& tests() {
    // The order must follow the enum values: GreaterOrEqual is 3 and so picks the fourth entry, a
    // >= b. Equality is exact, with no tolerance.
    static const std::array<Test, 5> table = {
        [](float a, float b) { return a == b; }, [](float a, float b) { return a > b; },
        [](float a, float b) { return a < b; },  [](float a, float b) { return a >= b; },
        [](float a, float b) { return a <= b; },
    };
    return table;
}

} // namespace

bool Comparison::Compare(float a, float b, EComparisonOperator comparisonOperator) {
    const auto index = static_cast<std::int32_t>(comparisonOperator);
    if (index < 0 || index >= static_cast<std::int32_t>(tests().size())) return false;
    return tests()[static_cast<std::size_t>(index)](a, b);
}

} // namespace hm::game
