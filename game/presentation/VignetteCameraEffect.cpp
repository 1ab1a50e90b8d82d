/*
 * Builds a material from the vignette shader on awake, then draws each camera image through it
 * with a tint worked out afresh from the game time. The mask and its size are handed over once, in
 * awake, so later changes to those fields do not reach the material.
 */
#include "game/presentation/VignetteCameraEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"

namespace hm::game {

int VignetteCameraEffect::MaskSizeId() {
    static const int id = Shader::propertyToID("_MaskSize");
    return id;
}
int VignetteCameraEffect::MaskTexId() {
    static const int id = Shader::propertyToID("_MaskTex");
    return id;
}
int VignetteCameraEffect::ColorItensityId() {
    static const int id = Shader::propertyToID("_ColorItensity");
    return id;
}

void VignetteCameraEffect::awake() {
    material = Material::create("Custom/VignetteShader");
    material->setFloat(MaskSizeId(), maskSize);
    material->setTexture(MaskTexId(), maskOfEffect);
}

Color VignetteCameraEffect::TintAt(Color c, float k, float time) {
    // The sine runs at 10 radians per second, about 0.63 s a cycle, and the floor keeps the pulse
    // between 0.7 and 1. With an alpha of 0.5, an intensity of 0.5 and a pulse of 1, the colour is
    // scaled by 0.25.
    const float pulse = std::max(0.7f, std::sin(k + time / 0.1f));
    return c * c.a * pulse * k;
}

void VignetteCameraEffect::onRenderImage(RenderTexture* source, RenderTexture* destination) {
    // At zero intensity the picture passes through untouched: a pass that drew nothing would
    // leave the screen black.
    if (intensity == 0.0f || !material) {
        Graphics::blit(source, destination);
        return;
    }
    material->setColor(ColorItensityId(), TintAt(colorOfTheScreen, intensity, Time::time()));
    Graphics::blit(source, destination, material.get());
}

} // namespace hm::game
