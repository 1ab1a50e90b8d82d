#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btTransform;
class btBroadphaseProxy;

namespace hm {

class OwnPairsCache;
class ListedBroadphase;
class Behaviour;
class Collider;
class Rigidbody;
class PhysicsShape;
class Transform;
class GameObject;

// The engine's physics world (one per engine): owns the Bullet world, keeps it in step with the
// colliders and rigid bodies that are live, runs the fixed step and delivers trigger and
// collision messages after it. Game code talks to it through Physics, Collider and Rigidbody.
class PhysicsWorld : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's world, made on first use.
  static PhysicsWorld& get();
  // The running engine's world if it exists already.
  static PhysicsWorld* find();

  // Settings.
  Vector3 gravity() const { return gravity_; }
  void setGravity(Vector3 g);
  bool queriesHitTriggers = true;
  float contactOffset = 0.01f;
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  void setIgnoreCollision(Collider* a, Collider* b, bool ignore);
  bool ignoresCollision(const Collider* a, const Collider* b) const;

  // Membership, called by the components.
  void addCollider(Collider* c);
  void removeCollider(Collider* c);
  void colliderChanged(Collider* c);
  void addRigidbody(Rigidbody* rb);
  void removeRigidbody(Rigidbody* rb);
  void rigidbodyChanged(Rigidbody* rb);
  // The body's collision detection mode changed: its colliders' entries are made again.
  void collisionModeChanged(Rigidbody* rb);

  // Brings the Bullet world up to date with the scene: new and changed colliders, bodies and
  // every moved transform.
  void syncTransforms();
  // One fixed step (sync, simulate, write poses back, collect contacts).
  void step(float dt);
  // Delivers the messages collected by the last step.
  void deliverMessages();

