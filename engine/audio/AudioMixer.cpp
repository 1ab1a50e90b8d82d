/*
 * Keeps a tree of named groups and a list of decibel parameters bound to them, and turns both into
 * one linear gain per group. The first group added becomes the root, and a parent has to exist
 * before its children. Parameters refer to groups by raw pointer, so loading clears and rebuilds
 * both lists together. Decibel values are checked and clamped on the way in, which lets the gain
 * calculation use them as stored.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/text/Json.h"

namespace hm {

std::unique_ptr<AudioMixer> AudioMixer::createDefault(const std::string& name) {
  auto m = std::make_unique<AudioMixer>(name);
  AudioMixerGroup* master = m->addGroup("Master");
  AudioMixerGroup* music = m->addGroup("Music", master);
  AudioMixerGroup* sfx = m->addGroup("SFX", master);
  m->exposeParameter("GlobalVolume", master);
  m->exposeParameter("MsxVolume", music);
  m->exposeParameter("MuteMsx", music);
  m->exposeParameter("SfxVolume", sfx);
  m->exposeParameter("MuteSfx", sfx);
  return m;
}

AudioMixerGroup* AudioMixer::addGroup(const std::string& name, AudioMixerGroup* parent) {
  // Names must be unique in the whole mixer, not just among siblings, because loadFromJson finds
  // parents and groups by name alone.
  for (const auto& g : groups_)
    if (g->name() == name) {
      Debug::logError("AudioMixer '" + this->name() + "': a second group named '" + name + "'");
      return nullptr;
    }
  if (parent && parent->audioMixer() != this) {
    Debug::logError("AudioMixer '" + this->name() + "': group '" + name + "' given a parent from another mixer");
    return nullptr;
  }
  // This has to happen before the push. For the first group masterGroup() is still null, which
  // makes it the root; after the push it would become its own parent, and walks up the tree would
  // never end.
  if (!parent) parent = masterGroup();
  groups_.push_back(std::make_unique<AudioMixerGroup>(name, this, parent));
  return groups_.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::findMatchingGroups(const std::string& subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (const auto& g : groups_) {
    std::string p = g->path();
    // Matches whole path segments only. "SFX" finds "Master/SFX" but not "Master/UISFX", because
    // the character before the suffix must be a slash. The strict size test guarantees that this
    // character exists.
    bool match = subPath.empty() || p == subPath ||
                 (p.size() > subPath.size() && p.compare(p.size() - subPath.size(), subPath.size(), subPath) == 0 &&
                  p[p.size() - subPath.size() - 1] == '/');
    if (match) out.push_back(g.get());
  }
  return out;
}

bool AudioMixer::exposeParameter(const std::string& name, AudioMixerGroup* group, float defaultDecibels) {
  if (name.empty() || !group || group->audioMixer() != this || findParameter(name)) {
    Debug::logError("AudioMixer '" + this->name() + "': cannot expose parameter '" + name + "'");
    return false;
  }
  float d = std::isfinite(defaultDecibels) ? std::clamp(defaultDecibels, kMinDecibels, kMaxDecibels) : 0.0f;
  // The current value starts at the default. Since the default is already clamped, clearFloat can
  // restore it without checking.
  parameters_.push_back({name, group, d, d});
  return true;
}

std::vector<std::string> AudioMixer::exposedParameterNames() const {
  std::vector<std::string> out;
  for (const auto& p : parameters_) out.push_back(p.name);
  return out;
}

AudioMixer::Parameter* AudioMixer::findParameter(const std::string& name) {
  for (auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

const AudioMixer::Parameter* AudioMixer::findParameter(const std::string& name) const {
  for (const auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

bool AudioMixer::setFloat(const std::string& name, float decibels) {
  Parameter* p = findParameter(name);
  if (!p) {
    Debug::logWarning("AudioMixer '" + this->name() + "': no exposed parameter '" + name + "'");
    return false;
  }
  if (!std::isfinite(decibels)) {
    Debug::logError("AudioMixer '" + this->name() + "': '" + name + "' set to a value that is not a finite number");
    return false;
  }
  p->decibels = std::clamp(decibels, kMinDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::getFloat(const std::string& name, float& decibels) const {
  const Parameter* p = findParameter(name);
  if (!p) return false;
  decibels = p->decibels;
  return true;
}

bool AudioMixer::clearFloat(const std::string& name) {
  Parameter* p = findParameter(name);
  if (!p) return false;
  p->decibels = p->defaultDecibels;
  return true;
}

// Walks from the group to the root and multiplies every parameter met on the way, so decibels add
// up. A music parameter at -20 dB (0.1) under a master at -6 dB (about 0.5) gives about 0.05.
float AudioMixer::groupGain(const AudioMixerGroup* group) const {
  float gain = 1.0f;
  for (const AudioMixerGroup* g = group; g; g = g->parent())
    for (const auto& p : parameters_)
      if (p.group == g) gain *= decibelsToLinear(p.decibels);
  return gain;
}

float AudioMixer::decibelsToLinear(float decibels) {
  // The floor is true silence, where the formula would still give 0.0001. One parameter at the
  // floor therefore mutes its group and everything below it.
  if (!(decibels > kMinDecibels)) return 0.0f;  // NaN too
  // -20 dB gives 0.1, 0 dB gives 1 and 20 dB gives 10.
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float AudioMixer::linearToDecibels(float linear) {
  // Zero, negative numbers and NaN have no usable logarithm and map to the floor. 0.5 gives about
  // -6 dB.
  if (!(linear > 0.0f)) return kMinDecibels;
  return std::clamp(20.0f * std::log10(linear), kMinDecibels, kMaxDecibels);
}

bool AudioMixer::loadFromJson(const std::string& json) {
  JsonValue j = JsonValue::parse(json, nullptr, false);
  // Checked before anything is cleared, so unusable text leaves the present groups and parameters
  // in place.
  if (j.is_discarded() || !j.is_object()) return false;
  const std::string where = name().empty() ? std::string("AudioMixer") : "AudioMixer '" + name() + "'";
  // This frees the groups, so raw group pointers obtained before a reload must not be used after
  // it.
  groups_.clear();
  parameters_.clear();
  // A missing key and a value that is not a string both read as empty, so callers have one case to
  // test.
  auto text = [](const JsonValue& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  if (auto g = j.find("groups"); g != j.end() && g->is_array()) {
    for (const auto& e : *g) {
      if (!e.is_object() || text(e, "name").empty()) {
        Debug::logError(where + ": a group needs a name; skipped");
        continue;
      }
      AudioMixerGroup* parent = nullptr;
      std::string parentName = text(e, "parent");
      if (!parentName.empty()) {
        // Only groups already read can be found, so a parent must be listed before its children. A
        // child listed too early goes under the master, or becomes the master if it is the first
        // group.
        for (const auto& x : groups_)
          if (x->name() == parentName) parent = x.get();
        if (!parent) Debug::logError(where + ": group '" + text(e, "name") + "' has unknown parent '" + parentName + "'; put under the master");
      }
      addGroup(text(e, "name"), parent);
    }
  }
  // Guarantees a master after a successful load, even when the JSON names no usable group.
  if (groups_.empty()) addGroup("Master");
  if (auto x = j.find("exposed"); x != j.end() && x->is_array()) {
    for (const auto& e : *x) {
      if (!e.is_object()) continue;
      std::string groupName = text(e, "group");
      AudioMixerGroup* group = nullptr;
      for (const auto& g : groups_)
        if (g->name() == groupName) group = g.get();
      if (!group) {
        Debug::logError(where + ": parameter '" + text(e, "name") + "' names unknown group '" + groupName + "'");
        continue;
      }
      float def = 0;
      if (auto d = e.find("default"); d != e.end() && d->is_number()) def = d->get<float>();
      // The result is ignored on purpose of the loop: an empty or repeated name is logged there
      // and the remaining entries still load.
      exposeParameter(text(e, "name"), group, def);
    }
  }
  return true;
}

}  // namespace hm
