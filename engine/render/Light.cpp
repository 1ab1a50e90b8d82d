/*
 * Keeps a light registered with the render system from enable until disable or destruction, and
 * works out its draw data and reach afresh from its fields and transform on each call.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace hm {

Light::~Light() {
  if (auto* rs = RenderSystem::existing()) rs->removeLight(this);
}

void Light::onEnable() {
  if (auto* rs = RenderSystem::current()) rs->addLight(this);
}

void Light::onDisable() {
  if (auto* rs = RenderSystem::existing()) rs->removeLight(this);
}

LightData Light::data() const {
  LightData d;
  d.type = type;
  d.position = transform()->position();
  d.direction = transform()->forward();
  d.color = color;
  d.intensity = intensity;
  d.range = range;
  d.spotAngle = spotAngle;
  d.shadows = shadows != LightShadows::None;
  return d;
}

bool Light::reaches(Vector3 worldPoint) const {
  if (!isActiveAndEnabled() || intensity <= 0 || (color.r <= 0 && color.g <= 0 && color.b <= 0)) return false;
  if (type == LightType::Directional) return true;
  const Vector3 toPoint = worldPoint - transform()->position();
  if (toPoint.magnitude() > range) return false;
  // A point exactly at the light gives no direction to measure an angle from, so a spot counts it
  // as lit.
  if (type == LightType::Point || toPoint.sqrMagnitude() == 0) return true;
  // spotAngle is the full cone: 30 allows 15 degrees either side of forward.
  return Vector3::angle(transform()->forward(), toPoint) <= spotAngle * 0.5f;
}

}  // namespace hm
