#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

namespace hm {

// Single-precision maths helpers under the names game code uses. Everything is
// float on purpose: the game's results (timers x 100, reward truncation, points
// products) depend on 32-bit rounding.
class Mathf {
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float (a denormal), as the familiar engines define it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float MaxValue = 3.4028235e38f;
    static constexpr float MinValue = -3.4028235e38f;

    // When min > max the value is first raised to min, then lowered to max, so the
    // result is max: deterministic, never a swap.
    static constexpr float clamp(float value, float min, float max) {
        if (value < min) value = min;
        if (value > max) value = max;
        return value;
    }
    static constexpr int clamp(int value, int min, int max) {
        if (value < min) value = min;
        if (value > max) value = max;
        return value;
    }
    static constexpr float clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

    static constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b rather than a division by zero.
    static constexpr float inverseLerp(float a, float b, float value) {
        return a != b ? clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float moveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + sign(target - current) * maxDelta;
    }
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float deltaAngle(float current, float target) {
        float delta = repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float moveTowardsAngle(float current, float target, float maxDelta) {
        float delta = deltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        target = current + delta;
        return moveTowards(current, target, maxDelta);
    }
    static float lerpAngle(float a, float b, float t) {
        float delta = repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return a + delta * clamp01(t);
    }
    // Hermite ease between from and to; t is clamped.
    static constexpr float smoothStep(float from, float to, float t) {
        t = clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring (the game-programming classic). deltaTime <= 0 (a
    // paused game) leaves both value and velocity unchanged instead of dividing by zero.
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        return smoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }
    static float smoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime) {
        target = current + deltaAngle(current, target);
        return smoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }
    // Wraps t into [0, length). A length <= 0 gives 0 rather than NaN.
    static float repeat(float t, float length) {
        if (!(length > 0)) return 0.0f;
        return clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float pingPong(float t, float length) {
        if (!(length > 0)) return 0.0f;
        t = repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    static bool approximately(float a, float b) {
        float scale = std::fmax(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8.0f);
    }

    static float sin(float f) { return std::sin(f); }
    static float cos(float f) { return std::cos(f); }
    static float tan(float f) { return std::tan(f); }
    static float asin(float f) { return std::asin(f); }
    static float acos(float f) { return std::acos(f); }
    static float atan(float f) { return std::atan(f); }
    static float atan2(float y, float x) { return std::atan2(y, x); }
    static float sqrt(float f) { return std::sqrt(f); }
    static float abs(float f) { return std::fabs(f); }
    // abs(INT_MIN) is not representable: it saturates to INT_MAX instead of overflowing.
    static constexpr int abs(int v) {
        return v >= 0 ? v : (v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v);
    }
    static constexpr float min(float a, float b) { return a < b ? a : b; }
    static constexpr float max(float a, float b) { return a > b ? a : b; }
    static constexpr int min(int a, int b) { return a < b ? a : b; }
    static constexpr int max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static constexpr float min(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float m = *values.begin();
        for (float v : values) m = v < m ? v : m;
        return m;
    }
    static constexpr float max(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float m = *values.begin();
        for (float v : values) m = v > m ? v : m;
        return m;
    }
    static constexpr int min(std::initializer_list<int> values) {
        if (values.size() == 0) return 0;
        int m = *values.begin();
        for (int v : values) m = v < m ? v : m;
        return m;
    }
    static constexpr int max(std::initializer_list<int> values) {
        if (values.size() == 0) return 0;
        int m = *values.begin();
        for (int v : values) m = v > m ? v : m;
        return m;
    }
    static float pow(float f, float p) { return std::pow(f, p); }
    static float exp(float f) { return std::exp(f); }
    static float log(float f) { return std::log(f); }
    static float log(float f, float base) { return std::log(f) / std::log(base); }
    static float log10(float f) { return std::log10(f); }
    static float floor(float f) { return std::floor(f); }
    static float ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> -0).
    static float round(float f);
    // The *ToInt family saturates at the int range and maps NaN to 0, where a plain
    // cast would be undefined behaviour.
    static int floorToInt(float f) { return toIntSaturated(std::floor(f)); }
    static int ceilToInt(float f) { return toIntSaturated(std::ceil(f)); }
    // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, -0.5 -> 0, 2.5 -> 2, 3.5 -> 4.
    static int roundToInt(float f) { return toIntSaturated(round(f)); }
    // +1 for zero and positive values, -1 for negative ones.
    static constexpr float sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static bool isPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    static int nextPowerOfTwo(int value);
    static int closestPowerOfTwo(int value);

    // Classic 2D gradient noise over a fixed lattice (no seed), in [0, 1]. Whole
    // coordinates give exactly 0.5; nearby inputs give nearby outputs.
    static float perlinNoise(float x, float y);

    static int toIntSaturated(float f);
};

} // namespace hm
