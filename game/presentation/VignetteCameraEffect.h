#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace hm::game {

// A full-screen pass of the camera it sits on: tints the picture through a mask with a colour that
// pulses slightly (danger and damage vignettes). An intensity of 0 leaves the picture alone.
class VignetteCameraEffect : public Behaviour, public ImageEffect {
    HM_COMPONENT(VignetteCameraEffect)

public:
    float intensity = 0.0f;
    float maskSize = 1.0f;
    std::shared_ptr<Texture> maskOfEffect;
    Color colorOfTheScreen = Color(0, 0, 0, 0);
    std::shared_ptr<Material> material;

    static int MaskSizeId();
    static int MaskTexId();
    static int ColorItensityId();

    // The tint for a game time: colour x its alpha x max(0.7, sin(intensity + t / 0.1)) x intensity.
    static Color TintAt(Color colorOfTheScreen, float intensity, float time);

    void onRenderImage(RenderTexture* source, RenderTexture* destination) override;

    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
