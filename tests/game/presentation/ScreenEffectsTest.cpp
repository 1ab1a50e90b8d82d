// The camera vignette's pulse, background fades and preview render targets.
#include <gtest/gtest.h>

#include <memory>

#include "content/templates/EffectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Time.h"
#include "game/presentation/BackgroundFade.h"
#include "game/presentation/ClearTargetTextureOnLoad.h"
#include "game/presentation/VignetteCameraEffect.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// The fixture puts back the one piece of global state these tests change, the time scale.
class ScreenEffects : public test::EngineFixture {
protected:
    // The time scale is static and outlives the engine instance. The fade test leaves it at 0, so
    // without this reset a later test would start paused.
    void TearDown() override {
        Time::setTimeScale(1);
        EngineFixture::TearDown();
    }
};

TEST_F(ScreenEffects, TheVignetteTintPulsesWithinItsBand) {
    const Color c(1, 0, 0, 0.5f);
    // Both start outside the expected band, so the first sample replaces them.
    float lo = 10, hi = 0;
    for (int i = 0; i < 400; ++i) {
        // The 400 samples, 0.005 apart, cover times 0 to 1.995. With red 1 and intensity 0.5, the
        // extremes below are 0.5 * 0.35 = 0.175 and 0.5 * 0.5 = 0.25.
        const Color tint = VignetteCameraEffect::TintAt(c, 0.5f, static_cast<float>(i) * 0.005f);
        lo = std::min(lo, tint.r);
        hi = std::max(hi, tint.r);
        EXPECT_FLOAT_EQ(tint.g, 0.0f);
        // Red starts at 1 and alpha at 0.5, so this ratio holds only if one pulse factor scales
        // the alpha as well as the colour.
        EXPECT_FLOAT_EQ(tint.a, tint.r * 0.5f);
    }
    EXPECT_NEAR(lo, 0.175f, 1e-4f);
    EXPECT_NEAR(hi, 0.25f, 1e-3f);
}

TEST_F(ScreenEffects, TheVignetteMaterialTakesItsMaskAndLeavesThePictureAloneAtZero) {
    content::registerEffectShaders();
    GameObject* cam = GameObject::create("Cam");
    cam->addComponent<Camera>();
    content::addCameraVignette(cam);
    auto* vignette = cam->getComponent<VignetteCameraEffect>();
    ASSERT_NE(vignette, nullptr);
    ASSERT_NE(vignette->material, nullptr);
    EXPECT_EQ(vignette->material->shader()->name(), "Custom/VignetteShader");
    EXPECT_TRUE(vignette->material->shader()->desc().maskTint);
    EXPECT_EQ(vignette->material->getTexture(VignetteCameraEffect::MaskTexId()), vignette->maskOfEffect);
    EXPECT_FLOAT_EQ(vignette->intensity, 0.0f);
    // At zero the picture still reaches the screen (a plain copy), untinted.
    RenderBackend& backend = engine->service<RenderSystem>().backend();
    // The counter is cumulative, so the checks compare against this reading, not against a fixed
    // number.
    const int before = backend.stats().blits;
    vignette->onRenderImage(nullptr, nullptr);
    EXPECT_EQ(backend.stats().blits, before + 1);
    EXPECT_EQ(vignette->material->getColor(VignetteCameraEffect::ColorItensityId()), Color(0, 0, 0, 0));
    // The tint reaches the material inside onRenderImage, so a new intensity shows only after the
    // next call.
    vignette->intensity = 0.5f;
    vignette->onRenderImage(nullptr, nullptr);
    EXPECT_EQ(backend.stats().blits, before + 2);
    EXPECT_GT(vignette->material->getColor(VignetteCameraEffect::ColorItensityId()).r, 0.0f);
}

TEST_F(ScreenEffects, ABackgroundFadesOutInAHundredStepsOfRealTimeEvenWhilePaused) {
    content::registerEffectShaders();
    GameObject* go = GameObject::create("Backdrop");
    go->addComponent<MeshFilter>();
    auto* renderer = go->addComponent<MeshRenderer>();
    renderer->setSharedMaterial(Material::create("Custom/BackgroundTint"));
    auto* fade = go->addComponent<BackgroundFade>();
    // With the scale at 0 game time stands still, so the fade can only advance if its waits run on
    // real time.
    Time::setTimeScale(0);
    fade->startCoroutine(fade->FadeOut(0.02f));
    stepSeconds(1.0f);
    const float half = renderer->material()->getColor(BackgroundFade::TintColorId()).a;
    // A hundred steps of 0.02 s take about 2 s, so 1 s lands near step 50, alpha 0.5. The
    // tolerance allows for three steps of 0.01.
    EXPECT_NEAR(half, 0.5f, 0.03f);
    stepSeconds(1.2f);
    // The fade ends one step past full, at 1.01 and not 1, and nothing clamps it.
    EXPECT_NEAR(renderer->material()->getColor(BackgroundFade::TintColorId()).a, 1.01f, 1e-3f);

    fade->startCoroutine(fade->FadeIn(0.02f));
    // FadeIn is no mirror of FadeOut: with the same argument it covers the whole way from 1.01 to
    // zero within half a second. It may overshoot, hence the "at most zero" check.
    stepSeconds(0.5f);
    EXPECT_LE(renderer->material()->getColor(BackgroundFade::TintColorId()).a, 0.0f);
}

TEST_F(ScreenEffects, APreviewCameraKeepsItsTextureAcrossASwitchOffAndFreesItsMemory) {
    GameObject* go = GameObject::create("PreviewCamera");
    // The object stays off while it is wired, so the keeper first wakes with the camera's texture
    // already in place.
    go->setActive(false);
    auto* cam = go->addComponent<Camera>();
    auto texture = std::make_shared<RenderTexture>(256, 256, 16);
    cam->setTargetTexture(texture);
    auto* keeper = go->addComponent<ClearTargetTextureOnLoad>();
    go->setActive(true);
    EXPECT_EQ(keeper->_renderTexture, texture);
    // A higher generation after the switch-off shows that the texture's memory was released, while
    // the texture object itself lives on.
    const auto generation = texture->generation();
    go->setActive(false);
    EXPECT_GT(texture->generation(), generation);
    // Emptying the camera's slot proves that the switch-on puts the texture back from the keeper's
    // own reference.
    cam->setTargetTexture(std::shared_ptr<RenderTexture>());
    go->setActive(true);
    EXPECT_EQ(cam->targetTexture(), texture);

    auto handed = std::make_shared<RenderTexture>(128, 128, 16);
    // The new texture goes to the keeper, not the camera, and must replace the remembered one.
    // Otherwise the next switch-on would bring back the old 256 texture.
    keeper->setTargetTexture(handed);
    go->setActive(false);
    go->setActive(true);
    EXPECT_EQ(cam->targetTexture(), handed);
}

} // namespace
} // namespace hm::game
