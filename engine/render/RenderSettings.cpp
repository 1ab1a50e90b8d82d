/*
 * Stores the ambient light values in one process-wide State behind plain getters and setters. Its
 * member initialisers are the defaults, and resetToDefaults assigns a fresh State, so a new field
 * with an initialiser is reset along with the rest.
 */
#include "engine/render/RenderSettings.h"

namespace hm {

namespace {
struct State {
  Color sky{0.212f, 0.227f, 0.259f, 1};
  Color equator{0.114f, 0.125f, 0.133f, 1};
  Color ground{0.047f, 0.043f, 0.035f, 1};
  AmbientMode mode = AmbientMode::Trilight;
  float intensity = 1;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

Color RenderSettings::ambientSkyColor() { return state().sky; }
void RenderSettings::setAmbientSkyColor(Color c) { state().sky = c; }
Color RenderSettings::ambientEquatorColor() { return state().equator; }
void RenderSettings::setAmbientEquatorColor(Color c) { state().equator = c; }
Color RenderSettings::ambientGroundColor() { return state().ground; }
void RenderSettings::setAmbientGroundColor(Color c) { state().ground = c; }
AmbientMode RenderSettings::ambientMode() { return state().mode; }
void RenderSettings::setAmbientMode(AmbientMode m) { state().mode = m; }
float RenderSettings::ambientIntensity() { return state().intensity; }
// Negative values become 0, since the frame lighting multiplies the ambient colours by this.
void RenderSettings::setAmbientIntensity(float v) { state().intensity = v < 0 ? 0 : v; }
void RenderSettings::resetToDefaults() { state() = State{}; }

}  // namespace hm
