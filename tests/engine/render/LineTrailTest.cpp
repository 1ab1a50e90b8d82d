#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

class Strips : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 20, 0});
    cam->transform()->setEulerAngles({90, 0, 0});  // looking straight down
    cam->addComponent<Camera>();
  }
};

float widthAt(const Mesh& m, int point) {
  return Vector3::distance(m.vertices()[static_cast<size_t>(point * 2)], m.vertices()[static_cast<size_t>(point * 2 + 1)]);
}

TEST_F(Strips, LineIsAStripFacingTheCameraWithWidthsAndColoursAlongIt) {
  auto* line = GameObject::create("Line")->addComponent<LineRenderer>();
  line->setPositions({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  line->startWidth = 1;
  line->endWidth = 3;
  line->widthMultiplier = 0.5f;
  line->startColor = Color::red();
  line->endColor = Color::blue();
  stepFrames(1);
  const Mesh& m = *line->renderMesh();
  ASSERT_EQ(m.vertexCount(), 6);
  EXPECT_NEAR(widthAt(m, 0), 0.5f, 1e-4f);
  EXPECT_NEAR(widthAt(m, 1), 1.0f, 1e-4f);
  EXPECT_NEAR(widthAt(m, 2), 1.5f, 1e-4f);
  // Seen from above the strip lies flat: its sides spread along Z.
  EXPECT_NEAR(m.vertices()[0].y, 0, 1e-4f);
  EXPECT_EQ(m.colors()[0], Color::red());
  EXPECT_EQ(m.colors()[5], Color::blue());
  EXPECT_EQ(line->bounds().center, Vector3(5, 0, 0));
  EXPECT_TRUE(line->isVisible());
}

TEST_F(Strips, LocalSpaceLinesFollowTheirObject) {
  auto* go = GameObject::create("Circle");
  go->transform()->setPosition({100, 0, 0});
  auto* line = go->addComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->setPositionCount(2);
  line->setPosition(0, {0, 0, 0});
  line->setPosition(1, {0, 0, 4});
  stepFrames(1);
  EXPECT_EQ(line->bounds().center, Vector3(100, 0, 2));
  test::LogCapture log;
  line->setPosition(2, {1, 1, 1});
  EXPECT_TRUE(log.containsError("position 2 is outside the 2 positions"));
  EXPECT_EQ(line->getPosition(7), Vector3::zero());
}

TEST_F(Strips, TrailGrowsBehindAMovingObjectAndAgesAway) {
  auto* go = GameObject::create("Bullet");
  auto* trail = go->addComponent<TrailRenderer>();
  trail->time = 0.1f;
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 4; ++i) {
    go->transform()->setPosition({static_cast<float>(i), 0, 0});
    stepFrames(1);
  }
  EXPECT_EQ(trail->positionCount(), 4);
  go->transform()->setPosition({3.2f, 0, 0});  // too close for a new point
  stepFrames(1);
  EXPECT_EQ(trail->positionCount(), 4);
  EXPECT_EQ(trail->renderMesh()->vertexCount(), 10) << "the head is drawn at the object even between points";
  trail->emitting = false;
  stepFrames(10);
  EXPECT_EQ(trail->positionCount(), 0) << "not emitting: the points age away";
  trail->emitting = true;
  stepFrames(2);
  EXPECT_EQ(trail->positionCount(), 1);
  trail->clear();
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_EQ(trail->renderMesh()->vertexCount(), 0);
}

TEST_F(Strips, ATrailHandedOutAgainStartsWhereItStands) {
  auto* go = GameObject::create("Pooled");
  auto* trail = go->addComponent<TrailRenderer>();
  go->transform()->setPosition({0, 0, 0});
  stepFrames(1);
  go->transform()->setPosition({5, 0, 0});
  stepFrames(1);
  EXPECT_EQ(trail->positionCount(), 2);
  go->setActive(false);
  go->transform()->setPosition({50, 0, 0});
  go->setActive(true);
  stepFrames(1);
  EXPECT_EQ(trail->positionCount(), 1);
  EXPECT_EQ(trail->getPosition(0), Vector3(50, 0, 0));
}

}  // namespace
}  // namespace hm
