#include "engine/math/RandomGenerator.h"

#include "engine/app/Debug.h"

#include <cmath>

// Fused multiply-add would change float results between compilers and CPUs; the
// draws below must be bit-identical everywhere. (GCC keeps contraction off in the
// ISO -std=c++20 mode the build uses; clang needs telling.)
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace hm {

namespace {

constexpr std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// splitmix64: spreads a small seed over the whole state so nearby seeds give
// unrelated sequences.
std::uint64_t splitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

RandomGenerator::RandomGenerator() { initState(0); }

RandomGenerator::RandomGenerator(int seed) { initState(seed); }

void RandomGenerator::initState(int seed) {
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    std::uint64_t a = splitMix64(x);
    std::uint64_t b = splitMix64(x);
    state_.s0 = static_cast<std::uint32_t>(a);
    state_.s1 = static_cast<std::uint32_t>(a >> 32);
    state_.s2 = static_cast<std::uint32_t>(b);
    state_.s3 = static_cast<std::uint32_t>(b >> 32);
    if (state_ == RandomState{}) state_.s0 = 1; // cannot happen for splitmix, but never leave it stuck
}

void RandomGenerator::setState(const RandomState& s) {
    if (s == RandomState{}) {
        Debug::logError("RandomGenerator::setState: an all-zero state is invalid; reseeding with 0");
        initState(0);
        return;
    }
    state_ = s;
}

std::uint32_t RandomGenerator::nextUInt() {
    std::uint32_t result = rotl(state_.s1 * 5u, 7) * 9u;
    std::uint32_t t = state_.s1 << 9;
    state_.s2 ^= state_.s0;
    state_.s3 ^= state_.s1;
    state_.s1 ^= state_.s2;
    state_.s0 ^= state_.s3;
    state_.s2 ^= t;
    state_.s3 = rotl(state_.s3, 11);
    return result;
}

int RandomGenerator::range(int a, int b) {
    std::uint32_t u = nextUInt();
    if (b <= a) return a;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Multiply-shift maps 32 bits onto [0, span) with one draw; the bias is below 2^-32 per value.
    auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(u) * span) >> 32);
    return static_cast<int>(static_cast<std::int64_t>(a) + offset);
}

float RandomGenerator::value() {
    // 24 bits are all a float holds in [0, 1]; dividing by 2^24 - 1 reaches 1 exactly.
    return static_cast<float>(nextUInt() >> 8) / 16777215.0f;
}

float RandomGenerator::range(float a, float b) {
    float t = value();
    if (!std::isfinite(a) || !std::isfinite(b)) return a;
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    float d = b - a;
    float r = std::isfinite(d) ? a + d * t : a * (1.0f - t) + b * t;
    float lo = a < b ? a : b, hi = a < b ? b : a;
    // Rounding must never step outside the promised range.
    return r < lo ? lo : (r > hi ? hi : r);
}

Vector2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        float x = range(-1.0f, 1.0f);
        float y = range(-1.0f, 1.0f);
        float sq = x * x + y * y;
        if (sq <= 1.0f) return {x, y};
    }
}

Vector3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        float x = range(-1.0f, 1.0f);
        float y = range(-1.0f, 1.0f);
        float z = range(-1.0f, 1.0f);
        float sq = x * x + y * y + z * z;
        if (sq <= 1.0f) return {x, y, z};
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float sq = p.x * p.x + p.y * p.y + p.z * p.z;
        // Points near the centre have a badly rounded direction: draw again.
        if (sq < 1e-6f) continue;
        float len = std::sqrt(sq);
        return {p.x / len, p.y / len, p.z / len};
    }
}

Quaternion RandomGenerator::rotation() {
    for (;;) {
        float x = range(-1.0f, 1.0f);
        float y = range(-1.0f, 1.0f);
        float z = range(-1.0f, 1.0f);
        float w = range(-1.0f, 1.0f);
        float sq = x * x + y * y + z * z + w * w;
        if (sq > 1.0f || sq < 1e-6f) continue;
        float len = std::sqrt(sq);
        return {x / len, y / len, z / len, w / len};
    }
}

} // namespace hm
