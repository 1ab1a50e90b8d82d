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

}  // namespace hm
