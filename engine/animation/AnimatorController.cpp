/*
 * Turns authored controller data, given as structs or as JSON text, into a compiled table in which
 * parameters and states are found by a hash of their name and referred to by index. loadFromJson()
 * only reads and fills in defaults, then hands the result to build(), which does the checking and
 * linking. Building runs in a fixed order: parameters, then each layer's states, then that layer's
 * transitions, because each step looks up indices produced by the one before. Bad content is
 * logged and then dropped or replaced by a default, so one faulty entry does not stop the rest
 * from compiling.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/animation/AnimationJson.h"
#include "engine/app/Debug.h"

namespace hm {

namespace {

// Builds the byte-wise lookup table of the standard reflected CRC-32. Entry 128, for example,
// shifts right seven times to reach 1, and the eighth step then yields 0xEDB88320.
std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}

struct ParamTypeName {
  const char* text;
  AnimatorControllerParameterType type;
};
// Matching against these texts is exact and case-sensitive, so "float" is an unknown type.
constexpr ParamTypeName kParamTypes[] = {{"Float", AnimatorControllerParameterType::Float},
                                         {"Int", AnimatorControllerParameterType::Int},
                                         {"Bool", AnimatorControllerParameterType::Bool},
                                         {"Trigger", AnimatorControllerParameterType::Trigger}};

struct ModeName {
  const char* text;
  AnimatorConditionMode mode;
};
constexpr ModeName kModes[] = {{"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
                               {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
                               {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};

bool isBoolish(AnimatorControllerParameterType t) {
  return t == AnimatorControllerParameterType::Bool || t == AnimatorControllerParameterType::Trigger;
}

// Tells build() whether a condition mode can test a parameter of the given type. Equals and
// NotEqual accept Int only, so a transition that tests a Float for equality is dropped.
bool conditionFits(AnimatorConditionMode m, AnimatorControllerParameterType t) {
  switch (m) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      return isBoolish(t);
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return t == AnimatorControllerParameterType::Float || t == AnimatorControllerParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return t == AnimatorControllerParameterType::Int;
  }
  // Reached only when the mode holds a value outside the enumerators, which then fits no type.
  return false;
}

}  // namespace

// Computes the CRC-32 of the name's bytes and reinterprets it as a signed id. "123456789" gives
// 0xCBF43926, which becomes -873187034, so negative ids are ordinary and cannot serve as a "not
// found" mark. Case matters, since the raw bytes are hashed.
int AnimatorController::stringToHash(const std::string& text) {
  static const auto table = makeCrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char ch : text) c = table[(c ^ ch) & 0xFFu] ^ (c >> 8);
  return static_cast<int>(c ^ 0xFFFFFFFFu);
}

// Starts with an empty table rather than a null pointer, so compiled_ can be dereferenced before
// anything has been built.
AnimatorController::AnimatorController() : compiled_(std::make_shared<detail::CompiledController>()) {}

AnimatorController::AnimatorController(std::string name) : AnimatorController() { setName(std::move(name)); }

// Compiles the data into a fresh table and installs it even when problems were found. The result
// is true only if nothing had to be reported; false means that some entries were dropped or
// replaced, not that the controller was left unchanged.
bool AnimatorController::build(AnimatorControllerData data) {
  // Assets loaded through Resources are named only after they are read.
  const std::string where = name().empty() ? std::string("AnimatorController") : "AnimatorController '" + name() + "'";
  bool clean = true;
  auto problem = [&](const std::string& text) {
    Debug::logError(where + ": " + text);
    clean = false;
  };

  auto out = std::make_shared<detail::CompiledController>();
  // Parameters come first because speed parameters and conditions below are stored as indices into
  // this list.
  for (const auto& p : data.parameters) {
    if (p.name.empty()) {
      problem("a parameter without a name was dropped");
      continue;
    }
    int h = stringToHash(p.name);
    // Lookup is by hash alone, so two different names with the same hash cannot coexist; the first
    // one declared wins.
    if (out->parameterByHash.count(h)) {
      problem("parameter '" + p.name + "' is declared twice (or its id collides); the later one was dropped");
      continue;
    }
    // The index is taken before the push, so it names the slot about to be filled. parameterHashes
    // grows in step with parameters and shares its indices.
    out->parameterByHash[h] = static_cast<int>(out->parameters.size());
    out->parameters.push_back(p);
    out->parameterHashes.push_back(h);
  }

  // Looks among the controller's own clips first, so an embedded clip hides a resource of the same
  // name. A clip found through Resources is copied, which gives the compiled state its own shared
  // object.
  auto findClip = [&](const std::string& motion) -> std::shared_ptr<const AnimationClip> {
    for (const auto& c : data.clips)
      if (c && c->name() == motion) return c;
    // A clip shared between controllers may live as its own resource.
    if (auto* res = Resources::load<AnimationClip>(motion)) return std::make_shared<AnimationClip>(*res);
    return nullptr;
  };

  // States are resolved per layer first, transitions after, since they refer forward.
  for (const auto& ld : data.layers) {
    detail::CompiledController::Layer layer;
    layer.name = ld.name.empty() ? "Layer " + std::to_string(out->layers.size()) : ld.name;
    // The first layer that survives gets full weight whatever was authored; later ones are
    // clamped, so 1.7 becomes 1. Because the test looks at compiled layers, a second layer moves
    // into this role when the first was dropped for having no states.
    layer.defaultWeight = out->layers.empty() ? 1.0f : std::clamp(ld.defaultWeight, 0.0f, 1.0f);
    layer.additive = ld.blendingMode == AnimatorLayerBlendingMode::Additive;
    for (const auto& sd : ld.states) {
      if (sd.name.empty()) {
        problem("layer '" + layer.name + "': a state without a name was dropped");
        continue;
      }
      int h = stringToHash(sd.name);
      if (layer.stateByHash.count(h)) {
        problem("layer '" + layer.name + "': state '" + sd.name + "' appears twice; the later one was dropped");
        continue;
      }
      detail::CompiledController::State s;
      s.name = sd.name;
      s.tag = sd.tag;
      s.nameHash = h;
      s.fullPathHash = stringToHash(layer.name + "." + sd.name);
      s.tagHash = stringToHash(sd.tag);
      s.loop = sd.loop;
      // Only infinities and NaN are replaced; zero and negative speeds pass through.
      s.speed = std::isfinite(sd.speed) ? sd.speed : 1.0f;
      s.speedParameter = -1;
      if (!sd.speedParameter.empty()) {
        // The state keeps -1 when the name is unknown or the parameter is not a Float, so it runs
        // without a speed parameter.
        auto it = out->parameterByHash.find(stringToHash(sd.speedParameter));
        if (it == out->parameterByHash.end() ||
            out->parameters[static_cast<size_t>(it->second)].type != AnimatorControllerParameterType::Float)
          problem("state '" + sd.name + "': speed parameter '" + sd.speedParameter + "' is not a float parameter");
        else
          s.speedParameter = it->second;
      }
      if (!sd.motion.empty()) {
        s.motion = findClip(sd.motion);
        if (!s.motion) problem("state '" + sd.name + "': motion clip '" + sd.motion + "' not found");
      }
      float len = sd.length;
      // Written as !(len > 0) so that NaN is caught too. A length of exactly 0 counts as "not
      // given" and falls back silently, while a negative or non-finite one is also reported. With
      // a 2.5 s clip the state lasts 2.5 s; without a usable clip it lasts 1 s.
      if (!(len > 0) || !std::isfinite(len)) {
        if (sd.length != 0) problem("state '" + sd.name + "': length must be above 0; using the clip's or 1 s");
        len = s.motion && s.motion->length() > 0 ? s.motion->length() : 1.0f;
      }
      s.length = len;
      for (const auto& e : sd.events) {
        if (e.functionName.empty()) {
          problem("state '" + sd.name + "': an event without a function name was dropped");
          continue;
        }
        // The negated range test also rejects NaN, which would pass a check for e.time < 0 ||
        // e.time > 1.
        if (!(e.time >= 0 && e.time <= 1)) {
          problem("state '" + sd.name + "': event '" + e.functionName + "' must be at a normalized time in 0..1");
          continue;
        }
        s.events.push_back(e);
      }
      if (s.motion) out->hasMotion = true;
      // Both the short name and the "Layer.State" path lead to the same index: in layer "Base", a
      // third state "Run" is found as "Run" and as "Base.Run", both giving 2. This must run before
      // the push, while size() still equals the new state's index.
      layer.stateByHash[h] = static_cast<int>(layer.states.size());
      layer.stateByHash[s.fullPathHash] = static_cast<int>(layer.states.size());
      layer.states.push_back(std::move(s));
    }
    if (layer.states.empty()) {
      problem("layer '" + layer.name + "' has no states and was dropped");
      continue;
    }
    // Without an authored default, the first state that was kept is the default.
    layer.defaultState = 0;
    if (!ld.defaultState.empty()) {
      auto it = layer.stateByHash.find(stringToHash(ld.defaultState));
      if (it == layer.stateByHash.end())
        problem("layer '" + layer.name + "': default state '" + ld.defaultState + "' not found; using the first");
      else
        layer.defaultState = it->second;
    }

    // Checks one authored transition and fills t with indices. Only this layer's states are
    // searched, so a transition cannot lead into another layer. On false, t may be partly filled
    // and the caller must discard it.
    auto resolve = [&](const AnimatorStateTransition& td, const std::string& from,
                       detail::CompiledController::Transition& t) -> bool {
      auto it = layer.stateByHash.find(stringToHash(td.destinationState));
      if (td.destinationState.empty() || it == layer.stateByHash.end()) {
        problem("transition from '" + from + "' to unknown state '" + td.destinationState + "' was dropped");
        return false;
      }
      t.destination = it->second;
      for (const auto& cd : td.conditions) {
        auto p = out->parameterByHash.find(stringToHash(cd.parameter));
        if (p == out->parameterByHash.end()) {
          // Dropping only the condition would make the transition fire when it should not.
          problem("transition from '" + from + "' to '" + td.destinationState + "' tests unknown parameter '" +
                  cd.parameter + "' and was dropped");
          return false;
        }
        // One unsuitable condition drops the whole transition, for the same reason as an unknown
        // parameter does.
        if (!conditionFits(cd.mode, out->parameters[static_cast<size_t>(p->second)].type)) {
          problem("transition from '" + from + "' to '" + td.destinationState + "': condition on '" + cd.parameter +
                  "' does not suit the parameter's type; transition dropped");
          return false;
        }
        t.conditions.push_back({p->second, cd.mode, cd.threshold});
      }
      // With neither, nothing would decide when the transition is due. An exit time alone is
      // enough, and so is a single condition.
      if (t.conditions.empty() && !td.hasExitTime) {
        problem("transition from '" + from + "' to '" + td.destinationState +
                "' has neither conditions nor an exit time and was dropped");
        return false;
      }
      t.hasExitTime = td.hasExitTime;
      // An unusable exit time becomes 1, while an unusable duration becomes 0 and a non-finite
      // offset becomes 0. A finite offset is clamped, so 1.3 becomes 1.
      t.exitTime = std::isfinite(td.exitTime) && td.exitTime >= 0 ? td.exitTime : 1.0f;
      t.duration = std::isfinite(td.duration) && td.duration > 0 ? td.duration : 0.0f;
      t.hasFixedDuration = td.hasFixedDuration;
      t.offset = std::isfinite(td.offset) ? std::clamp(td.offset, 0.0f, 1.0f) : 0.0f;
      t.canTransitionToSelf = td.canTransitionToSelf;
      return true;
    };
    for (size_t si = 0; si < layer.states.size(); ++si) {
      // Find the authored state this compiled one came from (some may have been dropped).
      for (const auto& sd : ld.states) {
        // Matching by name is enough because compiled names are unique within the layer and the
        // earliest duplicate was the one kept. The break stops a later duplicate from adding its
        // transitions too.
        if (sd.name != layer.states[si].name) continue;
        for (const auto& td : sd.transitions) {
          detail::CompiledController::Transition t{};
          if (resolve(td, sd.name, t)) layer.states[si].transitions.push_back(std::move(t));
        }
        break;
      }
    }
    for (const auto& td : ld.anyStateTransitions) {
      detail::CompiledController::Transition t{};
      if (resolve(td, "Any State", t)) layer.anyState.push_back(std::move(t));
    }
    out->layers.push_back(std::move(layer));
  }
  // data_ keeps the authored input, dropped entries included. The compiled table is replaced and
  // not edited in place, so whoever still holds the former pointer keeps a consistent definition.
  data_ = std::move(data);
  compiled_ = std::move(out);
  return clean;
}

namespace {

// Reads one transition without judging it; names and ranges are checked later by build(). The
// where text only serves as a prefix for messages.
AnimatorStateTransition readTransition(const JsonValue& j, const std::string& where) {
  AnimatorStateTransition t;
  t.destinationState = animjson::text(j, "to", "", where);
  // The presence of the key is what turns the exit time on, so "exitTime": 0 enables it while a
  // missing key or null leaves it off.
  if (j.is_object() && j.contains("exitTime") && !j["exitTime"].is_null()) {
    t.hasExitTime = true;
    t.exitTime = animjson::number(j, "exitTime", 1.0f, where);
  }
  t.duration = animjson::number(j, "duration", 0.0f, where);
  t.hasFixedDuration = animjson::boolean(j, "fixedDuration", true, where);
  t.offset = animjson::number(j, "offset", 0.0f, where);
  t.canTransitionToSelf = animjson::boolean(j, "canTransitionToSelf", false, where);
  if (const JsonValue* conds = animjson::array(j, "conditions", where)) {
    for (const auto& c : *conds) {
      AnimatorCondition cond;
      cond.parameter = animjson::text(c, "parameter", "", where);
      // A condition without a mode is read as "If", which build() accepts only for Bool and
      // Trigger parameters.
      std::string mode = animjson::text(c, "mode", "If", where);
      bool known = false;
      for (const auto& m : kModes)
        if (mode == m.text) {
          cond.mode = m.mode;
          known = true;
        }
      if (!known) {
        // Kept with an empty parameter so that build() drops the whole transition and says so.
        Debug::logError(where + ": unknown condition mode '" + mode + "'");
        cond.parameter.clear();
      }
      cond.threshold = animjson::number(c, "threshold", 0.0f, where);
      t.conditions.push_back(cond);
    }
  }
  return t;
}

}  // namespace

// Returns false only when the text is not valid JSON or its root is not an object, and in that
// case the previous data and compiled table stay as they were.
bool AnimatorController::loadFromJson(const std::string& json) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value
  // instead of throwing.
  JsonValue j = JsonValue::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  const std::string where = name().empty() ? std::string("AnimatorController") : "AnimatorController '" + name() + "'";
  AnimatorControllerData data;

  if (const JsonValue* params = animjson::array(j, "parameters", where)) {
    for (const auto& p : *params) {
      AnimatorControllerParameter param;
      param.name = animjson::text(p, "name", "", where);
      std::string type = animjson::text(p, "type", "Float", where);
      bool known = false;
      for (const auto& t : kParamTypes)
        if (type == t.text) {
          param.type = t.type;
          known = true;
        }
      if (!known) {
        Debug::logError(where + ": parameter '" + param.name + "' has unknown type '" + type + "'; dropped");
        // Skipping the parameter has a wider effect: build() then finds it unknown and drops the
        // transitions that test it.
        continue;
      }
      switch (param.type) {
        case AnimatorControllerParameterType::Float:
          param.defaultFloat = animjson::number(p, "default", 0.0f, where);
          break;
        case AnimatorControllerParameterType::Int:
          param.defaultInt = animjson::integer(p, "default", 0, where);
          break;
        case AnimatorControllerParameterType::Bool:
          param.defaultBool = animjson::boolean(p, "default", false, where);
          break;
        // Triggers take no default, so a "default" key on one is not read.
        case AnimatorControllerParameterType::Trigger:
          break;
      }
      data.parameters.push_back(param);
    }
  }

  if (j.contains("clips")) {
    const JsonValue& clips = j["clips"];
    if (!clips.is_object()) {
      Debug::logError(where + ": 'clips' should map clip names to clips");
    } else {
      for (auto it = clips.begin(); it != clips.end(); ++it) {
        auto clip = std::make_shared<AnimationClip>(it.key());
        // A clip that fails to load is left out. A state that names it then goes through the
        // Resources lookup in build(), and is reported there if that finds nothing.
        if (clip->loadFromJsonValue(it.value(), where + " clip '" + it.key() + "'")) data.clips.push_back(clip);
      }
    }
  }

  if (const JsonValue* layers = animjson::array(j, "layers", where)) {
    for (const auto& l : *layers) {
      AnimatorControllerLayer layer;
      layer.name = animjson::text(l, "name", "", where);
      const std::string lw = where + " layer '" + layer.name + "'";
      // The default depends on position: the first layer read gets 1 and later ones get 0, so an
      // added layer has no weight until its "weight" key or a later call gives it some.
      layer.defaultWeight = animjson::number(l, "weight", data.layers.empty() ? 1.0f : 0.0f, lw);
      std::string blend = animjson::text(l, "blending", "Override", lw);
      if (blend == "Additive")
        layer.blendingMode = AnimatorLayerBlendingMode::Additive;
      else if (blend != "Override")
        Debug::logError(lw + ": unknown blending '" + blend + "'; using Override");
      layer.defaultState = animjson::text(l, "defaultState", "", lw);
      if (const JsonValue* states = animjson::array(l, "states", lw)) {
        for (const auto& s : *states) {
          AnimatorState st;
          st.name = animjson::text(s, "name", "", lw);
          const std::string sw = lw + " state '" + st.name + "'";
          st.tag = animjson::text(s, "tag", "", sw);
          // The default of 0 means "not given", which build() replaces with the clip's length or 1
          // s without reporting it.
          st.length = animjson::number(s, "length", 0.0f, sw);
          st.loop = animjson::boolean(s, "loop", true, sw);
          st.speed = animjson::number(s, "speed", 1.0f, sw);
          st.speedParameter = animjson::text(s, "speedParameter", "", sw);
          st.motion = animjson::text(s, "motion", "", sw);
          if (const JsonValue* events = animjson::array(s, "events", sw)) {
            for (const auto& e : *events) {
              AnimationEvent ev;
              ev.functionName = animjson::text(e, "function", "", sw);
              ev.time = animjson::number(e, "time", 0.0f, sw);
              ev.stringParameter = animjson::text(e, "string", "", sw);
              ev.floatParameter = animjson::number(e, "float", 0.0f, sw);
              ev.intParameter = animjson::integer(e, "int", 0, sw);
              st.events.push_back(std::move(ev));
            }
          }
          if (const JsonValue* ts = animjson::array(s, "transitions", sw))
            for (const auto& t : *ts) st.transitions.push_back(readTransition(t, sw));
          layer.states.push_back(std::move(st));
        }
      }
      if (const JsonValue* any = animjson::array(l, "anyState", lw))
        for (const auto& t : *any) layer.anyStateTransitions.push_back(readTransition(t, lw + " any state"));
      data.layers.push_back(std::move(layer));
    }
  }
  build(std::move(data));
  // Content problems were reported one by one; the asset itself was readable.
  return true;
}

}  // namespace hm
