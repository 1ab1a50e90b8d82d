/*
 * Holds the playing voices and adds them into a stereo buffer. play makes a voice, update steers
 * it by id, and running off the clip only marks it ended; reap erases it later, so mixing never
 * changes the list. Time moves on through mix, which makes sound, or through advance, which does
 * not. The entry points lock mutex_, while find and running rely on their caller holding it.
 * Positions are kept in clip frames, not seconds.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hm {

namespace {
// In clip frames; absorbs the rounding that builds up as steps are added.
constexpr double kEndEps = 1e-6;
}

bool VoiceMixer::running(const Voice& v) const {
  return !v.ended && !v.settings.paused && (!listenerPaused_ || v.settings.ignoreListenerPause);
}

// Voices are kept in the order they started and ids count up, so the list is sorted by id: every
// playing source asks after its voice each frame, and a crowded scene has hundreds of voices. Only
// after the id count wrapped (the oldest voice then has a higher id than the newest) is it searched
// from end to end.
VoiceMixer::Voice* VoiceMixer::find(int id) { return const_cast<Voice*>(std::as_const(*this).find(id)); }

const VoiceMixer::Voice* VoiceMixer::find(int id) const {
  if (voices_.empty()) return nullptr;
  if (voices_.front().id <= voices_.back().id) {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), id, [](const Voice& v, int key) { return v.id < key; });
    return it != voices_.end() && it->id == id ? &*it : nullptr;
  }
  for (const auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

int VoiceMixer::play(std::shared_ptr<const AudioClipSamples> clip, double startSeconds, const VoiceSettings& s) {
  if (!clip || clip->frames() <= 0 || clip->frequency <= 0) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  int id = nextId_++;
  if (nextId_ <= 0) nextId_ = 1;
  double start = std::isfinite(startSeconds) && startSeconds > 0 ? startSeconds * clip->frequency : 0.0;
  // Past the end a loop wraps and anything else stops at the end: 2.5 s into a 1 s clip at 22050
  // Hz is frame 55125, which wraps to 11025.
  if (start >= clip->frames()) start = s.loop ? std::fmod(start, clip->frames()) : clip->frames();
  // Gains start where they are meant to be: a ramp from silence would soften every attack.
  voices_.push_back({id, std::move(clip), start, s, s.gainLeft, s.gainRight, false});
  // Read through back() because clip has been moved from. A voice that starts at its end never
  // sounds but stays in the list until reap.
  if (!s.loop && start >= voices_.back().clip->frames() - kEndEps) voices_.back().ended = true;
  return id;
}

void VoiceMixer::update(int id, const VoiceSettings& s) {
  std::lock_guard<std::mutex> lock(mutex_);
  // An id that is already gone is ignored. New gains are not reached at once: mix slides to them
  // over its next buffer.
  if (Voice* v = find(id)) v->settings = s;
}

void VoiceMixer::stop(int id) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void VoiceMixer::stopAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  voices_.clear();
}

bool VoiceMixer::isActive(int id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Voice* v = find(id);
  return v && !v->ended;
}

double VoiceMixer::positionSeconds(int id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Voice* v = find(id);
  // An ended voice may sit past its last frame, so the time is capped at the clip's length.
  return v ? std::min(v->position, static_cast<double>(v->clip->frames())) / v->clip->frequency : 0.0;
}

bool VoiceMixer::getSettings(int id, VoiceSettings& out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Voice* v = find(id);
  if (!v) return false;
  out = v->settings;
  return true;
}

void VoiceMixer::setPositionSeconds(int id, double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = find(id);
  if (!v || !std::isfinite(seconds)) return;
  const double frames = v->clip->frames();
  v->position = std::clamp(seconds * v->clip->frequency, 0.0, frames);
  // Set both ways, so moving back an ended voice that has not been reaped lets it play again.
  v->ended = !v->settings.loop && v->position >= frames - kEndEps;
}

void VoiceMixer::setListenerPaused(bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  listenerPaused_ = paused;
}

size_t VoiceMixer::reap() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
  return voices_.size();
}

size_t VoiceMixer::voiceCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return voices_.size();
}

void VoiceMixer::advance(double seconds) {
  if (!(seconds > 0)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& v : voices_) {
    if (!running(v)) continue;
    const double frames = v.clip->frames();
    // A negative pitch counts as 0 and holds the voice in place.
    v.position += seconds * v.clip->frequency * std::max(0.0f, v.settings.pitch);
    // Frame times are floats (0.02 s is a hair under 0.02): 10 microseconds of slack let a clip
    // end in the frame its length says, not one frame late.
    if (v.position >= frames - v.clip->frequency * 1e-5) {
      if (v.settings.loop)
        v.position = std::fmod(v.position, frames);
      else
        v.ended = true;
    }
  }
}

void VoiceMixer::mix(float* out, int frames, int rate) {
  if (frames <= 0 || rate <= 0) return;
  std::lock_guard<std::mutex> lock(mutex_);
  const float ramp = 1.0f / static_cast<float>(frames);
  for (auto& v : voices_) {
    if (!running(v)) continue;
    const AudioClipSamples& c = *v.clip;
    const int total = c.frames();
    const int ch = c.channels;
    // A 22050 Hz clip at pitch 1 moves about 0.46 frames per sample of 48000 Hz output, so samples
    // mostly fall between two clip frames and are interpolated.
    const double step = static_cast<double>(c.frequency) * std::max(0.0f, v.settings.pitch) / rate;
    // Gains move in a straight line across the buffer, so a change does not click: going from 0 to
    // 1 over 1024 frames adds about 0.001 each.
    const float dl = (v.settings.gainLeft - v.currentLeft) * ramp;
    const float dr = (v.settings.gainRight - v.currentRight) * ramp;
    float gl = v.currentLeft, gr = v.currentRight;
    for (int i = 0; i < frames; ++i) {
      int f0 = static_cast<int>(v.position);
      if (f0 >= total) f0 = total - 1;
      int f1 = f0 + 1;
      // A loop blends its last frame into its first to hide the seam; otherwise the last frame is
      // held.
      if (f1 >= total) f1 = v.settings.loop ? 0 : total - 1;
      const float t = static_cast<float>(v.position - f0);
      const float* a = &c.data[static_cast<size_t>(f0) * static_cast<size_t>(ch)];
      const float* b = &c.data[static_cast<size_t>(f1) * static_cast<size_t>(ch)];
      const float l = a[0] + (b[0] - a[0]) * t;
      const float r = ch > 1 ? a[1] + (b[1] - a[1]) * t : l;
      gl += dl;
      gr += dr;
      out[2 * i] += l * gl;
      out[2 * i + 1] += r * gr;
      v.position += step;
      if (v.position >= total - kEndEps) {
        if (v.settings.loop) {
          v.position = std::fmod(v.position, static_cast<double>(total));
        } else {
          v.ended = true;
          break;
        }
      }
    }
    // Set to the exact target, so rounding in the ramp does not carry into the next buffer, even
    // after an early break.
    v.currentLeft = v.settings.gainLeft;
    v.currentRight = v.settings.gainRight;
  }
}

}  // namespace hm
