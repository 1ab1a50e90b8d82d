/*
 * Builds, edits and evaluates a curve of keys joined by cubic Hermite segments. The editing
 * methods keep the key list sorted by time with no time repeated, and evaluate() relies on that
 * for its binary search and for dividing by the gap between neighbours. Factories and constructors
 * pass through setKeys(), which establishes this order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hm {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) { setKeys(std::vector<Keyframe>(keys)); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { setKeys(std::move(keys)); }

AnimationCurve AnimationCurve::linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope below divide by zero.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // When both inner tangents equal the slope between the keys, the cubic reduces to a straight
    // line; (0, 0) to (2, 6) gives slope 3.
    return AnimationCurve{Keyframe{timeStart, valueStart, 0, slope}, Keyframe{timeEnd, valueEnd, slope, 0}};
}

AnimationCurve AnimationCurve::constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe{timeStart, value}, Keyframe{timeEnd, value}};
}

AnimationCurve AnimationCurve::easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    return AnimationCurve{Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}};
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    // A stable sort leaves keys of equal time in the order given, so unique() keeps the first: (1,
    // 5) then (1, 9) leaves value 5.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN fails both range tests below, and the search would then return end(), which must not be
    // dereferenced.
    if (std::isnan(time)) return keys_.front().value;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly after `time`; its predecessor starts the segment.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    // An infinite tangent must not reach the polynomial, where it would yield infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit time while s runs 0 to 1, hence the factor dt. Flat keys (0, 0) and
    // (2, 10) at time 0.5 give s = 0.25, h01 = 0.15625 and a result of 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::addKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::moveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    // Collisions are ruled out before the erase; otherwise addKey() could refuse the key after the
    // old one was gone.
    for (int i = 0; i < length(); ++i)
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return index;
    keys_.erase(keys_.begin() + index);
    return addKey(key);
}

void AnimationCurve::removeKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::smoothTangents(int index, float weight) {
    if (index < 0 || index >= length() || length() < 2) return;
    auto at = [this](int i) -> Keyframe& { return keys_[static_cast<std::size_t>(i)]; };
    // An end key stands in for its missing neighbour; with two or more keys, prev and next still
    // differ in time.
    int prev = index > 0 ? index - 1 : index;
    int next = index + 1 < length() ? index + 1 : index;
    float slope = (at(next).value - at(prev).value) / (at(next).time - at(prev).time);
    slope *= 1.0f - std::clamp(weight, 0.0f, 1.0f);
    at(index).inTangent = slope;
    at(index).outTangent = slope;
}

} // namespace hm