  // Queries (Physics forwards here). Hits are nearest first.
  bool raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggerInteraction q,
               RaycastHit* hit);
  std::vector<RaycastHit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                                     QueryTriggerInteraction q);
  bool sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                  QueryTriggerInteraction q, RaycastHit* hit);
  std::vector<RaycastHit> sphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                                        QueryTriggerInteraction q);
  bool boxCast(Vector3 center, Vector3 halfExtents, Quaternion orientation, Vector3 direction, float maxDistance,
               int mask, QueryTriggerInteraction q, RaycastHit* hit);
  std::vector<RaycastHit> boxCastAll(Vector3 center, Vector3 halfExtents, Quaternion orientation, Vector3 direction,
                                     float maxDistance, int mask, QueryTriggerInteraction q);
  std::vector<Collider*> overlapSphere(Vector3 center, float radius, int mask, QueryTriggerInteraction q,
                                       bool firstOnly);
  std::vector<Collider*> overlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int mask,
                                    QueryTriggerInteraction q, bool firstOnly);
  bool colliderRaycast(const Collider& c, Vector3 origin, Vector3 direction, float maxDistance, RaycastHit* hit);
  Vector3 closestPoint(const Collider& c, Vector3 position);

  // Engine-internal, used by the filter callbacks.
  bool shouldPair(const btCollisionObject* a, const btCollisionObject* b) const;
  bool childrenMayCollide(const Collider* a, const Collider* b) const;
  // Whether a query with this mask and trigger choice may report the object at all (a cheap test
  // on the whole body before its children are looked at).
  bool queryMayHit(const btCollisionObject* o, int mask, bool triggers) const;
  // The collider a query hit, or null when the query must not report it.
  Collider* queryCollider(const btCollisionObject* o, int childIndex, int mask, bool triggers) const;
  size_t colliderCount() const { return entries_.size(); }
  // Broadphase entries kept out of the trees (the colliders of kinematic continuous bodies).
  size_t listedCount() const;
  // The live rigid body a collider moves with: the nearest on its object or an ancestor.
  Rigidbody* findAttachedBody(const Collider* c) const;

 private:
  enum class PairKind : uint8_t { Trigger, Collision };
  struct PairState {
    Ref<Collider> a, b;  // a is the older collider
    PairKind kind;
    Collision forA, forB;
  };
  enum class MessageType : uint8_t { Enter, Stay, Exit };
  struct Message {
    MessageType type;
    PairKind kind;
    Ref<Collider> a, b;
    Collision forA, forB;
  };
  using PairKey = std::pair<int, int>;
  // A pair touching after the step; the world keeps them sorted by key (creation order).
  struct LivePair {
    PairKey key;
    PairState state;
    float order = 1.0f;  // the nearest fraction of a sweep's path it was met at; 1 at the end
    bool swept = false;
  };
  // What one manifold point or one swept hit says about a pair. Gathered in the order Bullet and
  // the sweeps report them, then sorted by pair (ties in that order) to build the step's pairs.
  struct Touch {
    PairKey key;
    unsigned sequence;
    Collider* a;
    Collider* b;
    bool trigger;
    bool swept;
    float fraction;       // swept: the fraction of the path
    float separation;     // a manifold point's distance
    float impulse;        // a manifold point's applied impulse
    Vector3 point;
    Vector3 normalToA;
  };
  // A pair first seen this step: `a` the older collider, each side told the other and their
  // velocities before the step.
  static void openPair(PairState& ps, Collider* a, Collider* b, bool trigger);

  void processStructure();
  void attach(Collider* c);
  void detach(Collider* c);
  void rebuildCompound(Rigidbody* rb);
  void addBodyToWorld(Rigidbody* rb);
  void removeBodyFromWorld(Rigidbody* rb);
  void ensureShape(Collider* c, Vector3 scale);
  void syncCollider(Collider* c);
  void syncBody(Rigidbody* rb);
  void refreshPairs(btCollisionObject* o);
  void queue(Collider* c);
  void queueBody(Rigidbody* rb);
  void writeBack();
  void collectContacts();
  // Adds touches for the pairs a continuous body's colliders crossed during the step (see
  // CollisionDetectionMode), each with its fraction of the path, for message order.
  void sweepContinuous();
  // A continuous kinematic body's own (trigger or concave) collider objects get one broadphase
  // entry spanning the whole path of the step, so the pairs Bullet finds anyway are the sweep's
  // candidates and no box query per collider is needed.
  bool coversOwnPath(const Collider* c, const Rigidbody* rb) const;
  // Kinematic and continuous: its own-entry colliders cover their path and are listed.
  static bool kinematicContinuous(const Rigidbody* rb);
  // The group a new broadphase entry is listed under (its layer), or -1 for the trees.
  int listedGroup(const btCollisionObject* o) const;
  // Sets the entries of one body's covered colliders for this step (added to covered_).
  void coverSweptPath(Rigidbody* rb);
  // The exact cast of a segment against one broadphase candidate (its children for a compound).
  void castCandidate(btCollisionObject* o, Vector3 origin, Vector3 dir, float length, float radius, int mask,
                     bool triggers, std::vector<RaycastHit>& out);
  btCollisionObject* collisionObjectOf(const Collider* c) const;
  bool triggersFor(QueryTriggerInteraction q) const;
  float reachFrom(Vector3 origin, float maxDistance) const;
  Collider* colliderOf(const btCollisionObject* o, int childIndex) const;
  bool sweep(const btConvexShape& shape, Vector3 origin, Quaternion orientation, Vector3 direction,
             float maxDistance, int mask, QueryTriggerInteraction q, bool all, std::vector<RaycastHit>& out);
  // Rays (radius 0) and sphere sweeps: candidates from the broadphase, exact tests for boxes,
  // spheres and capsules, Bullet for the rest. Sphere sweeps report shapes they start in at
  // distance 0. Results nearest first, one per collider.
  void castSegment(Vector3 origin, Vector3 dir, float length, float radius, int mask, bool triggers,
                   std::vector<RaycastHit>& out, bool boxCandidates = false);
  void castPart(Collider* c, const btCollisionShape* shape, const btTransform& pose, Vector3 origin, Vector3 dir,
                float length, float radius, std::vector<RaycastHit>& out);
  void overlap(const btCollisionShape& shape, const btTransform& pose, int mask, bool triggers, bool firstOnly,
               const std::function<void(Collider*, Vector3 pointOnCollider)>& found);
  void deliver(const Message& m);

  Engine* engine_ = nullptr;
  int stepHook_ = 0;
  int messageHook_ = 0;
  Vector3 gravity_{0, -9.81f, 0};
  std::array<uint32_t, 32> layerMatrix_;
  std::set<std::pair<int, int>> ignoredPairs_;

  struct TriggerAlgorithms;
  std::unique_ptr<TriggerAlgorithms> triggerAlgorithms_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<OwnPairsCache> pairCache_;  // the broadphase's; outlives it
  std::unique_ptr<ListedBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  struct FilterCallback;
  std::unique_ptr<FilterCallback> filter_;
  struct AabbCollector;
  // Reused by the sweeps of continuous bodies, which run every step.
  std::unique_ptr<AabbCollector> sweepCandidates_;
  // Colliders whose entry covers this step's path, and the pairs' other objects for each.
  std::vector<Collider*> covered_;
  std::vector<std::vector<btCollisionObject*>> coveredCandidates_;
  bool stepping_ = false;

  // Live colliders with what their last sync saw, kept together so the per-query check for moved
  // transforms walks one array.
  struct Entry {
    Collider* collider;
    Transform* transform;
    const GameObject* object;
    unsigned version;
    int layer;
  };
  std::vector<Entry> entries_;
  std::vector<Rigidbody*> bodies_;
  // The last rotation each collider (by entry) and body (by place in bodies_) turned into a Bullet
  // pose and the rotation matrix that gave, so what moves without turning skips the conversion.
  // Kept apart from the entries so the per-query walk over them stays short.
  struct RotationMemo {
    float rotation[4] = {0, 0, 0, 0};
    float basis[9] = {};
    bool valid = false;
  };
  // A collider's memo also keeps where its last sync put its centre and the largest of its
  // world scale's sides, with the (clean) transform version they were read at: a ball's bounds
  // after the step come from them while the transform stays as it was.
  struct EntryMemo : RotationMemo {
    Vector3 center;
    float largestScale = 0;
    unsigned placeVersion = 0;
    bool placeValid = false;
  };
  std::vector<EntryMemo> entryMemos_;
  // Collider::bounds(), taken from the collider's memo for a ball that has not moved since.
  Bounds colliderBounds(const Collider* c) const;
  // A body's memo also keeps the world position its last sync read, with the (clean) transform
  // version it read it at: the step asks for a body's position several times more, and until
  // the transform changes the answer is that same position.
  struct BodyMemo : RotationMemo {
    Vector3 position;
    unsigned positionVersion = 0;
    bool positionValid = false;
  };
  std::vector<BodyMemo> bodyMemos_;
  // The body's transform position, from its memo when the transform has not changed since.
  Vector3 bodyPosition(const Rigidbody* rb) const;
  static btTransform memoPose(RotationMemo* memo, Vector3 p, Quaternion q);
  std::unordered_map<const GameObject*, Rigidbody*> bodyObjects_;
  std::vector<Collider*> pendingColliders_;
  std::vector<Rigidbody*> pendingBodies_;
  std::vector<btCollisionObject*> wokenStatics_;
  // Collider objects taken out of the world, for the next ones put in (pooled objects come and go
  // every frame).
  std::vector<std::unique_ptr<btCollisionObject>> spareObjects_;
  // Shapes a compound may still point at until the next rebuild.
  std::vector<std::unique_ptr<PhysicsShape>> graveyard_;
  bool structureDirty_ = false;

  std::vector<LivePair> pairs_;  // sorted by key
  // Reused by every step's contact collection.
  std::vector<Touch> touches_;
  std::vector<LivePair> nowPairs_;
  std::vector<std::pair<float, size_t>> messageOrder_;
  std::vector<RaycastHit> sweepHits_;
  std::vector<Message> messages_;
  bool delivering_ = false;
  // The behaviours a message goes to, a stack of snapshots reused by every delivery.
  std::vector<Ref<Behaviour>> snapshot_;
};

}  // namespace hm
