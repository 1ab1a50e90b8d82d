#pragma once

#include <memory>

namespace hm {
class GameObject;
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

} // namespace hm::content
