#pragma once
#include "engine/math/Color.h"

namespace hm {

enum class AmbientMode { Skybox, Trilight, Flat };

// Scene-wide light that comes from no light object: a sky, horizon and ground colour blended by
// the surface's facing (Trilight), or one colour everywhere (Flat). The settings belong to a scene:
// while a render system runs, every scene build starts from the defaults, so a scene never
// inherits the look the one before it set (a mission's night does not follow the player into the
// menu).
class RenderSettings {
 public:
  static Color ambientSkyColor();
  static void setAmbientSkyColor(Color c);
  static Color ambientEquatorColor();
  static void setAmbientEquatorColor(Color c);
  static Color ambientGroundColor();
  static void setAmbientGroundColor(Color c);
  // The same as the sky colour.
  static Color ambientLight() { return ambientSkyColor(); }
  static void setAmbientLight(Color c) { setAmbientSkyColor(c); }
  static AmbientMode ambientMode();
  static void setAmbientMode(AmbientMode m);
  static float ambientIntensity();
  static void setAmbientIntensity(float v);

  static void resetToDefaults();
  static void resetForTests() { resetToDefaults(); }
};

}  // namespace hm
