/*
 * Integer counterpart of a float rectangle, storing a corner and a signed size. Negative sizes are
 * allowed: the edge accessors reorder the two ends on each read, and containment, overlap,
 * clamping and cell listing work through those accessors, so they accept either sign. The stored
 * fields stay as given until an edge setter or a clamp rewrites them.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

#include <vector>

namespace hm {

// An integer rectangle of grid cells: (x, y) is the minimum cell, xMax/yMax are one past the last.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int w, int h) : x(x_), y(y_), width(w), height(h) {}
    constexpr RectInt(Vector2Int position, Vector2Int size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // With x = 4 and width = -3 the minimum edge is 1 and xMax() is 4, the same span as x = 1 and
    // width = 3.
    constexpr int xMin() const { return width < 0 ? x + width : x; }
    constexpr int yMin() const { return height < 0 ? y + height : y; }
    constexpr int xMax() const { return width < 0 ? x : x + width; }
    constexpr int yMax() const { return height < 0 ? y : y + height; }
    // The far edge must be read before x changes, since xMax() is derived from x.
    constexpr void setXMin(int v) { int mx = xMax(); x = v; width = mx - v; }
    constexpr void setYMin(int v) { int my = yMax(); y = v; height = my - v; }
    constexpr void setXMax(int v) { width = v - x; }
    constexpr void setYMax(int v) { height = v - y; }

    constexpr Vector2Int position() const { return {x, y}; }
    constexpr void setPosition(Vector2Int p) { x = p.x; y = p.y; }
    constexpr Vector2Int size() const { return {width, height}; }
    constexpr void setSize(Vector2Int s) { width = s.x; height = s.y; }
    constexpr Vector2Int min() const { return {xMin(), yMin()}; }
    constexpr Vector2Int max() const { return {xMax(), yMax()}; }
    // Needs no sign check: x = 4, width = -3 and x = 1, width = 3 both give 2.5.
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr void setMinMax(Vector2Int mn, Vector2Int mx) { x = mn.x; y = mn.y; width = mx.x - mn.x; height = mx.y - mn.y; }

    // Max edges are outside.
    constexpr bool contains(Vector2Int p) const {
        return p.x >= xMin() && p.y >= yMin() && p.x < xMax() && p.y < yMax();
    }
    // Strict comparisons, so spans 0..3 and 3..5 only touch and do not overlap.
    constexpr bool overlaps(const RectInt& o) const {
        return o.xMin() < xMax() && o.xMax() > xMin() && o.yMin() < yMax() && o.yMax() > yMin();
    }
    // Shrinks this rect to lie inside `bounds` (empty when they do not meet).
    constexpr void clampToBounds(const RectInt& bounds) {
        // All four edges are taken before any field is written, because the accessors depend on
        // the fields. Span 2..8 clamped to 5..10 gives x = 5, width = 3.
        int x0 = xMin() > bounds.xMin() ? xMin() : bounds.xMin();
        int y0 = yMin() > bounds.yMin() ? yMin() : bounds.yMin();
        int x1 = xMax() < bounds.xMax() ? xMax() : bounds.xMax();
        int y1 = yMax() < bounds.yMax() ? yMax() : bounds.yMax();
        x = x0;
        y = y0;
        width = x1 > x0 ? x1 - x0 : 0;
        height = y1 > y0 ? y1 - y0 : 0;
    }
    // Every cell inside, row by row (x fastest).
    std::vector<Vector2Int> allPositionsWithin() const {
        std::vector<Vector2Int> cells;
        for (int cy = yMin(); cy < yMax(); ++cy)
            for (int cx = xMin(); cx < xMax(); ++cx) cells.push_back({cx, cy});
        return cells;
    }

    // Compares stored fields, so two rects covering the same cells with opposite size signs are
    // unequal.
    friend constexpr bool operator==(const RectInt&, const RectInt&) = default;
};

} // namespace hm
