#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace hm {

// The procedural shapes primitives and templates are built from, in the familiar sizes: a unit
// cube, a sphere of diameter 1, a cylinder and a capsule 2 high and 1 across, a 1x1 quad in the
// XY plane facing -Z, a 10x10 plane in the XZ plane facing up, a cone 1 high and 1 across. All are
// centred on the origin (the plane and quad lie through it) with normals and uv.
class PrimitiveMeshes {
 public:
  // Shared, made once per process; do not edit (take a copy).
  static std::shared_ptr<Mesh> get(PrimitiveType type);
  // A new mesh each call.
  static std::shared_ptr<Mesh> build(PrimitiveType type);

  static std::shared_ptr<Mesh> box(Vector3 size = {1, 1, 1});
  static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2, int segments = 24);
  static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2, int segments = 24, int rings = 8);
  static std::shared_ptr<Mesh> cone(float radius = 0.5f, float height = 1, int segments = 24);
  static std::shared_ptr<Mesh> quad(float width = 1, float height = 1);
  static std::shared_ptr<Mesh> plane(float size = 10, int cells = 10);
};

}  // namespace hm
