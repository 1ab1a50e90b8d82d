/*
 * Generates the vertices and triangles of the basic shapes. Each shape function fills a Builder
 * through face, revolve, cap or direct add calls, and finish moves the collected arrays into a new
 * Mesh. Winding is settled in one place, Builder::tri, so the helpers have to supply correct
 * normals but may list corners in either direction. build picks a shape by type with default
 * sizes, and get keeps one shared result per type.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace hm {

namespace {

// Collects vertices and triangles; every triangle is turned so its face points the way its
// vertices' normals do, which gives the engine's clockwise-from-outside winding without having
// to get each loop's order right by hand.
struct Builder {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> tris;

  // Appends one vertex and returns its index for tri and quad. The three arrays grow together, so
  // an index means the same vertex in all of them.
  int add(Vector3 p, Vector3 normal, Vector2 t) {
    v.push_back(p);
    n.push_back(normal.normalized());
    uv.push_back(t);
    return static_cast<int>(v.size()) - 1;
  }
  // Compares the geometric face normal with the sum of the corner normals and swaps two corners
  // when they point opposite ways. The normals must therefore be set before the triangle is added.
  void tri(int a, int b, int c) {
    Vector3 face = Vector3::cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                                  v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)]);
    if (face.sqrMagnitude() < 1e-14f) return;  // degenerate (a pole's collapsed corner)
    Vector3 want = n[static_cast<size_t>(a)] + n[static_cast<size_t>(b)] + n[static_cast<size_t>(c)];
    if (Vector3::dot(face, want) < 0) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
  }
  // Splits along the a-c diagonal, so the corners must go around the outline in order. If one half
  // has collapsed, tri drops it and keeps the other.
  void quad(int a, int b, int c, int d) {
    tri(a, b, c);
    tri(a, c, d);
  }
  // Moves the arrays out, so the builder is spent after this call.
  std::shared_ptr<Mesh> finish(const char* name) {
    auto m = Mesh::create(name);
    m->setVertices(std::move(v));
    m->setNormals(std::move(n));
    m->setUV(std::move(uv));
    m->setTriangles(std::move(tris));
    return m;
  }
};

// Adds four vertices of its own instead of reusing neighbours', which keeps the edges of a box
// hard because each side has its own normal.
void face(Builder& b, Vector3 center, Vector3 normal, Vector3 halfU, Vector3 halfV) {
  int p0 = b.add(center - halfU - halfV, normal, {0, 0});
  int p1 = b.add(center - halfU + halfV, normal, {0, 1});
  int p2 = b.add(center + halfU + halfV, normal, {1, 1});
  int p3 = b.add(center + halfU - halfV, normal, {1, 0});
  b.quad(p0, p1, p2, p3);
}

// A ring-by-ring surface of revolution around Y: radius and height per ring, with normals.
void revolve(Builder& b, const std::vector<std::array<float, 4>>& rings, int segments) {
  // Each ring entry: radius, y, normal radial part, normal y part.
  const int cols = segments + 1;
  // Vertices already in the builder shift the indices, so the first ring's position is noted
  // before adding.
  const int start = static_cast<int>(b.v.size());
  for (size_t r = 0; r < rings.size(); ++r) {
    // The loop includes s == segments: that vertex sits where s == 0 does but has u = 1 instead of
    // 0, so the texture does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      const float c = std::cos(a), sn = std::sin(a);
      const auto& ring = rings[r];
      b.add({ring[0] * c, ring[1], ring[0] * sn}, {ring[2] * c, ring[3], ring[2] * sn},
            {static_cast<float>(s) / static_cast<float>(segments),
             rings.size() > 1 ? 1 - static_cast<float>(r) / static_cast<float>(rings.size() - 1) : 0});
    }
  }
  for (size_t r = 0; r + 1 < rings.size(); ++r)
    for (int s = 0; s < segments; ++s) {
      // With 24 segments a ring has 25 vertices; from start 0, ring 2 at segment 3 gives a = 53,
      // and c = 78 is the vertex on the next ring.
      int a = start + static_cast<int>(r) * cols + s;
      int c = a + cols;
      b.quad(a, a + 1, c + 1, c);
    }
}

// Makes a flat disc as a fan around a centre vertex. The rim gets new vertices with the cap's
// normal, so the edge against the side wall stays sharp.
void cap(Builder& b, float radius, float y, bool up, int segments) {
  Vector3 nrm = up ? Vector3::up() : Vector3::down();
  int center = b.add({0, y, 0}, nrm, {0.5f, 0.5f});
  int first = static_cast<int>(b.v.size());
  for (int s = 0; s <= segments; ++s) {
    const float a = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    b.add({radius * std::cos(a), y, radius * std::sin(a)}, nrm, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int s = 0; s < segments; ++s) b.tri(center, first + s, first + s + 1);
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::box(Vector3 size) {
  Builder b;
  const Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      Vector3 n = axes[axis] * static_cast<float>(sign);
      // The other two axes follow cyclically: for the up axis, u is forward and v is right. Both
      // signs use the same u and v, and tri corrects the winding.
      Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      face(b, Vector3::scale(n, h), n, Vector3::scale(u, h), Vector3::scale(v, h));
    }
  return b.finish("Cube");
}

// Fewer than 3 segments or 2 rings would enclose no volume, so both are raised to those minimums.
std::shared_ptr<Mesh> PrimitiveMeshes::sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<std::array<float, 4>> r;
  for (int i = 0; i <= rings; ++i) {
    // Latitude runs from the top pole at +90 degrees to the bottom at -90; with 16 rings each step
    // is 11.25 degrees. The radial and vertical normal parts are its cosine and sine.
    const float lat = Mathf::PI * 0.5f - Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
    r.push_back({radius * std::cos(lat), radius * std::sin(lat), std::cos(lat), std::sin(lat)});
  }
  Builder b;
  revolve(b, r, segments);
  return b.finish("Sphere");
}

std::shared_ptr<Mesh> PrimitiveMeshes::cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Builder b;
  revolve(b, {{radius, height * 0.5f, 1, 0}, {radius, -height * 0.5f, 1, 0}}, segments);
  cap(b, radius, height * 0.5f, true, segments);
  cap(b, radius, -height * 0.5f, false, segments);
  return b.finish("Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMeshes::capsule(float radius, float height, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below the
  // diameter gives 0, so the shape becomes a sphere of the full radius.
  const float half = std::max(0.0f, height * 0.5f - radius);
  std::vector<std::array<float, 4>> r;
  for (int i = 0; i <= rings; ++i) {  // upper half sphere, pole to equator
    const float lat = Mathf::PI * 0.5f * (1 - static_cast<float>(i) / static_cast<float>(rings));
    r.push_back({radius * std::cos(lat), half + radius * std::sin(lat), std::cos(lat), std::sin(lat)});
  }
  // The equator is added a second time, lowered by half; the quads between the two equator rings
  // form the straight wall. When half is 0 they collapse and tri drops them.
  for (int i = 0; i <= rings; ++i) {  // lower half, equator to pole
    const float lat = -Mathf::PI * 0.5f * static_cast<float>(i) / static_cast<float>(rings);
    r.push_back({radius * std::cos(lat), -half + radius * std::sin(lat), std::cos(lat), std::sin(lat)});
  }
  Builder b;
  revolve(b, r, segments);
  return b.finish("Capsule");
}

std::shared_ptr<Mesh> PrimitiveMeshes::cone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  // The side normal leans up by the angle between the side and the axis: radius 0.5 and height 1
  // give about 26.6 degrees, so nr is about 0.89 and ny about 0.45.
  const float slope = std::atan2(radius, height);
  const float nr = std::cos(slope), ny = std::sin(slope);
  Builder b;
  // The apex is a ring of radius 0 rather than one vertex, so each segment has its own normal
  // there.
  revolve(b, {{0, height * 0.5f, nr, ny}, {radius, -height * 0.5f, nr, ny}}, segments);
  cap(b, radius, -height * 0.5f, false, segments);
  return b.finish("Cone");
}

std::shared_ptr<Mesh> PrimitiveMeshes::quad(float width, float height) {
  Builder b;
  // Faces -Z: a default camera looking along +Z sees its front.
  face(b, Vector3::zero(), Vector3::back(), {width * 0.5f, 0, 0}, {0, height * 0.5f, 0});
  return b.finish("Quad");
}

std::shared_ptr<Mesh> PrimitiveMeshes::plane(float size, int cells) {
  cells = std::max(cells, 1);
  Builder b;
  const float step = size / static_cast<float>(cells), h = size * 0.5f;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x)
      b.add({-h + step * static_cast<float>(x), 0, -h + step * static_cast<float>(z)}, Vector3::up(),
            {static_cast<float>(x) / static_cast<float>(cells), static_cast<float>(z) / static_cast<float>(cells)});
  const int cols = cells + 1;
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // With 10 cells there are 11 vertices per row, so cell x = 2, z = 3 uses vertices 35, 46, 47
      // and 36.
      int a = z * cols + x;
      b.quad(a, a + cols, a + cols + 1, a + 1);
    }
  return b.finish("Plane");
}

std::shared_ptr<Mesh> PrimitiveMeshes::build(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return sphere();
    case PrimitiveType::Capsule: return capsule();
    case PrimitiveType::Cylinder: return cylinder();
    case PrimitiveType::Cube: return box();
    case PrimitiveType::Plane: return plane();
    case PrimitiveType::Quad: return quad();
    case PrimitiveType::Cone: return cone();
  }
  // Reached for a value that matches no case.
  return box();
}

std::shared_ptr<Mesh> PrimitiveMeshes::get(PrimitiveType type) {
  static std::shared_ptr<Mesh> cache[7];
  const int i = static_cast<int>(type);
  // A value outside the table shares the cube's slot, which fits build returning a box for it.
  auto& slot = cache[i >= 0 && i < 7 ? i : static_cast<int>(PrimitiveType::Cube)];
  if (!slot) slot = build(type);
  return slot;
}

}  // namespace hm
