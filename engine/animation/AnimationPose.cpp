#include "engine/animation/AnimationPose.h"

#include "engine/core/GameObject.h"
#include "engine/math/SameBits.h"

namespace hm {

namespace {

float readProperty(Transform& t, AnimatedProperty p) {
  switch (p) {
    case AnimatedProperty::LocalPositionX: return t.localPosition().x;
    case AnimatedProperty::LocalPositionY: return t.localPosition().y;
    case AnimatedProperty::LocalPositionZ: return t.localPosition().z;
    case AnimatedProperty::LocalEulerAnglesX: return t.localEulerAngles().x;
    case AnimatedProperty::LocalEulerAnglesY: return t.localEulerAngles().y;
    case AnimatedProperty::LocalEulerAnglesZ: return t.localEulerAngles().z;
    case AnimatedProperty::LocalScaleX: return t.localScale().x;
    case AnimatedProperty::LocalScaleY: return t.localScale().y;
    case AnimatedProperty::LocalScaleZ: return t.localScale().z;
    case AnimatedProperty::Active: return t.gameObject() && t.gameObject()->activeSelf() ? 1.0f : 0.0f;
  }
  return 0;
}

// What one transform receives this frame; unset components keep the transform's own values.
// The target is asked for again through its channel's ref before it is written: switching an
// object on or off runs its callbacks, which may destroy other targets.
struct Write {
  size_t channel = 0;
  Transform* target = nullptr;
  Vector3 pos, euler, scale;
  unsigned posMask = 0, eulerMask = 0, scaleMask = 0;
  int active = -1;
};

// Every pose writes once per frame: the list keeps its capacity between them. A callback run
// while one pose writes may apply another (or the same) pose: each call takes the list for itself
// and a nested one gets its own.
thread_local std::vector<Write> spareWrites;

}  // namespace

void AnimationPose::begin() {
  for (auto& c : channels_) {
    c.value = c.rest;
    c.touched = false;
  }
}

void AnimationPose::beginLayer() {
  for (auto& c : channels_) {
    c.layerSum = 0;
    c.layerWeight = 0;
  }
}

int AnimationPose::channelFor(GameObject& root, const std::string& path, AnimatedProperty p) {
  // Every curve of every playing clip asks each frame: the key's buffer is kept, not made anew.
  thread_local std::string key;
  key.assign(path);
  key += '\x1f';
  key += static_cast<char>('a' + static_cast<int>(p));
  if (auto it = index_.find(key); it != index_.end()) return it->second;
  Channel c;
  c.path = path;
  c.property = p;
  Transform* t = path.empty() ? root.transform() : root.transform()->find(path);
  c.target = t;
  c.rest = t ? readProperty(*t, p) : 0.0f;
  c.value = c.rest;
  int i = static_cast<int>(channels_.size());
  channels_.push_back(std::move(c));
  index_[key] = i;
  return i;
}

const std::vector<int>& AnimationPose::channelsOf(GameObject& root, const AnimationClip& clip) {
  ClipChannels* entry = nullptr;
  for (auto& e : clipChannels_)
    if (e.clip == &clip) entry = &e;
  if (entry && entry->stamp == clip.bindingsStamp()) return entry->channels;
  if (!entry) {
    // An animator plays a handful of clips; clips that come and go (each new one at an address of
    // its own or of a freed one) would only pile up entries, so past a few dozen start over.
    if (clipChannels_.size() >= 48) clipChannels_.clear();
    entry = &clipChannels_.emplace_back();
    entry->clip = &clip;
  }
  entry->stamp = clip.bindingsStamp();
  entry->channels.clear();
  for (const auto& b : clip.curves()) entry->channels.push_back(channelFor(root, b.path, b.property));
  return entry->channels;
}

void AnimationPose::addClip(GameObject& root, const AnimationClip& clip, float time, float weight) {
  if (weight <= 0) return;
  const std::vector<int>& channels = channelsOf(root, clip);
  const auto& curves = clip.curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    Channel& c = channels_[static_cast<size_t>(channels[i])];
    c.layerSum += weight * curves[i].curve.evaluate(time);
    c.layerWeight += weight;
  }
}

