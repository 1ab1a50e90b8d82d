#pragma once
#include <functional>
#include <optional>
#include <string_view>

namespace hm::tween {

// Values are explicit: authored data (eases picked in configuration rows) stores them as numbers.
enum class Ease {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  // Set by SetEase(function) / SetEase(curve); not chosen directly.
  Custom = 37,
};

// A custom ease: elapsed time, duration, overshoot (Back) or amplitude (Elastic), period (Elastic).
// Returns the eased fraction (0 at the start, 1 at the end; may leave [0, 1] to overshoot).
using EaseFunction = std::function<float(float time, float duration, float overshootOrAmplitude, float period)>;

struct EaseDefaults {
  static constexpr float overshoot = 1.70158f;  // Back: about 10% overshoot
  static constexpr float amplitude = 1.0f;      // Elastic
  static constexpr float period = 0.0f;         // Elastic: 0 picks 0.3 (0.45 for InOut) of the duration
};

// The eased fraction of `t` in [0, 1]. overshootOrAmplitude/period as for EaseFunction; Unset
// behaves as OutQuad (the default ease of new tweeners), Custom as Linear.
float evaluateEase(Ease ease, float t, float overshootOrAmplitude = EaseDefaults::overshoot,
                   float period = EaseDefaults::period);

const char* easeName(Ease ease);
// Case-sensitive enum name ("OutQuad"); nullopt when unknown.
std::optional<Ease> parseEase(std::string_view name);

}  // namespace hm::tween
