#pragma once

#include "engine/math/Vector2.h"

namespace hm {

// An axis-aligned 2D rectangle: (x, y) is the minimum corner. Setting a min or max
// edge moves that edge only (the opposite edge stays, the size changes).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect minMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr void setXMin(float v) { float mx = xMax(); x = v; width = mx - v; }
    constexpr void setYMin(float v) { float my = yMax(); y = v; height = my - v; }
    constexpr void setXMax(float v) { width = v - x; }
    constexpr void setYMax(float v) { height = v - y; }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr void setPosition(Vector2 p) { x = p.x; y = p.y; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void setSize(Vector2 s) { width = s.x; height = s.y; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr void setCenter(Vector2 c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr void set(float nx, float ny, float w, float h) { x = nx; y = ny; width = w; height = h; }

    // Min edges inside, max edges outside, so tiled rects never both claim a point.
    // allowInverse also accepts rects with negative width/height.
    constexpr bool contains(Vector2 p, bool allowInverse = false) const {
        float x0 = x, x1 = x + width, y0 = y, y1 = y + height;
        if (allowInverse) {
            if (x0 > x1) { float t = x0; x0 = x1; x1 = t; }
            if (y0 > y1) { float t = y0; y0 = y1; y1 = t; }
        }
        return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1;
    }
    // Touching edges do not overlap.
    constexpr bool overlaps(const Rect& o, bool allowInverse = false) const {
        Rect a = allowInverse ? normalizedRect(*this) : *this;
        Rect b = allowInverse ? normalizedRect(o) : o;
        return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
    }
    // (0, 0) is the min corner and (1, 1) the max corner; not clamped.
    constexpr Vector2 normalizedToPoint(Vector2 n) const { return {x + width * n.x, y + height * n.y}; }
    // Clamped to [0, 1]; a zero-size axis gives 0.
    constexpr Vector2 pointToNormalized(Vector2 p) const {
        auto axis = [](float v, float lo, float len) {
            if (len == 0) return 0.0f;
            float t = (v - lo) / len;
            return t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
        };
        return {axis(p.x, x, width), axis(p.y, y, height)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

private:
    static constexpr Rect normalizedRect(Rect r) {
        if (r.width < 0) { r.x += r.width; r.width = -r.width; }
        if (r.height < 0) { r.y += r.height; r.height = -r.height; }
        return r;
    }
};

} // namespace hm
