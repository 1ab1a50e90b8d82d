/*
 * Turns parsed JSON into typed values for the content loaders. The keyed readers share one path:
 * member finds the value, an absent or null key gives the fallback without a word, and a value of
 * the wrong kind is logged by wrongType before the fallback is returned. curve takes the value
 * itself instead of a key and builds an AnimationCurve from it, dropping bad keys one by one.
 */
#include "engine/animation/AnimationJson.h"

#include <cmath>
#include <vector>

#include "engine/app/Debug.h"

namespace hm::animjson {

namespace {
// The result points into obj, so it is good only while obj lives unchanged.
const JsonValue* member(const JsonValue& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() || it->is_null() ? nullptr : &*it;
}
void wrongType(const char* key, const char* wanted, const std::string& where) {
  Debug::logError(where + ": '" + key + "' should be " + wanted + "; using the default");
}
}  // namespace

float number(const JsonValue& obj, const char* key, float def, const std::string& where) {
  const JsonValue* v = member(obj, key);
  if (!v) return def;
  if (!v->is_number()) {
    wrongType(key, "a number", where);
    return def;
  }
  double d = v->get<double>();
  if (!std::isfinite(d)) {
    wrongType(key, "a finite number", where);
    return def;
  }
  return static_cast<float>(d);
}

int integer(const JsonValue& obj, const char* key, int def, const std::string& where) {
  const JsonValue* v = member(obj, key);
  if (!v) return def;
  if (!v->is_number()) {
    wrongType(key, "a whole number", where);
    return def;
  }
  double d = v->get<double>();
  // Checked as a double before the cast, since converting a value outside int's range is
  // undefined. 3.0 passes as 3, while 2.5 differs from its truncation and is refused.
  if (!std::isfinite(d) || d != std::trunc(d) || d < -2147483648.0 || d > 2147483647.0) {
    wrongType(key, "a whole number", where);
    return def;
  }
  return static_cast<int>(d);
}

bool boolean(const JsonValue& obj, const char* key, bool def, const std::string& where) {
  const JsonValue* v = member(obj, key);
  if (!v) return def;
  if (!v->is_boolean()) {
    wrongType(key, "true or false", where);
    return def;
  }
  return v->get<bool>();
}

std::string text(const JsonValue& obj, const char* key, const std::string& def, const std::string& where) {
  const JsonValue* v = member(obj, key);
  if (!v) return def;
  if (!v->is_string()) {
    wrongType(key, "a text", where);
    return def;
  }
  return v->get<std::string>();
}

const JsonValue* array(const JsonValue& obj, const char* key, const std::string& where) {
  const JsonValue* v = member(obj, key);
  if (!v) return nullptr;
  if (!v->is_array()) {
    wrongType(key, "a list", where);
    return nullptr;
  }
  return v;
}

bool curve(const JsonValue& value, AnimationCurve& out, const std::string& where) {
  if (value.is_number()) {
    out = AnimationCurve::constant(0, 1, static_cast<float>(value.get<double>()));
    return true;
  }
  if (!value.is_array() || value.empty()) {
    Debug::logError(where + ": a curve needs a list of keys [time, value]");
    return false;
  }
  std::vector<Keyframe> keys;
  std::vector<bool> smooth;
  for (const auto& k : value) {
    bool ok = k.is_array() && (k.size() == 2 || k.size() == 4);
    for (size_t i = 0; ok && i < k.size(); ++i) ok = k[i].is_number() && std::isfinite(k[i].get<double>());
    if (!ok) {
      Debug::logError(where + ": a key must be [time, value] or [time, value, inTangent, outTangent]; skipped");
      continue;
    }
    Keyframe key(k[0].get<float>(), k[1].get<float>());
    if (k.size() == 4) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
    }
    keys.push_back(key);
    // Stays parallel to keys: a skipped key adds to neither list, so smooth[i] speaks of keys[i].
    smooth.push_back(k.size() == 2);
  }
  // With no key left, out is not touched and the caller's curve stays as it was.
  if (keys.empty()) return false;
  // Remember which keys wanted automatic tangents by time: setKeys sorts them.
  std::vector<float> smoothTimes;
  for (size_t i = 0; i < keys.size(); ++i)
    if (smooth[i]) smoothTimes.push_back(keys[i].time);
  out.setKeys(std::move(keys));
  // Smoothing waits until all keys are in place, since it works from a key's neighbours. For [[0,
  // 0], [0.5, 1, 0, 0], [1, 0]] smoothTimes holds 0 and 1, so the middle key keeps its written
  // tangents.
  for (int i = 0; i < out.length(); ++i)
    for (float t : smoothTimes)
      if (out[i].time == t) {
        out.smoothTangents(i, 0.0f);
        break;
      }
  return true;
}

}  // namespace hm::animjson
