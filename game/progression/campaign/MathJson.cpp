/*
 * Reads and writes curves, vectors and colours as JSON. The vector readers and the non-string
 * colour forms share readNumbers, seeded from the current value of out, so an object that names
 * only some keys changes only those. Each reader builds its result aside and assigns out last, so
 * a rejected value leaves it as it was.
 */
#include "game/progression/campaign/MathJson.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Debug.h"

namespace hm {

namespace {

// Strings, booleans and null give no value rather than 0, so callers can reject the whole entry.
std::optional<float> finiteNumber(const JsonValue& j) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return static_cast<float>(d);
}

// Reads n numbers from an array of exactly n (or, with `optionalLast`, n - 1) entries, or from an
// object with the given keys (missing keys keep `values`).
template <std::size_t N>
bool readNumbers(const JsonValue& j, std::array<float, N>& values, const std::array<const char*, N>& keys,
                 bool optionalLast) {
    if (j.is_array()) {
        // With N = 4 and optionalLast, three entries pass and the fourth slot keeps the value the
        // caller put there.
        if (j.size() != N && !(optionalLast && j.size() == N - 1)) return false;
        std::array<float, N> tmp = values;
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto v = finiteNumber(j[i]);
            if (!v) return false;
            tmp[i] = *v;
        }
        values = tmp;
        return true;
    }
    if (j.is_object()) {
        // Changes go to a copy, so a bad second key can't leave the first one already applied.
        std::array<float, N> tmp = values;
        for (std::size_t i = 0; i < N; ++i) {
            auto it = j.find(keys[i]);
            if (it == j.end()) continue;
            auto v = finiteNumber(*it);
            if (!v) return false;
            tmp[i] = *v;
        }
        values = tmp;
        return true;
    }
    return false;
}

JsonValue numbers(std::initializer_list<float> values) {
    JsonValue a = JsonValue::array();
    for (float v : values) a.push_back(json_detail::numberValue(json_detail::floatToNumber(v)));
    return a;
}

} // namespace

JsonValue toJsonCustom(const AnimationCurve& curve) {
    JsonValue a = JsonValue::array();
    for (const Keyframe& k : curve.keys()) a.push_back(numbers({k.time, k.value, k.inTangent, k.outTangent}));
    return a;
}

bool fromJsonCustom(const JsonValue& j, AnimationCurve& out) {
    // A bare 2 becomes a curve with one key at time 0 and value 2.
    if (auto flat = finiteNumber(j)) {
        out = AnimationCurve({Keyframe(0.0f, *flat)});
        return true;
    }
    if (!j.is_array()) {
        Debug::logError("A curve must be a list of keys [time, value] or [time, value, inTangent, outTangent]");
        return false;
    }
    std::vector<Keyframe> keys;
    std::vector<float> smoothTimes;
    for (const JsonValue& k : j) {
        std::array<float, 4> v{0, 0, 0, 0};
        // A key of three numbers is refused, and one bad key rejects the whole curve.
        bool ok = k.is_array() && (k.size() == 2 || k.size() == 4);
        for (std::size_t i = 0; ok && i < k.size(); ++i) {
            auto n = finiteNumber(k[i]);
            ok = n.has_value();
            if (ok) v[i] = *n;
        }
        if (!ok) {
            Debug::logError("A curve key must be [time, value] or [time, value, inTangent, outTangent]: " + Json::dump(k));
            return false;
        }
        keys.emplace_back(v[0], v[1], v[2], v[3]);
        // For [[5, 1], [0, 0, 0, 0]] this keeps the time 5. Sorting moves that key to index 1,
        // where the time match below finds it; an index noted here would point at the wrong key.
        if (k.size() == 2) smoothTimes.push_back(v[0]);
    }
    AnimationCurve curve;
    curve.setKeys(std::move(keys));
    // Keys given without tangents get the slope between their neighbours; setKeys sorted them, so
    // they are found again by time.
    for (int i = 0; i < curve.length(); ++i)
        for (float t : smoothTimes)
            if (curve[i].time == t) {
                curve.smoothTangents(i, 0.0f);
                // One match is enough: a time listed twice would only smooth the same key again.
                break;
            }
    out = std::move(curve);
    return true;
}

JsonValue toJsonCustom(const Vector2& v) { return numbers({v.x, v.y}); }

bool fromJsonCustom(const JsonValue& j, Vector2& out) {
    std::array<float, 2> v{out.x, out.y};
    if (!readNumbers<2>(j, v, {"x", "y"}, false)) return false;
    out = Vector2(v[0], v[1]);
    return true;
}

JsonValue toJsonCustom(const Vector2Int& v) { return JsonValue::array({v.x, v.y}); }

bool fromJsonCustom(const JsonValue& j, Vector2Int& out) {
    std::array<float, 2> v{static_cast<float>(out.x), static_cast<float>(out.y)};
    if (!readNumbers<2>(j, v, {"x", "y"}, false)) return false;
    // Fractions such as 1.5 are refused rather than truncated, and the limit of 1e9 keeps the
    // casts below within the range of int.
    for (float f : v)
        if (f != std::trunc(f) || std::fabs(f) > 1e9f) return false;
    out = Vector2Int(static_cast<int>(v[0]), static_cast<int>(v[1]));
    return true;
}

JsonValue toJsonCustom(const Vector3& v) { return numbers({v.x, v.y, v.z}); }

bool fromJsonCustom(const JsonValue& j, Vector3& out) {
    std::array<float, 3> v{out.x, out.y, out.z};
    if (!readNumbers<3>(j, v, {"x", "y", "z"}, false)) return false;
    out = Vector3(v[0], v[1], v[2]);
    return true;
}

JsonValue toJsonCustom(const Color& c) { return numbers({c.r, c.g, c.b, c.a}); }

bool fromJsonCustom(const JsonValue& j, Color& out) {
    if (j.is_string()) {
        auto c = Color::fromHex(j.get<std::string>());
        if (!c) return false;
        out = *c;
        return true;
    }
    // An array of three numbers means opaque: [1, 0, 0] reads as red with alpha 1. An object
    // without "a" keeps the alpha already in out.
    std::array<float, 4> v{out.r, out.g, out.b, j.is_array() ? 1.0f : out.a};
    if (!readNumbers<4>(j, v, {"r", "g", "b", "a"}, true)) return false;
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

} // namespace hm
