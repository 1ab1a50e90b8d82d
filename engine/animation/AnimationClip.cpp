/*
 * Holds a clip's data, curves bound to a child path and property plus events in time order, and
 * reads it from JSON. Loading goes through the same setCurve and addEvent that code uses, so both
 * keep one curve per binding and sorted events. Players turn a running time into a clip time with
 * wrapTime, while sampleAnimation poses an object directly.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/animation/AnimationJson.h"
#include "engine/animation/AnimationPose.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"

namespace hm {

namespace {
struct PropertyName {
  const char* text;
  AnimatedProperty property;
};
// Two texts map to Active; animatedPropertyName returns the first match, so "active" must stay
// ahead of "m_IsActive".
constexpr PropertyName kProperties[] = {
    {"localPosition.x", AnimatedProperty::LocalPositionX},
    {"localPosition.y", AnimatedProperty::LocalPositionY},
    {"localPosition.z", AnimatedProperty::LocalPositionZ},
    {"localEulerAngles.x", AnimatedProperty::LocalEulerAnglesX},
    {"localEulerAngles.y", AnimatedProperty::LocalEulerAnglesY},
    {"localEulerAngles.z", AnimatedProperty::LocalEulerAnglesZ},
    {"localScale.x", AnimatedProperty::LocalScaleX},
    {"localScale.y", AnimatedProperty::LocalScaleY},
    {"localScale.z", AnimatedProperty::LocalScaleZ},
    {"active", AnimatedProperty::Active},
    {"m_IsActive", AnimatedProperty::Active},
};

struct WrapName {
  const char* text;
  WrapMode mode;
};
constexpr WrapName kWrapModes[] = {{"Default", WrapMode::Default}, {"Once", WrapMode::Once},
                                   {"Clamp", WrapMode::Clamp},     {"Loop", WrapMode::Loop},
                                   {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};
}  // namespace

bool parseAnimatedProperty(const std::string& text, AnimatedProperty& out) {
  for (const auto& p : kProperties)
    if (text == p.text) {
      out = p.property;
      return true;
    }
  return false;
}

const char* animatedPropertyName(AnimatedProperty p) {
  for (const auto& n : kProperties)
    if (n.property == p) return n.text;
  return "?";
}

// Leaves out untouched when the text is unknown; matching is case-sensitive.
bool parseWrapMode(const std::string& text, WrapMode& out) {
  for (const auto& w : kWrapModes)
    if (text == w.text) {
      out = w.mode;
      return true;
    }
  return false;
}

// A length of 0 means none was set, and the latest last key among the curves decides. Without
// curves it is 0.
float AnimationClip::length() const {
  if (length_ > 0) return length_;
  float l = 0;
  for (const auto& c : curves_) l = std::max(l, c.curve.lastTime());
  return l;
}

void AnimationClip::setLength(float seconds) {
  // The negated test also refuses NaN. Zero is allowed and hands the length back to the curves.
  if (!(seconds >= 0) || !std::isfinite(seconds)) {
    Debug::logError("AnimationClip '" + name() + "': length must be a finite number >= 0");
    return;
  }
  length_ = seconds;
}

// One counter serves all clips, so two clips do not share a stamp drawn here. Relaxed order is
// enough, since only the uniqueness of the number matters.
std::uint64_t AnimationClip::nextBindingsStamp() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Path and property together identify a curve: a second one replaces the first, and an empty curve
// removes the binding. The stamp is renewed in each case, even when there was nothing to remove.
void AnimationClip::setCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve) {
  bindingsStamp_ = nextBindingsStamp();
  auto it = std::find_if(curves_.begin(), curves_.end(),
                         [&](const AnimationCurveBinding& b) { return b.path == path && b.property == property; });
  if (curve.length() == 0) {
    if (it != curves_.end()) curves_.erase(it);
    return;
  }
  if (it != curves_.end())
    it->curve = std::move(curve);
  else
    curves_.push_back({path, property, std::move(curve)});
}

void AnimationClip::addEvent(AnimationEvent e) {
  // Inserting after events of equal time keeps them in the order they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
}

float AnimationClip::wrapTime(float time, float length, WrapMode mode) {
  if (length <= 0) return 0;
  switch (mode) {
    // With length 2, time 5 gives 1 and time -0.5 gives 1.5, as fmod keeps the sign. Time 2 gives
    // 0, so the last key's exact time is not reached.
    case WrapMode::Loop: {
      float t = std::fmod(time, length);
      return t < 0 ? t + length : t;
    }
    // One cycle is there and back: with length 2, time 3 lies on the way back and gives 1.
    case WrapMode::PingPong: {
      float t = std::fmod(std::fabs(time), 2 * length);
      return t > length ? 2 * length - t : t;
    }
    default:
      return std::clamp(time, 0.0f, length);
  }
}

void AnimationClip::sampleAnimation(GameObject& root, float time) const {
  AnimationPose pose;
  pose.begin();
  pose.beginLayer();
  // Clamps whatever the clip's wrapMode is, so a looping clip asked for a time past its end shows
  // its last frame.
  pose.addClip(root, *this, std::clamp(time, 0.0f, length()), 1.0f);
  pose.endLayer(1.0f, false, 1.0f);
  pose.apply();
}

bool AnimationClip::loadFromJson(const std::string& json) {
  // Parsing without exceptions returns a discarded value for bad text; the clip then keeps its old
  // content.
  JsonValue j = JsonValue::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  return loadFromJsonValue(j, name().empty() ? std::string("AnimationClip") : "AnimationClip '" + name() + "'");
}

bool AnimationClip::loadFromJsonValue(const JsonValue& j, const std::string& where) {
  if (!j.is_object()) {
    Debug::logError(where + ": a clip must be a JSON object");
    return false;
  }
  // From here on the old content is gone. Faulty entries are skipped or given defaults, so the
  // result is still true.
  curves_.clear();
  // Needed here as well as in setCurve, since the new data may bring no curves at all.
  bindingsStamp_ = nextBindingsStamp();
  events_.clear();
  length_ = 0;
  float len = animjson::number(j, "length", 0.0f, where);
  if (len < 0) {
    Debug::logError(where + ": length must be >= 0; taking it from the curves");
    len = 0;
  }
  length_ = len;
  std::string wrap = animjson::text(j, "wrapMode", "Default", where);
  if (!parseWrapMode(wrap, wrapMode)) {
    Debug::logError(where + ": unknown wrapMode '" + wrap + "'; using Default");
    wrapMode = WrapMode::Default;
  }
  if (const JsonValue* curves = animjson::array(j, "curves", where)) {
    for (const auto& c : *curves) {
      std::string prop = animjson::text(c, "property", "", where);
      AnimatedProperty p;
      if (!parseAnimatedProperty(prop, p)) {
        Debug::logError(where + ": unknown animated property '" + prop + "'; curve skipped");
        continue;
      }
      AnimationCurve curve;
      auto keys = c.find("keys");
      if (keys == c.end() || !animjson::curve(*keys, curve, where + " " + prop)) continue;
      // If two entries name the same path and property, the later one wins.
      setCurve(animjson::text(c, "path", "", where), p, std::move(curve));
    }
  }
  if (const JsonValue* events = animjson::array(j, "events", where)) {
    for (const auto& e : *events) {
      AnimationEvent ev;
      ev.functionName = animjson::text(e, "function", "", where);
      if (ev.functionName.empty()) {
        Debug::logError(where + ": an event without a 'function' name; skipped");
        continue;
      }
      ev.time = animjson::number(e, "time", 0.0f, where);
      ev.stringParameter = animjson::text(e, "string", "", where);
      ev.floatParameter = animjson::number(e, "float", 0.0f, where);
      ev.intParameter = animjson::integer(e, "int", 0, where);
      // Events may be listed in any order, as addEvent sorts them in.
      addEvent(std::move(ev));
    }
  }
  return true;
}

}  // namespace hm
