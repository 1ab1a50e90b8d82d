#pragma once

#include <initializer_list>
#include <vector>

namespace hm {

// One authored point of a curve. Tangents are slopes (value per unit time); an
// infinite tangent on either side of a segment makes that segment a step that
// holds the left key's value.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

// A float-over-time curve (difficulty, multipliers, weapon attributes, roll-off):
// cubic Hermite between keys, clamped to the first/last key's value outside them.
// Keys are always kept sorted by time; no two keys share a time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line between (t0, v0) and (t1, v1); equal times give a single key.
    static AnimationCurve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends: eases out of the first key and into the last.
    static AnimationCurve easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for an empty curve.
    float evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Sorted by time; of keys sharing a time only the first is kept.
    void setKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }
    // Returns the index of the new key, or -1 (and adds nothing) when a key already has that time.
    int addKey(Keyframe key);
    int addKey(float time, float value) { return addKey(Keyframe{time, value}); }
    // Replaces key `index`; returns its new index (or `index` unchanged, with the key
    // untouched, when the new time collides with another key; -1 for a bad index).
    int moveKey(int index, Keyframe key);
    // Bad indices are ignored.
    void removeKey(int index);
    void clearKeys() { keys_.clear(); }
    // Sets both tangents of key `index` to the slope between its neighbours
    // (one-sided at the ends), scaled toward flat by weight = 0..1 (0 leaves the slope).
    void smoothTangents(int index, float weight);

    // Time of the first and last keys (0 when empty).
    float firstTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float lastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

} // namespace hm
