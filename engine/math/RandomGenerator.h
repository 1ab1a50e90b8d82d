#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace hm {

// The whole state of a generator, to save and restore a sequence exactly.
struct RandomState {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    std::uint32_t s3 = 0;

    friend constexpr bool operator==(const RandomState&, const RandomState&) = default;
};

// A seedable pseudo-random stream that gives the same draws for the same seed on
// every platform, compiler and standard library: the generator (xoshiro128**) and
// every distribution are written here with integer maths and plain IEEE float
// operations only (no std:: distributions, no sin/cos, whose results vary).
// Every draw method documents how many raw numbers it uses, since game content
// depends on the exact order of draws.
// Not thread-safe: one stream per thread.
class RandomGenerator {
public:
    // Seeded with initState(0).
    RandomGenerator();
    explicit RandomGenerator(int seed);

    // Restarts the sequence: the same seed always gives the same draws.
    void initState(int seed);
    RandomState state() const { return state_; }
    // An all-zero state would repeat zero forever: it is refused (logged) and the
    // generator is reseeded with initState(0).
    void setState(const RandomState& s);

    // The raw 32-bit output. One draw.
    std::uint32_t nextUInt();
    // [a, b): b itself never comes up. When b <= a the result is a. Always one draw,
    // even for an empty range, so later draws do not shift when a range collapses.
    int range(int a, int b);
    // [a, b] (either order; reversed ends give a value between them). One draw.
    float range(float a, float b);
    // [0, 1], both ends possible, in steps of 1 / (2^24 - 1). One draw.
    float value();
    // Uniform in the unit disc / ball (by rejection: a varying number of draws).
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    // Uniform on the unit sphere's surface.
    Vector3 onUnitSphere();
    // Uniform over all orientations.
    Quaternion rotation();

private:
    RandomState state_;
};

} // namespace hm
