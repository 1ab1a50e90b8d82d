#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace hm {

enum class LightShadows { None, Hard, Soft };

// A light the lit shaders use while it is active and enabled. Directional lights shine along
// their object's +Z; point and spot lights reach `range` units (a spot within spotAngle degrees).
class Light : public Behaviour {
  HM_COMPONENT(Light)

 public:
  Light() = default;
  Light(const Light& other)
      : Behaviour(other),
        type(other.type),
        color(other.color),
        intensity(other.intensity),
        range(other.range),
        spotAngle(other.spotAngle),
        shadows(other.shadows),
        cullingMask(other.cullingMask) {}
  ~Light() override;

  bool usesFrameUpdates() const override { return false; }
  void onEnable() override;
  void onDisable() override;

  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  LightShadows shadows = LightShadows::None;
  int cullingMask = -1;

  LightData data() const;
  // Whether this light, as it is now (active, enabled, not black), shines on a world point: a
  // directional light everywhere, a point light within `range`, a spot also only inside its cone.
  // Shadows are not considered.
  bool reaches(Vector3 worldPoint) const;
};

}  // namespace hm
