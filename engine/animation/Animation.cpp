/*
 * Plays named clips on one object by keeping a state per clip with its own time, weight and fade.
 * play and crossFade only change those states; advance then moves the times, collects the events
 * passed, writes the blended pose, retires finished states and sends the events last. State times
 * run on past the clip's length and are wrapped only when the pose is sampled, which lets events
 * be found across loop ends. While enabled, the component is listed with AnimationSystem, which
 * drives advance.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace hm {

namespace {
constexpr float kEps = 1e-5f;
}

void Animation::addClip(std::shared_ptr<const AnimationClip> clip, const std::string& newName) {
  if (!clip) {
    Debug::logError("Animation.addClip: no clip given");
    return;
  }
  std::string name = newName.empty() ? clip->name() : newName;
  for (auto& s : states_)
    if (s.name == name) {
      // Replacing a clip keeps the state's time, speed and weight, so one that is playing carries
      // on with the new curves.
      s.clip = std::move(clip);
      return;
    }
  AnimationState s;
  s.name = name;
  s.clip = std::move(clip);
  // Growing the vector can move the states, so a pointer got earlier from state() must not be kept
  // across this.
  states_.push_back(std::move(s));
  if (defaultClip_.empty()) defaultClip_ = name;
}

void Animation::addClip(const AnimationClip& clip, const std::string& newName) {
  addClip(std::make_shared<AnimationClip>(clip), newName);
}

// If the default clip goes, the oldest one left takes its place, or none when the list is empty.
void Animation::removeClip(const std::string& name) {
  std::erase_if(states_, [&](const AnimationState& s) { return s.name == name; });
  if (defaultClip_ == name) defaultClip_ = states_.empty() ? std::string() : states_.front().name;
}

const AnimationClip* Animation::getClip(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return s.clip.get();
  return nullptr;
}

// Changes only what play() will start; whatever is playing now goes on.
bool Animation::setClip(const std::string& name) {
  if (!getClip(name)) {
    Debug::logError("Animation on '" + (gameObject() ? gameObject()->name() : std::string("?")) + "': no clip '" +
                    name + "' to make the default");
    return false;
  }
  defaultClip_ = name;
  return true;
}

AnimationState* Animation::state(const std::string& name) {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animation::play() {
  if (defaultClip_.empty()) {
    Debug::logWarning("Animation on '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                      "': there is no default clip to play");
    return false;
  }
  return play(defaultClip_);
}

bool Animation::play(const std::string& name) {
  AnimationState* target = state(name);
  if (!target) {
    Debug::logWarning("The animation state '" + name + "' could not be played because it couldn't be found!");
    return false;
  }
  for (auto& s : states_) {
    if (&s == target) continue;
    s.enabled = false;
    s.time = 0;
  }
  // A clip already playing keeps its time and does not count as fresh, so its events at time 0 do
  // not fire again.
  if (!target->enabled) {
    target->enabled = true;
    target->time = 0;
    target->fresh_ = true;
  }
  // Ends a fade in progress: the clip jumps to full weight.
  target->weight = 1;
  target->targetWeight_ = 1;
  target->fadeRate_ = 0;
  return true;
}

void Animation::crossFade(const std::string& name, float fadeLength) {
  AnimationState* target = state(name);
  if (!target) {
    Debug::logWarning("The animation state '" + name + "' could not be played because it couldn't be found!");
    return;
  }
  // Written as a negation so that NaN also lands here; a fade too short to divide by becomes a
  // plain play.
  if (!(fadeLength > kEps) || !std::isfinite(fadeLength)) {
    play(name);
    return;
  }
  const float rate = 1.0f / fadeLength;
  for (auto& s : states_) {
    if (&s == target || !s.enabled) continue;
    s.targetWeight_ = 0;
    s.fadeRate_ = rate;
  }
  // A clip still playing, perhaps half faded out, keeps its time and weight and rises from there,
  // which avoids a jump in the pose.
  if (!target->enabled) {
    target->enabled = true;
    target->time = 0;
    target->weight = 0;
    target->fresh_ = true;
  }
  target->targetWeight_ = 1;
  target->fadeRate_ = rate;
}

void Animation::stop() {
  for (auto& s : states_) {
    s.enabled = false;
    s.time = 0;
  }
}

void Animation::stop(const std::string& name) {
  if (AnimationState* s = state(name)) {
    s->enabled = false;
    s->time = 0;
  }
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::isPlaying(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return s.enabled;
  return false;
}

void Animation::rewind() {
  for (auto& s : states_) {
    s.time = 0;
    s.fresh_ = true;
  }
}

// The state's own mode wins, then the clip's, then the component's. The result can still be
// Default, which advance ends like Once.
WrapMode Animation::modeOf(const AnimationState& s) const {
  if (s.wrapMode != WrapMode::Default) return s.wrapMode;
  if (s.clip && s.clip->wrapMode != WrapMode::Default) return s.clip->wrapMode;
  return wrapMode;
}

// Queues the events between two unwrapped times, without sending them. Nothing fires when time
// runs backwards (a negative speed).
void Animation::fireEvents(AnimationState& s, float from, float to, bool fresh) {
  if (!s.clip || s.clip->events().empty() || to < from) return;
  const size_t first = pending_.size();
  const float len = s.clip->length();
  const WrapMode mode = modeOf(s);
  // The start is exclusive and the end inclusive with the same slack, so an event on the border of
  // two frames fires once. A fresh state includes its start, or events at time 0 would be lost.
  auto passes = [&](float x) { return (fresh ? x + kEps >= from : x - kEps > from) && x - kEps <= to; };
  // Ping-pong clips fire on their forward passes, as if they looped.
  const bool loops = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && len > 0;
  for (const auto& ev : s.clip->events()) {
    if (!loops) {
      if (passes(ev.time)) pending_.push_back(ev);
      continue;
    }
    // Finds which loops can hold the event. With length 1, an event at 0.25 and a step from 0.9 to
    // 1.3, k runs from 0 to 1; 0.25 is not passed but 1.25 is, so it fires once.
    float kLo = std::max(0.0f, std::floor((from - ev.time) / len));
    float kHi = std::floor((to - ev.time + kEps) / len);
    // Bounds the work when a huge step covers a very short clip: only the last 65 loops are
    // tested.
    if (kHi - kLo > 64) kLo = kHi - 64;
    for (float k = kLo; k <= kHi; k += 1)
      if (passes(ev.time + k * len)) pending_.push_back(ev);
  }
  for (size_t i = first; i < pending_.size(); ++i) {
    AnimationEvent& e = pending_[i];
    e.animatorClipInfo.clipName = s.clip->name();
    e.animatorClipInfo.weight = s.weight;
    e.stateName = s.name;
  }
}

void Animation::writePose() {
  GameObject* go = gameObject();
  if (!go) return;
  float total = 0;
  for (const auto& s : states_)
    if (s.enabled && s.clip) total += s.weight;
  // With no weight to share out, the transforms stay as they are.
  if (total <= 0) return;
  pose_.begin();
  pose_.beginLayer();
  for (const auto& s : states_) {
    if (!s.enabled || !s.clip) continue;
    pose_.addClip(*go, *s.clip, AnimationClip::wrapTime(s.time, s.clip->length(), modeOf(s)), s.weight);
  }
  pose_.endLayer(1.0f, false, total);
  pose_.apply(true);
}

void Animation::sample() { writePose(); }

void Animation::advance(float deltaTime) {
  // A NaN, infinite or negative step counts as zero, as it would otherwise spoil the stored times
  // for good.
  if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
  bool any = false;
  std::vector<size_t> finished;
  for (size_t i = 0; i < states_.size(); ++i) {
    AnimationState& s = states_[i];
    if (!s.enabled) continue;
    any = true;
    const float from = s.time;
    s.time += deltaTime * s.speed;
    // Weights move linearly and stop exactly on the target, which makes the equality test below
    // sound. A 0.25 s fade has rate 4, so steps of 0.1 s give 0.4, 0.8, then 1.
    if (s.fadeRate_ > 0) {
      const float step = s.fadeRate_ * deltaTime;
      s.weight = s.targetWeight_ > s.weight ? std::min(s.targetWeight_, s.weight + step)
                                            : std::max(s.targetWeight_, s.weight - step);
      if (s.weight == s.targetWeight_) s.fadeRate_ = 0;
    }
    fireEvents(s, from, s.time, s.fresh_);
    s.fresh_ = false;
    const WrapMode mode = modeOf(s);
    // ClampForever holds its last frame and stays enabled; Once, Clamp and Default end.
    const bool ends = mode != WrapMode::Loop && mode != WrapMode::PingPong && mode != WrapMode::ClampForever;
    if ((ends && s.time >= s.length() - kEps) || (s.targetWeight_ <= 0 && s.weight <= 0)) finished.push_back(i);
  }
  if (!any) return;
  // The last frame of a clip that ends is shown before it stops.
  writePose();
  for (size_t i : finished) {
    states_[i].enabled = false;
    states_[i].time = 0;
    // Full weight again, so that a state faded out to 0 shows if it is enabled by hand.
    states_[i].weight = 1;
    states_[i].targetWeight_ = 1;
    states_[i].fadeRate_ = 0;
  }
  if (pending_.empty()) return;
  // Handlers may play, add or remove clips, or even call advance, so the loop runs over a list of
  // its own.
  auto events = std::move(pending_);
  pending_.clear();
  Ref<Animation> self(this);
  for (const auto& e : events) {
    // A handler may destroy this component or its object; the remaining events are then dropped.
    if (!self || !gameObject() || isDestroyRequested() || gameObject()->isDestroyRequested()) break;
    sendAnimationEvent(*gameObject(), e);
  }
}

void Animation::onEnable() {
  if (auto* e = Engine::tryInstance()) e->service<AnimationSystem>().add(this);
  // Disabling leaves the states alone, so a clip that was playing resumes where it stood instead
  // of starting over.
  if (playAutomatically && !defaultClip_.empty() && !isPlaying()) play();
}

void Animation::onDisable() {
  if (auto* e = Engine::tryInstance())
    if (auto* s = e->findService<AnimationSystem>()) s->remove(this);
}

}  // namespace hm