void AnimationPose::endLayer(float layerWeight, bool additive, float totalStateWeight) {
  if (layerWeight <= 0 || totalStateWeight <= 0) return;
  for (auto& c : channels_) {
    if (c.layerWeight <= 0) continue;
    c.touched = true;
    // States of this layer that leave the channel alone pull it toward rest by their weight.
    float missing = totalStateWeight > c.layerWeight ? totalStateWeight - c.layerWeight : 0.0f;
    float layerValue = (c.layerSum + missing * c.rest) / (c.layerWeight + missing);
    if (additive)
      c.value += layerWeight * (layerValue - c.rest);
    else
      c.value += (layerValue - c.value) * (layerWeight > 1 ? 1.0f : layerWeight);
  }
}

void AnimationPose::apply(bool onlyTouched) {
  std::vector<Write> writes = std::move(spareWrites);
  writes.clear();
  writes.reserve(channels_.size());
  // A transform's channels mostly come one after another, so the last write is tried first.
  for (size_t ci = 0; ci < channels_.size(); ++ci) {
    const Channel& c = channels_[ci];
    Transform* t = c.target.get();
    if (!t || (onlyTouched && !c.touched)) continue;
    Write* w = nullptr;
    if (!writes.empty() && writes.back().target == t) {
      w = &writes.back();
    } else {
      for (auto& x : writes)
        if (x.target == t) w = &x;
    }
    if (!w) {
      writes.push_back({});
      w = &writes.back();
      w->channel = ci;
      w->target = t;
    }
    int p = static_cast<int>(c.property);
    if (p <= 2) {
      w->pos[p] = c.value;
      w->posMask |= 1u << p;
    } else if (p <= 5) {
      w->euler[p - 3] = c.value;
      w->eulerMask |= 1u << (p - 3);
    } else if (p <= 8) {
      w->scale[p - 6] = c.value;
      w->scaleMask |= 1u << (p - 6);
    } else {
      w->active = c.value > 0.5f ? 1 : 0;
    }
  }
  for (const auto& w : writes) {
    // Channels are only ever added (a nested update may add some), so the index still names the
    // channel whose ref tells whether the target is still there.
    if (w.channel >= channels_.size() || channels_[w.channel].target.get() != w.target) continue;
    Transform& t = *w.target;
    if (w.posMask) {
      Vector3 v = t.localPosition();
      for (int i = 0; i < 3; ++i)
        if (w.posMask & (1u << i)) v[i] = w.pos[i];
      t.setLocalPosition(v);
    }
    if (w.eulerMask) {
      Channel& first = channels_[w.channel];
      Vector3 v;
      if (w.eulerMask != 7u) v = first.hasAngles && sameBits(t.localRotation(), first.anglesMade) ? first.angles
                                                                                                   : t.localEulerAngles();
      for (int i = 0; i < 3; ++i)
        if (w.eulerMask & (1u << i)) v[i] = w.euler[i];
      t.setLocalEulerAngles(v);
      first.hasAngles = true;
      first.angles = v;
      first.anglesMade = t.localRotation();
    }
    if (w.scaleMask) {
      Vector3 v = t.localScale();
      for (int i = 0; i < 3; ++i)
        if (w.scaleMask & (1u << i)) v[i] = w.scale[i];
      t.setLocalScale(v);
    }
    if (w.active >= 0 && t.gameObject() && t.gameObject()->activeSelf() != (w.active == 1))
      t.gameObject()->setActive(w.active == 1);
  }
  if (writes.capacity() > spareWrites.capacity()) spareWrites = std::move(writes);
}

void AnimationPose::clear() {
  channels_.clear();
  index_.clear();
  clipChannels_.clear();
}

}  // namespace hm
