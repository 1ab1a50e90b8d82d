/*
 * Keeps the current quality values in one process-wide State that starts at the top level.
 * setQualityLevel copies a row of kLevels over the shadow and light values, while the single
 * setters change one value and leave the level number as it is. An override therefore lasts until
 * the next setQualityLevel call, even one for the same level.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/app/Debug.h"

namespace hm {

namespace {
struct Level {
  ShadowQuality shadows;
  int pixelLights;
  float shadowDistance;
};
// Rows must match names() in order and number, since setQualityLevel checks an index against the
// names and then uses it here.
const Level kLevels[] = {{ShadowQuality::Disable, 1, 0}, {ShadowQuality::HardOnly, 2, 30}, {ShadowQuality::All, 4, 50}};

struct State {
  int level = 2;
  ShadowQuality shadows = kLevels[2].shadows;
  int pixelLights = kLevels[2].pixelLights;
  float shadowDistance = kLevels[2].shadowDistance;
  // Not part of a level, so changing level leaves it alone.
  int vSync = 1;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> n{"Low", "Medium", "High"};
  return n;
}

int QualitySettings::getQualityLevel() { return state().level; }

void QualitySettings::setQualityLevel(int index, bool) {
  const int count = static_cast<int>(names().size());
  if (index < 0 || index >= count) {
    // With three levels, index 7 logs the range 0..2 and goes on as 2; -1 goes on as 0.
    Debug::logError("Quality level " + std::to_string(index) + " does not exist (0.." + std::to_string(count - 1) +
                    "); clamped");
    index = std::clamp(index, 0, count - 1);
  }
  State& s = state();
  s.level = index;
  s.shadows = kLevels[index].shadows;
  s.pixelLights = kLevels[index].pixelLights;
  s.shadowDistance = kLevels[index].shadowDistance;
}

ShadowQuality QualitySettings::shadows() { return state().shadows; }
void QualitySettings::setShadows(ShadowQuality q) { state().shadows = q; }
int QualitySettings::pixelLightCount() { return state().pixelLights; }
void QualitySettings::setPixelLightCount(int n) { state().pixelLights = std::clamp(n, 0, 8); }
float QualitySettings::shadowDistance() { return state().shadowDistance; }
void QualitySettings::setShadowDistance(float d) { state().shadowDistance = std::max(0.0f, d); }
int QualitySettings::vSyncCount() { return state().vSync; }
void QualitySettings::setVSyncCount(int n) { state().vSync = std::clamp(n, 0, 4); }
// Assigning a fresh State also restores the level and the vertical sync count.
void QualitySettings::resetForTests() { state() = State{}; }

}  // namespace hm
