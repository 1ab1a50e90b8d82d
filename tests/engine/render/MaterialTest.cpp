/*
 * Checks how materials take their values from shaders, and the size and pixel rules of textures. A
 * material looks up a property by name or by numeric id and falls back to the shader's default
 * when it has no value of its own. Bad input is reported in the log, which the tests capture, and
 * replaced by something usable. Shaders and keywords are reached through static calls and so are
 * shared between tests.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

using test::LogCapture;

TEST(Shaders, PropertyIdsAreStablePerName) {
  const int a = Shader::propertyToID("_Alpha");
  EXPECT_EQ(Shader::propertyToID("_Alpha"), a);
  EXPECT_NE(Shader::propertyToID("_ColorItensity"), a);
  EXPECT_EQ(Shader::idToName(a), "_Alpha");
  // An id that was never handed out gives an empty name instead of failing.
  EXPECT_EQ(Shader::idToName(-3), "");
}

TEST(Shaders, TheGamesShaderNamesExistAndUnknownOnesAreNull) {
  for (const char* n : {"Standard", "Unlit/Color", "Unlit/ColorOnly", "Unlit/Texture", "Transparent/Diffuse",
                        "Particles/Additive", "Custom/Beam", "Sprites/Default", "UI/Default"})
    EXPECT_NE(Shader::find(n), nullptr) << n;
  LogCapture log;
  // The lookup itself returns null with a warning. Falling back to the error shader is the work of
  // Material, tested further down.
  EXPECT_EQ(Shader::find("Custom/NoSuchThing"), nullptr);
  EXPECT_TRUE(log.contains("Custom/NoSuchThing", LogType::Warning));
  EXPECT_EQ(Shader::find("Transparent/Diffuse")->renderQueue(), RenderQueue::Transparent);
}

TEST(Shaders, GlobalKeywordsSwitchOnAndOff) {
  Shader::enableKeyword("FANCY_OFF");
  Shader::disableKeyword("FANCY_ON");
  EXPECT_TRUE(Shader::isKeywordEnabled("FANCY_OFF"));
  EXPECT_FALSE(Shader::isKeywordEnabled("FANCY_ON"));
  // Keywords are global, so this also keeps the test from leaving one switched on for those after
  // it.
  Shader::resetKeywords();
  EXPECT_FALSE(Shader::isKeywordEnabled("FANCY_OFF"));
}

TEST(Materials, PropertiesByNameAndIdReadTheSameValuesWithShaderDefaults) {
  Material m(Shader::find("Custom/Beam"));
  const int clip = Shader::propertyToID("_clippingDistance");
  EXPECT_TRUE(m.hasProperty("_origin"));
  EXPECT_TRUE(m.hasProperty(clip));
  EXPECT_FALSE(m.hasProperty("_Color"));
  EXPECT_FLOAT_EQ(m.getFloat(clip), 1e6f) << "the shader's default";
  EXPECT_EQ(m.getColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.5f));
  // Written by name and read by id here, then the other way round for the vector: both must reach
  // the same stored value.
  m.setFloat("_clippingDistance", 12.5f);
  EXPECT_FLOAT_EQ(m.getFloat(clip), 12.5f);
  m.setVector(Shader::propertyToID("_origin"), Vector4(1, 2, 3, 0));
  EXPECT_EQ(m.getVector("_origin"), Vector4(1, 2, 3, 0));
  // A value for a property the shader lacks is kept but does not make it a property.
  m.setFloat("_Scale", 2);
  EXPECT_FLOAT_EQ(m.getFloat("_Scale"), 2);
  EXPECT_FALSE(m.hasProperty("_Scale"));
  EXPECT_FLOAT_EQ(m.getFloat("_Unset"), 0);
}

TEST(Materials, CopiesAreIndependent) {
  Material a("Standard");
  a.setName("Color");
  a.setColor(Color::red());
  a.setMainTextureOffset({0.25f, 0.5f});
  Material b(a);
  EXPECT_EQ(b.name(), "Color");
  EXPECT_EQ(b.color(), Color::red());
  EXPECT_EQ(b.getTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
  b.setColor(Color::green());
  EXPECT_EQ(a.color(), Color::red());
  // The sort id is an identity and not a property, so a copy gets its own even though name, colour
  // and offset carry over.
  EXPECT_NE(a.sortId(), b.sortId());
}

TEST(Materials, TexturesOffsetsAndScalesPerProperty) {
  Material m("Unlit/Texture");
  auto tex = Texture2D::create(8, 8);
  EXPECT_EQ(m.mainTexture(), nullptr);
  m.setMainTexture(tex);
  EXPECT_EQ(m.getTexture("_MainTex"), tex);
  m.setTextureOffset("_MainTex", {0.5f, 0});
  m.setTextureScale("_MainTex", {2, 3});
  // Scale is packed into x and y, offset into z and w: (2, 3) and (0.5, 0) become (2, 3, 0.5, 0).
  EXPECT_EQ(m.getTextureST(Shader::propertyToID("_MainTex")), Vector4(2, 3, 0.5f, 0));
  EXPECT_EQ(m.mainTexture(), tex) << "offset and scale leave the texture";
  RenderTexture rt(16, 16);
  // The render texture lives on the stack, so the material may refer to it but must not delete it.
  m.setTexture("_MaskTex", &rt);
  EXPECT_EQ(m.getTexture("_MaskTex").get(), &rt);
}

TEST(Materials, MissingShaderFallsBackToTheErrorShaderWithAnError) {
  LogCapture log;
  // The cast selects the constructor that takes a shader, as a bare nullptr could also match one
  // that takes a name.
  Material a(static_cast<Shader*>(nullptr));
  EXPECT_EQ(a.shader(), Shader::errorShader());
  Material b("Nope/Nothing");
  EXPECT_EQ(b.shader(), Shader::errorShader());
  EXPECT_TRUE(log.containsError("Nope/Nothing"));
  Material c("Standard");
  // Unlike construction with null, this keeps the shader the material already has.
  c.setShader(nullptr);
  EXPECT_EQ(c.shader(), Shader::find("Standard"));
  EXPECT_EQ(c.renderQueue(), RenderQueue::Geometry);
  c.setShader(Shader::find("Transparent/Diffuse"));
  EXPECT_EQ(c.renderQueue(), RenderQueue::Transparent);
  // Until now the queue followed the shader, from Geometry to Transparent. A queue set by hand
  // takes precedence over the shader's.
  c.setRenderQueue(2100);
  EXPECT_EQ(c.renderQueue(), 2100);
}

TEST(Materials, ReRegisteringAShaderUpdatesMaterialsMadeFromIt) {
  ShaderDesc d;
  d.name = "Test/Vignette";
  d.properties = {{"_MaskSize", ShaderPropertyType::Float, {0.4f, 0, 0, 0}, "", 0}};
  Material m(Shader::registerShader(d));
  EXPECT_FLOAT_EQ(m.getFloat("_MaskSize"), 0.4f);
  d.properties[0].defaultValue = {0.7f, 0, 0, 0};
  // The name is unchanged, so this updates the registered shader. The material has no value of its
  // own for the property and must read the new default without being touched.
  Shader::registerShader(d);
  EXPECT_FLOAT_EQ(m.getFloat("_MaskSize"), 0.7f);
}

TEST(Textures, PixelsAndSizesAreChecked) {
  LogCapture log;
  Texture2D t(4, 2);
  t.setPixel(3, 1, Color::red());
  EXPECT_EQ(t.getPixel32(3, 1), Color32(255, 0, 0, 255));
  // (9, 9) is clamped to (3, 1), the last pixel of the 4x2 texture, which was just made red.
  // Writes outside are dropped instead of clamped.
  EXPECT_EQ(t.getPixel32(9, 9), Color32(255, 0, 0, 255)) << "reads clamp to the edge";
  t.setPixel(-1, 0, Color::blue());  // ignored
  const auto v = t.version();
  // A 4x2 texture needs 8 pixels, so 3 are refused with an error.
  t.setPixels32(std::vector<Color32>(3));
  EXPECT_TRUE(log.containsError("3 pixels given for a 4x2 texture"));
  t.apply();
  EXPECT_GT(t.version(), v);
  // Sizes are clamped instead of refused: 0 becomes 1 and 100000 becomes the maximum.
  Texture2D big(0, 100000);
  EXPECT_EQ(big.width(), 1);
  EXPECT_EQ(big.height(), Texture2D::kMaxSize);
  RenderTexture rt(64, 32, 7);
  // The depth asked for, 7, is not kept as given but becomes 24.
  EXPECT_EQ(rt.depth(), 24);
  EXPECT_FALSE(rt.isCreated());
  rt.create();
  EXPECT_TRUE(rt.isCreated());
  rt.release();
  EXPECT_FALSE(rt.isCreated());
}

}  // namespace
}  // namespace hm
