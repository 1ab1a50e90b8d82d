#pragma once

#include <memory>

#include <string>

namespace hm {
struct Color;
class GameObject;
class ParticleSystem;
class Texture2D;
}

namespace hm::content {

// The project's effect shaders ("Custom/VignetteShader", "Custom/BackgroundTint").
void registerEffectShaders();

// The soft-edged mask of the camera vignette.
std::shared_ptr<Texture2D> vignetteMask();

// Gives a camera its danger vignette, a dark red edge; invisible until something raises its
// intensity.
void addCameraVignette(GameObject* camera);

// A child particle burst (blood, sparks): `burst` particles at once, or a stream of `rate` per
// second when looping; soft alpha-blended spots of that colour falling with `gravity`.
ParticleSystem* addBurstParticles(GameObject* parent, const std::string& name, const Color& color, int burst, float rate,
                                  bool loop, float size, float speed, float gravity, bool active);

} // namespace hm::content
