/*
 * Runs an animator controller's state machine on one object and poses it. update drives a step:
 * advanceLayer moves each layer's state times, queues the events passed and may start a
 * transition, then applyPose blends the layers into the transforms, and the queued events go out
 * last. params_ and layers_ run parallel to the lists in def_, so resetState rebuilds them
 * whenever the controller changes. State times are normalized: 1.0 is one pass through the state's
 * length, and they keep counting past it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace hm {

namespace {

// Slack in normalized time, so a sum of frame steps that lands a hair short still reaches an event
// or exit time. Both ends of a step are shifted by the same amount, so a point counted in one step
// is not counted again in the next.
constexpr double kTimeEps = 1e-6;

using Compiled = detail::CompiledController;

// Lets the by-name calls lend their name to warnings raised under the id.
struct NameHint {
  // Holds a pointer to the caller's string, which is why the destructor clears the slot before
  // that string can go away.
  NameHint(const std::string*& slot, const std::string& name) : slot_(slot) { slot_ = &name; }
  ~NameHint() { slot_ = nullptr; }
  const std::string*& slot_;
};

const char* typeText(AnimatorControllerParameterType t) {
  switch (t) {
    case AnimatorControllerParameterType::Float: return "a float";
    case AnimatorControllerParameterType::Int: return "an int";
    case AnimatorControllerParameterType::Bool: return "a bool";
    case AnimatorControllerParameterType::Trigger: return "a trigger";
  }
  return "?";
}

}  // namespace

// ---- controller and lifecycle ----

void Animator::setRuntimeAnimatorController(AnimatorController* controller) {
  controller_ = controller;
  def_ = controller ? controller->compiled() : nullptr;
  // The old values are indexed by the previous controller's lists, so they can't be kept across
  // the change.
  resetState();
}

bool Animator::setController(const std::string& resourcePath) {
  auto* c = Resources::load<AnimatorController>(resourcePath);
  if (!c) {
    Debug::logError("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                    "': no animator controller at '" + resourcePath + "'");
    return false;
  }
  setRuntimeAnimatorController(c);
  return true;
}

void Animator::awake() {
  // A controller set from code before awake wins over controllerPath.
  if (!def_ && !controllerPath.empty()) setController(controllerPath);
}

void Animator::onEnable() {
  if (needsReset_) resetState();
  if (auto* e = Engine::tryInstance()) e->service<AnimationSystem>().add(this);
}

void Animator::onDisable() {
  // The engine or the service may not exist at this point, so both are looked up and checked.
  if (auto* e = Engine::tryInstance())
    if (auto* s = e->findService<AnimationSystem>()) s->remove(this);
  // Only marks the reset: it is carried out by onEnable, or earlier by a call such as play,
  // setLayerWeight or update.
  if (!keepAnimatorStateOnDisable) needsReset_ = true;
}

void Animator::rebind() { resetState(); }

// Rebuilds params_ and layers_ in the order of def_, so one index fits both sides. Queued events
// are dropped too, and without a controller everything stays empty.
void Animator::resetState() {
  needsReset_ = false;
  params_.clear();
  layers_.clear();
  pending_.clear();
  if (!def_) return;
  for (const auto& p : def_->parameters) {
    ParamValue v;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    // A trigger starts unset whatever its default says.
    v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
    params_.push_back(v);
  }
  for (const auto& l : def_->layers) {
    LayerState L;
    L.weight = l.defaultWeight;
    L.current = l.defaultState;
    layers_.push_back(L);
  }
}

void Animator::setSpeed(float speed) {
  // Zero is accepted and freezes both state times and fades, since update multiplies its step by
  // the speed.
  if (!std::isfinite(speed) || speed < 0) {
    Debug::logError("Animator.speed must be a finite number >= 0; keeping " + std::to_string(speed_));
    return;
  }
  speed_ = speed;
}

// ---- parameters ----

void Animator::warnOnce(int id, const std::string& text) const {
  // One warning per key for this animator. Besides parameter ids, the set holds 0 for a missing
  // controller and negative keys for layers, and resetState does not empty it.
  if (!warned_.insert(id).second) return;
  Debug::logWarning("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) + "': " + text);
}

// Gives the index shared by def_->parameters and params_, or -1 after a warning. The type has to
// match exactly, so setBool on a trigger is refused.
int Animator::findParameter(int id, AnimatorControllerParameterType type, bool forWrite) const {
  std::string label = nameHint_ ? "'" + *nameHint_ + "'" : "with id " + std::to_string(id);
  if (!def_) {
    warnOnce(0, "it has no animator controller");
    return -1;
  }
  auto it = def_->parameterByHash.find(id);
  if (it == def_->parameterByHash.end()) {
    warnOnce(id, "parameter " + label + " does not exist");
    return -1;
  }
  const auto& p = def_->parameters[static_cast<size_t>(it->second)];
  if (p.type != type) {
    warnOnce(id, std::string(forWrite ? "setting " : "reading ") + "parameter " + label + " as " + typeText(type) +
                     ", but it is " + typeText(p.type));
    return -1;
  }
  return it->second;
}

void Animator::setFloat(const std::string& name, float value) {
  // Has to be a named local: a temporary would clear the hint at the end of its own statement,
  // before the call below could use it. The other by-name calls rely on the same order.
  NameHint h(nameHint_, name);
  setFloat(stringToHash(name), value);
}
void Animator::setFloat(const std::string& name, float value, float dampTime, float deltaTime) {
  NameHint h(nameHint_, name);
  setFloat(stringToHash(name), value, dampTime, deltaTime);
}
void Animator::setInteger(const std::string& name, int value) {
  NameHint h(nameHint_, name);
  setInteger(stringToHash(name), value);
}
void Animator::setBool(const std::string& name, bool value) {
  NameHint h(nameHint_, name);
  setBool(stringToHash(name), value);
}
void Animator::setTrigger(const std::string& name) {
  NameHint h(nameHint_, name);
  setTrigger(stringToHash(name));
}
void Animator::resetTrigger(const std::string& name) {
  NameHint h(nameHint_, name);
  resetTrigger(stringToHash(name));
}
float Animator::getFloat(const std::string& name) const {
  NameHint h(nameHint_, name);
  return getFloat(stringToHash(name));
}
int Animator::getInteger(const std::string& name) const {
  NameHint h(nameHint_, name);
  return getInteger(stringToHash(name));
}
bool Animator::getBool(const std::string& name) const {
  NameHint h(nameHint_, name);
  return getBool(stringToHash(name));
}

void Animator::setFloat(int id, float value) {
  if (!std::isfinite(value)) {
    // A NaN parameter would poison every speed and blend that reads it.
    warnOnce(id ^ 0x5a5a5a5a, "ignored a float parameter that is not a finite number");
    return;
  }
  int i = findParameter(id, AnimatorControllerParameterType::Float, true);
  if (i < 0) return;
  params_[static_cast<size_t>(i)].f = value;
  // A plain set ends any damping under way, so the next damped call starts without leftover
  // velocity.
  params_[static_cast<size_t>(i)].dampVelocity = 0;
}

void Animator::setFloat(int id, float value, float dampTime, float deltaTime) {
  if (!std::isfinite(value) || !std::isfinite(dampTime) || !std::isfinite(deltaTime)) {
    // The changed id gives this warning a key of its own, so it does not use up the one for a
    // missing or mistyped parameter.
    warnOnce(id ^ 0x5a5a5a5a, "ignored a damped float with a value or time that is not a finite number");
    return;
  }
  int i = findParameter(id, AnimatorControllerParameterType::Float, true);
  if (i < 0) return;
  ParamValue& p = params_[static_cast<size_t>(i)];
  if (dampTime <= 0) {
    p.f = value;
    p.dampVelocity = 0;
    return;
  }
  if (deltaTime <= 0) return;
  // Moves only part of the way, with the velocity kept in the parameter between calls. The caller
  // has to repeat the call each frame until the value arrives.
  p.f = Mathf::smoothDamp(p.f, value, p.dampVelocity, dampTime, Mathf::Infinity, deltaTime);
}

void Animator::setInteger(int id, int value) {
  int i = findParameter(id, AnimatorControllerParameterType::Int, true);
  if (i >= 0) params_[static_cast<size_t>(i)].i = value;
}

void Animator::setBool(int id, bool value) {
  int i = findParameter(id, AnimatorControllerParameterType::Bool, true);
  if (i >= 0) params_[static_cast<size_t>(i)].b = value;
}

// Triggers share the bool slot. The flag stays up until a transition that tests it is taken or
// resetTrigger lowers it, however many frames that takes.
void Animator::setTrigger(int id) {
  int i = findParameter(id, AnimatorControllerParameterType::Trigger, true);
  if (i >= 0) params_[static_cast<size_t>(i)].b = true;
}

void Animator::resetTrigger(int id) {
  int i = findParameter(id, AnimatorControllerParameterType::Trigger, true);
  if (i >= 0) params_[static_cast<size_t>(i)].b = false;
}

float Animator::getFloat(int id) const {
  int i = findParameter(id, AnimatorControllerParameterType::Float, false);
  return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}

int Animator::getInteger(int id) const {
  int i = findParameter(id, AnimatorControllerParameterType::Int, false);
  return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}

bool Animator::getBool(int id) const {
  if (!def_) return false;
  auto it = def_->parameterByHash.find(id);
  // Triggers read as bools too: "is it still pending?"
  if (it != def_->parameterByHash.end() &&
      def_->parameters[static_cast<size_t>(it->second)].type == AnimatorControllerParameterType::Trigger)
    return params_[static_cast<size_t>(it->second)].b;
  int i = findParameter(id, AnimatorControllerParameterType::Bool, false);
  return i >= 0 && params_[static_cast<size_t>(i)].b;
}

bool Animator::hasParameter(int id) const { return def_ && def_->parameterByHash.count(id) > 0; }

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  // Something lasting to refer to when there is no controller, since the result is a reference.
  static const std::vector<AnimatorControllerParameter> none;
  return def_ ? def_->parameters : none;
}

// ---- states ----

bool Animator::hasState(int layer, int stateHash) const {
  if (!def_ || layer < 0 || layer >= layerCount()) return false;
  return def_->layers[static_cast<size_t>(layer)].stateByHash.count(stateHash) > 0;
}

void Animator::play(int stateHash, int layer, float normalizedTime, const std::string& nameForLog) {
  if (!hasController()) {
    warnOnce(0, "it has no animator controller");
    return;
  }
  // Any reset still due comes first, or it would later throw away the state chosen here.
  if (needsReset_) resetState();
  int li = -1, si = -1;
  // A negative layer searches from layer 0 up and the first match wins. Layer 2 makes the loop run
  // for l == 2 alone.
  for (int l = layer < 0 ? 0 : layer; l < layerCount() && (layer < 0 || l == layer); ++l) {
    const auto& map = def_->layers[static_cast<size_t>(l)].stateByHash;
    if (auto it = map.find(stateHash); it != map.end()) {
      li = l;
      si = it->second;
      break;
    }
  }
  if (si < 0) {
    Debug::logWarning("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) + "': state " +
                      (nameForLog.empty() ? "with id " + std::to_string(stateHash) : "'" + nameForLog + "'") +
                      " could not be found" + (layer >= 0 ? " in layer " + std::to_string(layer) : ""));
    return;
  }
  LayerState& L = layers_[static_cast<size_t>(li)];
  // Negative infinity stands for no start time given: a state already playing with no fade is left
  // alone, and any other starts at 0.
  const bool keepTime = std::isinf(normalizedTime) && normalizedTime < 0;
  if (keepTime && L.current == si && L.next < 0) return;
  // A jump also drops a fade in progress.
  L.next = -1;
  L.progress = 0;
  L.current = si;
  L.time = std::isfinite(normalizedTime) ? normalizedTime : 0.0;
  // Lets an event placed exactly at the start time fire in the first step.
  L.freshCurrent = true;
}

void Animator::crossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  startFade(stateName, normalizedTransitionDuration, layer, normalizedTimeOffset, false);
}

void Animator::crossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer,
                                    float normalizedTimeOffset) {
  startFade(stateName, fixedTransitionDuration, layer, normalizedTimeOffset, true);
}

void Animator::startFade(const std::string& stateName, float duration, int layer, float offset, bool fixed) {
  if (!hasController()) {
    warnOnce(0, "it has no animator controller");
    return;
  }
  if (needsReset_) resetState();
  int h = stringToHash(stateName);
  int li = -1, si = -1;
  for (int l = layer < 0 ? 0 : layer; l < layerCount() && (layer < 0 || l == layer); ++l) {
    const auto& map = def_->layers[static_cast<size_t>(l)].stateByHash;
    if (auto it = map.find(h); it != map.end()) {
      li = l;
      si = it->second;
      break;
    }
  }
  if (si < 0) {
    Debug::logWarning("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) + "': state '" +
                      stateName + "' could not be found for a cross-fade");
    return;
  }
  LayerState& L = layers_[static_cast<size_t>(li)];
  const auto& cur = def_->layers[static_cast<size_t>(li)].states[static_cast<size_t>(L.current)];
  // A normalized duration counts in lengths of the state being left: 0.25 of a 2 second state is a
  // fade of 0.5 seconds.
  float seconds = fixed ? duration : duration * cur.length;
  if (!std::isfinite(offset)) offset = 0;
  // Written as a negated comparison so that NaN lands here too. Such a fade becomes a jump, and li
  // is passed on so that play stays in the layer found above.
  if (!(seconds > 1e-6f) || !std::isfinite(seconds)) {
    play(h, li, offset, stateName);
    return;
  }
  // During another fade this replaces its target: L.current remains the state faded from, and
  // progress starts over.
  L.next = si;
  L.nextTime = offset;
  L.freshNext = true;
  L.progress = 0;
  L.duration = seconds;
}

// Does no checks of its own: callers make sure that def_ is set and that layer and state are in
// range.
AnimatorStateInfo Animator::stateInfo(int layer, int state, double time) const {
  AnimatorStateInfo info;
  const auto& s = def_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.nameHash;
  info.tagHash = s.tagHash;
  // Not wrapped: 2.25 means a quarter into the third pass.
  info.normalizedTime = static_cast<float>(time);
  info.length = s.length;
  info.speed = s.speed;
  info.speedMultiplier = s.speedParameter >= 0 ? params_[static_cast<size_t>(s.speedParameter)].f : 1.0f;
  info.loop = s.loop;
  info.valid = true;
  return info;
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
  if (!hasController()) {
    warnOnce(0, "it has no animator controller");
    return {};
  }
  if (layer < 0 || layer >= layerCount() || layers_.size() != def_->layers.size()) {
    // Each layer gets its own key, layer 2 using -3 and layer 5 using -6.
    warnOnce(-1 - layer, "no layer " + std::to_string(layer) + " to read the state of");
    return {};
  }
  const LayerState& L = layers_[static_cast<size_t>(layer)];
  return stateInfo(layer, L.current, L.time);
}

AnimatorStateInfo Animator::getNextAnimatorStateInfo(int layer) const {
  // No warning here, as an empty info is also the usual answer when nothing is fading in.
  if (!def_ || layer < 0 || layer >= layerCount() || layers_.size() != def_->layers.size()) return {};
  const LayerState& L = layers_[static_cast<size_t>(layer)];
  return L.next >= 0 ? stateInfo(layer, L.next, L.nextTime) : AnimatorStateInfo{};
}

bool Animator::isInTransition(int layer) const {
  return def_ && layer >= 0 && static_cast<size_t>(layer) < layers_.size() && layers_[static_cast<size_t>(layer)].next >= 0;
}

int Animator::getLayerIndex(const std::string& layerName) const {
  if (!def_) return -1;
  for (size_t i = 0; i < def_->layers.size(); ++i)
    if (def_->layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}

std::string Animator::getLayerName(int layer) const {
  if (!def_ || layer < 0 || layer >= layerCount()) return {};
  return def_->layers[static_cast<size_t>(layer)].name;
}

float Animator::getLayerWeight(int layer) const {
  // The base layer counts in full whatever weight is stored for it, as in advanceLayer and
  // applyPose.
  if (layer == 0 && hasController()) return 1.0f;
  if (!def_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return 0.0f;
  return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::setLayerWeight(int layer, float weight) {
  // Done before the weight is stored, because a later reset would put the default weight back over
  // it.
  if (needsReset_ && def_) resetState();
  if (!def_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) {
    Debug::logError("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                    "': no layer with index " + std::to_string(layer));
    return;
  }
  if (!std::isfinite(weight)) return;
  layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- advancing ----

float Animator::stateSpeed(const Compiled::State& s) const {
  float m = s.speedParameter >= 0 ? params_[static_cast<size_t>(s.speedParameter)].f : 1.0f;
  return s.speed * m;
}

// All conditions have to hold. An empty list holds, which lets a transition depend on its exit
// time alone.
bool Animator::conditionsHold(const Compiled::Transition& t) const {
  for (const auto& c : t.conditions) {
    const ParamValue& v = params_[static_cast<size_t>(c.parameter)];
    const bool isInt = def_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorControllerParameterType::Int;
    // Greater and Less can test ints and floats alike, while the equality modes read the int slot
    // and round the threshold to a whole number.
    const float x = isInt ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v.b; break;
      case AnimatorConditionMode::IfNot: ok = !v.b; break;
      case AnimatorConditionMode::Greater: ok = x > c.threshold; break;
      case AnimatorConditionMode::Less: ok = x < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(std::lround(c.threshold)); break;
      case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(std::lround(c.threshold)); break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::exitTimeReached(const Compiled::Transition& t, const Compiled::State& s, double from, double to) const {
  const double e = t.exitTime;
  if (to < from) return false;
  // With e = 0.75, a step from 1.7 to 1.8 gives k = 1, and 1.75 lies past from, so the exit opens.
  // The step from 1.8 to 1.9 gives k = 1 again, but 1.75 is now behind from and it stays shut.
  if (s.loop && e < 1.0) {
    // Once per loop: some e + k (k >= 0) was passed during this advance.
    double k = std::floor(to - e + kTimeEps);
    // The first pass has not come to the exit time yet.
    if (k < 0) return false;
    return e + k - kTimeEps > from;
  }
  // An exit time of 1 or more counts whole passes and is open only in the step that crosses it: 2
  // means the end of the second pass.
  if (s.loop) return from < e - kTimeEps && to >= e - kTimeEps;
  // A one-shot state holds its last pose, so the way out stays open once the time has come.
  return to >= e - kTimeEps;
}

void Animator::takeTransition(LayerState& L, const Compiled::Layer& layer, const Compiled::Transition& t) {
  // The triggers are spent here, and params_ is shared, so layers advanced later in the same
  // update no longer see them.
  for (const auto& c : t.conditions)
    if (def_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorControllerParameterType::Trigger)
      params_[static_cast<size_t>(c.parameter)].b = false;
  const auto& cur = layer.states[static_cast<size_t>(L.current)];
  float seconds = t.hasFixedDuration ? t.duration : t.duration * cur.length;
  // Too short to blend: cut straight to the destination. applyPose runs after all layers have
  // advanced, so the new state shows in this same frame.
  if (seconds <= 1e-6f) {
    L.current = t.destination;
    L.time = t.offset;
    L.freshCurrent = true;
    L.next = -1;
    L.progress = 0;
    return;
  }
  L.next = t.destination;
  L.nextTime = t.offset;
  L.freshNext = true;
  L.progress = 0;
  L.duration = seconds;
}

void Animator::collectEvents(int layerIndex, const Compiled::State& s, double from, double to, bool fresh,
                             float weight) {
  if (!fireEvents || weight <= 0 || s.events.empty() || to < from) return;
  std::vector<std::pair<double, const AnimationEvent*>> hits;
  // A step covers the times after from up to and including to, so an event at 0.5 fires in the
  // step 0.4 to 0.5 and not again in 0.5 to 0.6. A fresh state also takes in from itself, or an
  // event at 0 would be missed.
  auto passes = [&](double x) { return (fresh ? x + kTimeEps >= from : x - kTimeEps > from) && x - kTimeEps <= to; };
  for (const auto& ev : s.events) {
    const double e = ev.time;
    if (!s.loop) {
      if (passes(e)) hits.emplace_back(e, &ev);
      continue;
    }
    // Finds the passes of the loop this step can touch. For e = 0.2 and a step from 1.9 to 2.3, k
    // runs from 1 to 2; passes rejects 1.2 and keeps 2.2.
    double kLo = std::max(0.0, std::floor(from - e));
    double kHi = std::floor(to - e + kTimeEps);
    // A huge step (a long manual update) fires each event a bounded number of times.
    if (kHi - kLo > 64) kLo = kHi - 64;
    for (double k = kLo; k <= kHi; k += 1)
      if (passes(e + k)) hits.emplace_back(e + k, &ev);
  }
  // Hits were gathered event by event, so a step over two passes may list 0.2, 1.2, 0.5, 1.5 until
  // sorted. Stable, so that events at the same time keep the order of s.events.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [at, ev] : hits) {
    AnimationEvent out = *ev;
    out.animatorClipInfo.clipName = s.motion ? s.motion->name() : s.name;
    out.animatorClipInfo.weight = weight;
    out.stateName = s.name;
    out.layerIndex = layerIndex;
    // Only queued: no handler runs while the layers are still advancing, so none can change L or
    // the controller halfway through.
    pending_.push_back(std::move(out));
  }
}

void Animator::advanceLayer(int index, float dt) {
  const auto& layer = def_->layers[static_cast<size_t>(index)];
  LayerState& L = layers_[static_cast<size_t>(index)];
  const float lw = index == 0 ? 1.0f : L.weight;
  const auto& cs = layer.states[static_cast<size_t>(L.current)];
  const double from = L.time;
  // From seconds to normalized time: 0.1 seconds at speed 1 in a state 0.4 seconds long adds 0.25.
  L.time += static_cast<double>(dt) * stateSpeed(cs) / cs.length;
  const bool fading = L.next >= 0;
  float p = 0;
  if (fading) {
    // Fades run on dt alone; the speeds of the two states do not stretch them.
    L.progress += L.duration > 0 ? dt / L.duration : 1.0f;
    p = std::min(L.progress, 1.0f);
  }
  // The outgoing state's events weigh less as the fade goes on, and at p = 1 the weight is 0 and
  // collectEvents drops them.
  collectEvents(index, cs, from, L.time, L.freshCurrent, lw * (1.0f - p));
  L.freshCurrent = false;
  if (fading) {
    const auto& ns = layer.states[static_cast<size_t>(L.next)];
    const double nFrom = L.nextTime;
    L.nextTime += static_cast<double>(dt) * stateSpeed(ns) / ns.length;
    collectEvents(index, ns, nFrom, L.nextTime, L.freshNext, lw * p);
    L.freshNext = false;
    // A float sum of fade steps lands a hair under 1 (ten 0.1 steps make 0.99999994).
    if (L.progress >= 1.0f - 1e-5f) {
      L.current = L.next;
      // The incoming state carries on from the time it reached during the fade. freshCurrent stays
      // false, so its start events do not fire a second time.
      L.time = L.nextTime;
      L.next = -1;
      L.progress = 0;
    }
    // No transition interrupts a cross-fade: it settles first.
    return;
  }
  // Any-state transitions come before the state's own, and in both lists the first one that
  // qualifies is taken.
  for (const auto& t : layer.anyState) {
    // Without this a condition that stays true would restart the state over and over.
    if (t.destination == L.current && !t.canTransitionToSelf) continue;
    if (conditionsHold(t) && (!t.hasExitTime || exitTimeReached(t, cs, from, L.time))) {
      takeTransition(L, layer, t);
      return;
    }
  }
  for (const auto& t : cs.transitions) {
    if (conditionsHold(t) && (!t.hasExitTime || exitTimeReached(t, cs, from, L.time))) {
      takeTransition(L, layer, t);
      return;
    }
  }
}

void Animator::applyPose() {
  GameObject* go = gameObject();
  if (!go) return;
  // Has to come first: layers blend onto what is in the pose, and that should be the rest values,
  // not last frame's result.
  pose_.begin();
  for (size_t i = 0; i < layers_.size(); ++i) {
    const auto& layer = def_->layers[i];
    const LayerState& L = layers_[i];
    const float lw = i == 0 ? 1.0f : L.weight;
    if (lw <= 0) continue;
    const float p = L.next >= 0 ? std::clamp(L.progress, 0.0f, 1.0f) : 0.0f;
    pose_.beginLayer();
    auto add = [&](int state, double time, float w) {
      const auto& s = layer.states[static_cast<size_t>(state)];
      // A state without a clip adds nothing, and endLayer fills its share with the rest values.
      if (!s.motion || w <= 0) return;
      const float len = s.motion->length();
      // Looping keeps the fraction, so 2.25 samples at 0.25. A one-shot state holds its end pose
      // from 1.0 on.
      double frac = s.loop ? time - std::floor(time) : std::clamp(time, 0.0, 1.0);
      pose_.addClip(*go, *s.motion, static_cast<float>(frac * len), w);
    };
    add(L.current, L.time, 1.0f - p);
    if (L.next >= 0) add(L.next, L.nextTime, p);
    // The two states' weights add up to 1. Fading at p = 0.3 from a clip value of 2 to a state
    // without a clip, with rest 1, gives 0.7 * 2 + 0.3 * 1 = 1.7.
    pose_.endLayer(lw, layer.additive, 1.0f);
  }
  pose_.apply();
}

void Animator::update(float deltaTime) {
  if (!hasController()) return;
  if (needsReset_ || layers_.size() != def_->layers.size()) resetState();
  // A bad step counts as 0, so transitions are still tested and the pose is still written.
  if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
  // Held for the whole step: an event handler may swap the controller.
  auto def = def_;
  const float dt = deltaTime * speed_;
  for (size_t i = 0; i < def->layers.size(); ++i) advanceLayer(static_cast<int>(i), dt);
  if (def->hasMotion) applyPose();
  if (pending_.empty()) return;
  // Taken out of the member before sending, since a handler may swap the controller or call
  // update, and both change pending_ while this list is being walked.
  auto events = std::move(pending_);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  pending_.clear();
  Ref<Animator> self(this);
  for (const auto& e : events) {
    // The rest of this frame's events die with an object destroyed by one of them.
    if (!self || !gameObject() || isDestroyRequested() || gameObject()->isDestroyRequested()) break;
    sendAnimationEvent(*gameObject(), e);
  }
}

}  // namespace hm
