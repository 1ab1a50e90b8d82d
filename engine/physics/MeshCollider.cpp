/*
 * Turns a shared mesh into a Bullet triangle shape, into local bounds, and into world-space
 * triangles for a caller's lists. The shape gets only the object's scale baked into its vertices,
 * while appended triangles get the full transform; both swap two indices per triangle when the
 * scale mirrors the mesh.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/render/Mesh.h"

namespace hm {

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  shapeChanged();
}

std::unique_ptr<PhysicsShape> MeshCollider::buildShape(Vector3 /*absScale*/) const {
  if (!mesh_) return nullptr;
  const std::vector<Vector3>& verts = mesh_->vertices();
  std::vector<int> tris = mesh_->triangles();
  if (verts.empty() || tris.size() < 3) return nullptr;
  // The signed scale: a mirrored object mirrors its mesh, which also turns its faces round.
  const Vector3 scale = transform()->lossyScale();
  // Only an odd number of negative axes mirrors: (-1, 1, 1) gives a negative product, while (-1,
  // -1, 1) is a half turn and keeps its winding.
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  auto out = std::make_unique<PhysicsShape>();
  out->vertices.reserve(verts.size() * 3);
  for (const Vector3& v : verts) {
    out->vertices.push_back(v.x * scale.x);
    out->vertices.push_back(v.y * scale.y);
    out->vertices.push_back(v.z * scale.z);
  }
  // Leftover indices that form no whole triangle are cut off, so 7 become 6.
  tris.resize(tris.size() - tris.size() % 3);
  if (mirrored)
    for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);
  out->indices = std::move(tris);
  // Bullet keeps pointers into these arrays instead of copying them, so they live in the same
  // object as the shape and must not be resized afterwards.
  out->meshInterface = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(out->indices.size() / 3), out->indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(verts.size()), out->vertices.data(), static_cast<int>(3 * sizeof(float)));
  out->shape = std::make_unique<btBvhTriangleMeshShape>(out->meshInterface.get(), true);
  return out;
}

Bounds MeshCollider::localBounds() const {
  if (!mesh_ || mesh_->vertices().empty()) return Bounds();
  // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies away
  // from it.
  Bounds b(mesh_->vertices().front(), Vector3::zero());
  for (const Vector3& v : mesh_->vertices()) b.encapsulate(v);
  return b;
}

void MeshCollider::appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
  if (!mesh_) return;
  const Matrix4x4& m = transform()->localToWorldMatrix();
  const Vector3 s = transform()->lossyScale();
  const bool mirrored = s.x * s.y * s.z < 0;
  // Taken before the vertices are added: with 10 already in the list, mesh index 2 becomes 12.
  const int base = static_cast<int>(vertices.size());
  for (const Vector3& v : mesh_->vertices()) vertices.push_back(m.multiplyPoint3x4(v));
  const std::vector<int> tris = mesh_->triangles();
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    triangles.push_back(base + tris[i]);
    triangles.push_back(base + tris[mirrored ? i + 2 : i + 1]);
    triangles.push_back(base + tris[mirrored ? i + 1 : i + 2]);
  }
}

}  // namespace hm
