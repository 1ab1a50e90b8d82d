/*
 * Finds where a ray enters the box by narrowing one range of distances axis by axis; an empty
 * range is a miss. Starting the range at 0 rejects boxes behind the origin.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <limits>
#include <utility>

namespace hm {

bool Bounds::intersectRay(Vector3 origin, Vector3 direction, float* distance) const {
    Vector3 lo = min(), hi = max();
    float tNear = 0.0f;
    float tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis], d = direction[axis];
        if (std::fabs(d) < 1e-12f) {
            // Parallel to this slab: a miss unless the origin lies within it.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        // A negative direction meets the max face first, so entry and exit swap.
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > tNear) tNear = t0;
        if (t1 < tFar) tFar = t1;
        if (tNear > tFar) return false;
    }
    if (distance) *distance = tNear;
    return true;
}

} // namespace hm
