/*
 * Integer 2D coordinates with exact arithmetic, plus a std::hash specialisation that lets them key
 * unordered containers without naming a hasher. They convert to the float vector implicitly, while
 * the way back needs an explicit choice of rounding. Integer operations do not check for overflow,
 * so results must fit in int.
 */
#pragma once

#include "engine/math/Vector2.h"

#include <cmath>
#include <cstddef>
#include <functional>

namespace hm {

// Grid coordinates. Equality is exact; usable as a hash key.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Index 0 is x; every other value gives y, unchecked.
    constexpr int operator[](int i) const { return i == 0 ? x : y; }
    constexpr int& operator[](int i) { return i == 0 ? x : y; }

    // The sum must fit in int: (32767, 32767) still does, (32768, 32768) does not.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Each product is formed in float, so lengths whose square exceeds int still work.
    float magnitude() const { return std::sqrt(static_cast<float>(x) * x + static_cast<float>(y) * y); }
    constexpr void set(int nx, int ny) { x = nx; y = ny; }
    // Coordinates beyond 2^24 in size may be rounded, as float cannot hold every integer there.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2Int& operator-=(Vector2Int o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2Int& operator*=(int s) { x *= s; y *= s; return *this; }

    // The subtraction is still done in int, so the difference on each axis must fit.
    static float distance(Vector2Int a, Vector2Int b) { return Vector2Int{a.x - b.x, a.y - b.y}.magnitude(); }
    static constexpr Vector2Int scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2Int min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // The lower bound is applied last, so lo wins on an axis where lo exceeds hi.
    constexpr void clamp(Vector2Int lo, Vector2Int hi) { *this = max(lo, min(hi, *this)); }
    static Vector2Int floorToInt(Vector2 v);
    static Vector2Int ceilToInt(Vector2 v);
    // Halves to even, like Mathf::roundToInt.
    static Vector2Int roundToInt(Vector2 v);

    // Exact comparison agrees with the hash below: equal keys have equal x and y and so hash
    // alike.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
constexpr Vector2Int operator*(int s, Vector2Int a) { return {a.x * s, a.y * s}; }
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
// Truncates toward zero like integer division; dividing by zero is the caller's fault.
constexpr Vector2Int operator/(Vector2Int a, int s) { return {a.x / s, a.y / s}; }

} // namespace hm

template <>
struct std::hash<hm::Vector2Int> {
    std::size_t operator()(hm::Vector2Int v) const noexcept {
        // Going through unsigned first stops a negative coordinate from being sign-extended: with
        // 32-bit int, -1 becomes 0xFFFFFFFF rather than filling a wider size_t.
        auto ux = static_cast<std::size_t>(static_cast<unsigned>(v.x));
        auto uy = static_cast<std::size_t>(static_cast<unsigned>(v.y));
        // x and y are mixed differently so that swapped pairs such as (1, 2) and (2, 1) do not
        // collide by symmetry. Unsigned arithmetic wraps, so overflow here is well defined.
        return ux * 0x9E3779B97F4A7C15ull ^ (uy + 0x632BE59BD9B4E019ull + (ux << 6) + (ux >> 2));
    }
};
