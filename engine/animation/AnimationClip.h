#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Resources.h"
#include "engine/math/AnimationCurve.h"
#include "engine/text/Json.h"

namespace hm {

class GameObject;

// How time past a clip's end maps back onto it. Values as the familiar engines number them.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// What a curve drives on the transform it is bound to. Poses are procedural (bob, lean, scale
// punch), so transform channels and the object's active flag are all a clip needs.
enum class AnimatedProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerAnglesX,
  LocalEulerAnglesY,
  LocalEulerAnglesZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  Active,  // > 0.5 switches the object on, else off
};

// "localPosition.x", "localEulerAngles.y", "localScale.z", "active" (also "m_IsActive").
bool parseAnimatedProperty(const std::string& text, AnimatedProperty& out);
const char* animatedPropertyName(AnimatedProperty p);

// A curve bound to a property of the object at `path` below the animated object ("" = itself,
// "Body/Head" = a descendant through direct child names).
struct AnimationCurveBinding {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  AnimationCurve curve;
};

// Curves over time plus events, played by the legacy Animation component or by animator states.
// Loadable as a data asset (content/resources/<path>.json):
//   {"length": 0.4, "wrapMode": "Once",
//    "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1], [0.1, 1.3], [0.4, 1]]}],
//    "events": [{"time": 0.2, "function": "Hit", "string": "", "float": 0, "int": 0}]}
class AnimationClip : public DataAsset {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name) : DataAsset() { setName(std::move(name)); }
  AnimationClip(const AnimationClip& o)
      : DataAsset(o), wrapMode(o.wrapMode), length_(o.length_), curves_(o.curves_), events_(o.events_) {}

  // The authored length, or the last key time of the longest curve when none was set.
  float length() const;
  void setLength(float seconds);
  WrapMode wrapMode = WrapMode::Default;

  const std::vector<AnimationCurveBinding>& curves() const { return curves_; }
  // Replaces the curve already bound to (path, property); an empty curve removes the binding.
  void setCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
  void clearCurves() {
    curves_.clear();
    bindingsStamp_ = nextBindingsStamp();
  }
  // Names this clip's list of bindings as it stands: a new clip, and every change to the list,
  // takes a number no other list had (a copy made by assignment carries its source's along with
  // the same list). A pose keeps the channels it found for a clip under it.
  std::uint64_t bindingsStamp() const { return bindingsStamp_; }
  bool empty() const { return curves_.empty(); }

  // Kept sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }
  void addEvent(AnimationEvent e);

  // Writes the clip's values at `time` (seconds, clamped to the clip) straight into the object.
  void sampleAnimation(GameObject& root, float time) const;

  // Maps a playing time onto the clip for a wrap mode (Default behaves as Once).
  static float wrapTime(float time, float length, WrapMode mode);

  bool loadFromJson(const std::string& json) override;
  // Reads a clip from parsed content; `where` names it in error reports.
  bool loadFromJsonValue(const JsonValue& j, const std::string& where);

 private:
  static std::uint64_t nextBindingsStamp();

  float length_ = 0.0f;
  std::vector<AnimationCurveBinding> curves_;
  std::vector<AnimationEvent> events_;
  std::uint64_t bindingsStamp_ = nextBindingsStamp();
};

bool parseWrapMode(const std::string& text, WrapMode& out);

}  // namespace hm
