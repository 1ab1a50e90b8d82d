#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Behaviour.h"

namespace hm {

// The legacy clip player: named clips with their own time and speed, played one at a time (or
// cross-faded), advanced in the Animation phase. Clips drive transform properties through curves
// and fire their events at clip times.
class Animation : public Behaviour {
  HM_COMPONENT(Animation)

 public:
  // Adds (or replaces) a clip under `newName` (its own name when empty).
  void addClip(std::shared_ptr<const AnimationClip> clip, const std::string& newName = {});
  // Copies the clip: resources and templates may go away while this object lives on.
  void addClip(const AnimationClip& clip, const std::string& newName = {});
  void removeClip(const std::string& name);
  int getClipCount() const { return static_cast<int>(states_.size()); }
  const AnimationClip* getClip(const std::string& name) const;

  // The default clip, played by play() and on enable when playAutomatically is set.
  const AnimationClip* clip() const { return getClip(defaultClip_); }
  // Names a clip already added; false (logged) when there is none.
  bool setClip(const std::string& name);
  bool playAutomatically = true;
  // Used by clips and states whose own mode is Default.
  WrapMode wrapMode = WrapMode::Default;

  // Stops every other clip and plays this one; one already playing keeps its time.
  bool play();
  bool play(const std::string& name);
  // Fades this clip in and every other one out over fadeLength seconds.
  void crossFade(const std::string& name, float fadeLength = 0.3f);
  void stop();
  void stop(const std::string& name);
  bool isPlaying() const;
  bool isPlaying(const std::string& name) const;
  // Per-clip state (time, speed, weight); null when no such clip.
  AnimationState* state(const std::string& name);
  AnimationState* operator[](const std::string& name) { return state(name); }
  // Every clip's state, in the order the clips were added (to change them all, e.g. their speed).
  std::vector<AnimationState>& states() { return states_; }
  // Every clip back to time 0.
  void rewind();
  // Writes the pose of the playing clips at their current times, now.
  void sample();

  // One frame's advance (AnimationSystem calls it; it works the same called by hand).
  void advance(float deltaTime);

  void onEnable() override;
  void onDisable() override;
  bool usesFrameUpdates() const override { return false; }

 private:
  WrapMode modeOf(const AnimationState& s) const;
  void fireEvents(AnimationState& s, float from, float to, bool fresh);
  void writePose();

  std::vector<AnimationState> states_;
  std::string defaultClip_;
  AnimationPose pose_;
  std::vector<AnimationEvent> pending_;
};

}  // namespace hm
