/*
 * Static front for the one PhysicsWorld: settings and queries are forwarded to it, with arguments
 * put in the order it expects and a null hit where the caller wants only a yes or no. The other
 * part is a hook on GameObject's primitive builder that gives new primitives a collider. That hook
 * calls the builder it replaced first, so installing it adds to primitive creation instead of
 * taking it over.
 */
#include "engine/physics/Physics.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace hm {

namespace {

PhysicsWorld& world() { return PhysicsWorld::get(); }

// The builder that was installed before ours (the renderer's mesh), called first.
void (*g_previousPrimitiveBuilder)(GameObject&, PrimitiveType) = nullptr;

// Needs four corners in order around the outline, because the indices below are fixed at 0 to 3.
// The two triangles share the diagonal from corner 0 to corner 2.
std::shared_ptr<Mesh> flatMesh(const char* name, std::vector<Vector3> corners) {
  // Two triangles over four corners listed counter-clockwise seen from the front, which the
  // index order turns into this engine's clockwise front faces.
  auto mesh = Mesh::create(name);
  mesh->setVertices(std::move(corners));
  mesh->setTriangles(std::vector<int>{0, 3, 2, 0, 2, 1});
  return mesh;
}

// Built on first use and then shared by each plane collider made here, so a change to this mesh
// would concern them all. The first triangle runs (-5, 0, -5), (-5, 0, 5), (5, 0, 5), and the
// cross product of its edges points along +Y.
const std::shared_ptr<Mesh>& planeMesh() {
  // The plane primitive: 10 × 10 units in XZ, facing up.
  static const std::shared_ptr<Mesh> mesh =
      flatMesh("Plane Collider", {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
  return mesh;
}

// Shared in the same way as the plane's mesh. Its first triangle goes up the left side and then
// across the top, which puts the cross product of its edges on -Z.
const std::shared_ptr<Mesh>& quadMesh() {
  // The quad primitive: 1 × 1 in XY, facing -Z (towards a camera looking down +Z).
  static const std::shared_ptr<Mesh> mesh =
      flatMesh("Quad Collider", {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
  return mesh;
}

void buildPrimitiveCollider(GameObject& go, PrimitiveType type) {
  // The earlier builder runs to its end before the collider is added, so whatever it puts on the
  // object is already there. It is null when no builder was installed before.
  if (g_previousPrimitiveBuilder) g_previousPrimitiveBuilder(go, type);
  switch (type) {
    case PrimitiveType::Cube:
      go.addComponent<BoxCollider>();
      break;
    case PrimitiveType::Sphere:
      go.addComponent<SphereCollider>();
      break;
    case PrimitiveType::Capsule:
    // A cylinder shares the capsule's collider, so its flat ends are not matched exactly.
    case PrimitiveType::Cylinder:
      go.addComponent<CapsuleCollider>();
      break;
    case PrimitiveType::Plane:
      // The collider exists for a moment without a mesh, a state in which MeshCollider builds no
      // shape; assigning the mesh then reports the shape as changed.
      go.addComponent<MeshCollider>()->setSharedMesh(planeMesh());
      break;
    case PrimitiveType::Quad:
      go.addComponent<MeshCollider>()->setSharedMesh(quadMesh());
      break;
    case PrimitiveType::Cone:
      break;  // no collider shape of its own, as in the familiar engines' primitive set
  }
}

}  // namespace

Vector3 Physics::gravity() { return world().gravity(); }
void Physics::setGravity(Vector3 g) { world().setGravity(g); }
bool Physics::queriesHitTriggers() { return world().queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool value) { world().queriesHitTriggers = value; }
float Physics::defaultContactOffset() { return world().contactOffset; }
void Physics::setDefaultContactOffset(float value) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values,
  // since every comparison with NaN is false. A refused value is logged and the old offset stays.
  if (!(value > 0)) {
    Debug::logError(Format::format("Physics contact offset must be positive (got {0})", value));
    return;
  }
  world().contactOffset = value;
}

void Physics::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
  // The sense flips here: the world stores whether two layers collide, so ignore = true is passed
  // on as false. The getter below flips it back.
  world().setLayerCollision(layer1, layer2, !ignore);
}
bool Physics::getIgnoreLayerCollision(int layer1, int layer2) { return !world().layersCollide(layer1, layer2); }
void Physics::ignoreCollision(Collider* a, Collider* b, bool ignore) { world().setIgnoreCollision(a, b, ignore); }
// A null on either side answers false without asking the world.
bool Physics::getIgnoreCollision(Collider* a, Collider* b) { return a && b && world().ignoresCollision(a, b); }

void Physics::syncTransforms() { world().syncTransforms(); }

void Physics::installPrimitiveColliders() {
  // A repeated call while this builder is in place must do nothing. Otherwise the builder would be
  // saved as its own predecessor, and making a primitive would call it without end.
  if (GameObject::primitiveBuilder == &buildPrimitiveCollider) return;
  g_previousPrimitiveBuilder = GameObject::primitiveBuilder;
  GameObject::primitiveBuilder = &buildPrimitiveCollider;
}

bool Physics::raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return world().raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}
bool Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The null hit marks a caller that wants only the yes or no; the overloads with a hit pass its
  // address instead.
  return world().raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}
bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return world().raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers, &hit);
}
bool Physics::raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return world().raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers, nullptr);
}
std::vector<RaycastHit> Physics::raycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return world().raycastAll(origin, direction, maxDistance, layerMask, triggers);
}
std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return world().raycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}
bool Physics::linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask, QueryTriggerInteraction triggers) {
  const Vector3 d = end - start;
  // The length becomes the distance limit, so nothing beyond the end point counts: from (0, 0, 0)
  // to (3, 0, 4) the limit is 5. The direction is passed on as the plain difference, not as a unit
  // vector.
  const float length = d.magnitude();
  // A segment without length has no direction to cast along, so it reports no hit and leaves the
  // caller's hit untouched.
  if (length <= 0) return false;
  return world().raycast(start, d, length, layerMask, triggers, &hit);
}
bool Physics::linecast(Vector3 start, Vector3 end, int layerMask, QueryTriggerInteraction triggers) {
  // A throwaway hit lets this overload share the length check and the cast of the one above.
  RaycastHit hit;
  return linecast(start, end, hit, layerMask, triggers);
}

bool Physics::sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
  return world().sphereCast(origin, radius, direction, maxDistance, layerMask, triggers, &hit);
}
bool Physics::sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
  return world().sphereCast(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers, &hit);
}
std::vector<RaycastHit> Physics::sphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
  return world().sphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}
std::vector<RaycastHit> Physics::sphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
  return world().sphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}
bool Physics::boxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit, Quaternion orientation,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  // The world takes the orientation before the direction, unlike this signature. Center, half
  // extents and direction are all Vector3, so the compiler would not notice if two of them were
  // swapped.
  return world().boxCast(center, halfExtents, orientation, direction, maxDistance, layerMask, triggers, &hit);
}
std::vector<RaycastHit> Physics::boxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return world().boxCastAll(center, halfExtents, orientation, direction, maxDistance, layerMask, triggers);
}

bool Physics::checkSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
  // Only whether the list is empty matters here, so the colliders in it are discarded. The last
  // argument is true for the two checks and false for the overlap queries below, which hand their
  // whole list to the caller.
  return !world().overlapSphere(position, radius, layerMask, triggers, true).empty();
}
bool Physics::checkBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction triggers) {
  return !world().overlapBox(center, halfExtents, orientation, layerMask, triggers, true).empty();
}
std::vector<Collider*> Physics::overlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return world().overlapSphere(position, radius, layerMask, triggers, false);
}
std::vector<Collider*> Physics::overlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  return world().overlapBox(center, halfExtents, orientation, layerMask, triggers, false);
}

}  // namespace hm
