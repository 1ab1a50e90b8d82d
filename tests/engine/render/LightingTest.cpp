// Scene-wide render settings that belong to their scene, and which lights shine where.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// Render settings are static and outlive the engine of a single test. They are reset on both sides
// of each test, because the tests change them without putting them back.
class Lighting : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RenderSettings::resetForTests();
    engine->service<RenderSystem>();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    RenderSettings::resetForTests();
  }
};

const Color kNight{0.1f, 0.14f, 0.25f, 1};

TEST_F(Lighting, EverySceneStartsFromTheDefaultRenderSettings) {
  // Read before a scene is loaded, so the checks below compare with the real defaults instead of
  // numbers copied here.
  const Color defaultSky = RenderSettings::ambientSkyColor();
  const float defaultIntensity = RenderSettings::ambientIntensity();
  SceneManager::registerScene("Night", [](Scene) { GameObject::create("Mission"); });
  SceneManager::registerScene("Menu", [](Scene) { GameObject::create("Menu"); });
  // Changes the mode alone. The sky colour is left to whatever the load puts there, which the last
  // check reads.
  SceneManager::registerScene("OwnLook", [](Scene) { RenderSettings::setAmbientMode(AmbientMode::Flat); });

  SceneManager::loadScene("Night");
  // Set while the scene runs, as a mission's coordinator does at its start.
  RenderSettings::setAmbientSkyColor(kNight);
  RenderSettings::setAmbientIntensity(0.4f);
  stepFrames(1);
  SceneManager::loadScene("Menu", LoadSceneMode::Additive);
  EXPECT_EQ(RenderSettings::ambientSkyColor(), defaultSky) << "the next scene does not inherit the night";
  EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), defaultIntensity);

  // A scene's builder sets its own look on top of the defaults.
  RenderSettings::setAmbientSkyColor(kNight);
  // The sky is night again just before this load, so finding the default sky afterwards shows that
  // loading reset it. The reset has to come before the builder runs, or it would undo what the
  // builder sets.
  SceneManager::loadScene("OwnLook");
  EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Flat);
  EXPECT_EQ(RenderSettings::ambientSkyColor(), defaultSky);
}

struct ReachCase {
  const char* what;
  LightType type;
  Vector3 point;
  bool reached;
};

class LightReach : public Lighting, public ::testing::WithParamInterface<ReachCase> {};

// A light 10 above the origin looking straight down, range 12, a 60 degree cone.
TEST_P(LightReach, AnswersForTheLightAsItIsNow) {
  const ReachCase c = GetParam();
  GameObject* go = GameObject::create("Light");
  go->transform()->setPosition({0, 10, 0});
  go->transform()->setRotation(Quaternion::euler(90, 0, 0));
  auto* light = go->addComponent<Light>();
  light->type = c.type;
  light->range = 12;
  // The angle spans the whole cone, 30 degrees to each side. Ten units below the light the edge
  // lies at 10 * tan(30) = 5.77, so x = 5 is lit and x = 6.5 is not.
  light->spotAngle = 60;
  EXPECT_EQ(light->reaches(c.point), c.reached) << c.what;
  go->setActive(false);
  EXPECT_FALSE(light->reaches(c.point)) << "an inactive light shines nowhere";
}

// Each refused spot point fails for one reason. (6.5, 0, 0) is 11.93 away, inside the range of 12
// but outside the cone; (0, -3, 0) is on the axis but 13 away. The point light reaches 9.43 and
// not 15.6.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightReach,
    ::testing::Values(ReachCase{"directional, far away", LightType::Directional, {500, 0, 500}, true},
                      ReachCase{"spot, straight below", LightType::Spot, {0, 0, 0}, true},
                      ReachCase{"spot, inside the cone", LightType::Spot, {5, 0, 0}, true},      // 26.6 degrees
                      ReachCase{"spot, outside the cone", LightType::Spot, {6.5f, 0, 0}, false},  // 33 degrees
                      ReachCase{"spot, beyond its range", LightType::Spot, {0, -3, 0}, false},
                      ReachCase{"point, within range", LightType::Point, {8, 5, 0}, true},
                      ReachCase{"point, beyond range", LightType::Point, {12, 0, 0}, false}));

TEST_F(Lighting, ABlackOrDarkLightReachesNothing) {
  auto* light = GameObject::create("Light")->addComponent<Light>();
  light->intensity = 0;
  EXPECT_FALSE(light->reaches({0, 0, 0}));
  // Back to full intensity, so the second refusal can come only from the colour. Its alpha stays
  // 1, which must not count as light.
  light->intensity = 1;
  light->color = Color(0, 0, 0, 1);
  EXPECT_FALSE(light->reaches({0, 0, 0}));
}

}  // namespace
}  // namespace hm
