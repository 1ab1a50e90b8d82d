#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// A snapshot of a placement, to put an object back where it was.
struct StoreTransform {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 localScale{1, 1, 1};

    StoreTransform() = default;
    StoreTransform(Vector3 p, Quaternion r, Vector3 s) : position(p), rotation(r), localScale(s) {}
};

} // namespace hm::game
