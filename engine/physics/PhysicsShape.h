#pragma once
// Engine-internal: the Bullet side of a collider's shape. Only physics sources include this.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace hm {

inline btVector3 toBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 fromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
// Both sides use the same (x, y, z, w) rotation algebra, so a quaternion crosses unchanged.
inline btQuaternion toBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion fromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
inline btTransform toBt(Vector3 p, Quaternion q) { return btTransform(toBt(q.normalized()), toBt(p)); }

// A collider's shape with whatever it must keep alive (triangle data for meshes). The shape is
// declared last so it is destroyed before the data it points into.
class PhysicsShape {
 public:
  PhysicsShape() = default;
  PhysicsShape(const PhysicsShape&) = delete;
  PhysicsShape& operator=(const PhysicsShape&) = delete;

  std::vector<float> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
  std::unique_ptr<btCollisionShape> shape;

  bool convex() const { return shape && shape->isConvex(); }
};

}  // namespace hm
