// Interface art that scales about its centre ("_Scale") and textures that scroll on real time.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm {
namespace {

class ShaderFeatures : public test::UiFixture {
protected:
    // The screen box of the first graphic drawn.
    Rect drawnBox() {
        const UiDrawList& list = engine->service<UiSystem>().drawList();
        // The corners start inverted, so the first vertex replaces both of them.
        Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
        // An ASSERT can't be used in a function that returns a value, so the failure is recorded
        // here and the plain return keeps elements[0] from being read on an empty list.
        EXPECT_FALSE(list.elements.empty());
        if (list.elements.empty()) return {};
        const auto& e = list.elements[0];
        // An element owns a slice of the shared vertex array, starting at firstVertex.
        for (uint32_t i = 0; i < e.vertexCount; ++i) {
            const Vector3 p = list.vertices[e.firstVertex + i].position;
            lo = Vector2::min(lo, Vector2(p.x, p.y));
            hi = Vector2::max(hi, Vector2(p.x, p.y));
        }
        return Rect::minMaxRect(lo.x, lo.y, hi.x, hi.y);
    }
};

TEST_F(ShaderFeatures, AScalableMaterialGrowsItsGraphicAboutItsCentre) {
    Image* img = image("Ring", nullptr, Vector2(100, 0), Vector2(100, 50));
    auto material = Material::create("UI/Scalable");
    img->setMaterial(material);
    stepFrames(1);
    const Rect plain = drawnBox();
    EXPECT_FLOAT_EQ(plain.width, 100.0f);
    material->setFloat("_Scale", 1.25f);
    // The scale is measured in the vertex positions of the draw list, so the graphic is marked
    // dirty to have them built again.
    img->setAllDirty();
    stepFrames(1);
    const Rect grown = drawnBox();
    // 100 x 1.25 = 125 and 50 x 1.25 = 62.5. Growth from a corner would give the same size, which
    // is why the centre is compared as well.
    EXPECT_FLOAT_EQ(grown.width, 125.0f);
    EXPECT_FLOAT_EQ(grown.height, 62.5f);
    EXPECT_FLOAT_EQ(grown.center().x, plain.center().x);
    EXPECT_FLOAT_EQ(grown.center().y, plain.center().y);
}

TEST_F(ShaderFeatures, ScrollingTexturesMoveWithTheUnscaledTimeTheirMaterialIsGiven) {
    auto scrolling = Material::create("UI/ScrollingUnscaled");
    scrolling->setVector("_ScrollSpeed", Vector4(0.5f, -1.0f, 0, 0));
    scrolling->setVector("_UnscaledTime", Vector4(2.0f, 40.0f, 80.0f, 120.0f));
    scrolling->setTextureOffset("_MainTex", Vector2(0.25f, 0.0f));
    const Vector4 st = scrolling->mainTextureDrawST();
    // The result is offset plus speed times the first time component: 0.25 + 0.5 x 2 = 1.25 and 0
    // - 1 x 2 = -2. It isn't wrapped into 0..1, and using 40, 80 or 120 by mistake would give
    // clearly different numbers.
    EXPECT_FLOAT_EQ(st.z, 1.25f);
    EXPECT_FLOAT_EQ(st.w, -2.0f);
    // Shaders without the feature draw their texture where it is set.
    auto still = Material::create("UI/Default");
    still->setVector("_UnscaledTime", Vector4(2.0f, 40.0f, 80.0f, 120.0f));
    EXPECT_FLOAT_EQ(still->mainTextureDrawST().z, 0.0f);
}

} // namespace
} // namespace hm
