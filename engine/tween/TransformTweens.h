#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

// Tween shortcuts on transforms. Each returns a tween whose target is the transform (so
// Tweens::kill(transform) reaches it) and which dies quietly with it. A null transform logs an
// error and returns a tween that does nothing.
namespace hm::tween {

enum class RotateMode {
  Fast,           // the short way round on each axis
  FastBeyond360,  // exactly the given angles (a 5400 degree spin turns 15 times)
  WorldAxisAdd,   // the given angles added about the world axes
  LocalAxisAdd,   // the given angles added about the local axes
};

TweenPtr DOMove(Transform* t, Vector3 end, float duration, bool snapping = false);
TweenPtr DOMoveX(Transform* t, float end, float duration, bool snapping = false);
TweenPtr DOMoveY(Transform* t, float end, float duration, bool snapping = false);
TweenPtr DOMoveZ(Transform* t, float end, float duration, bool snapping = false);
TweenPtr DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
TweenPtr DOLocalMoveX(Transform* t, float end, float duration, bool snapping = false);
TweenPtr DOLocalMoveY(Transform* t, float end, float duration, bool snapping = false);
TweenPtr DOLocalMoveZ(Transform* t, float end, float duration, bool snapping = false);

TweenPtr DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// Spherical interpolation from the current rotation.
TweenPtr DORotateQuaternion(Transform* t, Quaternion end, float duration);
TweenPtr DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration);

TweenPtr DOScale(Transform* t, Vector3 end, float duration);
TweenPtr DOScale(Transform* t, float end, float duration);
TweenPtr DOScaleX(Transform* t, float end, float duration);
TweenPtr DOScaleY(Transform* t, float end, float duration);
TweenPtr DOScaleZ(Transform* t, float end, float duration);

// Jumps to `end` (world space) in numJumps hops of height jumpPower.
TweenPtr DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping = false);
TweenPtr DOLocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping = false);

// Punches: out by `punch` and back, vibrating `vibrato` times per second; elasticity (0..1) is how
// far the vibration swings to the other side. They end exactly where they started.
TweenPtr DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                         bool snapping = false);
TweenPtr DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shakes: random offsets up to `strength`, `vibrato` times per second; randomness (0..180 degrees)
// is how far each shake turns from the opposite of the last; fadeOut shrinks them to nothing.
TweenPtr DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                         bool snapping = false, bool fadeOut = true);
TweenPtr DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                         bool snapping = false, bool fadeOut = true);
TweenPtr DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
TweenPtr DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
TweenPtr DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
TweenPtr DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

namespace detail {
// The offset of a punch at eased fraction e (0 and 1 give zero).
Vector3 punchOffset(Vector3 punch, float e, int vibrato, float elasticity, float duration);
// Offsets for a shake, the last one zero; drawn from `rng` state seeded per tween.
std::vector<Vector3> shakePoints(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                                 unsigned seed);
Vector3 alongPoints(const std::vector<Vector3>& points, float e);
// Inert tween for a refused call (null target), so chained settings still work.
TweenPtr nullTween(const char* what);
}  // namespace detail

}  // namespace hm::tween
