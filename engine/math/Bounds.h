#pragma once

#include "engine/math/Vector3.h"

namespace hm {

// An axis-aligned box kept as centre and half-size (extents). All tests are
// inclusive of the faces.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void setSize(Vector3 s) { extents = s * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void setMin(Vector3 v) { setMinMax(v, max()); }
    constexpr void setMax(Vector3 v) { setMinMax(min(), v); }
    constexpr void setMinMax(Vector3 mn, Vector3 mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }

    constexpr bool contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    constexpr void encapsulate(Vector3 p) { setMinMax(Vector3::min(min(), p), Vector3::max(max(), p)); }
    constexpr void encapsulate(const Bounds& b) {
        encapsulate(b.center - b.extents);
        encapsulate(b.center + b.extents);
    }
    // Grows the size (not the extents) by `amount` on every axis.
    constexpr void expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    constexpr void expand(Vector3 amount) { extents += amount * 0.5f; }
    // The point of the box nearest p (p itself when inside).
    constexpr Vector3 closestPoint(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return {p.x < lo.x ? lo.x : (p.x > hi.x ? hi.x : p.x), p.y < lo.y ? lo.y : (p.y > hi.y ? hi.y : p.y),
                p.z < lo.z ? lo.z : (p.z > hi.z ? hi.z : p.z)};
    }
    constexpr float sqrDistance(Vector3 p) const { return (closestPoint(p) - p).sqrMagnitude(); }
    // Ray (origin, direction) against the box; on a hit, distance is along the
    // direction as given (0 when the origin is inside).
    bool intersectRay(Vector3 origin, Vector3 direction, float* distance = nullptr) const;

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

} // namespace hm
