#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btCollisionObject;

namespace hm {

class PhysicsShape;
class PhysicsWorld;
class Rigidbody;
class Transform;
struct Ray;
struct RaycastHit;

// Base of every collider. A collider takes part in physics while it is enabled on an active
// object: it joins the physics world in onEnable and leaves it in onDisable. Colliders on an
// object with a Rigidbody (or below one) move with that body; the others are static and follow
// their transform whenever it changes.
class Collider : public Behaviour {
 public:
  Collider();
  // A copy takes the settings only; it joins the world on its own when enabled.
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool value);

  // World-space box around the collider as its transform stands now (also while disabled).
  virtual Bounds bounds() const;
  // The rigid body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;

  // Casts a ray against this collider alone.
  bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  // The point on the collider nearest `position` (the position itself when it is inside).
  Vector3 closestPoint(Vector3 position) const;

  // Collider geometry as world-space triangles, front faces wound clockwise seen from outside
  // (navigation baking reads colliders through this).
  virtual void appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const = 0;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  bool usesFrameUpdates() const override { return false; }

 protected:
  // The shape in the collider's own frame, sized with the given absolute world scale.
  virtual std::unique_ptr<PhysicsShape> buildShape(Vector3 scale) const = 0;
  virtual Bounds localBounds() const = 0;
  // Offset of the shape in the object's local space (before scale).
  virtual Vector3 localCenter() const { return Vector3::zero(); }
  // Mesh colliders stay out of rigid-body compounds (Bullet cannot move concave shapes).
  virtual bool compoundable() const { return true; }
  // Settings changed: the shape is rebuilt before the next step or query.
  void shapeChanged();
  // Helpers for appendTriangles: one triangle wound to face `outward`, and the surface of a
  // sphere (halfLength 0) or capsule along a local axis.
  static void appendOutwardTriangle(std::vector<Vector3>& vertices, std::vector<int>& triangles, Vector3 a,
                                    Vector3 b, Vector3 c, Vector3 outward);
  static void appendRoundTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles, Vector3 center,
                                   Quaternion rotation, float radius, float halfLength, int axis);

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  // Where the shape sits in the world: the object's pose with the centre offset applied.
  void shapePose(Vector3& position, Quaternion& rotation) const;

  bool isTrigger_ = false;

  // Physics-world bookkeeping; never copied.
  PhysicsWorld* world_ = nullptr;
  Transform* cachedTransform_ = nullptr;
  std::unique_ptr<PhysicsShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // standalone (static, trigger or concave) collider
  Rigidbody* attached_ = nullptr;
  Rigidbody* compoundOwner_ = nullptr;  // set while the shape is a child of that body's compound
  int childIndex_ = -1;
  unsigned syncedVersion_ = 0;
  bool everSynced_ = false;
  Vector3 shapeScale_;
  int syncedLayer_ = -1;
  bool shapeDirty_ = true;
  bool attachDirty_ = true;
  bool queued_ = false;
  int worldIndex_ = -1;
  // Index into the world's list of colliders whose broadphase entry covers this step's path.
  int sweptSlot_ = -1;
  bool warnedEmpty_ = false;
};

}  // namespace hm
