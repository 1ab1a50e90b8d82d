#pragma once
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace hm {

class Collider;

// Queries and settings of the running engine's physics world. Every query first brings the
// world up to date with the transforms as they are now, so objects created or moved earlier in
// the same frame are seen. Masks default to every layer but "Ignore Raycast"; a maxDistance of
// Mathf::Infinity reaches as far as anything exists.
class Physics {
 public:
  Physics() = delete;

  static Vector3 gravity();
  static void setGravity(Vector3 g);
  // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (on by default).
  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool value);
  // Surfaces closer than this count as touching for collision messages.
  static float defaultContactOffset();
  static void setDefaultContactOffset(float value);

  // The layer collision matrix: ignored pairs of layers never collide or trigger each other.
  static void ignoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool getIgnoreLayerCollision(int layer1, int layer2);
  // Pairs of colliders that never collide or trigger each other while both exist.
  static void ignoreCollision(Collider* a, Collider* b, bool ignore = true);
  static bool getIgnoreCollision(Collider* a, Collider* b);

  // Pushes every transform change into the physics world now (queries and steps do it anyway).
  static void syncTransforms();
  // Chains onto GameObject::primitiveBuilder so createPrimitive also adds the matching collider
  // (cube: box, sphere: sphere, capsule and cylinder: capsule, plane and quad: mesh). Idempotent.
  static void installPrimitiveColliders();

  static constexpr int kDefaultMask = LayerMask::kDefaultRaycastLayers;
  static constexpr QueryTriggerInteraction kUseGlobal = QueryTriggerInteraction::UseGlobal;

  // Nearest hit along the ray. A ray starting inside a collider does not hit that collider.
  static bool raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultMask, QueryTriggerInteraction triggers = kUseGlobal);
  static bool raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultMask, QueryTriggerInteraction triggers = kUseGlobal);
  static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultMask, QueryTriggerInteraction triggers = kUseGlobal);
  static bool raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = kDefaultMask,
                      QueryTriggerInteraction triggers = kUseGlobal);
  // Every collider along the ray, one hit each, nearest first.
  static std::vector<RaycastHit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            int layerMask = kDefaultMask,
                                            QueryTriggerInteraction triggers = kUseGlobal);
  static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = kDefaultMask,
                                            QueryTriggerInteraction triggers = kUseGlobal);
  static bool linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = kDefaultMask,
                       QueryTriggerInteraction triggers = kUseGlobal);
  static bool linecast(Vector3 start, Vector3 end, int layerMask = kDefaultMask,
                       QueryTriggerInteraction triggers = kUseGlobal);

  // Sweeps a sphere. Colliders the sphere already overlaps at the origin are hits at distance 0
  // with the normal facing back along the sweep and the point on the collider nearest the origin.
  static bool sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, int layerMask = kDefaultMask,
                         QueryTriggerInteraction triggers = kUseGlobal);
  static bool sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                         int layerMask = kDefaultMask, QueryTriggerInteraction triggers = kUseGlobal);
  // Every collider the sweep meets, one hit each, nearest first (overlaps at the origin first).
  static std::vector<RaycastHit> sphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance = Mathf::Infinity, int layerMask = kDefaultMask,
                                               QueryTriggerInteraction triggers = kUseGlobal);
  static std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                                               int layerMask = kDefaultMask,
                                               QueryTriggerInteraction triggers = kUseGlobal);
  // Sweeps a box the same way.
  static bool boxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultMask, QueryTriggerInteraction triggers = kUseGlobal);
  static std::vector<RaycastHit> boxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation = Quaternion::identity(),
                                            float maxDistance = Mathf::Infinity, int layerMask = kDefaultMask,
                                            QueryTriggerInteraction triggers = kUseGlobal);

  // Whether anything overlaps the volume.
  static bool checkSphere(Vector3 position, float radius, int layerMask = kDefaultMask,
                          QueryTriggerInteraction triggers = kUseGlobal);
  static bool checkBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity(),
                       int layerMask = kDefaultMask, QueryTriggerInteraction triggers = kUseGlobal);
  // Every collider overlapping the volume, in creation order. The pointers are valid for the
  // current call only; keep Refs to hold on to them.
  static std::vector<Collider*> overlapSphere(Vector3 position, float radius, int layerMask = kDefaultMask,
                                              QueryTriggerInteraction triggers = kUseGlobal);
  static std::vector<Collider*> overlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::identity(),
                                           int layerMask = kDefaultMask,
                                           QueryTriggerInteraction triggers = kUseGlobal);
};

}  // namespace hm
