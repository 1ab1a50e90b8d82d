/*
 * Holds the single random stream behind Random's statics, seeded from two clocks.
 */
#include "engine/math/Random.h"

#include <chrono>
#include <cstdint>

namespace hm {

namespace {

int clockSeed() {
    auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    auto tick = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The fold below mixes the high half into the 32 bits the cast keeps.
    std::uint64_t mixed = now ^ (tick * 0x9E3779B97F4A7C15ull);
    return static_cast<int>(static_cast<std::uint32_t>(mixed ^ (mixed >> 32)));
}

} // namespace

RandomGenerator& Random::generator() {
    // Constructed, and seeded, on the first call.
    static RandomGenerator instance(clockSeed());
    return instance;
}

} // namespace hm
