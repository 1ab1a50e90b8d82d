/*
 * Checks that a mesh stays consistent whichever way its geometry arrives: through single setters,
 * through a swap of whole arrays or by combining other meshes. Vertices set the count that
 * normals, colours, uv and triangle indices have to match, and input that breaks this is reported
 * in the log. A refused setter leaves the mesh as it was, while a swap drops just the faulty part
 * and takes the rest. The tests compare contents, bounds and a version number that grows when
 * geometry changes. Many start from the same one-triangle mesh and rely on its three vertices.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

using test::LogCapture;

// Three vertices, one sub-mesh and no normals. The error texts and counts expected below depend on
// exactly this, and the winding decides which way computed normals point.
std::shared_ptr<Mesh> triangleMesh() {
  auto m = Mesh::create("Tri");
  m->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  m->setTriangles({0, 1, 2});
  return m;
}

TEST(Meshes, RefusesInputThatWouldMakeItUnreadable) {
  struct Case {
    const char* what;
    // Applied to a fresh triangle mesh that also has three normals, so counts in the error texts
    // refer to three vertices.
    std::function<void(Mesh&)> edit;
    const char* error;
  };
  const Case cases[] = {
      {"indices not in threes", [](Mesh& m) { m.setTriangles({0, 1}); }, "not a multiple of 3"},
      {"index past the vertices", [](Mesh& m) { m.setTriangles({0, 1, 3}); }, "outside the 3 vertices"},
      {"negative index", [](Mesh& m) { m.setTriangles({0, -1, 2}); }, "outside the 3 vertices"},
      {"fewer vertices than the triangles use", [](Mesh& m) { m.setVertices({{0, 0, 0}}); }, "only 1 vertices"},
      {"normals of the wrong count", [](Mesh& m) { m.setNormals({{0, 0, 1}}); }, "normals has 1 entries"},
      {"uv of the wrong count", [](Mesh& m) { m.setUV({{0, 0}, {1, 1}}); }, "uv has 2 entries"},
      {"colours of the wrong count", [](Mesh& m) { m.setColors({Color::red()}); }, "colors has 1 entries"},
      {"line indices not in pairs", [](Mesh& m) { m.setIndices({0, 1, 2}, MeshTopology::Lines, 1); }, "multiple of 2"},
      {"negative sub-mesh", [](Mesh& m) { m.setTriangles({0, 1, 2}, -1); }, "negative"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so an error logged by an earlier one cannot satisfy the check.
    LogCapture log;
    auto m = triangleMesh();
    // Gives the mesh an attribute to lose: an edit that was wrongly let through could replace or
    // drop these normals, and the size check below would notice.
    m->setNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    c.edit(*m);
    EXPECT_TRUE(log.containsError(c.error));
    // The mesh is as it was.
    EXPECT_EQ(m->vertexCount(), 3);
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m->normals().size(), 3u);
  }
}

TEST(Meshes, GeometrySwappedInAtOnceIsWhatTheSettersWouldLeave) {
  const std::vector<Vector3> verts{{0, 0, 0}, {0, 2, 0}, {3, 0, 1}, {3, 2, 1}};
  const std::vector<Color> cols{Color::red(), Color::green(), Color::blue(), Color::white()};
  const std::vector<Vector2> uvs{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  const std::vector<int> tris{0, 1, 2, 2, 1, 3};
  auto bySetters = Mesh::create();
  bySetters->setVertices(verts);
  bySetters->setColors(cols);
  bySetters->setUV(uvs);
  bySetters->setTriangles(tris);
  // Swapped into a mesh that held something else: old normals and sub-meshes must not survive.
  auto m = triangleMesh();
  m->recalculateNormals();
  m->setTriangles({0, 1, 2}, 1);
  // The swap takes its arrays by reference and exchanges their contents, so it needs copies it can
  // change. The originals remain for the comparisons.
  std::vector<Vector3> v = verts;
  std::vector<Color> c = cols;
  std::vector<Vector2> uv = uvs;
  std::vector<int> t = tris;
  const auto before = m->version();
  m->swapInGeometry(v, c, uv, t);
  EXPECT_GT(m->version(), before);
  EXPECT_EQ(m->vertices(), bySetters->vertices());
  EXPECT_EQ(m->colors(), bySetters->colors());
  EXPECT_EQ(m->uv(), bySetters->uv());
  EXPECT_TRUE(m->normals().empty());
  ASSERT_EQ(m->subMeshCount(), 1);
  EXPECT_EQ(m->getTriangles(0), tris);
  EXPECT_EQ(m->bounds().min(), bySetters->bounds().min());
  EXPECT_EQ(m->bounds().max(), bySetters->bounds().max());
  // The caller gets the old arrays back to refill.
  EXPECT_EQ(v.size(), 3u);
  // Both old sub-meshes held {0, 1, 2}. What comes back is the indices of one of them, not the six
  // of both joined.
  EXPECT_EQ(t, (std::vector<int>{0, 1, 2}));
}

// A swap does not keep the old state when it refuses something. Faulty triangles leave the mesh
// with no sub-mesh, although it had one before, while faulty colours are dropped and the new
// triangles still go in.
TEST(Meshes, GeometrySwappedInIsCheckedLikeTheSetters) {
  struct Case {
    const char* what;
    std::vector<Color> colors;
    std::vector<int> triangles;
    const char* error;
    // Zero in each case, since colours are either not given or refused.
    size_t colorsKept;
    int subMeshes;
  };
  const Case cases[] = {
      {"indices not in threes", {}, {0, 1}, "not a multiple of 3", 0, 0},
      {"index past the vertices", {}, {0, 1, 3}, "outside the 3 vertices", 0, 0},
      {"negative index", {}, {0, -1, 2}, "outside the 3 vertices", 0, 0},
      {"colours of the wrong count", {Color::red()}, {0, 1, 2}, "colors has 1 entries", 0, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    LogCapture log;
    auto m = triangleMesh();
    std::vector<Vector3> v{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    std::vector<Color> c = k.colors;
    std::vector<Vector2> uv;
    std::vector<int> t = k.triangles;
    m->swapInGeometry(v, c, uv, t);
    EXPECT_TRUE(log.containsError(k.error));
    EXPECT_EQ(m->vertexCount(), 3);
    EXPECT_EQ(m->colors().size(), k.colorsKept);
    EXPECT_EQ(m->subMeshCount(), k.subMeshes);
  }
}

// Normals may be missing or match the four new vertices. One normal is neither, so it is refused
// with an error while the vertices, colours, uv and triangles still go in.
TEST(Meshes, NormalsSwappedInWithTheGeometryAreCheckedLikeTheSetter) {
  struct Case {
    const char* what;
    size_t normals;
    size_t normalsKept;
    bool refused;
  };
  const Case cases[] = {
      {"one per vertex", 4, 4, false},
      {"none", 0, 0, false},
      {"of the wrong count", 1, 0, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    LogCapture log;
    // A mesh that held something else, normals and tangents included.
    auto m = triangleMesh();
    m->recalculateNormals();
    // Tangents are not among the swapped arrays. Three old ones would not fit four new vertices,
    // so the swap has to drop them.
    m->setTangents({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
    m->setTriangles({0, 1, 2}, 1);
    std::vector<Vector3> v{{0, 0, 0}, {0, 2, 0}, {3, 0, 1}, {3, 2, 1}};
    std::vector<Vector3> n(k.normals, Vector3(0, 0, -1));
    std::vector<Color> c(4, Color::red());
    std::vector<Vector2> uv(4, Vector2(0.5f, 0.5f));
    std::vector<int> t{0, 1, 2, 2, 1, 3};
    const auto before = m->version();
    // Whether the new normals are taken, absent or refused, n comes back holding the three old
    // ones.
    m->swapInGeometry(v, n, c, uv, t);
    EXPECT_GT(m->version(), before);
    // Compares two flags, so the test also fails if the error is logged for a case that should be
    // accepted.
    EXPECT_EQ(log.containsError("normals has 1 entries"), k.refused);
    EXPECT_EQ(m->normals(), std::vector<Vector3>(k.normalsKept, Vector3(0, 0, -1)));
    EXPECT_TRUE(m->tangents().empty());
    EXPECT_EQ(m->vertexCount(), 4);
    EXPECT_EQ(m->colors().size(), 4u);
    EXPECT_EQ(m->uv().size(), 4u);
    ASSERT_EQ(m->subMeshCount(), 1);
    EXPECT_EQ(m->getTriangles(0), (std::vector<int>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(m->bounds().max(), Vector3(3, 2, 1));
    // The caller gets the old normals back to refill.
    EXPECT_EQ(n.size(), 3u);
  }
}

TEST(Meshes, NewVertexCountDropsAttributesOfTheOldOne) {
  auto m = Mesh::create();
  m->setVertices({{0, 0, 0}, {1, 0, 0}});
  m->setUV({{0, 0}, {1, 0}});
  // Going from two vertices to three leaves two uv entries that no longer fit, so they are dropped
  // instead of being kept at the wrong length.
  m->setVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_TRUE(m->uv().empty());
  m->setUV({{0, 0}, {1, 0}, {2, 0}});
  m->setVertices({{5, 0, 0}, {6, 0, 0}, {7, 0, 0}});  // same count: a move, uv kept
  EXPECT_EQ(m->uv().size(), 3u);
}

TEST(Meshes, NormalsFaceOutOfClockwiseTrianglesAndBoundsFollowVertices) {
  auto m = triangleMesh();  // clockwise seen from -Z
  m->recalculateNormals();
  ASSERT_EQ(m->normals().size(), 3u);
  // The edges from the first corner are (0, 1, 0) and (1, 0, 0), and their cross product is (0, 0,
  // -1), towards the side from which the triangle looks clockwise.
  for (auto n : m->normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
  EXPECT_EQ(m->bounds().min(), Vector3(0, 0, 0));
  EXPECT_EQ(m->bounds().max(), Vector3(1, 1, 0));
  const auto before = m->version();
  m->clear();
  EXPECT_GT(m->version(), before);
  EXPECT_EQ(m->vertexCount(), 0);
  EXPECT_EQ(m->subMeshCount(), 0);
  // A cleared mesh has bounds of size zero, not those of its former vertices.
  EXPECT_EQ(m->bounds().size(), Vector3::zero());
}

TEST(Meshes, SubMeshesKeepTheirOwnTriangles) {
  auto m = Mesh::create();
  m->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  m->setSubMeshCount(2);
  EXPECT_TRUE(m->setTriangles({0, 1, 2}, 0));
  EXPECT_TRUE(m->setTriangles({2, 1, 3}, 1));
  EXPECT_EQ(m->getTriangles(1), (std::vector<int>{2, 1, 3}));
  // The whole-mesh list joins the sub-meshes in order, first 0 and then 1.
  EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
  EXPECT_EQ(m->triangleCount(), 2);
  // Setting the triangles of the whole mesh collapses it to one sub-mesh.
  m->setTriangles(std::vector<int>{0, 1, 2});
  EXPECT_EQ(m->subMeshCount(), 1);
}

TEST(Meshes, CopyIsIndependentWithItsOwnIdentity) {
  auto a = triangleMesh();
  Mesh b(*a);
  // A copy with the same render id could be mistaken for the original wherever meshes are told
  // apart by it.
  EXPECT_NE(a->renderId(), b.renderId());
  b.setVertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}});
  EXPECT_EQ(a->vertices()[1], Vector3(0, 1, 0));
}

TEST(MeshCombining, MovesPiecesByTheirMatricesAndMergesOrSplitsSubMeshes) {
  auto box = PrimitiveMeshes::box();
  std::vector<CombineInstance> parts = {{box, 0, Matrix4x4::translate({10, 0, 0})},
                                        {box, 0, Matrix4x4::translate({-10, 0, 0})}};
  auto merged = Mesh::create("City");
  merged->combineMeshes(parts);
  EXPECT_EQ(merged->subMeshCount(), 1);
  EXPECT_EQ(merged->vertexCount(), 2 * box->vertexCount());
  EXPECT_EQ(merged->triangleCount(), 2 * box->triangleCount());
  // The box reaches 0.5 from its centre on each axis, so copies moved to x = 10 and x = -10 span
  // -10.5 to 10.5 and keep their size in Y and Z.
  EXPECT_EQ(merged->bounds().min(), Vector3(-10.5f, -0.5f, -0.5f));
  EXPECT_EQ(merged->bounds().max(), Vector3(10.5f, 0.5f, 0.5f));

  auto split = Mesh::create();
  // With merging off, each piece becomes a sub-mesh of its own, in the order given.
  split->combineMeshes(parts, false);
  EXPECT_EQ(split->subMeshCount(), 2);
  EXPECT_EQ(split->getTriangles(1).size(), box->getTriangles(0).size());

  auto unmoved = Mesh::create();
  // The last argument switches the matrices off, so both boxes stay at the origin and the bounds
  // are those of one box.
  unmoved->combineMeshes(parts, true, false);
  EXPECT_EQ(unmoved->bounds().max(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST(MeshCombining, MirroringAndScalingKeepFacesAndNormalsOutward) {
  auto box = PrimitiveMeshes::box();
  // The factors multiply to -1, 1.5 and 2. A negative product mirrors the piece and turns its
  // triangles inside out unless their order is reversed; the third scale mirrors twice, which
  // cancels, so its order must stay.
  for (Vector3 scale : {Vector3(-1, 1, 1), Vector3(3, 1, 0.5f), Vector3(-2, -1, 1)}) {
    SCOPED_TRACE(scale.x);
    auto m = Mesh::create();
    m->combineMeshes({{box, 0, Matrix4x4::TRS({1, 2, 3}, Quaternion::euler(0, 30, 0), scale)}});
    const auto& v = m->vertices();
    const auto& n = m->normals();
    const auto& t = m->getTriangles(0);
    const Vector3 c = m->bounds().center;
    for (size_t i = 0; i < t.size(); i += 3) {
      Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
      Vector3 face = Vector3::cross(b - a, d - a);
      // The box is convex and c is its middle, so the line from c to the centre of a triangle
      // points out through that face. A positive dot product then means facing outward.
      Vector3 out = (a + b + d) / 3 - c;
      EXPECT_GT(Vector3::dot(face, out), 0) << "triangle " << i / 3 << " faces inward";
      EXPECT_GT(Vector3::dot(n[t[i]], out), 0) << "normal of triangle " << i / 3 << " points inward";
    }
  }
}

TEST(MeshCombining, SkipsBadPiecesWithAnError) {
  LogCapture log;
  auto box = PrimitiveMeshes::box();
  auto m = Mesh::create("M");
  // No mesh, a sub-mesh the box lacks, and the target itself as a source are each skipped with
  // their own error. The good box comes last, so the vertex count shows that the errors do not
  // stop the rest.
  m->combineMeshes({{nullptr, 0, {}}, {box, 3, {}}, {m, 0, {}}, {box, 0, {}}});
  EXPECT_TRUE(log.containsError("has no mesh"));
  EXPECT_TRUE(log.containsError("asks for sub-mesh 3"));
  EXPECT_TRUE(log.containsError("into itself"));
  EXPECT_EQ(m->vertexCount(), box->vertexCount());
}

TEST(MeshCombining, FillsAttributesMissingOnSomePieces) {
  auto plain = triangleMesh();
  auto coloured = triangleMesh();
  coloured->setColors({Color::red(), Color::red(), Color::red()});
  auto m = Mesh::create();
  // Only the second piece has colours, so the first gets white for vertices 0 to 2 and the red
  // ones follow at 3 to 5. Neither has normals, so none are made up.
  m->combineMeshes({{plain, 0, {}}, {coloured, 0, {}}});
  ASSERT_EQ(m->colors().size(), 6u);
  EXPECT_EQ(m->colors()[0], Color::white());
  EXPECT_EQ(m->colors()[5], Color::red());
  EXPECT_TRUE(m->normals().empty());
}

}  // namespace
}  // namespace hm
