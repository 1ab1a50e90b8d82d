/*
 * Helpers for the math tests: stream operators that make vectors and quaternions readable in
 * failure messages, and two comparisons that return a gtest result with the values in it.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <ostream>

namespace hm {

// It must live in the same namespace as the types, so that gtest finds it by argument-dependent
// lookup when printing.
inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }
inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

// Component-wise closeness with a tolerance looser than operator== for results of trigonometry.
inline ::testing::AssertionResult near3(Vector3 actual, Vector3 expected, float eps = 1e-4f) {
    // A NaN component makes its comparison false, so it is reported as a failure.
    if (std::fabs(actual.x - expected.x) <= eps && std::fabs(actual.y - expected.y) <= eps &&
        std::fabs(actual.z - expected.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << eps << " of " << expected;
}

// Same rotation (q and -q are the same), within roughly 0.1 degree.
inline ::testing::AssertionResult sameRotation(Quaternion actual, Quaternion expected) {
    // For unit quaternions the absolute dot product is the cosine of half the angle between the
    // rotations, so 1 means equal. Normalizing first keeps differences in length out of the
    // result.
    float d = std::fabs(Quaternion::dot(actual.normalized(), expected.normalized()));
    if (d > 0.99999f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not the rotation " << expected << " (|dot| " << d << ")";
}

} // namespace hm
