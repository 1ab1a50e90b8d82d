/*
 * Checks the built-in primitive meshes at two levels: the raw data of each listed shape, and the
 * game objects made from them. The parameterised part walks the triangles of a shape and compares
 * their winding with the vertex normals, so one table row is enough to cover a shape. The
 * engine-backed part goes through GameObject::createPrimitive, which reaches the render code by
 * way of the static hook GameObject::primitiveBuilder. That hook outlives a single test, so the
 * test that replaces it puts the previous value back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

struct PrimitiveCase {
  PrimitiveType type;
  const char* name;
  Vector3 size;  // of the bounds
};

class PrimitiveShapes : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveShapes, HaveTheFamiliarSizeAndFaceOutward) {
  const auto& c = GetParam();
  auto m = PrimitiveMeshes::build(c.type);
  EXPECT_EQ(m->name(), c.name);
  EXPECT_EQ(m->bounds().center, Vector3::zero());
  EXPECT_EQ(m->bounds().size(), c.size);
  // These counts stop the test on failure, because the loop below indexes the normals with vertex
  // indices and a shorter array would be read past its end.
  ASSERT_EQ(m->normals().size(), static_cast<size_t>(m->vertexCount()));
  ASSERT_EQ(m->uv().size(), static_cast<size_t>(m->vertexCount()));
  ASSERT_GT(m->triangleCount(), 0);
  const auto& v = m->vertices();
  const auto& n = m->normals();
  const auto t = m->triangles();
  for (size_t i = 0; i < t.size(); i += 3) {
    Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
    // The cross product's length is twice the triangle's area, so a zero length means that corners
    // coincide or lie on one line.
    Vector3 face = Vector3::cross(b - a, d - a);
    ASSERT_GT(face.sqrMagnitude(), 0) << "degenerate triangle " << i / 3;
    // Clockwise from outside: the face normal agrees with the vertex normals.
    EXPECT_GT(Vector3::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0) << "triangle " << i / 3;
  }
  for (auto& x : n) EXPECT_NEAR(x.magnitude(), 1.0f, 1e-4f);
}

// The names double as test name suffixes, so they must stay unique and free of blanks. Flat shapes
// have no extent along the axis they face: z for the quad, y for the plane.
INSTANTIATE_TEST_SUITE_P(All, PrimitiveShapes,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Cube, "Cube", {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Sphere, "Sphere", {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Cylinder, "Cylinder", {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Capsule, "Capsule", {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Cone, "Cone", {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Quad, "Quad", {1, 1, 0}},
                                           PrimitiveCase{PrimitiveType::Plane, "Plane", {10, 0, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveShapes, FacesOfOpenShapesPointWhereTheFamiliarOnesDo) {
  // The table test only proves that winding and normals agree. A quad with both reversed would
  // pass there, so its actual direction is fixed here.
  EXPECT_EQ(PrimitiveMeshes::quad()->normals()[0], Vector3::back());
  EXPECT_EQ(PrimitiveMeshes::plane()->normals()[0], Vector3::up());
}

class Primitives : public test::EngineFixture {};

TEST_F(Primitives, CreatePrimitiveGivesASharedMeshAndTheDefaultMaterial) {
  engine->service<RenderSystem>();
  auto* a = GameObject::createPrimitive(PrimitiveType::Sphere);
  auto* b = GameObject::createPrimitive(PrimitiveType::Sphere);
  ASSERT_NE(a->getComponent<MeshFilter>(), nullptr);
  ASSERT_NE(a->getComponent<MeshRenderer>(), nullptr);
  EXPECT_EQ(a->name(), "Sphere");
  // Both spheres must point at one mesh, otherwise the edit below would prove nothing: without a
  // private copy, clearing the mesh of a would empty that of b too.
  EXPECT_EQ(a->getComponent<MeshFilter>()->sharedMesh(), b->getComponent<MeshFilter>()->sharedMesh());
  EXPECT_EQ(a->getComponent<MeshRenderer>()->sharedMaterial(), Material::defaultMaterial());
  // An edit through mesh() touches that object only.
  a->getComponent<MeshFilter>()->mesh()->clear();
  EXPECT_GT(b->getComponent<MeshFilter>()->sharedMesh()->vertexCount(), 0);
}

// A plain function pointer can't carry state, so the previous hook is kept in a global; it is null
// when there was none.
void (*g_chainedBefore)(GameObject&, PrimitiveType) = nullptr;
int g_chainedCalls = 0;
void countingBuilder(GameObject& go, PrimitiveType t) {
  ++g_chainedCalls;
  if (g_chainedBefore) g_chainedBefore(go, t);
}

TEST_F(Primitives, ALaterHookThatChainsStillGetsTheMesh) {
  RenderSystem::installPrimitiveBuilder();
  // As the physics layer does: keep the previous hook and call it.
  g_chainedBefore = GameObject::primitiveBuilder;
  GameObject::primitiveBuilder = &countingBuilder;
  auto* go = GameObject::createPrimitive(PrimitiveType::Cube);
  // Put back before the expectations, so that primitives created later no longer pass through the
  // counter.
  GameObject::primitiveBuilder = g_chainedBefore;
  EXPECT_EQ(g_chainedCalls, 1);
  EXPECT_NE(go->getComponent<MeshRenderer>(), nullptr);
}

}  // namespace
}  // namespace hm
