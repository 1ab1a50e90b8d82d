#pragma once
#include <functional>
#include <string>
#include <unordered_map>

namespace hm {

class GameObject;

// Which clip an event came from and how much that clip counted in the pose when it fired: during a
// cross-fade both clips fire their events, and receivers that must act once look at the weight.
struct AnimatorClipInfo {
  std::string clipName;
  float weight = 1.0f;
};

// A named call authored on a clip or an animator state at a point of its timeline.
struct AnimationEvent {
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
  // Seconds into the clip for legacy clips; normalized time (0..1) for animator states.
  float time = 0.0f;
  // Filled when the event fires.
  AnimatorClipInfo animatorClipInfo;
  std::string stateName;
  int layerIndex = 0;
};

// Mixed into a component that wants animation events with the whole event object (float, int and
// text arguments and the clip weight). Components that only need the text argument can use
// Behaviour::registerMessage instead; both are reached by sendAnimationEvent.
class AnimationEventReceiver {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;

  AnimationEventReceiver() = default;
  // Handlers are bound to the original's `this`: a copy registers its own (in awake).
  AnimationEventReceiver(const AnimationEventReceiver&) {}
  AnimationEventReceiver& operator=(const AnimationEventReceiver&) { return *this; }
  virtual ~AnimationEventReceiver() = default;

  void registerAnimationEvent(const std::string& name, Handler fn) { animationEvents_[name] = std::move(fn); }
  void unregisterAnimationEvent(const std::string& name) { animationEvents_.erase(name); }
  bool hasAnimationEvent(const std::string& name) const { return animationEvents_.count(name) > 0; }
  // False when nothing is registered under the event's name.
  bool receiveAnimationEvent(const AnimationEvent& e);

 private:
  std::unordered_map<std::string, Handler> animationEvents_;
};

// Delivers an event to every component of the object: a typed handler when the component has one
// under that name, else a message registered with Behaviour::registerMessage/registerInvokable
// (given the text argument). Returns whether anything received it; no receiver is not an error.
bool sendAnimationEvent(GameObject& target, const AnimationEvent& e);

}  // namespace hm
