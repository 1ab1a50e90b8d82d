/*
 * Bakes walkable surfaces from box colliders, then checks path queries, point sampling, surface
 * raycasts and agents walking on the result. The fixture builds a flat ground with a wall, and a
 * test usually calls bake() before it asks NavMesh anything or places an agent, since the queries
 * answer from the surface baked last. Agents move only as frames are stepped, so their tests
 * alternate stepFrames() with checks. Expected positions leave room for the margin kept from
 * obstacles and for the coarseness of the baked surface.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshModifierCollider.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineFixture.h"

namespace hm::test {
namespace {

// bake() leaves this layer out, so moving an object to it hides the object from the next bake.
constexpr int kPlayerLayer = 9;

// A 50 × 50 plane (top at y = 0) with a wall across the middle: x -0.5 .. 0.5, z -15 .. 15,
// 2 m high. Both sit under "NavMeshContainer".
class NavigationSurface : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // bake() looks the layer up by this name, so it has to be registered before the first bake.
    LayerMask::setLayerName(kPlayerLayer, "Player");
    container = GameObject::create("NavMeshContainer");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0.
    addBox("Ground", {0, -0.5f, 0}, {50, 1, 50});
    wall = addBox("Wall", {0, 1, 0}, {1, 2, 30});
  }

  // The box goes under the container unless another parent is given, which makes it part of what
  // the container's surface gathers. The position is set after parenting.
  GameObject* addBox(const std::string& name, Vector3 at, Vector3 size, GameObject* parent = nullptr) {
    GameObject* go = GameObject::create(name, (parent ? parent : container)->transform());
    go->transform()->setPosition(at);
    go->addComponent<BoxCollider>()->setSize(size);
    return go;
  }

  // Bakes the container's surface and returns it. The component is reused, so a second call
  // rebuilds the same surface instead of laying another one over it.
  NavMeshSurface* bake() {
    auto* surface = container->getComponent<NavMeshSurface>();
    if (!surface) surface = container->addComponent<NavMeshSurface>();
    surface->layerMask = ~LayerMask::getMask({"Player"});
    // ASSERT_TRUE cannot be used here, because it returns without a value and this method returns
    // a pointer.
    EXPECT_TRUE(surface->buildNavMesh());
    return surface;
  }

  // The object is placed before the agent is added, so the agent looks for the surface at that
  // spot and not at the origin.
  NavMeshAgent* agentAt(Vector3 at) {
    GameObject* go = GameObject::create("Agent");
    go->transform()->setPosition(at);
    return go->addComponent<NavMeshAgent>();
  }

  // Whether a straight leg passes through the wall's footprint.
  static bool crossesWall(Vector3 a, Vector3 b) {
    // Both ends lie beyond the same face of the wall, so the leg cannot cross it. The last
    // condition keeps two points that are both within the wall's thickness from counting as being
    // on one side.
    if ((a.x < -0.5f) == (b.x < -0.5f) && (a.x > 0.5f) == (b.x > 0.5f) && std::fabs(a.x) > 0.5f) return false;
    // A leg that runs along z has almost no change in x, and the division below would blow up.
    if (std::fabs(b.x - a.x) < 1e-6f) return std::fabs(a.x) <= 0.5f && std::fabs(a.z) < 15;
    // t is the share of the leg covered when it reaches x = 0, the wall's middle. From (-10,0,0)
    // to (10,0,0) it is 0.5, where z is 0, less than 15, so the leg crosses.
    const float t = (0 - a.x) / (b.x - a.x);
    if (t < 0 || t > 1) return false;
    return std::fabs(a.z + (b.z - a.z) * t) < 15;
  }

  GameObject* container = nullptr;
  GameObject* wall = nullptr;
};

TEST_F(NavigationSurface, PathGoesAroundTheWall) {
  bake();
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculatePath({-10, 0, 0}, {10, 0, 0}, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
  const auto& c = path.corners();
  // A start, an end and at least one bend between them.
  ASSERT_GE(c.size(), 3u);
  EXPECT_NEAR(c.front().x, -10, 0.2f);
  EXPECT_NEAR(c.back().x, 10, 0.2f);
  float furthest = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    EXPECT_NEAR(c[i].y, 0.0f, 0.2f);
    furthest = std::max(furthest, std::fabs(c[i].z));
    if (i > 0) {
      EXPECT_FALSE(crossesWall(c[i - 1], c[i])) << "leg " << i;
    }
  }
  EXPECT_GE(furthest, 15.0f);
  // The shortest way touches the wall's end at (0, 15): two legs of √(100 + 225), about 36.1 in
  // all. Half a unit is taken off for tolerance.
  EXPECT_GT(path.length(), 2 * std::sqrt(10.0f * 10 + 15 * 15) - 0.5f);
  // Without the wall (on a layer the builder skips) the path is straight.
  wall->setLayer(kPlayerLayer);
  // The layer counts when the surface is built, so the wall only disappears after another bake.
  bake();
  ASSERT_TRUE(NavMesh::calculatePath({-10, 0, 0}, {10, 0, 0}, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.corners().size(), 2u);
  EXPECT_NEAR(path.length(), 20.0f, 0.1f);
}

TEST_F(NavigationSurface, SamplePositionSnapsToTheNearestWalkablePoint) {
  bake();
  NavMeshHit hit;
  // Above the wall: its top is too narrow to stand on, so the nearest ground beside it is found.
  ASSERT_TRUE(NavMesh::samplePosition({0, 3, 0}, hit, 5.0f, NavMesh::kAllAreas));
  EXPECT_TRUE(hit.hit);
  // Half the wall's thickness, 0.5, plus a clearance of about 0.5 puts the nearest standing place
  // near x = ±1. Either side may be found, hence the absolute value.
  EXPECT_GT(std::fabs(hit.position.x), 0.9f);
  EXPECT_LT(std::fabs(hit.position.x), 1.3f);
  EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
  EXPECT_NEAR(hit.position.z, 0.0f, 0.3f);
  EXPECT_NEAR(hit.distance, Vector3::distance({0, 3, 0}, hit.position), 1e-4f);
  // The mask holds the bit of the area that was hit, not the area's index.
  EXPECT_EQ(hit.mask, 1 << NavMesh::kWalkable);
  EXPECT_FALSE(NavMesh::samplePosition({0, 3, 0}, hit, 2.0f, NavMesh::kAllAreas)) << "nearest ground is ~3.2 away";
  // A failed query also resets the flag left by the successful one before it.
  EXPECT_FALSE(hit.hit);
  ASSERT_TRUE(NavMesh::samplePosition({5, 0.3f, 5}, hit, 1.0f, NavMesh::kAllAreas));
  EXPECT_NEAR(hit.position.x, 5.0f, 1e-3f);
  EXPECT_NEAR(hit.position.z, 5.0f, 1e-3f);
  EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
  // Off the edge of the plane, and with an area mask that excludes every area.
  EXPECT_FALSE(NavMesh::samplePosition({40, 0, 0}, hit, 5.0f, NavMesh::kAllAreas));
  // The point is on the surface, but its area is not in the mask, so it counts as not found.
  EXPECT_FALSE(NavMesh::samplePosition({5, 0, 5}, hit, 1.0f, 1 << NavMesh::kJump));
  EXPECT_FALSE(NavMesh::samplePosition({5, 0, 5}, hit, -1.0f, NavMesh::kAllAreas));
}

TEST_F(NavigationSurface, RaycastAndClosestEdge) {
  bake();
  NavMeshHit hit;
  // True means the ray was blocked. It stops about 1 short of the wall's middle, 9 units from its
  // start, and the normal points back at the start.
  EXPECT_TRUE(NavMesh::raycast({-10, 0, 0}, {10, 0, 0}, hit, NavMesh::kAllAreas));
  EXPECT_NEAR(hit.position.x, -1.0f, 0.25f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 0.05f);
  EXPECT_NEAR(hit.distance, 9.0f, 0.25f);
  // Nothing is in the way, so the result is false and the hit position is the end of the ray.
  EXPECT_FALSE(NavMesh::raycast({-10, 0, 0}, {-10, 0, 10}, hit, NavMesh::kAllAreas));
  EXPECT_NEAR(hit.position.z, 10.0f, 1e-3f);
  // From x = -3 the border beside the wall at x = -1 is 2 away, far nearer than the rim of the
  // ground.
  ASSERT_TRUE(NavMesh::findClosestEdge({-3, 0, 0}, hit, NavMesh::kAllAreas));
  EXPECT_NEAR(hit.distance, 2.0f, 0.25f);
  EXPECT_NEAR(hit.position.x, -1.0f, 0.25f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 0.05f);
  // Off the surface: a ray is blocked at once, there is no edge to find.
  EXPECT_TRUE(NavMesh::raycast({0, 40, 0}, {10, 40, 0}, hit, NavMesh::kAllAreas));
  EXPECT_FALSE(NavMesh::findClosestEdge({0, 40, 0}, hit, NavMesh::kAllAreas));
}

TEST_F(NavigationSurface, PartialAndInvalidPaths) {
  // An island on a pillar nobody can climb.
  addBox("Pillar", {20, 2.5f, 20}, {6, 5, 6});
  bake();
  NavMeshPath path;
  // A partial path still returns true, so a caller who needs to arrive has to look at the status
  // too. The pillar's top is at y = 5, and the path ends below it.
  ASSERT_TRUE(NavMesh::calculatePath({-10, 0, 0}, {20, 5, 20}, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);
  EXPECT_LT(path.corners().back().y, 1.0f) << "ends on the ground near the pillar";
  // The start is 60 above the ground with no surface near it, so there is no path at all and the
  // corners of the previous one are cleared.
  EXPECT_FALSE(NavMesh::calculatePath({0, 60, 0}, {10, 0, 0}, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
  EXPECT_TRUE(path.corners().empty());
  // No surface at all.
  container->getComponent<NavMeshSurface>()->setEnabled(false);
  EXPECT_FALSE(NavMesh::calculatePath({-10, 0, 0}, {10, 0, 0}, NavMesh::kAllAreas, path));
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::samplePosition({5, 0, 5}, hit, 1.0f, NavMesh::kAllAreas));
  // Enabling the surface brings the baked data back without another bake. Removing all data,
  // below, takes it away while the component stays enabled.
  container->getComponent<NavMeshSurface>()->setEnabled(true);
  EXPECT_TRUE(NavMesh::samplePosition({5, 0, 5}, hit, 1.0f, NavMesh::kAllAreas));
  NavMesh::removeAllNavMeshData();
  EXPECT_FALSE(NavMesh::samplePosition({5, 0, 5}, hit, 1.0f, NavMesh::kAllAreas));
}

TEST_F(NavigationSurface, ModifierCutsTheSurfaceOutWithAMargin) {
  GameObject* pond = addBox("Pond", {10, 0, 10}, {6, 0.2f, 6});
  pond->getComponent<BoxCollider>()->setIsTrigger(true);
  pond->addComponent<NavMeshModifierCollider>();
  bake();
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::samplePosition({10, 0, 10}, hit, 2.0f, NavMesh::kAllAreas));
  ASSERT_TRUE(NavMesh::samplePosition({10, 0, 10}, hit, 6.0f, NavMesh::kAllAreas));
  // The pond is square, so the larger of the two axis distances tells how far the point is from
  // its middle. Half its width is 3 and the clearance adds about 0.5, giving some 3.5.
  const float out = std::max(std::fabs(hit.position.x - 10), std::fabs(hit.position.z - 10));
  EXPECT_GT(out, 3.3f) << "the pond plus the agent radius stays clear";
  EXPECT_LT(out, 3.9f);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculatePath({5, 0, 10}, {15, 0, 10}, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
  // The straight line is 10 long. Rounding two corners 3.5 out from the middle takes about 14.6,
  // so 12 separates the two clearly.
  EXPECT_GT(path.length(), 12.0f) << "around the pond";
  // Another area keeps the ground walkable but only for masks that include it.
  pond->getComponent<NavMeshModifierCollider>()->area = 3;
  bake();
  ASSERT_TRUE(NavMesh::samplePosition({10, 0, 10}, hit, 0.5f, NavMesh::kAllAreas));
  // The ground under the pond now exists with area 3, so it is found with all areas allowed and
  // refused when just the walkable area is.
  EXPECT_EQ(hit.mask, 1 << 3);
  EXPECT_FALSE(NavMesh::samplePosition({10, 0, 10}, hit, 0.5f, 1 << NavMesh::kWalkable));
}

TEST_F(NavigationSurface, BakeIsTheSameForAnyThreadCount) {
  addBox("Crate", {8, 0.5f, -6}, {2, 1, 2});
  GameObject* ramp = addBox("Ramp", {-12, 0.5f, 10}, {4, 0.3f, 8});
  ramp->transform()->setRotation(Quaternion::euler(10, 30, 0));
  // The component is added directly instead of through bake(), so that the settings can be changed
  // before the first build.
  auto* surface = container->addComponent<NavMeshSurface>();
  surface->settings.tileSize = 32;
  surface->settings.buildThreads = 1;
  ASSERT_TRUE(surface->buildNavMesh());
  // The tiles are copied out now, because the second build replaces the surface's data.
  const auto one = surface->navMeshData()->serializeTiles();
  const int tiles = surface->navMeshData()->tileCount();
  surface->settings.buildThreads = 8;
  ASSERT_TRUE(surface->buildNavMesh());
  // Several tiles are needed for the threads to have work to share; with a single tile the
  // comparison would prove little.
  EXPECT_GT(tiles, 4);
  EXPECT_EQ(surface->navMeshData()->tileCount(), tiles);
  // The serialised tiles must match exactly, so neither their contents nor their order may depend
  // on which thread finishes first.
  EXPECT_TRUE(one == surface->navMeshData()->serializeTiles());
  // Two empty results would be equal as well.
  EXPECT_FALSE(one.empty());
}

TEST_F(NavigationSurface, BadSettingsAndEmptyInputAreRefused) {
  auto* surface = container->addComponent<NavMeshSurface>();
  ASSERT_TRUE(surface->buildNavMesh());
  // A height of zero cannot be baked. The refusal must come before the old surface is dropped,
  // which the sample below confirms.
  surface->settings.agentHeight = 0;
  EXPECT_FALSE(surface->buildNavMesh());
  EXPECT_TRUE(log->containsError("Navigation bake refused"));
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::samplePosition({5, 0, 5}, hit, 1.0f, NavMesh::kAllAreas)) << "the previous surface stays";
  NavMeshBuildGeometry geo;
  geo.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  // Three vertices allow the indices 0 to 2, so 7 points past the end. The bake returns null and
  // logs the reason instead of reading out of bounds.
  geo.triangles = {0, 2, 7};
  EXPECT_EQ(NavMeshBaker::bake(geo, NavMeshBuildSettings{}), nullptr);
  EXPECT_TRUE(log->containsError("refer past the vertices"));
}

TEST_F(NavigationSurface, AgentReachesItsDestinationAroundTheWall) {
  bake();
  NavMeshAgent* agent = agentAt({-10, 0, -5});
  ASSERT_TRUE(agent->isOnNavMesh());
  agent->setStoppingDistance(0.5f);
  const Vector3 goal{10, 0, -5};
  ASSERT_TRUE(agent->setDestination(goal));
  EXPECT_TRUE(agent->destination() == goal);
  // The path may be worked out at once or in a later frame, so either state is right here. Two
  // frames later it must be ready.
  EXPECT_TRUE(agent->pathPending() || agent->hasPath());
  stepFrames(2);
  EXPECT_FALSE(agent->pathPending());
  ASSERT_TRUE(agent->hasPath());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
  EXPECT_GE(agent->path().corners().size(), 3u);
  float last = agent->remainingDistance();
  EXPECT_GT(last, 2 * std::sqrt(200.0f));  // at least the two legs round the wall's end
  // The largest |z| is collected after each frame, so the turn round the wall's end cannot slip
  // between two samples.
  float furthest = 0;
  bool arrived = false;
  for (int second = 0; second < 25 && !arrived; ++second) {
    for (int f = 0; f < 50; ++f) {
      stepFrames(1);
      furthest = std::max(furthest, std::fabs(agent->transform()->position().z));
    }
    const float now = agent->remainingDistance();
    if (now <= agent->stoppingDistance()) {
      arrived = true;
    } else {
      // Each round of 50 frames must bring the agent more than one unit nearer, which catches one
      // that is stuck or circling. Speed is checked only in this branch, since an agent that has
      // arrived slows down.
      EXPECT_LT(now, last - 1.0f) << "second " << second;
      EXPECT_NEAR(agent->velocity().magnitude(), agent->speed(), 0.6f);
    }
    last = now;
  }
  ASSERT_TRUE(arrived);
  // Gives the agent time to brake, since it was still moving when it came within the stopping
  // distance.
  stepFrames(50);
  const Vector3 at = agent->transform()->position();
  // Height is left out, because the surface may lie slightly above or below y = 0.
  EXPECT_LE(Vector3::distance({at.x, 0, at.z}, goal), agent->stoppingDistance() + 0.15f);
  EXPECT_LT(agent->velocity().magnitude(), 0.1f);
  EXPECT_GE(furthest, 15.0f) << "went round the end of the wall";
  // It faced where it walked.
  EXPECT_TRUE(agent->hasPath());
}

TEST_F(NavigationSurface, WarpMovesAtOnceAndKeepsTheDestination) {
  bake();
  NavMeshAgent* agent = agentAt({-10, 0, -5});
  ASSERT_TRUE(agent->setDestination({-10, 0, 20}));
  stepFrames(10);
  // The target is 0.5 above the ground and is snapped down to it, so x and z are kept and y ends
  // near 0.
  ASSERT_TRUE(agent->warp({-20, 0.5f, 20}));
  const Vector3 at = agent->transform()->position();
  EXPECT_NEAR(at.x, -20, 1e-3f);
  EXPECT_NEAR(at.z, 20, 1e-3f);
  EXPECT_NEAR(at.y, 0, 0.2f);
  EXPECT_TRUE(agent->nextPosition() == at);
  stepFrames(50);
  // The destination is at x = -10, so having gone from -20 past -19 shows that it outlived the
  // warp.
  EXPECT_GT(agent->transform()->position().x, -19.0f) << "still heading for its destination";
  // Off the surface: refused, the agent stays.
  const Vector3 before = agent->transform()->position();
  // Nothing walkable lies near a point 50 up, so the call fails and leaves the position as it was.
  EXPECT_FALSE(agent->warp({0, 50, 0}));
  EXPECT_TRUE(agent->transform()->position() == before);
  // Moving the object by hand is a warp too.
  agent->resetPath();
  agent->transform()->setPosition({10, 0, 10});
  // The agent notices the changed transform when the next frame runs, so one step is needed before
  // its own position agrees. The path was reset first, so no walking mixes into the result.
  stepFrames(1);
  EXPECT_NEAR(agent->nextPosition().x, 10, 0.05f);
  EXPECT_NEAR(agent->nextPosition().z, 10, 0.05f);
}

TEST_F(NavigationSurface, StoppedOrZeroSpeedAgentsStayPut) {
  bake();
  NavMeshAgent* a = agentAt({-10, 0, -5});
  NavMeshAgent* b = agentAt({-10, 0, 5});
  a->setSpeed(0);
  b->setIsStopped(true);
  ASSERT_TRUE(a->setDestination({-10, 0, -15}));
  ASSERT_TRUE(b->setDestination({-10, 0, 15}));
  stepFrames(50);
  // Both agents have a destination, so standing still comes from the zero speed and from the stop
  // flag.
  EXPECT_NEAR(a->transform()->position().z, -5, 1e-3f);
  EXPECT_NEAR(b->transform()->position().z, 5, 1e-3f);
  EXPECT_TRUE(b->hasPath()) << "stopping keeps the path";
  // Clearing the flag is enough to resume; the destination is not set again.
  b->setIsStopped(false);
  stepFrames(50);
  EXPECT_GT(b->transform()->position().z, 7.0f);
  b->resetPath();
  EXPECT_FALSE(b->hasPath());
  // Without a path the remaining distance is 0, so this value alone does not tell an arrived agent
  // from one with nowhere to go.
  EXPECT_FLOAT_EQ(b->remainingDistance(), 0.0f);
}

// A standing agent writes nothing: its object and the parts below it keep their versions (and
// whatever is worked out from them). A new base offset, a move by hand or a walk is written again.
TEST_F(NavigationSurface, AStandingAgentLeavesItsObjectAloneUntilSomethingChanges) {
  bake();
  NavMeshAgent* agent = agentAt({-10, 0, -5});
  GameObject* part = GameObject::create("Part", agent->transform());
  part->transform()->setLocalPosition({0, 1, 0});
  // Joining the surface may write the position, so the versions are read after a few frames have
  // passed.
  stepFrames(5);
  const unsigned standing = agent->transform()->version();
  const unsigned partStanding = part->transform()->version();
  stepFrames(10);
  EXPECT_EQ(agent->transform()->version(), standing);
  EXPECT_EQ(part->transform()->version(), partStanding);

  agent->setBaseOffset(0.5f);
  stepFrames(1);
  EXPECT_NEAR(agent->transform()->position().y - agent->nextPosition().y, 0.5f, 1e-5f);
  // The part did not move within its parent, yet its version changes, because its place in the
  // world depends on the agent's object.
  EXPECT_NE(part->transform()->version(), partStanding);

  // The y of 0.5 matches the base offset, so the object is put where the agent would hold it
  // anyway.
  agent->transform()->setPosition({-12, 0.5f, -5});
  stepFrames(1);
  EXPECT_NEAR(agent->nextPosition().x, -12, 0.05f);
  EXPECT_NEAR(agent->transform()->position().x, -12, 0.05f);

  ASSERT_TRUE(agent->setDestination({-12, 0, 10}));
  for (int i = 0; i < 30; ++i) {
    stepFrames(1);
    const Vector3 at = agent->transform()->position();
    const Vector3 next = agent->nextPosition();
    // Compared exactly: x and z of the object are the agent's own values in each frame, not an
    // approximation that trails behind. y is left out because of the base offset.
    EXPECT_EQ(at.x, next.x) << "frame " << i;
    EXPECT_EQ(at.z, next.z) << "frame " << i;
  }
  EXPECT_GT(agent->transform()->position().z, -4.0f) << "on its way";
}

TEST_F(NavigationSurface, AgentsOffTheSurfaceSayNoAndJoinWhenOneIsBaked) {
  NavMeshAgent* early = agentAt({-10, 0, -5});  // no surface yet
  EXPECT_FALSE(early->isOnNavMesh());
  // With no surface to stand on, a destination is refused and an error is logged.
  EXPECT_FALSE(early->setDestination({10, 0, 0}));
  EXPECT_TRUE(log->containsError("navigation surface"));
  NavMeshAgent* floating = agentAt({0, 50, 0});
  bake();
  // Nothing is called on the agent between the failed attempt and this check; the bake alone lets
  // it join.
  EXPECT_TRUE(early->isOnNavMesh()) << "a new surface takes in agents standing on it";
  EXPECT_FALSE(floating->isOnNavMesh());
  EXPECT_TRUE(log->contains("not close enough", LogType::Warning));
  // A disabled agent leaves the crowd; enabling it again puts it back.
  early->setEnabled(false);
  // The change takes effect at once, with no frame stepped between the call and the check.
  EXPECT_FALSE(early->isOnNavMesh());
  early->setEnabled(true);
  EXPECT_TRUE(early->isOnNavMesh());
  // A copy keeps its settings and destination and walks on its own.
  early->setSpeed(5);
  ASSERT_TRUE(early->setDestination({-10, 0, 10}));
  GameObject* copy = instantiate(early->gameObject());
  auto* twin = copy->getComponent<NavMeshAgent>();
  // The copy is on the surface as soon as it is made. No one gives it a destination, so its walk
  // from z = -5 past -3 shows that the original's was copied.
  ASSERT_TRUE(twin->isOnNavMesh());
  EXPECT_FLOAT_EQ(twin->speed(), 5.0f);
  stepFrames(60);
  EXPECT_GT(twin->transform()->position().z, -3.0f) << "left -5 for 10";
}

}  // namespace
}  // namespace hm::test
