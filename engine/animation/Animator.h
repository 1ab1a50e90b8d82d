#pragma once
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm {

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

// Runs an AnimatorController's state machines on an object: named parameters, transitions on
// conditions and exit times, cross-fades, layers, events at normalized times and (for states with
// a motion clip) a procedural pose. Advanced once per frame after update and coroutines, before
// lateUpdate, by AnimationSystem; update(dt) advances by hand.
class Animator : public Behaviour {
  HM_COMPONENT(Animator)

 public:
  Animator() = default;

  static int stringToHash(const std::string& name) { return AnimatorController::stringToHash(name); }

  // The controller this animator runs (empty when none, or when the asset is gone: the animator
  // keeps running what it was given).
  AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
  // Resets parameters and layers to the controller's defaults; null stops the animator.
  void setRuntimeAnimatorController(AnimatorController* controller);
  // Loads the controller from resources; false (logged) when there is none at that path.
  bool setController(const std::string& resourcePath);
  // For templates: a resource path loaded when the animator wakes.
  std::string controllerPath;
  bool hasController() const { return def_ && !def_->layers.empty(); }

  // Parameters, by name or by stringToHash id (the two are interchangeable).
  void setFloat(const std::string& name, float value);
  void setFloat(int id, float value);
  // Moves toward the value as a critically damped spring over about dampTime seconds.
  void setFloat(const std::string& name, float value, float dampTime, float deltaTime);
  void setFloat(int id, float value, float dampTime, float deltaTime);
  void setInteger(const std::string& name, int value);
  void setInteger(int id, int value);
  void setBool(const std::string& name, bool value);
  void setBool(int id, bool value);
  // A trigger stays set until a transition that tests it is taken, or until reset.
  void setTrigger(const std::string& name);
  void setTrigger(int id);
  void resetTrigger(const std::string& name);
  void resetTrigger(int id);
  float getFloat(const std::string& name) const;
  float getFloat(int id) const;
  int getInteger(const std::string& name) const;
  int getInteger(int id) const;
  bool getBool(const std::string& name) const;
  bool getBool(int id) const;
  bool hasParameter(const std::string& name) const { return hasParameter(stringToHash(name)); }
  bool hasParameter(int id) const;
  int parameterCount() const { return def_ ? static_cast<int>(def_->parameters.size()) : 0; }
  const std::vector<AnimatorControllerParameter>& parameters() const;

  // Jumps to a state at once (layer -1: the first layer that has it). With the default time a
  // state that is already current keeps playing; otherwise it starts at normalizedTime.
  void play(const std::string& stateName, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity()) {
    play(stringToHash(stateName), layer, normalizedTime, stateName);
  }
  void play(int stateHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity()) {
    play(stateHash, layer, normalizedTime, {});
  }
  // Fades into a state over a fraction of the current state's length / over seconds.
  void crossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0.0f);
  void crossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = -1,
                            float normalizedTimeOffset = 0.0f);
  bool hasState(int layer, int stateHash) const;

  AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
  // The state being faded into; invalid when the layer is not in a transition.
  AnimatorStateInfo getNextAnimatorStateInfo(int layer) const;
  bool isInTransition(int layer) const;

  int layerCount() const { return def_ ? static_cast<int>(def_->layers.size()) : 0; }
  int getLayerIndex(const std::string& layerName) const;
  std::string getLayerName(int layer) const;
  // The first layer always counts fully.
  float getLayerWeight(int layer) const;
  void setLayerWeight(int layer, float weight);

  float speed() const { return speed_; }
  void setSpeed(float speed);
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // When false (default) a disabled animator starts over from its defaults when enabled again,
  // so a pooled actor comes back idle.
  bool keepAnimatorStateOnDisable = false;
  bool fireEvents = true;

  // Advances the state machines by dt seconds (times speed) whether or not the animator is enabled.
  using Behaviour::update;
  void update(float deltaTime);
  // Back to the controller's defaults: parameters, default states at time 0.
  void rebind();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  bool usesFrameUpdates() const override { return false; }

 private:
  struct ParamValue {
    float f = 0;
    int i = 0;
    bool b = false;
    float dampVelocity = 0;
  };
  struct LayerState {
    float weight = 0;
    int current = 0;
    double time = 0;  // normalized
    bool freshCurrent = true;
    int next = -1;
    double nextTime = 0;
    bool freshNext = true;
    float progress = 0;
    float duration = 0;  // seconds
  };
  void play(int stateHash, int layer, float normalizedTime, const std::string& nameForLog);
  void startFade(const std::string& stateName, float seconds, int layer, float offset, bool fixed);
  int findParameter(int id, AnimatorControllerParameterType type, bool forWrite) const;
  void warnOnce(int id, const std::string& text) const;
  void resetState();
  void advanceLayer(int index, float dt);
  bool conditionsHold(const detail::CompiledController::Transition& t) const;
  bool exitTimeReached(const detail::CompiledController::Transition& t, const detail::CompiledController::State& s,
                       double from, double to) const;
  void takeTransition(LayerState& L, const detail::CompiledController::Layer& layer,
                      const detail::CompiledController::Transition& t);
  void collectEvents(int layerIndex, const detail::CompiledController::State& s, double from, double to, bool fresh,
                     float weight);
  float stateSpeed(const detail::CompiledController::State& s) const;
  AnimatorStateInfo stateInfo(int layer, int state, double time) const;
  void applyPose();

  Ref<AnimatorController> controller_;
  std::shared_ptr<const detail::CompiledController> def_;
  std::vector<ParamValue> params_;
  std::vector<LayerState> layers_;
  std::vector<AnimationEvent> pending_;
  AnimationPose pose_;
  float speed_ = 1.0f;
  bool needsReset_ = true;
  mutable std::unordered_set<int> warned_;
  // The name behind the id being looked up, for warnings from the by-name calls.
  mutable const std::string* nameHint_ = nullptr;
};

}  // namespace hm
