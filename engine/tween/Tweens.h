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
// holding a tween on it, so Tweens::kill(image) also stops a sequence that fades the image.
class Tweens {
 public:
  Tweens() = delete;

  // A tween of any value read through getter and written through setter (float, int, Vector2/3/4,
  // Color). T comes from `end`: To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).
  template <class T>
  static TweenerPtr<T> to(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
    return Tweener<T>::create(std::move(getter), std::move(setter), end, duration);
  }
  // The from-to form: the setter sees from .. to, whatever it was set to before.
  template <class T>
  static TweenerPtr<T> to(std::type_identity_t<std::function<void(const T&)>> setter, T from, T to, float duration) {
    return Tweener<T>::create([from] { return from; }, std::move(setter), to, duration);
  }

  static SequencePtr sequence() { return tween::Sequence::create(); }

  // Runs callback after `delay` seconds; a delay of 0 runs it in the next frame. ignoreTimeScale
  // (the default, as game code expects of delayed calls) counts unscaled time.
  static SequencePtr delayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

  // Return how many tweens they reached.
  static int kill(const Object* target, bool complete = false);
  static int kill(int id, bool complete = false);
  static int kill(const std::string& id, bool complete = false);
  static int killAll(bool complete = false);
  static int complete(const Object* target, bool withCallbacks = true);
  static int complete(int id, bool withCallbacks = true);
  static int complete(const std::string& id, bool withCallbacks = true);
  static int completeAll(bool withCallbacks = true);
  static int pause(const Object* target);
  static int play(const Object* target);
  static int restart(const Object* target, bool includeDelay = true);
  static int rewind(const Object* target, bool includeDelay = true);
  static int gotoTime(const Object* target, float to, bool andPlay = false);
  static int pauseAll();
  static int playAll();

  static bool isTweening(const Object* target, bool alsoCheckIfIsPlaying = false);
  static bool isTweening(int id, bool alsoCheckIfIsPlaying = false);
  static bool isTweening(const std::string& id, bool alsoCheckIfIsPlaying = false);
  static std::vector<TweenPtr> tweensByTarget(const Object* target, bool playingOnly = false);
  static std::vector<TweenPtr> tweensById(int id, bool playingOnly = false);
  static std::vector<TweenPtr> tweensById(const std::string& id, bool playingOnly = false);
  static int totalActiveTweens();
  static int totalPlayingTweens();

 private:
  static std::vector<TweenPtr> select(const TweenFilter& f, bool playingOnly);
};

}  // namespace hm::tween
