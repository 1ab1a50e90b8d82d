#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace hm::tween {

using SequencePtr = std::shared_ptr<Sequence>;

// Tweens and callbacks laid out on one timeline. Nested tweens belong to the sequence from the
// moment they are added (they no longer run on their own and their own control calls are refused);
// each nested tweener captures its start value when the timeline first reaches it. A sequence can
// be handed to other code and extended until it starts.
class Sequence final : public Tween {
 public:
  // Made and handed to the tween manager (Tweens::sequence() does the same).
  static SequencePtr create();

  // After everything added so far.
  SequencePtr Append(TweenPtr tween);
  // At the start time of the last appended, joined or inserted item.
  SequencePtr Join(TweenPtr tween);
  SequencePtr Insert(float atPosition, TweenPtr tween);
  // At the start: everything already there moves later by the tween's length.
  SequencePtr Prepend(TweenPtr tween);
  SequencePtr AppendInterval(float interval);
  SequencePtr PrependInterval(float interval);
  SequencePtr AppendCallback(TweenCallback callback);
  SequencePtr InsertCallback(float atPosition, TweenCallback callback);
  SequencePtr PrependCallback(TweenCallback callback);

  // The settings of Tween, returning the sequence so further Append calls chain.
#define HM_SEQUENCE_SETTING(Name, Params, Args) \
  SequencePtr Name Params { return self(Tween::Name Args); }
  HM_SEQUENCE_SETTING(SetEase, (Ease e), (e))
  HM_SEQUENCE_SETTING(SetEase, (Ease e, float o), (e, o))
  HM_SEQUENCE_SETTING(SetEase, (Ease e, float a, float p), (e, a, p))
  HM_SEQUENCE_SETTING(SetEase, (const AnimationCurve& c), (c))
  HM_SEQUENCE_SETTING(SetEase, (EaseFunction f), (std::move(f)))
  HM_SEQUENCE_SETTING(SetDelay, (float d), (d))
  HM_SEQUENCE_SETTING(SetLoops, (int n, LoopType t = LoopType::Restart), (n, t))
  HM_SEQUENCE_SETTING(SetUpdate, (bool independent), (independent))
  HM_SEQUENCE_SETTING(SetTarget, (Object * target), (target))
  HM_SEQUENCE_SETTING(SetId, (int id), (id))
  HM_SEQUENCE_SETTING(SetId, (std::string id), (std::move(id)))
  HM_SEQUENCE_SETTING(SetAutoKill, (bool autoKill = true), (autoKill))
  HM_SEQUENCE_SETTING(SetRelative, (bool relative = true), (relative))
  HM_SEQUENCE_SETTING(OnStart, (TweenCallback f), (std::move(f)))
  HM_SEQUENCE_SETTING(OnPlay, (TweenCallback f), (std::move(f)))
  HM_SEQUENCE_SETTING(OnPause, (TweenCallback f), (std::move(f)))
  HM_SEQUENCE_SETTING(OnUpdate, (TweenCallback f), (std::move(f)))
  HM_SEQUENCE_SETTING(OnStepComplete, (TweenCallback f), (std::move(f)))
  HM_SEQUENCE_SETTING(OnComplete, (TweenCallback f), (std::move(f)))
  HM_SEQUENCE_SETTING(OnKill, (TweenCallback f), (std::move(f)))
  HM_SEQUENCE_SETTING(OnRewind, (TweenCallback f), (std::move(f)))
#undef HM_SEQUENCE_SETTING

  size_t itemCount() const { return items_.size(); }

 protected:
  void startup() override;
  void render(int loopIndex, float position, float eased, bool callbacks) override;
  void rewindContent() override;
  bool nestedHasTarget(const Object* target) const override;
  void killNested() override;
  void applyFrom(bool isRelative) override;

 private:
  Sequence();
  struct Item {
    double start = 0;
    TweenPtr tween;          // or
    TweenCallback callback;  // a callback at `start`
    double length() const;
  };

  SequencePtr self(const TweenPtr&) { return std::static_pointer_cast<Sequence>(shared_from_this()); }
  bool canAdd(const TweenPtr& tween, const char* what);
  void addTween(double at, TweenPtr tween);
  void shiftAll(double by);
  void driveTo(double s, bool callbacks);
  void showAt(double s, bool callbacks);
  void sortItems();

  std::vector<Item> items_;  // sorted by start (stable: equal starts keep the order they were added)
  double lastStart_ = 0;
  double shown_ = 0;         // timeline time last shown
  bool loopFresh_ = true;    // callbacks at exactly the loop's first time are still due
};

}  // namespace hm::tween
