#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace hm::tween {

// Whole-library calls: generic tweens, sequences, delayed calls and control by target or id.
// Control by target reaches the top-level tweens whose target is that object and the sequences
// holding a tween on it, so DOTween::Kill(image) also stops a sequence that fades the image.
class DOTween {
 public:
  DOTween() = delete;

  // A tween of any value read through getter and written through setter (float, int, Vector2/3/4,
  // Color). T comes from `end`: To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).
  template <class T>
  static TweenerPtr<T> To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
    return Tweener<T>::create(std::move(getter), std::move(setter), end, duration);
  }
  // The from-to form: the setter sees from .. to, whatever it was set to before.
  template <class T>
  static TweenerPtr<T> To(std::type_identity_t<std::function<void(const T&)>> setter, T from, T to, float duration) {
    return Tweener<T>::create([from] { return from; }, std::move(setter), to, duration);
  }

  static SequencePtr Sequence() { return tween::Sequence::create(); }

  // Runs callback after `delay` seconds; a delay of 0 runs it in the next frame. ignoreTimeScale
  // (the default, as game code expects of delayed calls) counts unscaled time.
  static SequencePtr DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

  // Return how many tweens they reached.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(int id, bool complete = false);
  static int Kill(const std::string& id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const Object* target, bool withCallbacks = true);
  static int Complete(int id, bool withCallbacks = true);
  static int Complete(const std::string& id, bool withCallbacks = true);
  static int CompleteAll(bool withCallbacks = true);
  static int Pause(const Object* target);
  static int Play(const Object* target);
  static int Restart(const Object* target, bool includeDelay = true);
  static int Rewind(const Object* target, bool includeDelay = true);
  static int Goto(const Object* target, float to, bool andPlay = false);
  static int PauseAll();
  static int PlayAll();

  static bool IsTweening(const Object* target, bool alsoCheckIfIsPlaying = false);
  static bool IsTweening(int id, bool alsoCheckIfIsPlaying = false);
  static bool IsTweening(const std::string& id, bool alsoCheckIfIsPlaying = false);
  static std::vector<TweenPtr> TweensByTarget(const Object* target, bool playingOnly = false);
  static std::vector<TweenPtr> TweensById(int id, bool playingOnly = false);
  static std::vector<TweenPtr> TweensById(const std::string& id, bool playingOnly = false);
  static int TotalActiveTweens();
  static int TotalPlayingTweens();

 private:
  static std::vector<TweenPtr> select(const TweenFilter& f, bool playingOnly);
};

}  // namespace hm::tween
