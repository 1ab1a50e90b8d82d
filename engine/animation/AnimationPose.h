#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace hm {

// Blends the clips an animator or legacy animation plays this frame into one set of transform
// values. Every property a clip ever touched is a channel with a rest value (what the object had
// when the channel was first bound), so a state that does not animate a property blends toward
// rest instead of leaving it wherever the last clip put it.
class AnimationPose {
 public:
  // Every channel back to its rest value.
  void begin();
  // Layers: clips added between beginLayer and endLayer blend by their weights; the layer then
  // overrides the pose by `layerWeight` or adds its offset from rest.
  void beginLayer();
  void addClip(GameObject& root, const AnimationClip& clip, float time, float weight);
  void endLayer(float layerWeight, bool additive, float totalStateWeight);
  // Writes the channels to their transforms (or active flags): all of them, or only those a clip
  // drove this frame (legacy clips leave what they do not animate alone).
  void apply(bool onlyTouched = false);

  bool empty() const { return channels_.empty(); }
  // Forgets bindings and rest values (the next clip rebinds against the current transforms).
  void clear();

 private:
  struct Channel {
    std::string path;
    AnimatedProperty property;
    Ref<Transform> target;
    float rest = 0;
    float value = 0;
    float layerSum = 0;
    float layerWeight = 0;
    bool touched = false;
    // The angles last written to the target through this channel's write, and the rotation they
    // made: while the target still has that rotation, they stand for the axes no curve animates
    // instead of angles taken back out of the rotation.
    bool hasAngles = false;
    Vector3 angles;
    Quaternion anglesMade;
  };
  int channelFor(GameObject& root, const std::string& path, AnimatedProperty p);
  const std::vector<int>& channelsOf(GameObject& root, const AnimationClip& clip);

  // The channel of each of a clip's curves, in the clip's order, for the list of bindings its
  // stamp names: found by name once, not every frame.
  struct ClipChannels {
    const AnimationClip* clip = nullptr;
    std::uint64_t stamp = 0;
    std::vector<int> channels;
  };

  std::vector<Channel> channels_;
  std::unordered_map<std::string, int> index_;
  std::vector<ClipChannels> clipChannels_;
};

}  // namespace hm
