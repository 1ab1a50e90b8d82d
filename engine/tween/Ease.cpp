/*
 * Turns a linear fraction of a run into an eased one and maps eases to and from their names.
 * evaluateEase is a stateless switch with a formula per ease; the bounce and elastic families
 * share two helpers, each written in one direction and mirrored as 1 - f(1 - t) for the other.
 * Both name lookups scan one table, so a new ease needs a case in the switch as well as a row
 * there.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace hm::tween {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;

float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic with amplitude a (>= 1 keeps the classic shape) and period p as a fraction of the run.
float elastic(float t, float a, float p, int kind) {
  // The decaying sine is not quite 0 at the start (up to a / 1024), so both ends are returned
  // directly.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (p <= 0) p = kind == 2 ? 0.45f : 0.3f;
  float s;
  // asin(1 / a) has no value below a = 1, so smaller amplitudes are raised to 1, where the other
  // branch would give p / 4 too. This shift makes the sine equal 1 / a at x = 1, so in(1) is 1.
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    s = p / (2 * kPi) * std::asin(1 / a);
  }
  auto in = [&](float x) { return -(a * std::pow(2.0f, 10 * (x - 1)) * std::sin(((x - 1) - s) * (2 * kPi) / p)); };
  if (kind == 0) return in(t);
  if (kind == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

}  // namespace

// t is not clamped here, so callers keep it in [0, 1]. Only Back and Elastic read o, and only
// Elastic reads period.
float evaluateEase(Ease ease, float t, float o, float period) {
  switch (ease) {
    case Ease::Linear:
    case Ease::Custom:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::Unset:
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = t - 1;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = t - 1;
      return 1 + u * u * u * u * u;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16 * t * t * t * t * t;
      float u = t - 1;
      return 1 + 16 * u * u * u * u * u;
    }
    case Ease::InExpo:
      // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
      return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InCirc:
      // fmax keeps a t slightly above 1 from giving the square root a negative number and so a
      // NaN.
      return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
    case Ease::OutCirc: {
      float u = t - 1;
      return std::sqrt(std::fmax(0.0f, 1 - u * u));
    }
    case Ease::InOutCirc:
      if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::fmax(0.0f, 1 - 4 * t * t)));
      return 0.5f * (std::sqrt(std::fmax(0.0f, 1 - (2 * t - 2) * (2 * t - 2))) + 1);
    case Ease::InElastic:
      // One parameter serves two families: the Back default arriving here means no amplitude was
      // chosen.
      return elastic(t, o == EaseDefaults::overshoot ? EaseDefaults::amplitude : o, period, 0);
    case Ease::OutElastic:
      return elastic(t, o == EaseDefaults::overshoot ? EaseDefaults::amplitude : o, period, 1);
    case Ease::InOutElastic:
      return elastic(t, o == EaseDefaults::overshoot ? EaseDefaults::amplitude : o, period, 2);
    case Ease::InBack:
      // Negative while t < o / (o + 1), about 0.63 by default: t = 0.5 gives -0.088. With o = 0
      // this is InCubic.
      return t * t * ((o + 1) * t - o);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((o + 1) * u + o) + 1;
    }
    case Ease::InOutBack: {
      float s = o * 1.525f;
      if (t < 0.5f) {
        float u = 2 * t;
        return 0.5f * (u * u * ((s + 1) * u - s));
      }
      float u = 2 * t - 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce:
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) * 0.5f : outBounce(2 * t - 1) * 0.5f + 0.5f;
  }
  // Reached by numbers without an enumerator, such as 32, which run linearly.
  return t;
}

namespace {
struct NamedEase {
  Ease ease;
  const char* name;
};
constexpr NamedEase kNames[] = {
    {Ease::Unset, "Unset"},         {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},     {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},     {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},   {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},   {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},   {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},     {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},     {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},     {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"}, {Ease::Custom, "Custom"},
};
}  // namespace

const char* easeName(Ease ease) {
  for (auto& n : kNames)
    if (n.ease == ease) return n.name;
  return "Unknown";
}

// Also accepts "Unset" and "Custom", but not the "Unknown" that easeName falls back to.
std::optional<Ease> parseEase(std::string_view name) {
  for (auto& n : kNames)
    if (name == n.name) return n.ease;
  return std::nullopt;
}

}  // namespace hm::tween
