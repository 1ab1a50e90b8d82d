/*
 * Turns a transform and an end value into a tween. Closures that read and write one property go to
 * bindTween, which creates the Tweener and ties it to the transform; the public calls at the
 * bottom only choose axis, space or channel for the shared builders. Jumps, punches and shakes
 * replace the straight run from start to end with a path function, and turns settle angles or a
 * base rotation in onStartup. The closures hold the raw pointer, so null is checked before
 * anything is bound.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/RandomGenerator.h"
#include "engine/tween/Tweener.h"

namespace hm::tween {

namespace detail {

// Created with no getter or setter and killed at once: with active_ false, step and the control
// calls return before they could reach either. Setters such as SetEase still hand the pointer
// back.
TweenPtr nullTween(const char* what) {
  Debug::logError(std::string(what) + ": no target given");
  auto t = Tweener<float>::create(nullptr, nullptr, 0.0f, 0.0f);
  t->Kill();
  return t;
}

Vector3 punchOffset(Vector3 punch, float e, int vibrato, float elasticity, float duration) {
  if (e <= 0 || e >= 1) return Vector3::zero();
  const int halfCycles = std::max(1, static_cast<int>(std::lround(std::max(1, vibrato) * std::max(0.05f, duration))));
  float wave = std::sin(Mathf::PI * static_cast<float>(halfCycles) * e);
  // Only the swing to the far side is scaled, so elasticity 0 gives a one-sided punch.
  if (wave < 0) wave *= Mathf::clamp01(elasticity);
  return punch * (wave * (1.0f - e));
}

std::vector<Vector3> shakePoints(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                                 unsigned seed) {
  // At least two points, one to move out and the closing zero; this also keeps count - 1 above
  // zero for the fade division.
  const int count = std::max(2, static_cast<int>(std::max(1, vibrato) * std::max(0.0f, duration)));
  RandomGenerator rng(static_cast<int>(seed & 0x7fffffff));
  const float spread = Mathf::clamp(randomness, 0.0f, 180.0f) / 180.0f;
  std::vector<Vector3> points;
  points.reserve(static_cast<size_t>(count));
  Vector3 prev = rng.onUnitSphere();
  for (int i = 0; i < count; ++i) {
    if (i == count - 1) {
      points.push_back(Vector3::zero());
      break;
    }
    // Turns from the opposite of the last direction towards a random one. Randomness 0 shakes back
    // and forth along one line, 90 blends the two equally, 180 ignores the last direction.
    Vector3 d = Vector3::lerp(-prev, rng.onUnitSphere(), spread).normalized();
    // Nearly opposite inputs can cancel out in the blend, leaving no direction to scale.
    if (d.sqrMagnitude() < 1e-6f) d = -prev;
    // With 5 points the fades are 1, 0.75, 0.5 and 0.25, then comes the closing zero.
    const float fade = fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1.0f;
    points.push_back(Vector3::scale(d, strength) * fade);
    prev = d;
  }
  return points;
}

// Walks a polyline that starts from an unlisted zero, each leg taking an equal share of e. With 5
// points, e = 0.5 gives x = 2.5, halfway from points[1] to points[2]; e = 1 returns the last
// point.
Vector3 alongPoints(const std::vector<Vector3>& points, float e) {
  if (points.empty()) return Vector3::zero();
  const int count = static_cast<int>(points.size());
  const float x = Mathf::clamp01(e) * static_cast<float>(count);
  const int i = std::min(static_cast<int>(x), count);
  if (i >= count) return points.back();
  const Vector3 a = i == 0 ? Vector3::zero() : points[static_cast<size_t>(i - 1)];
  return Vector3::lerpUnclamped(a, points[static_cast<size_t>(i)], x - static_cast<float>(i));
}

}  // namespace detail

namespace {

// One generator for all shakes, built on first use from a fixed seed. Each shake draws one number
// from it, so the order of the calls decides which seed each gets.
RandomGenerator& shakeSeeds() {
  static RandomGenerator rng(0x5eed);
  return rng;
}

// Returns the typed Tweener rather than the TweenPtr that SetTarget hands back, so that the
// builders can still set snapping, path and onStartup on it.
template <class T>
std::shared_ptr<Tweener<T>> bindTween(Transform* t, std::function<T()> get, std::function<void(const T&)> set, T end,
                                 float duration) {
  auto tw = Tweener<T>::create(std::move(get), std::move(set), end, duration);
  tw->guard = t;
  tw->SetTarget(t);
  return tw;
}

Vector3 withAxis(Vector3 v, int axis, float value) {
  v[axis] = value;
  return v;
}

// The setter reads the position afresh on each write and replaces one axis, so DOMoveX and DOMoveY
// can run on one transform without undoing each other.
TweenPtr moveAxis(Transform* t, int axis, float end, float duration, bool snapping, bool local, const char* what) {
  if (!t) return detail::nullTween(what);
  auto tw = bindTween<float>(
      t, [t, axis, local] { return (local ? t->localPosition() : t->position())[axis]; },
      [t, axis, local](const float& v) {
        if (local)
          t->setLocalPosition(withAxis(t->localPosition(), axis, v));
        else
          t->setPosition(withAxis(t->position(), axis, v));
      },
      end, duration);
  tw->snapping = snapping;
  return tw;
}

TweenPtr rotate(Transform* t, Vector3 end, float duration, RotateMode mode, bool local, const char* what) {
  if (!t) return detail::nullTween(what);
  auto setRot = [t, local](Quaternion q) {
    if (local)
      t->setLocalRotation(q);
    else
      t->setRotation(q);
  };
  auto getRot = [t, local] { return local ? t->localRotation() : t->rotation(); };
  if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
    // Shared by the setter and onStartup; with a copy in each closure the setter would never see
    // the rotation stored at startup.
    auto base = std::make_shared<Quaternion>();
    auto tw = bindTween<Vector3>(
        t, [] { return Vector3::zero(); },
        [setRot, base, mode](const Vector3& v) {
          // The order picks the axes: an offset on the left turns about the world axes (the
          // parent's when local is set), on the right about the transform's own.
          setRot(mode == RotateMode::WorldAxisAdd ? Quaternion::euler(v) * *base : *base * Quaternion::euler(v));
        },
        end, duration);
    tw->onStartup = [base, getRot](Vector3&, Vector3&) { *base = getRot(); };
    return tw;
  }
  auto tw = bindTween<Vector3>(
      t, [getRot] { return getRot().eulerAngles(); }, [setRot](const Vector3& v) { setRot(Quaternion::euler(v)); },
      end, duration);
  if (mode == RotateMode::Fast) {
    tw->onStartup = [](Vector3& start, Vector3& e) {
      // Moves the end to the nearest equivalent angle. From 350 to 10 the difference is 20, so the
      // end becomes 370 and the turn is 20 degrees forward, not 340 back. FastBeyond360 keeps the
      // end as given.
      for (int i = 0; i < 3; ++i) e[i] = start[i] + Mathf::deltaAngle(start[i], e[i]);
    };
  }
  return tw;
}

// Tweens a plain fraction from 0 to 1 and slerps by it from the rotation saved in onStartup. The
// slerp is unclamped so an ease that overshoots 1 can swing past end and return.
TweenPtr rotateQuaternion(Transform* t, Quaternion end, float duration, bool local, const char* what) {
  if (!t) return detail::nullTween(what);
  auto from = std::make_shared<Quaternion>();
  auto tw = bindTween<float>(
      t, [] { return 0.0f; },
      [t, from, end, local](const float& v) {
        Quaternion q = Quaternion::slerpUnclamped(*from, end, v);
        if (local)
          t->setLocalRotation(q);
        else
          t->setRotation(q);
      },
      1.0f, duration);
  tw->onStartup = [t, from, local](float&, float&) { *from = local ? t->localRotation() : t->rotation(); };
  return tw;
}

TweenPtr scaleAxis(Transform* t, int axis, float end, float duration, const char* what) {
  if (!t) return detail::nullTween(what);
  return bindTween<float>(
      t, [t, axis] { return t->localScale()[axis]; },
      [t, axis](const float& v) { t->setLocalScale(withAxis(t->localScale(), axis, v)); }, end, duration);
}

TweenPtr jump(Transform* t, Vector3 end, float power, int numJumps, float duration, bool snapping, bool local,
              const char* what) {
  if (!t) return detail::nullTween(what);
  auto tw = bindTween<Vector3>(
      t, [t, local] { return local ? t->localPosition() : t->position(); },
      [t, local](const Vector3& v) {
        if (local)
          t->setLocalPosition(v);
        else
          t->setPosition(v);
      },
      end, duration);
  const int jumps = std::max(1, numJumps);
  // The straight line plus a parabola on y for each hop. With 2 jumps, f = 0.25 gives s = 0.5 and
  // adds the full power; f = 0.5 gives s = 0, back on the line.
  tw->path = [power, jumps](const Vector3& start, const Vector3& e, float f) {
    Vector3 p = Vector3::lerpUnclamped(start, e, f);
    float hop = Mathf::clamp01(f) * static_cast<float>(jumps);
    float s = hop - std::floor(hop);
    if (f >= 1) s = 0;
    p.y += 4.0f * power * s * (1.0f - s);
    return p;
  };
  tw->snapping = snapping;
  // Linear gives each hop the same time; a caller can still set another ease afterwards.
  tw->SetEase(Ease::Linear);
  return tw;
}

enum class Channel { LocalPosition, LocalEuler, LocalScale };

// given is stored as the tween's end value, but both callers install a path that decides its
// meaning: punch reads it as an amplitude and shake ignores it.
std::shared_ptr<Tweener<Vector3>> channelTween(Transform* t, Channel c, Vector3 given, float duration) {
  return bindTween<Vector3>(
      t,
      [t, c] {
        switch (c) {
          case Channel::LocalPosition:
            return t->localPosition();
          case Channel::LocalEuler:
            return t->localEulerAngles();
          case Channel::LocalScale:
            break;
        }
        return t->localScale();
      },
      [t, c](const Vector3& v) {
        switch (c) {
          case Channel::LocalPosition:
            t->setLocalPosition(v);
            return;
          case Channel::LocalEuler:
            t->setLocalEulerAngles(v);
            return;
          case Channel::LocalScale:
            t->setLocalScale(v);
            return;
        }
      },
      given, duration);
}

TweenPtr punch(Transform* t, Channel c, Vector3 amount, float duration, int vibrato, float elasticity, bool snapping,
               const char* what) {
  if (!t) return detail::nullTween(what);
  auto tw = channelTween(t, c, amount, duration);
  const float d = duration;
  // The offset is zero at e = 1, so the tween lands on start, not on start + amount. d sets the
  // number of half waves.
  tw->path = [vibrato, elasticity, d](const Vector3& start, const Vector3& amountGiven, float e) {
    return start + detail::punchOffset(amountGiven, e, vibrato, elasticity, d);
  };
  tw->snapping = snapping;
  return tw;
}

TweenPtr shake(Transform* t, Channel c, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
               bool fadeOut, const char* what) {
  if (!t) return detail::nullTween(what);
  // Drawn once when the tween is built and shared by copies of the path closure, so each loop
  // follows the same offsets.
  auto points = std::make_shared<std::vector<Vector3>>(
      detail::shakePoints(strength, duration, vibrato, randomness, fadeOut, shakeSeeds().nextUInt()));
  auto tw = channelTween(t, c, Vector3::zero(), duration);
  tw->path = [points](const Vector3& start, const Vector3&, float e) { return start + detail::alongPoints(*points, e); };
  tw->snapping = snapping;
  // The points are spaced evenly over e, so a linear ease keeps the shake rate constant.
  tw->SetEase(Ease::Linear);
  return tw;
}

}  // namespace

TweenPtr DOMove(Transform* t, Vector3 end, float duration, bool snapping) {
  if (!t) return detail::nullTween("DOMove");
  auto tw = bindTween<Vector3>(
      t, [t] { return t->position(); }, [t](const Vector3& v) { t->setPosition(v); }, end, duration);
  tw->snapping = snapping;
  return tw;
}
TweenPtr DOMoveX(Transform* t, float end, float duration, bool snapping) {
  return moveAxis(t, 0, end, duration, snapping, false, "DOMoveX");
}
TweenPtr DOMoveY(Transform* t, float end, float duration, bool snapping) {
  return moveAxis(t, 1, end, duration, snapping, false, "DOMoveY");
}
TweenPtr DOMoveZ(Transform* t, float end, float duration, bool snapping) {
  return moveAxis(t, 2, end, duration, snapping, false, "DOMoveZ");
}
TweenPtr DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
  if (!t) return detail::nullTween("DOLocalMove");
  auto tw = bindTween<Vector3>(
      t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->setLocalPosition(v); }, end, duration);
  tw->snapping = snapping;
  return tw;
}
TweenPtr DOLocalMoveX(Transform* t, float end, float duration, bool snapping) {
  return moveAxis(t, 0, end, duration, snapping, true, "DOLocalMoveX");
}
TweenPtr DOLocalMoveY(Transform* t, float end, float duration, bool snapping) {
  return moveAxis(t, 1, end, duration, snapping, true, "DOLocalMoveY");
}
TweenPtr DOLocalMoveZ(Transform* t, float end, float duration, bool snapping) {
  return moveAxis(t, 2, end, duration, snapping, true, "DOLocalMoveZ");
}

// endEuler is the rotation to reach in the two Fast modes, but an amount to add to the current one
// in the two axis modes.
TweenPtr DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
  return rotate(t, endEuler, duration, mode, false, "DORotate");
}
TweenPtr DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
  return rotate(t, endEuler, duration, mode, true, "DOLocalRotate");
}
TweenPtr DORotateQuaternion(Transform* t, Quaternion end, float duration) {
  return rotateQuaternion(t, end, duration, false, "DORotateQuaternion");
}
TweenPtr DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration) {
  return rotateQuaternion(t, end, duration, true, "DOLocalRotateQuaternion");
}

TweenPtr DOScale(Transform* t, Vector3 end, float duration) {
  if (!t) return detail::nullTween("DOScale");
  return bindTween<Vector3>(
      t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->setLocalScale(v); }, end, duration);
}
TweenPtr DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3(end, end, end), duration); }
TweenPtr DOScaleX(Transform* t, float end, float duration) { return scaleAxis(t, 0, end, duration, "DOScaleX"); }
TweenPtr DOScaleY(Transform* t, float end, float duration) { return scaleAxis(t, 1, end, duration, "DOScaleY"); }
TweenPtr DOScaleZ(Transform* t, float end, float duration) { return scaleAxis(t, 2, end, duration, "DOScaleZ"); }

// Hops rise along world y here, and along the parent's y in DOLocalJump.
TweenPtr DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping) {
  return jump(t, end, jumpPower, numJumps, duration, snapping, false, "DOJump");
}
TweenPtr DOLocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping) {
  return jump(t, end, jumpPower, numJumps, duration, snapping, true, "DOLocalJump");
}

TweenPtr DOPunchPosition(Transform* t, Vector3 p, float duration, int vibrato, float elasticity, bool snapping) {
  return punch(t, Channel::LocalPosition, p, duration, vibrato, elasticity, snapping, "DOPunchPosition");
}
TweenPtr DOPunchScale(Transform* t, Vector3 p, float duration, int vibrato, float elasticity) {
  return punch(t, Channel::LocalScale, p, duration, vibrato, elasticity, false, "DOPunchScale");
}
TweenPtr DOPunchRotation(Transform* t, Vector3 p, float duration, int vibrato, float elasticity) {
  return punch(t, Channel::LocalEuler, p, duration, vibrato, elasticity, false, "DOPunchRotation");
}

TweenPtr DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
  return shake(t, Channel::LocalPosition, duration, strength, vibrato, randomness, snapping, fadeOut,
               "DOShakePosition");
}
// The axes still move differently, because shakePoints multiplies a random unit direction by
// strength; no axis strays further than strength.
TweenPtr DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
  return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}
TweenPtr DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return shake(t, Channel::LocalEuler, duration, strength, vibrato, randomness, false, fadeOut, "DOShakeRotation");
}
TweenPtr DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
// The offsets are added to the starting scale: strength 0.2 on a scale of 1 keeps each axis
// between 0.8 and 1.2.
TweenPtr DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return shake(t, Channel::LocalScale, duration, strength, vibrato, randomness, false, fadeOut, "DOShakeScale");
}
TweenPtr DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

}  // namespace hm::tween
