#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/core/Resources.h"

namespace hm {

// Values as the familiar engines number them, since authored data may carry them as numbers.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
enum class AnimatorLayerBlendingMode { Override = 0, Additive = 1 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

// If / IfNot test a bool or trigger; Greater / Less a float or int; Equals / NotEqual an int.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  // With an exit time the transition waits for the source state's normalized time: on a looping
  // state an exit time below 1 is tested once per loop, on a one-shot state it stays open after.
  bool hasExitTime = false;
  float exitTime = 1.0f;
  // Cross-fade length: seconds when hasFixedDuration, else a fraction of the source state's length.
  float duration = 0.0f;
  bool hasFixedDuration = true;
  // Normalized time the destination starts at.
  float offset = 0.0f;
  // Only for any-state transitions: whether the state may restart itself.
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  std::string tag;
  // Seconds per loop; when 0 the motion clip's length is used (1 s without a clip).
  float length = 0.0f;
  bool loop = true;
  float speed = 1.0f;
  // A float parameter that multiplies the speed ("AttackSpeed"); empty for none.
  std::string speedParameter;
  // Name of a clip of the controller (or a clip resource path) posing the object; empty for none.
  std::string motion;
  // Events at normalized times (0..1) of each loop.
  std::vector<AnimationEvent> events;
  std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
  std::string name;
  // The first layer always counts fully.
  float defaultWeight = 0.0f;
  AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
  // Empty: the first state.
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> anyStateTransitions;
};

// Everything a controller is made of, by names; AnimatorController::build resolves it.
struct AnimatorControllerData {
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;
  std::vector<std::shared_ptr<const AnimationClip>> clips;
};

namespace detail {

// The resolved form animators run on: names turned into indices and hashes. Shared immutably by
// every animator using the controller, so rebuilding a controller never disturbs running ones.
struct CompiledController {
  struct Condition {
    int parameter;
    AnimatorConditionMode mode;
    float threshold;
  };
  struct Transition {
    int destination;
    std::vector<Condition> conditions;
    bool hasExitTime;
    float exitTime;
    float duration;
    bool hasFixedDuration;
    float offset;
    bool canTransitionToSelf;
  };
  struct State {
    std::string name;
    std::string tag;
    int nameHash;
    int fullPathHash;
    int tagHash;
    float length;
    bool loop;
    float speed;
    int speedParameter;  // -1: none
    std::shared_ptr<const AnimationClip> motion;
    std::vector<AnimationEvent> events;
    std::vector<Transition> transitions;
  };
  struct Layer {
    std::string name;
    float defaultWeight;
    bool additive;
    int defaultState;
    std::vector<State> states;
    std::vector<Transition> anyState;
    std::unordered_map<int, int> stateByHash;  // short and full-path hashes
  };
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<int> parameterHashes;
  std::unordered_map<int, int> parameterByHash;
  std::vector<Layer> layers;
  bool hasMotion = false;
};

}  // namespace detail

// A state-machine asset for Animator components. Authored as a data asset
// (content/resources/<path>.json, format in engine/animation/README.md) or built in code from
// AnimatorControllerData.
class AnimatorController : public DataAsset {
 public:
  AnimatorController();
  explicit AnimatorController(std::string name);

  // Resolves the data; problems (unknown states or parameters, bad values) are logged and the
  // offending piece dropped. Returns false when anything was dropped.
  bool build(AnimatorControllerData data);
  const AnimatorControllerData& data() const { return data_; }
  const std::shared_ptr<const detail::CompiledController>& compiled() const { return compiled_; }

  bool loadFromJson(const std::string& json) override;

  // The id used for parameter, state and tag names (CRC-32 of the text).
  static int stringToHash(const std::string& text);

 private:
  AnimatorControllerData data_;
  std::shared_ptr<const detail::CompiledController> compiled_;
};

}  // namespace hm
