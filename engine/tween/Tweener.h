#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace hm::tween {

namespace detail {

template <class T>
inline T lerpValue(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
inline int lerpValue(const int& a, const int& b, float t) {
  return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
inline float snapValue(float v) { return std::round(v); }
inline int snapValue(int v) { return v; }
inline Vector2 snapValue(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
inline Vector3 snapValue(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
inline Vector4 snapValue(Vector4 v) { return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)}; }
inline Color snapValue(Color c) { return c; }

template <class T>
inline constexpr bool isTweenable = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                                    std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                                    std::is_same_v<T, Color>;

}  // namespace detail

// A tween of one value read through a getter and written through a setter.
template <class T>
class Tweener final : public Tween {
  static_assert(detail::isTweenable<T>, "tweenable values are float, int, Vector2/3/4 and Color");

 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // A value along a path (punch, shake, jump) instead of the straight line: the start value, the
  // end value as given, and the eased fraction.
  using PathFn = std::function<T(const T& start, const T& end, float eased)>;

  // Made and handed to the tween manager: it starts playing in the next frame.
  static std::shared_ptr<Tweener> create(Getter getter, Setter setter, T end, float duration) {
    std::shared_ptr<Tweener> t(new Tweener(std::move(getter), std::move(setter), end, duration));
    TweenManager::get().add(t);
    return t;
  }

  // The object the setter writes to: once it is destroyed the tween is killed quietly.
  Ref<Object> guard;
  PathFn path;
  // Adjusts the captured start and end once (rotations take the short way round).
  std::function<void(T& start, T& end)> onStartup;
  bool snapping = false;

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void startup() override {
    if (!fromApplied_) {
      start_ = getter_ ? getter_() : T{};
      end_ = relative_ ? start_ + given_ : given_;
    }
    if (onStartup) onStartup(start_, end_);
  }

  void render(int loopIndex, float, float eased, bool) override {
    if (guard.wasDestroyed() || !setter_) return;
    T v;
    if (path) {
      v = path(start_, end_, eased);
    } else if (loopType_ == LoopType::Incremental && loopIndex > 0) {
      const T change = end_ - start_;
      const T base = start_ + change * static_cast<float>(loopIndex);
      v = detail::lerpValue(base, base + change, eased);
    } else {
      v = detail::lerpValue(start_, end_, eased);
    }
    setter_(snapping ? detail::snapValue(v) : v);
  }

  bool lostTarget() const override { return Tween::lostTarget() || guard.wasDestroyed(); }

  void applyFrom(bool isRelative) override {
    if (guard.wasDestroyed()) return;
    const T current = getter_ ? getter_() : T{};
    start_ = isRelative ? current + given_ : given_;
    end_ = current;
    fromApplied_ = true;
    if (setter_) setter_(snapping ? detail::snapValue(start_) : start_);
  }

 private:
  Tweener(Getter getter, Setter setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), given_(end) {
    duration_ = std::isfinite(duration) && duration > 0 ? duration : 0.0f;
  }

  Getter getter_;
  Setter setter_;
  T start_{};
  T end_{};
  T given_{};
  bool fromApplied_ = false;
};

template <class T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

}  // namespace hm::tween
