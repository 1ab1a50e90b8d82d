/*
 * Checks the camera-facing strips drawn for lines and trails, from the component down to the mesh.
 * The component tests set up an object, step frames and then read the resulting mesh, bounds and
 * point count. The last test calls the strip builder directly, without a component, to show that
 * meshes built one after another stay independent. Vertices come in pairs, two for each point
 * along the strip, and the width and vertex count checks rest on that.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Ribbon.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// Strips turn their flat side to the camera, so the expected shape depends on this view. Seen from
// straight above, a line along X gets its width along Z and stays at the height of its points.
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

// Point i owns vertices 2i and 2i + 1, one on each side of the strip, so their distance is the
// full width there. The point must exist in the mesh, as the index is not checked.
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
  // Width runs evenly from start to end and is then multiplied. The middle point is halfway, so (1
  // + 3) / 2 * 0.5 = 1, between 0.5 and 1.5 at the ends.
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
  // Bounds are in world space even for a local line: the middle of the two points is (0, 0, 2),
  // moved by the object's 100 along X.
  EXPECT_EQ(line->bounds().center, Vector3(100, 0, 2));
  test::LogCapture log;
  // Two positions have the indices 0 and 1. Writing to 2 is refused with an error and does not
  // lengthen the line, and reading past the end gives zero.
  line->setPosition(2, {1, 1, 1});
  EXPECT_TRUE(log.containsError("position 2 is outside the 2 positions"));
  EXPECT_EQ(line->getPosition(7), Vector3::zero());
}

TEST_F(Strips, TrailGrowsBehindAMovingObjectAndAgesAway) {
  auto* go = GameObject::create("Bullet");
  auto* trail = go->addComponent<TrailRenderer>();
  // Tied to the fixture's frame length: the first point must survive the five frames of movement
  // below, and the last must be gone within the ten frames after emission stops.
  trail->time = 0.1f;
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 4; ++i) {
    go->transform()->setPosition({static_cast<float>(i), 0, 0});
    stepFrames(1);
  }
  // Each step of 1 exceeds the minimum distance of 0.5, so the four frames leave points at x = 0,
  // 1, 2 and 3.
  EXPECT_EQ(trail->positionCount(), 4);
  go->transform()->setPosition({3.2f, 0, 0});  // too close for a new point
  stepFrames(1);
  EXPECT_EQ(trail->positionCount(), 4);
  // Four stored points plus the object's own position at 3.2 make five pairs, hence 10 vertices.
  // The head is not counted as a position.
  EXPECT_EQ(trail->renderMesh()->vertexCount(), 10) << "the head is drawn at the object even between points";
  trail->emitting = false;
  stepFrames(10);
  EXPECT_EQ(trail->positionCount(), 0) << "not emitting: the points age away";
  trail->emitting = true;
  // The first frame lays a point where the object stands; the second adds none because it has not
  // moved.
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
  // The jump happens while the object is inactive. A trail that kept its points over the
  // reactivation would draw a streak from x = 5 to x = 50.
  go->transform()->setPosition({50, 0, 0});
  go->setActive(true);
  stepFrames(1);
  EXPECT_EQ(trail->positionCount(), 1);
  EXPECT_EQ(trail->getPosition(0), Vector3(50, 0, 0));
}

// Strips are built in arrays every strip shares and swapped into their meshes: building one never
// touches another's mesh, and a mesh rebuilt from fewer points keeps nothing of its longer past.
TEST_F(Strips, EachStripMeshHoldsItsOwnGeometryWhateverIsBuiltAfterIt) {
  struct Strip {
    const char* what;
    std::vector<Vector3> points;
    bool loop;
    float startWidth, endWidth;
    Color startColor, endColor;
  };
  // The strips have 8, 4, 2 and 3 points, so the shared arrays must both grow and shrink between
  // builds. Leftovers of a longer strip would show up in a shorter one.
  const Strip strips[] = {
      {"long", {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {3, 0, 3}, {4, 0, 3}, {5, 1, 3}, {6, 1, 2}, {7, 0, 0}}, false, 1, 0.2f,
       Color::red(), Color::blue()},
      {"closed", {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true, 0.5f, 0.5f, Color::green(), Color::white()},
      {"two points", {{-3, 0, 0}, {-3, 0, 5}}, false, 2, 1, Color::white(), Color(1, 1, 1, 0)},
      {"three points", {{10, 0, 0}, {11, 0, 1}, {12, 0, 0}}, false, 0.3f, 0.1f, Color::blue(), Color::red()},
  };
  auto build = [](Mesh& m, const Strip& s) {
    Ribbon r;
    r.eye = {0, 20, 0};
    r.loop = s.loop;
    r.build(m, s.points, s.startWidth, s.endWidth, s.startColor, s.endColor);
  };
  // make_tuple copies the arrays, so a result stays valid after its mesh is rebuilt or destroyed.
  auto geometry = [](const Mesh& m) {
    return std::make_tuple(m.vertices(), m.normals(), m.colors(), m.uv(), m.triangles(), m.subMeshCount(),
                           m.bounds().min(), m.bounds().max());
  };
  const size_t count = std::size(strips);
  std::vector<decltype(geometry(Mesh()))> alone;
  for (const auto& s : strips) {
    auto m = Mesh::create();
    build(*m, s);
    ASSERT_GT(m->vertexCount(), 0) << s.what;
    alone.push_back(geometry(*m));
  }
  // Rebuilt in turn, in an order that changes each round, as trails are frame after frame.
  std::vector<std::shared_ptr<Mesh>> meshes;
  for (size_t i = 0; i < count; ++i) meshes.push_back(Mesh::create());
  for (size_t round = 0; round < 3; ++round)
    for (size_t k = 0; k < count; ++k) {
      // With four strips the rounds visit 0, 1, 2, 3, then 1, 3, 1, 3, then 2, 1, 0, 3. The first
      // round already fills every mesh, so each has geometry to compare below.
      const size_t i = (k * (round + 1) + round) % count;
      build(*meshes[i], strips[i]);
    }
  for (size_t i = 0; i < count; ++i) EXPECT_EQ(geometry(*meshes[i]), alone[i]) << strips[i].what;
  // The long strip's mesh rebuilt as the two-point one is exactly that one.
  build(*meshes[0], strips[2]);
  EXPECT_EQ(geometry(*meshes[0]), alone[2]);
  EXPECT_EQ(geometry(*meshes[1]), alone[1]);
  // Fewer than two points leave the mesh empty.
  const Strip single{"single", {{1, 2, 3}}, false, 1, 1, Color::white(), Color::white()};
  // This mesh held three points until now, so the zero counts show that a build with too few
  // points clears old geometry instead of leaving it.
  build(*meshes[3], single);
  EXPECT_EQ(meshes[3]->vertexCount(), 0);
  EXPECT_EQ(meshes[3]->subMeshCount(), 0);
  EXPECT_EQ(geometry(*meshes[1]), alone[1]);
}

}  // namespace
}  // namespace hm
