#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <new>
#include <optional>
#include <typeinfo>

#include "engine/app/Debug.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ListedBroadphase.h"
#include "engine/physics/OwnPairsCache.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeCasts.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

namespace hm {

struct PhysicsWorld::AabbCollector : btBroadphaseAabbCallback {
  std::vector<btCollisionObject*> objects;
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

namespace {

constexpr int kTagCollider = 1;
constexpr int kTagBody = 2;
// Enough for the shots of a fight to come and go; a level's worth of colliders leaving at once
// does not keep its objects alive.
constexpr size_t kSpareObjects = 512;

// The world whose step or query runs now; Bullet's compound child filters are global functions.
PhysicsWorld* g_active = nullptr;

Collider* asCollider(const btCollisionObject* o) {
  return o && o->getUserIndex() == kTagCollider ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}
void sortHits(std::vector<RaycastHit>& hits);

Rigidbody* asBody(const btCollisionObject* o) {
  return o && o->getUserIndex() == kTagBody ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
}

// Colliders' own objects are static to Bullet and get their bounds from the world's sync (a
// continuous one's bounds span its whole step), so Bullet's per-step bounds pass only needs to
// visit the rigid bodies; left to it, it would shrink a swept entry back to the end pose.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* o = m_collisionObjects[i];
      if (o->getUserIndex() == kTagCollider) continue;
      if (m_forceUpdateAllAabbs || o->isActive()) updateSingleAabb(o);
    }
  }
};

bool childPairFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
  if (!g_active || !s0 || !s1) return true;
  auto* a = static_cast<const Collider*>(s0->getUserPointer());
  auto* b = static_cast<const Collider*>(s1->getUserPointer());
  if (!a || !b) return true;  // a query shape
  return g_active->childrenMayCollide(a, b);
}

// A transform's version is only a reliable change marker once its matrix is up to date: a
// dirty transform is not walked again when an ancestor moves.
unsigned cleanVersion(Transform* t) {
  (void)t->localToWorldMatrix();
  return t->version();
}

Vector3 absVec(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

btTransform transformPose(Transform* t) { return toBt(t->position(), t->rotation()); }

bool sameBasis(const btMatrix3x3& a, const btMatrix3x3& b) {
  for (int r = 0; r < 3; ++r)
    if (a[r].x() != b[r].x() || a[r].y() != b[r].y() || a[r].z() != b[r].z()) return false;
  return true;
}

bool sameTransform(const btTransform& a, const btTransform& b) {
  if ((a.getOrigin() - b.getOrigin()).length2() > 1e-12f) return false;
  btQuaternion qa = a.getRotation(), qb = b.getRotation();
  return std::fabs(qa.dot(qb)) > 1.0f - 1e-7f;
}

// Out-of-range layers (a bug elsewhere) read as "Default" rather than shifting past 32 bits.
std::pair<int, int> idPair(const Collider* a, const Collider* b) {
  const int x = a->getInstanceID(), y = b->getInstanceID();
  return x < y ? std::pair<int, int>(x, y) : std::pair<int, int>(y, x);
}

int layerOf(const Collider* c) {
  const int l = c->gameObject() ? c->gameObject()->layer() : 0;
  return l >= 0 && l < 32 ? l : 0;
}


struct FoundHit {
  Collider* collider = nullptr;
  float fraction = 1.0f;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
  int triangle = -1;
};

// Keeps the nearest hit, or the nearest hit per collider when every hit is wanted.
struct HitSink {
  bool all = false;
  FoundHit best;
  std::vector<FoundHit> hits;
  const std::set<Collider*>* exclude = nullptr;

  // Returns the fraction the cast may still be cut to.
  float add(const FoundHit& h, float current) {
    if (exclude && exclude->count(h.collider)) return current;
    if (all) {
      for (auto& e : hits)
        if (e.collider == h.collider) {
          if (h.fraction < e.fraction) e = h;
          return current;
        }
      hits.push_back(h);
      return current;
    }
    if (!best.collider || h.fraction < best.fraction) best = h;
    return best.fraction;
  }
};

}  // namespace

// A shot (a trigger ball) overlapping a box is the commonest pair of a fight. Bullet's general
// convex test runs GJK and then EPA for every such pair each step; the dedicated ball-box test
// measures the same rounded box (the box's margin included) in closed form. Triggers only ask
// whether the two touch, so the pairs of the world's own step where one side is a trigger take it;
// queries and solid pairs keep the general test and its contact points.
struct PhysicsWorld::TriggerAlgorithms {
  struct Choice : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithmCreateFunc* trigger = nullptr;
    btCollisionAlgorithmCreateFunc* general = nullptr;
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* w0,
                                                   const btCollisionObjectWrapper* w1) override {
      const btCollisionObject* o0 = w0->getCollisionObject();
      const btCollisionObject* o1 = w1->getCollisionObject();
      const bool paired = o0->getBroadphaseHandle() && o1->getBroadphaseHandle();
      const bool eitherTrigger =
          ((o0->getCollisionFlags() | o1->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
      return (paired && eitherTrigger ? trigger : general)->CreateCollisionAlgorithm(ci, w0, w1);
    }
  };
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
  Choice sphereFirst, boxFirst;

  void install(btDefaultCollisionConfiguration& config, btCollisionDispatcher& dispatcher) {
    boxSphere.m_swapped = true;
    sphereFirst.trigger = &sphereBox;
    sphereFirst.general = config.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
    boxFirst.trigger = &boxSphere;
    boxFirst.general = config.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE);
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereFirst);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxFirst);
  }
};

struct PhysicsWorld::FilterCallback : btOverlapFilterCallback {
  explicit FilterCallback(PhysicsWorld* w) : world(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return world->shouldPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                             static_cast<const btCollisionObject*>(p1->m_clientObject));
  }
  PhysicsWorld* world;
};

namespace {

// What ray and sweep results share: the collider hit (null when the query may not see it), the
// fraction, the world normal and the mesh triangle.
template <class Result>
bool describeHit(const PhysicsWorld& world, const btCollisionObject* o, const Result& r, bool normalInWorldSpace,
                 int mask, bool triggers, FoundHit& h) {
  int child = -1, tri = -1;
  if (r.m_localShapeInfo) (asBody(o) ? child : tri) = r.m_localShapeInfo->m_triangleIndex;
  Collider* c = world.queryCollider(o, child, mask, triggers);
  if (!c) return false;
  h.collider = c;
  h.fraction = r.m_hitFraction;
  h.normal = normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  h.triangle = tri;
  return true;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(const PhysicsWorld& w, int m, bool t) : world(w), mask(m), triggers(t) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return world.queryMayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const btCollisionObject* o = r.m_collisionObject;
    FoundHit h;
    if (!describeHit(world, o, r, normalInWorldSpace, mask, triggers, h)) return m_closestHitFraction;
    m_closestHitFraction = sink.add(h, m_closestHitFraction);
    m_collisionObject = o;
    return m_closestHitFraction;
  }
  const PhysicsWorld& world;
  int mask;
  bool triggers;
  HitSink sink;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(const PhysicsWorld& w, int m, bool t) : world(w), mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return world.queryMayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btCollisionObject* o = r.m_hitCollisionObject;
    FoundHit h;
    if (!describeHit(world, o, r, normalInWorldSpace, mask, triggers, h)) return m_closestHitFraction;
    h.point = r.m_hitPointLocal;  // Bullet reports sweep hit points in world space
    m_closestHitFraction = sink.add(h, m_closestHitFraction);
    return m_closestHitFraction;
  }
  const PhysicsWorld& world;
  int mask;
  bool triggers;
  HitSink sink;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const PhysicsWorld& w, const btCollisionObject* q, int m, bool t)
      : world(w), query(q), mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0) return 0;
    const bool queryFirst = w0->getCollisionObject() == query;
    const btCollisionObject* other = queryFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    const int index = queryFirst ? index1 : index0;
    Collider* c = world.queryCollider(other, asBody(other) ? index : -1, mask, triggers);
    if (!c) return 0;
    const btVector3 onOther = queryFirst ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
    for (auto& f : found)
      if (f.first == c) {
        if (cp.getDistance() < f.second.getDistance()) f.second = cp;
        return 0;
      }
    found.emplace_back(c, cp);
    points.push_back(onOther);
    return 0;
  }
  const PhysicsWorld& world;
  const btCollisionObject* query;
  int mask;
  bool triggers;
  std::vector<std::pair<Collider*, btManifoldPoint>> found;
  std::vector<btVector3> points;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life

PhysicsWorld::PhysicsWorld() {
  engine_ = &Engine::instance();
  layerMatrix_.fill(0xffffffffu);
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  triggerAlgorithms_ = std::make_unique<TriggerAlgorithms>();
  triggerAlgorithms_->install(*config_, *dispatcher_);
  pairCache_ = std::make_unique<OwnPairsCache>();
  broadphase_ = std::make_unique<ListedBroadphase>(pairCache_.get());
  // Entries that move find their new pairs with one pass of the moving tree against both trees
  // when the step begins, far cheaper than one search per moved entry.
  broadphase_->trees().m_deferedcollide = true;
  // Swept colliders (shots) move every step: they stay out of the trees, grouped by layer.
  broadphase_->setRules(
      [this](const btCollisionObject* o) { return listedGroup(o); },
      [this](int a, int b) { return layersCollide(a, b); });
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(toBt(gravity_));
  // Static colliders are moved by hand (with their bounds updated then), so the per-step bounds
  // pass only needs to visit moving bodies.
  world_->setForceUpdateAllAabbs(false);
  filter_ = std::make_unique<FilterCallback>(this);
  sweepCandidates_ = std::make_unique<AabbCollector>();
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  gCompoundChildShapePairCallback = &childPairFilter;
  gCompoundCompoundChildShapePairCallback = &childPairFilter;
  g_active = this;
  stepHook_ = engine_->addPhaseHook(FramePhase::FixedStep, [this] { step(Time::fixedDeltaTime()); });
  messageHook_ = engine_->addPhaseHook(FramePhase::FixedMessages, [this] { deliverMessages(); });
}

PhysicsWorld::~PhysicsWorld() {
  engine_->removePhaseHook(stepHook_);
  engine_->removePhaseHook(messageHook_);
  // Components normally leave before the engine drops its services; cut any that did not.
  for (Entry& e : entries_) {
    Collider* c = e.collider;
    if (c->object_) world_->removeCollisionObject(c->object_.get());
    c->object_.reset();
    c->world_ = nullptr;
    c->compoundOwner_ = nullptr;
    c->attached_ = nullptr;
    c->worldIndex_ = -1;
  }
  for (Rigidbody* rb : bodies_) {
    if (rb->body_ && rb->inWorld_ && !rb->detached_) world_->removeRigidBody(rb->body_.get());
    rb->body_.reset();
    rb->compound_.reset();
    rb->world_ = nullptr;
    rb->inWorld_ = false;
    rb->worldIndex_ = -1;
    rb->attachedColliders_.clear();
    rb->compoundMembers_.clear();
  }
  world_.reset();
  filter_.reset();
  solver_.reset();
  broadphase_.reset();
  pairCache_.reset();
  dispatcher_.reset();
  config_.reset();
  graveyard_.clear();
  if (g_active == this) {
    g_active = nullptr;
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::get() { return Engine::instance().service<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::find() {
  Engine* e = Engine::tryInstance();
  return e ? e->findService<PhysicsWorld>() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Settings

void PhysicsWorld::setGravity(Vector3 g) {
  gravity_ = g;
  world_->setGravity(toBt(g));
  for (Rigidbody* rb : bodies_)
    if (rb->body_) {
      rb->body_->setGravity(rb->useGravity_ ? toBt(g) : btVector3(0, 0, 0));
      if (!rb->isKinematic_) rb->body_->activate(true);
    }
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Debug::logError(Format::format("Physics: layer collision for layers {0} and {1} out of range 0..31", a, b));
    return;
  }
  const bool was = layersCollide(a, b);
  if (collide) {
    layerMatrix_[static_cast<size_t>(a)] |= 1u << b;
    layerMatrix_[static_cast<size_t>(b)] |= 1u << a;
  } else {
    layerMatrix_[static_cast<size_t>(a)] &= ~(1u << b);
    layerMatrix_[static_cast<size_t>(b)] &= ~(1u << a);
  }
  if (was == collide) return;
  // Existing pairs were filtered under the old matrix: let every affected object be seen anew.
  for (Entry& e : entries_)
    if (e.collider->object_ && (e.collider->syncedLayer_ == a || e.collider->syncedLayer_ == b))
      refreshPairs(e.collider->object_.get());
  for (Rigidbody* rb : bodies_)
    if (rb->body_ && rb->inWorld_ && !rb->detached_ && (rb->layerBits_ & ((1u << a) | (1u << b)))) refreshPairs(rb->body_.get());
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (layerMatrix_[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsWorld::setIgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b) {
    Debug::logError("Physics.ignoreCollision needs two colliders");
    return;
  }
  const auto key = idPair(a, b);
  if (ignore)
    ignoredPairs_.insert(key);
  else
    ignoredPairs_.erase(key);
  for (Collider* c : {a, b}) {
    if (c->world_ != this) continue;
    if (c->object_) refreshPairs(c->object_.get());
    if (c->compoundOwner_ && c->compoundOwner_->body_) refreshPairs(c->compoundOwner_->body_.get());
  }
}

bool PhysicsWorld::ignoresCollision(const Collider* a, const Collider* b) const {
  if (ignoredPairs_.empty()) return false;
  return ignoredPairs_.count(idPair(a, b)) != 0;
}

// ---------------------------------------------------------------------------------------------
// Membership

void PhysicsWorld::queue(Collider* c) {
  structureDirty_ = true;
  if (c->queued_) return;
  c->queued_ = true;
  pendingColliders_.push_back(c);
}

void PhysicsWorld::queueBody(Rigidbody* rb) {
  structureDirty_ = true;
  if (rb->queued_) return;
  rb->queued_ = true;
  pendingBodies_.push_back(rb);
}

void PhysicsWorld::addCollider(Collider* c) {
  if (c->world_ == this) return;
  c->world_ = this;
  c->cachedTransform_ = c->transform();
  c->worldIndex_ = static_cast<int>(entries_.size());
  entries_.push_back(Entry{c, c->cachedTransform_, c->gameObject(), 0, -1});
  entryMemos_.emplace_back();
  c->attachDirty_ = true;
  // A primitive's shape kept from its last time here is still good unless its settings changed
  // (they mark it) or its scale did (the attach compares); a mesh's data may have changed unseen.
  if (!c->shape_ || !c->compoundable()) c->shapeDirty_ = true;
  queue(c);
}

void PhysicsWorld::removeCollider(Collider* c) {
  if (c->world_ != this) return;
  // A compound may point at the shape until its body is rebuilt; a shape of the collider's own
  // object is free once the object is out, and kept for the collider's next time here (a pooled
  // object is switched off and on many times).
  const bool keepShape = !c->compoundOwner_ && c->compoundable();
  detach(c);
  if (c->queued_) {
    std::erase(pendingColliders_, c);
    c->queued_ = false;
  }
  if (const size_t slot = static_cast<size_t>(c->sweptSlot_); c->sweptSlot_ >= 0 && slot < covered_.size() &&
                                                               covered_[slot] == c)
    covered_[slot] = nullptr;
  c->sweptSlot_ = -1;
  const size_t i = static_cast<size_t>(c->worldIndex_);
  if (i < entries_.size() && entries_[i].collider == c) {
    entries_[i] = entries_.back();
    entries_[i].collider->worldIndex_ = static_cast<int>(i);
    entries_.pop_back();
    entryMemos_[i] = entryMemos_.back();
    entryMemos_.pop_back();
  }
  if (c->shape_ && !keepShape) {
    if (c->shape_->shape) c->shape_->shape->setUserPointer(nullptr);
    graveyard_.push_back(std::move(c->shape_));
  }
  c->worldIndex_ = -1;
  c->world_ = nullptr;
  c->everSynced_ = false;
}

void PhysicsWorld::colliderChanged(Collider* c) {
  if (c->world_ != this) return;
  c->attachDirty_ = true;
  queue(c);
}

void PhysicsWorld::addRigidbody(Rigidbody* rb) {
  if (rb->world_ == this) return;
  rb->world_ = this;
  rb->cachedTransform_ = rb->transform();
  rb->worldIndex_ = static_cast<int>(bodies_.size());
  bodies_.push_back(rb);
  bodyMemos_.emplace_back();
  bodyObjects_.try_emplace(rb->gameObject(), rb);
  rb->compoundDirty_ = true;
  queueBody(rb);
  // Colliders below may have been static or part of an ancestor's body until now.
  for (Collider* c : rb->getComponentsInChildren<Collider>(false))
    if (c->world_ == this) {
      c->attachDirty_ = true;
      queue(c);
    }
}

void PhysicsWorld::removeRigidbody(Rigidbody* rb) {
  if (rb->world_ != this) return;
  auto attached = rb->attachedColliders_;
  for (Collider* c : attached) {
    detach(c);
    c->attachDirty_ = true;
    queue(c);
  }
  if (rb->body_) {
    rb->velocity_ = fromBt(rb->body_->getLinearVelocity());
    rb->angularVelocity_ = fromBt(rb->body_->getAngularVelocity());
  }
  removeBodyFromWorld(rb);
  if (rb->compound_) {
    auto dead = std::make_unique<PhysicsShape>();
    dead->shape = std::move(rb->compound_);
    graveyard_.push_back(std::move(dead));
  }
  rb->body_.reset();
  // The placeholder ball (never part of a compound) is kept for the body's next time here.
  rb->compoundMembers_.clear();
  rb->attachedColliders_.clear();
  if (rb->queued_) {
    std::erase(pendingBodies_, rb);
    rb->queued_ = false;
  }
  const size_t i = static_cast<size_t>(rb->worldIndex_);
  if (i < bodies_.size() && bodies_[i] == rb) {
    bodies_[i] = bodies_.back();
    bodies_[i]->worldIndex_ = static_cast<int>(i);
    bodies_.pop_back();
    bodyMemos_[i] = bodyMemos_.back();
    bodyMemos_.pop_back();
  }
  rb->worldIndex_ = -1;
  rb->world_ = nullptr;
  if (auto it = bodyObjects_.find(rb->gameObject()); it != bodyObjects_.end() && it->second == rb) {
    bodyObjects_.erase(it);
    // A second body on the same object (a mistake, but possible) takes over. Looked for among the
    // object's own components: a pooled shot is put away every few frames, and a walk over every
    // live body each time costs more than the rest of its removal.
    if (GameObject* go = rb->gameObject())
      for (const auto& comp : go->components())
        if (auto* other = componentCast<Rigidbody>(comp.get()); other && other != rb && other->world_ == this) {
          bodyObjects_[go] = other;
          break;
        }
  }
}

void PhysicsWorld::rigidbodyChanged(Rigidbody* rb) {
  if (rb->world_ != this) return;
  if (!rb->body_) return;  // set up with the new settings when it is built
  removeBodyFromWorld(rb);
  addBodyToWorld(rb);
  // Triggers and meshes riding on the body pair by its settings too.
  collisionModeChanged(rb);
}

void PhysicsWorld::collisionModeChanged(Rigidbody* rb) {
  if (rb->world_ != this) return;
  // Their entries are made again: listed while the body is kinematic and continuous, else in the trees.
  for (Collider* c : rb->attachedColliders_)
    if (c->object_) refreshPairs(c->object_.get());
}

Rigidbody* PhysicsWorld::findAttachedBody(const Collider* c) const {
  if (bodyObjects_.empty()) return nullptr;
  for (const GameObject* g = c->gameObject(); g; g = g->parent())
    if (auto it = bodyObjects_.find(g); it != bodyObjects_.end()) return it->second;
  return nullptr;
}

void PhysicsWorld::detach(Collider* c) {
  if (Rigidbody* owner = c->compoundOwner_) {
    owner->compoundDirty_ = true;
    queueBody(owner);
  }
  if (Rigidbody* rb = c->attached_) std::erase(rb->attachedColliders_, c);
  if (c->object_) {
    world_->removeCollisionObject(c->object_.get());
    std::erase(wokenStatics_, c->object_.get());
    c->object_->setCollisionShape(nullptr);
    if (spareObjects_.size() < kSpareObjects) spareObjects_.push_back(std::move(c->object_));
    c->object_.reset();
  }
  c->compoundOwner_ = nullptr;
  c->childIndex_ = -1;
  c->attached_ = nullptr;
}

void PhysicsWorld::ensureShape(Collider* c, Vector3 scale) {
  if (!c->shapeDirty_ && c->shape_ && c->shapeScale_ == scale) return;
  if (c->shape_) {
    if (c->shape_->shape) c->shape_->shape->setUserPointer(nullptr);
    graveyard_.push_back(std::move(c->shape_));
  }
  c->shape_ = c->buildShape(scale);
  if (c->shape_ && c->shape_->shape) c->shape_->shape->setUserPointer(c);
  c->shapeScale_ = scale;
  c->shapeDirty_ = false;
}

void PhysicsWorld::attach(Collider* c) {
  Transform* t = c->cachedTransform_;
  // A shape's centre may have changed without its transform: what the last sync saw is stale.
  if (const size_t slot = static_cast<size_t>(c->worldIndex_); c->worldIndex_ >= 0 && slot < entryMemos_.size())
    entryMemos_[slot].placeValid = false;
  const Vector3 scale = absVec(t->lossyScale());
  ensureShape(c, scale);
  c->syncedLayer_ = layerOf(c);
  c->syncedVersion_ = cleanVersion(t);
  c->everSynced_ = true;
  Rigidbody* rb = findAttachedBody(c);
  c->attached_ = rb;
  if (rb) rb->attachedColliders_.push_back(c);
  if (!c->shape_ || !c->shape_->shape) {
    if (!c->warnedEmpty_) {
      c->warnedEmpty_ = true;
      Debug::logWarning("Collider on '" + c->gameObject()->name() + "' has no shape (empty mesh?) and collides with nothing");
    }
    return;
  }
  const bool concave = !c->compoundable();
  if (rb && concave && !c->isTrigger_ && !rb->isKinematic_ && !rb->warnedConcave_) {
    rb->warnedConcave_ = true;
    Debug::logWarning("MeshCollider on '" + c->gameObject()->name() +
                      "' cannot move with a dynamic Rigidbody; it stays a separate static shape");
  }
  if (rb && !c->isTrigger_ && !concave) {
    c->compoundOwner_ = rb;
    rb->compoundDirty_ = true;
    queueBody(rb);
    return;
  }
  std::unique_ptr<btCollisionObject> obj;
  if (!spareObjects_.empty()) {
    // One put away earlier, made as new again (in its own storage).
    obj = std::move(spareObjects_.back());
    spareObjects_.pop_back();
    obj->~btCollisionObject();
    new (obj.get()) btCollisionObject();
  } else {
    obj = std::make_unique<btCollisionObject>();
  }
  obj->setCollisionShape(c->shape_->shape.get());
  obj->setUserPointer(c);
  obj->setUserIndex(kTagCollider);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  obj->setCollisionFlags(flags);
  Vector3 p;
  Quaternion q;
  c->shapePose(p, q);
  obj->setWorldTransform(toBt(p, q));
  obj->setInterpolationWorldTransform(obj->getWorldTransform());
  world_->addCollisionObject(obj.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // Awake for one step so it meets resting bodies it was placed on or into.
  obj->forceActivationState(ACTIVE_TAG);
  wokenStatics_.push_back(obj.get());
  c->object_ = std::move(obj);
}

void PhysicsWorld::addBodyToWorld(Rigidbody* rb) {
  btRigidBody* body = rb->body_.get();
  if (!body || rb->inWorld_) return;
  rb->applyMass();  // mass 0 for kinematic bodies, which also marks them static to Bullet
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  int flags = body->getCollisionFlags();
  if (rb->isKinematic_)
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  else
    flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
  body->setCollisionFlags(flags);
  rb->detached_ = rb->isKinematic_ && rb->compoundMembers_.empty();
  if (!rb->detached_) world_->addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  body->setGravity(rb->useGravity_ ? toBt(gravity_) : btVector3(0, 0, 0));
  // Bullet puts bodies it thinks static to sleep; a kinematic one must stay awake so the step
  // measures how it moved.
  body->forceActivationState(rb->isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  rb->inWorld_ = true;
}

void PhysicsWorld::removeBodyFromWorld(Rigidbody* rb) {
  if (rb->body_ && rb->inWorld_ && !rb->detached_) world_->removeRigidBody(rb->body_.get());
  rb->inWorld_ = false;
  rb->detached_ = false;
}

void PhysicsWorld::rebuildCompound(Rigidbody* rb) {
  Transform* t = rb->cachedTransform_;
  const btTransform pose = transformPose(t);
  const btTransform inverse = pose.inverse();
  // Made only for a body with solid members: a shot's body (its trigger has its own object) would
  // otherwise build an empty compound and its bounds tree on every firing from the pool.
  std::unique_ptr<btCompoundShape> compound;
  rb->compoundMembers_.clear();
  rb->layerBits_ = 0;
  for (Collider* c : rb->attachedColliders_) {
    if (c->compoundOwner_ != rb || !c->shape_ || !c->shape_->shape) continue;
    Vector3 p;
    Quaternion q;
    c->shapePose(p, q);
    if (!compound) compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rb->attachedColliders_.size()));
    compound->addChildShape(inverse * toBt(p, q), c->shape_->shape.get());
    c->childIndex_ = static_cast<int>(rb->compoundMembers_.size());
    rb->compoundMembers_.push_back(c);
    rb->layerBits_ |= 1u << c->syncedLayer_;
  }
  removeBodyFromWorld(rb);
  btCollisionShape* shape = compound.get();
  if (!compound) {
    // A body without colliders still falls; it just touches nothing.
    if (!rb->placeholder_) rb->placeholder_ = std::make_unique<btSphereShape>(0.05f);
    shape = rb->placeholder_.get();
  }
  if (!rb->body_) {
    btRigidBody::btRigidBodyConstructionInfo info(rb->isKinematic_ ? 0.0f : rb->mass_, nullptr, shape);
    rb->body_ = std::make_unique<btRigidBody>(info);
    rb->body_->setUserPointer(rb);
    rb->body_->setUserIndex(kTagBody);
    rb->body_->setSleepingThresholds(0.1f, 0.1f);
    rb->body_->setLinearVelocity(toBt(rb->velocity_));
    rb->body_->setAngularVelocity(toBt(rb->angularVelocity_));
    rb->applyDamping();
    rb->applyFactors();
  } else {
    rb->body_->setCollisionShape(shape);
  }
  if (rb->compound_) {
    auto dead = std::make_unique<PhysicsShape>();
    dead->shape = std::move(rb->compound_);
    graveyard_.push_back(std::move(dead));
  }
  rb->compound_ = std::move(compound);
  rb->body_->setWorldTransform(pose);
  rb->body_->setInterpolationWorldTransform(pose);
  // Fast small debris would tunnel through thin walls without swept tests.
  btVector3 mn, mx;
  shape->getAabb(btTransform::getIdentity(), mn, mx);
  const btVector3 ext = mx - mn;
  const float smallest = std::max(0.01f, std::min({ext.x(), ext.y(), ext.z()}));
  rb->body_->setCcdMotionThreshold(smallest * 0.5f);
  rb->body_->setCcdSweptSphereRadius(smallest * 0.4f);
  addBodyToWorld(rb);
  rb->compoundDirty_ = false;
  rb->syncedVersion_ = cleanVersion(t);
}

void PhysicsWorld::refreshPairs(btCollisionObject* o) {
  // Pairs are filtered once, when they form: take the object out and put it back so the filter
  // sees it again under the new rules.
  if (!o->getBroadphaseHandle()) return;
  if (btRigidBody* body = btRigidBody::upcast(o); body && asBody(o)) {
    Rigidbody* rb = asBody(o);
    removeBodyFromWorld(rb);
    addBodyToWorld(rb);
    return;
  }
  const int state = o->getActivationState();
  world_->removeCollisionObject(o);
  world_->addCollisionObject(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  o->forceActivationState(state == ISLAND_SLEEPING ? ACTIVE_TAG : state);
  if (std::find(wokenStatics_.begin(), wokenStatics_.end(), o) == wokenStatics_.end()) wokenStatics_.push_back(o);
}

// ---------------------------------------------------------------------------------------------
// Keeping Bullet in step with the scene

void PhysicsWorld::processStructure() {
  for (int guard = 0; guard < 8 && (!pendingBodies_.empty() || !pendingColliders_.empty()); ++guard) {
    auto bodies = std::move(pendingBodies_);
    pendingBodies_.clear();
    for (Rigidbody* rb : bodies) rb->queued_ = false;
    auto cols = std::move(pendingColliders_);
    pendingColliders_.clear();
    for (Collider* c : cols) c->queued_ = false;
    for (Collider* c : cols) {
      if (c->world_ != this || !(c->attachDirty_ || c->shapeDirty_)) continue;
      detach(c);
      attach(c);
      c->attachDirty_ = false;
    }
    for (Rigidbody* rb : bodies)
      if (rb->world_ == this && (rb->compoundDirty_ || !rb->body_)) rebuildCompound(rb);
  }
  for (Rigidbody* rb : bodies_)
    if (rb->compoundDirty_ || !rb->body_) rebuildCompound(rb);
  structureDirty_ = false;
  // No compound points at retired shapes any more.
  graveyard_.clear();
}

// toBt(p, q), with the rotation matrix taken from the memo when q is bit for bit the rotation it
// was made from: the same pose, without a normalisation and a quaternion-to-matrix conversion for
// the many shots that fly straight.
btTransform PhysicsWorld::memoPose(RotationMemo* memo, Vector3 p, Quaternion q) {
  if (!memo) return toBt(p, q);
  const float now[4] = {q.x, q.y, q.z, q.w};
  if (memo->valid && std::memcmp(now, memo->rotation, sizeof now) == 0) {
    const float* m = memo->basis;
    return btTransform(btMatrix3x3(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]), toBt(p));
  }
  const btTransform pose = toBt(p, q);
  std::memcpy(memo->rotation, now, sizeof now);
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k) memo->basis[r * 3 + k] = pose.getBasis()[r][k];
  memo->valid = true;
  return pose;
}

void PhysicsWorld::syncCollider(Collider* c) {
  Transform* t = c->cachedTransform_;
  const int layer = layerOf(c);
  if (layer != c->syncedLayer_) {
    c->syncedLayer_ = layer;
    if (c->object_) {
      refreshPairs(c->object_.get());
    } else if (Rigidbody* owner = c->compoundOwner_) {
      owner->compoundDirty_ = true;  // recomputes the body's layer set and its pairs
      queueBody(owner);
    }
  }
  if (t->version() == c->syncedVersion_) return;
  const Vector3 scale = absVec(t->lossyScale());
  if (!(scale == c->shapeScale_)) {
    c->shapeDirty_ = true;
    c->attachDirty_ = true;
    queue(c);
    return;
  }
  // Moved under another body, or out of one. A body on the collider's own object is the nearest
  // wherever the object goes, and leaving the world it detaches the collider first, so the walk
  // up the hierarchy is only needed for a collider riding on an ancestor's body or on none.
  const bool ownBody = c->attached_ && c->attached_->gameObject() == c->gameObject();
  if (!ownBody && findAttachedBody(c) != c->attached_) {
    c->attachDirty_ = true;
    queue(c);
    return;
  }
  Vector3 p;
  Quaternion q;
  c->shapePose(p, q);
  const size_t slot = static_cast<size_t>(c->worldIndex_);
  EntryMemo* memo = c->worldIndex_ >= 0 && slot < entryMemos_.size() ? &entryMemos_[slot] : nullptr;
  const btTransform pose = memoPose(memo, p, q);
  if (c->object_) {
    if (!sameTransform(pose, c->object_->getWorldTransform())) {
      c->object_->setWorldTransform(pose);
      c->object_->setInterpolationWorldTransform(pose);
      // A step about to cover the collider's path sets its bounds once, there.
      if (!stepping_ || !coversOwnPath(c, c->attached_)) world_->updateSingleAabb(c->object_.get());
      if (c->object_->getActivationState() == ISLAND_SLEEPING) {
        c->object_->forceActivationState(ACTIVE_TAG);
        wokenStatics_.push_back(c->object_.get());
      }
    }
  } else if (Rigidbody* owner = c->compoundOwner_; owner && owner->compound_ && c->childIndex_ >= 0 &&
                                                   c->childIndex_ < owner->compound_->getNumChildShapes()) {
    const btTransform local = transformPose(owner->cachedTransform_).inverse() * pose;
    if (!sameTransform(local, owner->compound_->getChildTransform(c->childIndex_))) {
      owner->compound_->updateChildTransform(c->childIndex_, local, true);
      if (owner->body_ && owner->inWorld_ && !owner->detached_) world_->updateSingleAabb(owner->body_.get());
    }
  }
  c->syncedVersion_ = cleanVersion(t);
  if (memo) {
    memo->center = p;
    memo->largestScale = std::max({scale.x, scale.y, scale.z});
    memo->placeVersion = c->syncedVersion_;
    memo->placeValid = true;
  }
}

Bounds PhysicsWorld::colliderBounds(const Collider* c) const {
  const size_t slot = static_cast<size_t>(c->worldIndex_);
  if (c->worldIndex_ >= 0 && slot < entryMemos_.size() && typeid(*c) == typeid(SphereCollider)) {
    const EntryMemo& memo = entryMemos_[slot];
    if (memo.placeValid && memo.placeVersion == c->cachedTransform_->version()) {
      // The centre went through the same matrix and the scale is the same one bounds() reads.
      return static_cast<const SphereCollider*>(c)->boundsAt(memo.center, memo.largestScale);
    }
  }
  return c->bounds();
}

void PhysicsWorld::syncBody(Rigidbody* rb) {
  if (!rb->body_) return;
  Transform* t = rb->cachedTransform_;
  if (t->version() == rb->syncedVersion_) return;
  const size_t slot = static_cast<size_t>(rb->worldIndex_);
  BodyMemo* memo = rb->worldIndex_ >= 0 && slot < bodyMemos_.size() ? &bodyMemos_[slot] : nullptr;
  const Vector3 position = t->position();
  const btTransform pose = memoPose(memo, position, t->rotation());
  btRigidBody* body = rb->body_.get();
  if (!sameTransform(pose, body->getWorldTransform())) {
    body->setWorldTransform(pose);
    // A kinematic body keeps its previous pose so the step can tell how fast it moved.
    if (!rb->isKinematic_) {
      body->setInterpolationWorldTransform(pose);
      body->activate(true);
    }
    if (rb->inWorld_ && !rb->detached_) world_->updateSingleAabb(body);
  }
  rb->syncedVersion_ = cleanVersion(t);
  if (memo) {
    memo->position = position;
    memo->positionVersion = rb->syncedVersion_;
    memo->positionValid = true;
  }
}

Vector3 PhysicsWorld::bodyPosition(const Rigidbody* rb) const {
  const Transform* t = rb->cachedTransform_;
  const size_t slot = static_cast<size_t>(rb->worldIndex_);
  if (rb->worldIndex_ >= 0 && slot < bodyMemos_.size()) {
    const BodyMemo& memo = bodyMemos_[slot];
    if (memo.positionValid && memo.positionVersion == t->version()) return memo.position;
  }
  return t->position();
}

void PhysicsWorld::syncTransforms() {
  g_active = this;
  if (structureDirty_) processStructure();
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.transform->version() == e.version && e.object->layer() == e.layer) continue;
    Collider* c = e.collider;
    if (c->queued_ || !c->everSynced_) continue;
    syncCollider(c);
    if (c->queued_) continue;  // rebuilt below; its entry catches up at the next sync
    e.version = c->syncedVersion_;
    e.layer = c->syncedLayer_;
  }
  if (structureDirty_) processStructure();
  for (Rigidbody* rb : bodies_) syncBody(rb);
}

// ---------------------------------------------------------------------------------------------
// The step

namespace {

// Bullet's own measure of a kinematic body's velocity over the step, without its rotation
// difference (a matrix product, a quaternion and an arc cosine) for a body that did not turn,
// which is every straight shot: its angular velocity is then zero and its linear one the same
// difference of positions over the step.
void saveKinematicState(btRigidBody& body, float dt) {
  const btTransform& now = body.getWorldTransform();
  const btTransform& before = body.getInterpolationWorldTransform();
  if (!sameBasis(now.getBasis(), before.getBasis())) {
    body.saveKinematicState(dt);
    return;
  }
  const btVector3 linear = (now.getOrigin() - before.getOrigin()) / dt;
  const btVector3 none(0, 0, 0);
  body.setLinearVelocity(linear);
  body.setAngularVelocity(none);
  body.setInterpolationLinearVelocity(linear);
  body.setInterpolationAngularVelocity(none);
  body.setInterpolationWorldTransform(now);
}

}  // namespace

void PhysicsWorld::step(float dt) {
  if (dt <= 0) return;
  stepping_ = true;
  syncTransforms();
  stepping_ = false;
  // One pass over the bodies before Bullet's step: each body's own pending move, velocity and
  // swept entry touch that body alone, and the entries are set in the order of the bodies as
  // before, so the broadphase sees the same updates while each body is still in the cache.
  covered_.clear();
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_.get();
    if (!body) continue;
    if (rb->hasMovePosition_ || rb->hasMoveRotation_) {
      btTransform pose = body->getWorldTransform();
      if (rb->hasMovePosition_) pose.setOrigin(toBt(rb->movePosition_));
      if (rb->hasMoveRotation_) pose.setRotation(toBt(rb->moveRotation_.normalized()));
      body->setWorldTransform(pose);
      if (!rb->isKinematic_) {
        body->setInterpolationWorldTransform(pose);
        body->activate(true);
      }
    }
    rb->preStepVelocity_ = fromBt(body->getLinearVelocity());
    // Bullet measures a kinematic body's velocity at the start of its step; do the same for the
    // bodies kept out of its world (each body's own state only, so in the same pass).
    if (rb->detached_) saveKinematicState(*body, dt);
    coverSweptPath(rb);
  }
  world_->stepSimulation(dt, 0, dt);
  for (btCollisionObject* o : wokenStatics_)
    if (o->getActivationState() == ACTIVE_TAG) o->forceActivationState(ISLAND_SLEEPING);
  wokenStatics_.clear();
  // Bodies moved during the step: casts made before the next step must find them where they are.
  world_->updateAabbs();
  writeBack();
  // Also moves each continuous body's next sweep start to where it is now.
  collectContacts();
}

void PhysicsWorld::writeBack() {
  for (Rigidbody* rb : bodies_) {
    btRigidBody* body = rb->body_.get();
    if (!body) continue;
    const bool moved = rb->hasMovePosition_ || rb->hasMoveRotation_ || (!rb->isKinematic_ && body->isActive());
    rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
    if (!moved) continue;
    const btTransform& pose = body->getWorldTransform();
    Transform* t = rb->cachedTransform_;
    t->setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()));
    rb->syncedVersion_ = cleanVersion(t);
  }
}

Collider* PhysicsWorld::colliderOf(const btCollisionObject* o, int childIndex) const {
  if (Collider* c = asCollider(o)) return c;
  if (Rigidbody* rb = asBody(o)) {
    if (childIndex >= 0 && childIndex < static_cast<int>(rb->compoundMembers_.size()))
      return rb->compoundMembers_[static_cast<size_t>(childIndex)];
    if (rb->compoundMembers_.size() == 1) return rb->compoundMembers_[0];
  }
  return nullptr;
}

void PhysicsWorld::openPair(PairState& ps, Collider* a, Collider* b, bool trigger) {
  ps.a = a;
  ps.b = b;
  ps.kind = trigger ? PairKind::Trigger : PairKind::Collision;
  ps.forA.other_ = b;
  ps.forB.other_ = a;
  const Vector3 va = a->attached_ ? a->attached_->preStepVelocity_ : Vector3::zero();
  const Vector3 vb = b->attached_ ? b->attached_->preStepVelocity_ : Vector3::zero();
  ps.forA.relativeVelocity_ = va - vb;
  ps.forB.relativeVelocity_ = vb - va;
}

void PhysicsWorld::collectContacts() {
  touches_.clear();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      Collider* c0 = colliderOf(o0, p.m_index0);
      Collider* c1 = colliderOf(o1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->isTrigger_ || c1->isTrigger_;
      if (p.getDistance() > (trigger ? 0.0f : contactOffset)) continue;
      // `a` is the older collider; keys sort pairs in creation order (instance ids count down).
      const bool swap = c0->getInstanceID() < c1->getInstanceID();
      Touch t{};
      t.a = swap ? c1 : c0;
      t.b = swap ? c0 : c1;
      t.key = PairKey{-t.a->getInstanceID(), -t.b->getInstanceID()};
      t.sequence = static_cast<unsigned>(touches_.size());
      t.trigger = trigger;
      if (!trigger) {
        // Bullet's normal points from body 1 to body 0.
        const Vector3 normalTo0 = fromBt(p.m_normalWorldOnB);
        t.point = fromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        t.normalToA = swap ? -normalTo0 : normalTo0;
        t.separation = p.getDistance();
        t.impulse = p.getAppliedImpulse();
      }
      touches_.push_back(t);
    }
  }
  sweepContinuous();

  // One pass over the touches sorted by pair builds the step's pairs in key order: the first
  // touch of a pair opens it, its manifold points add their contacts in Bullet's order, and a
  // pair first met by a sweep gets the sweep's contact.
  std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
    return x.key != y.key ? x.key < y.key : x.sequence < y.sequence;
  });
  std::vector<LivePair>& now = nowPairs_;
  now.clear();
  bool anySwept = false;
  for (const Touch& t : touches_) {
    const bool opens = now.empty() || now.back().key != t.key;
    if (opens) {
      now.emplace_back();
      now.back().key = t.key;
      openPair(now.back().state, t.a, t.b, t.trigger);
    }
    LivePair& lp = now.back();
    PairState& ps = lp.state;
    if (t.swept) {
      anySwept = true;
      lp.order = lp.swept ? std::min(lp.order, t.fraction) : t.fraction;
      lp.swept = true;
      if (opens && !t.trigger) {
        ps.forA.contacts_.push_back(ContactPoint{t.point, t.normalToA, 0.0f, Ref<Collider>(t.a), Ref<Collider>(t.b)});
        ps.forB.contacts_.push_back(ContactPoint{t.point, -t.normalToA, 0.0f, Ref<Collider>(t.b), Ref<Collider>(t.a)});
      }
      continue;
    }
    if (t.trigger) continue;
    ContactPoint ca{t.point, t.normalToA, t.separation, Ref<Collider>(t.a), Ref<Collider>(t.b)};
    ContactPoint cb{t.point, -t.normalToA, t.separation, Ref<Collider>(t.b), Ref<Collider>(t.a)};
    ps.forA.contacts_.push_back(std::move(ca));
    ps.forB.contacts_.push_back(std::move(cb));
    ps.forA.impulse_ += t.normalToA * t.impulse;
    ps.forB.impulse_ -= t.normalToA * t.impulse;
  }

  auto findIn = [](const std::vector<LivePair>& list, const PairKey& key) -> const LivePair* {
    auto it = std::lower_bound(list.begin(), list.end(), key,
                               [](const LivePair& lp, const PairKey& k) { return lp.key < k; });
    return it != list.end() && it->key == key ? &*it : nullptr;
  };
  auto registered = [this](const Ref<Collider>& r) { return r && r->world_ == this; };
  for (const LivePair& oldPair : pairs_) {
    const PairState& old = oldPair.state;
    const LivePair* cur = findIn(now, oldPair.key);
    if (cur && cur->state.kind == old.kind) continue;
    // A collider that was switched off or destroyed leaves quietly, as the familiar engines do.
    if (!registered(old.a) || !registered(old.b)) continue;
    Message m{MessageType::Exit, old.kind, old.a, old.b, old.forA, old.forB};
    m.forA.contacts_.clear();
    m.forB.contacts_.clear();
    messages_.push_back(std::move(m));
  }
  // Pairs met on the way of a sweep come first, nearest first, then those touching at the end
  // of the step; a projectile that crossed two targets meets the nearer one first.
  messageOrder_.clear();
  for (size_t i = 0; i < now.size(); ++i) messageOrder_.emplace_back(now[i].order, i);
  if (anySwept) std::sort(messageOrder_.begin(), messageOrder_.end());  // ties stay in key order
  messages_.reserve(messages_.size() + now.size());
  for (const auto& [fraction, i] : messageOrder_) {
    const LivePair& cur = now[i];
    const LivePair* before = findIn(pairs_, cur.key);
    const bool fresh = !before || before->state.kind != cur.state.kind;
    messages_.push_back(Message{fresh ? MessageType::Enter : MessageType::Stay, cur.state.kind, cur.state.a,
                                cur.state.b, cur.state.forA, cur.state.forB});
  }
  pairs_.swap(now);
  now.clear();
}

bool PhysicsWorld::kinematicContinuous(const Rigidbody* rb) {
  // A dynamic body's end pose is known only after the solver ran; it sweeps with a query.
  return rb && rb->isKinematic_ && rb->collisionDetectionMode_ == CollisionDetectionMode::Continuous;
}

bool PhysicsWorld::coversOwnPath(const Collider* c, const Rigidbody* rb) const {
  return kinematicContinuous(rb) && c->object_ && c->object_->getBroadphaseHandle() && rb->sweepValid_ &&
         rb->inWorld_ && rb->detectCollisions_ && rb->cachedTransform_;
}

size_t PhysicsWorld::listedCount() const { return broadphase_->listedCount(); }

int PhysicsWorld::listedGroup(const btCollisionObject* o) const {
  // Colliders with their own entry riding on a kinematic continuous body: they cover their path
  // every step. A body changing either setting makes its colliders' entries again.
  const Collider* c = asCollider(o);
  if (!c || !kinematicContinuous(c->attached_)) return -1;
  return std::clamp(c->syncedLayer_, 0, 31);
}

void PhysicsWorld::coverSweptPath(Rigidbody* rb) {
  if (!kinematicContinuous(rb)) return;
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  for (Collider* c : rb->attachedColliders_) {
    if (!c || c->world_ != this || !coversOwnPath(c, rb)) continue;
    btCollisionObject* o = c->object_.get();
    btVector3 mn, mx;
    o->getCollisionShape()->getAabb(o->getWorldTransform(), mn, mx);
    // Where the body ends this step (a pending move included) and the path it took there, as
    // the sweep after the step will measure them.
    const Vector3 here = bodyPosition(rb);
    const Vector3 end = rb->hasMovePosition_ ? rb->movePosition_ : here;
    const btVector3 shift = toBt(end - here);
    const btVector3 back = toBt(rb->sweepFrom_ - end);
    mn += shift;
    mx += shift;
    btVector3 lo = mn, hi = mx;
    if (std::isfinite(back.length2())) {
      lo.setMin(mn + back);
      hi.setMax(mx + back);
    }
    lo -= threshold;
    hi += threshold;
    broadphase_->setAabb(o->getBroadphaseHandle(), lo, hi, dispatcher_.get());
    c->sweptSlot_ = static_cast<int>(covered_.size());
    covered_.push_back(c);
  }
}

btCollisionObject* PhysicsWorld::collisionObjectOf(const Collider* c) const {
  if (c->object_) return c->object_.get();
  if (c->compoundOwner_ && c->compoundOwner_->body_) return c->compoundOwner_->body_.get();
  return nullptr;
}

void PhysicsWorld::sweepContinuous() {
  std::vector<RaycastHit>& hits = sweepHits_;
  if (coveredCandidates_.size() < covered_.size()) coveredCandidates_.resize(covered_.size());
  for (size_t i = 0; i < covered_.size(); ++i) coveredCandidates_[i].clear();
  if (!covered_.empty()) {
    const btBroadphasePairArray& pairs = world_->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      auto* o0 = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
      auto* o1 = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
      if (Collider* c0 = asCollider(o0); c0 && c0->sweptSlot_ >= 0)
        coveredCandidates_[static_cast<size_t>(c0->sweptSlot_)].push_back(o1);
      if (Collider* c1 = asCollider(o1); c1 && c1->sweptSlot_ >= 0)
        coveredCandidates_[static_cast<size_t>(c1->sweptSlot_)].push_back(o0);
    }
  }
  for (Rigidbody* rb : bodies_) {
    if (rb->collisionDetectionMode_ != CollisionDetectionMode::Continuous || !rb->cachedTransform_) continue;
    // This step's path runs from where the last one left the body; the next one starts here.
    // Nothing after this pass reads the start, so it moves on in the same visit to the body.
    const Vector3 now = bodyPosition(rb);
    const Vector3 from = rb->sweepFrom_;
    const bool valid = rb->sweepValid_;
    rb->sweepFrom_ = now;
    rb->sweepValid_ = true;
    if (!valid || !rb->inWorld_ || !rb->detectCollisions_) continue;
    const Vector3 delta = now - from;
    const float length = delta.magnitude();
    if (!(length > 1e-5f) || !std::isfinite(length)) continue;
    const Vector3 dir = delta / length;
    for (Collider* c : rb->attachedColliders_) {
      if (!c || c->world_ != this || !c->enabled()) continue;
      btCollisionObject* self = collisionObjectOf(c);
      if (!self) continue;
      // The collider swept as a ball as thick as its thinnest side: never wider than the shape,
      // and the pose at the end of the step is still tested exactly by the contacts above.
      const Bounds b = colliderBounds(c);
      const float radius = std::max(0.0f, std::min({b.extents.x, b.extents.y, b.extents.z}));
      const int layer = c->syncedLayer_ >= 0 && c->syncedLayer_ < 32 ? c->syncedLayer_ : 0;
      hits.clear();
      const int mask = static_cast<int>(layerMatrix_[static_cast<size_t>(layer)]);
      if (c->sweptSlot_ >= 0 && static_cast<size_t>(c->sweptSlot_) < covered_.size() &&
          covered_[static_cast<size_t>(c->sweptSlot_)] == c) {
        for (btCollisionObject* o : coveredCandidates_[static_cast<size_t>(c->sweptSlot_)])
          castCandidate(o, b.center - delta, dir, length, radius, mask, true, hits);
        sortHits(hits);
      } else {
        castSegment(b.center - delta, dir, length, radius, mask, true, hits, true);
      }
      for (const RaycastHit& h : hits) {
        Collider* other = h.collider();
        // Touching at the start of the path: the previous step's contacts saw that already.
        if (!other || other == c || other->attached_ == rb || !(h.distance > 0.0f)) continue;
        btCollisionObject* otherObject = collisionObjectOf(other);
        if (!otherObject || !childrenMayCollide(c, other) || !shouldPair(self, otherObject)) continue;
        const bool trigger = c->isTrigger_ || other->isTrigger_;
        const bool swap = c->getInstanceID() < other->getInstanceID();
        Collider* a = swap ? other : c;
        Collider* bc = swap ? c : other;
        Touch t{};
        t.key = PairKey{-a->getInstanceID(), -bc->getInstanceID()};
        t.sequence = static_cast<unsigned>(touches_.size());
        t.a = a;
        t.b = bc;
        t.trigger = trigger;
        t.swept = true;
        t.fraction = h.distance / length;
        if (!trigger) {
          // The normal points out of the collider that was hit; `a` gets it toward itself.
          const Vector3 normalToSelf = h.normal;
          t.point = h.point;
          t.normalToA = a == c ? normalToSelf : -normalToSelf;
        }
        touches_.push_back(t);
      }
    }
  }
  for (Collider* c : covered_)
    if (c) c->sweptSlot_ = -1;
  covered_.clear();
}

// ---------------------------------------------------------------------------------------------
// Messages

namespace {

void sendToObject(std::vector<Ref<Behaviour>>& snapshot, GameObject* target, Collider& other, Collision* collision,
                  bool trigger, int type, const Ref<Collider>& otherRef) {
  if (!target || !target->activeInHierarchy()) return;
  // Handlers may add, remove or destroy components: walk a snapshot whose entries read empty once
  // gone. The snapshot lives on the world's reused stack (a handler's own messages, if any, stack
  // above it), so delivering allocates nothing once it has grown.
  const size_t base = snapshot.size();
  for (auto& comp : target->components())
    if (Behaviour* b = componentCast<Behaviour>(comp.get())) snapshot.emplace_back(b);
  const size_t count = snapshot.size() - base;
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = snapshot[base + i].get();
    // Disabled behaviours hear physics messages too (they may enable themselves in response);
    // a receiver that never woke or whose object went inactive does not.
    if (!b || !b->awoken() || !otherRef || !b->gameObject() || !b->gameObject()->activeInHierarchy()) continue;
    try {
      if (trigger) {
        if (type == 0) b->onTriggerEnter(other);
        else if (type == 1) b->onTriggerStay(other);
        else b->onTriggerExit(other);
      } else {
        if (type == 0) b->onCollisionEnter(*collision);
        else if (type == 1) b->onCollisionStay(*collision);
        else b->onCollisionExit(*collision);
      }
    } catch (const std::exception& e) {
      Debug::logException(e);
    }
  }
  snapshot.resize(base);
}

}  // namespace

void PhysicsWorld::deliverMessages() {
  if (delivering_) return;
  delivering_ = true;
  auto messages = std::move(messages_);
  messages_.clear();
  for (const Message& m : messages) deliver(m);
  delivering_ = false;
}

void PhysicsWorld::deliver(const Message& m) {
  const bool trigger = m.kind == PairKind::Trigger;
  const int type = m.type == MessageType::Enter ? 0 : (m.type == MessageType::Stay ? 1 : 2);
  auto sendSide = [&](const Ref<Collider>& selfRef, const Ref<Collider>& otherRef, const Collision& base) {
    Collider* self = selfRef.get();
    Collider* other = otherRef.get();
    if (!self || !other) return;
    // An earlier handler may have switched a collider off: no enter or stay for it any more.
    if (m.type != MessageType::Exit && (self->world_ != this || other->world_ != this)) return;
    // Trigger handlers get the other collider only; a collision's handlers share one copy.
    std::optional<Collision> collision;
    if (!trigger) collision.emplace(base);
    Collision* shared = collision ? &*collision : nullptr;
    GameObject* own = self->gameObject();
    GameObject* bodyObject = self->attached_ ? self->attached_->gameObject() : nullptr;
    // Held across the first delivery only when the body is another object (a shot's is its own).
    Ref<GameObject> bodyRef(bodyObject != own ? bodyObject : nullptr);
    sendToObject(snapshot_, own, *other, shared, trigger, type, otherRef);
    if (bodyRef && bodyRef.get() != own && selfRef && otherRef)
      sendToObject(snapshot_, bodyRef.get(), *otherRef.get(), shared, trigger, type, otherRef);
  };
  sendSide(m.a, m.b, m.forA);
  sendSide(m.b, m.a, m.forB);
}

// ---------------------------------------------------------------------------------------------
// Filters

bool PhysicsWorld::shouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
  struct Side {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
    bool compound = false;
    bool trigger = false;
    unsigned layers = 0;
  };
  auto describe = [](const btCollisionObject* o) {
    Side s;
    if (Collider* c = asCollider(o)) {
      s.collider = c;
      s.body = c->attached_;
      s.trigger = c->isTrigger_;
      s.layers = 1u << c->syncedLayer_;
    } else if (Rigidbody* rb = asBody(o)) {
      s.body = rb;
      s.compound = true;
      s.layers = rb->layerBits_;
    }
    return s;
  };
  const Side sa = describe(a), sb = describe(b);
  if (!sa.layers || !sb.layers) return false;
  if (sa.body && sa.body == sb.body) return false;
  if ((sa.body && !sa.body->detectCollisions_) || (sb.body && !sb.body->detectCollisions_)) return false;
  if (sa.trigger || sb.trigger) {
    if (!sa.body && !sb.body) return false;
  } else {
    const bool dynamicA = sa.compound && !sa.body->isKinematic_;
    const bool dynamicB = sb.compound && !sb.body->isKinematic_;
    if (!dynamicA && !dynamicB) return false;
  }
  bool layersOk = false;
  if (sa.collider || sb.collider) {
    // A collider has a single layer: one row of the matrix answers.
    const Side& single = sa.collider ? sa : sb;
    const Side& other = sa.collider ? sb : sa;
    layersOk = (layerMatrix_[static_cast<size_t>(single.collider->syncedLayer_)] & other.layers) != 0;
  } else {
    for (int la = 0; la < 32 && !layersOk; ++la)
      if ((sa.layers >> la) & 1u) layersOk = (layerMatrix_[static_cast<size_t>(la)] & sb.layers) != 0;
  }
  if (!layersOk) return false;
  if (sa.collider && sb.collider && ignoresCollision(sa.collider, sb.collider)) return false;
  return true;
}

bool PhysicsWorld::childrenMayCollide(const Collider* a, const Collider* b) const {
  return layersCollide(a->syncedLayer_, b->syncedLayer_) && !ignoresCollision(a, b);
}

bool PhysicsWorld::queryMayHit(const btCollisionObject* o, int mask, bool triggers) const {
  const unsigned m = static_cast<unsigned>(mask);
  if (Collider* c = asCollider(o)) return ((m >> c->syncedLayer_) & 1u) && (triggers || !c->isTrigger_);
  if (Rigidbody* rb = asBody(o)) return (rb->layerBits_ & m) != 0;
  return false;
}

Collider* PhysicsWorld::queryCollider(const btCollisionObject* o, int childIndex, int mask, bool triggers) const {
  Collider* c = colliderOf(o, childIndex);
  if (!c) return nullptr;
  if (!((static_cast<unsigned>(mask) >> c->syncedLayer_) & 1u)) return nullptr;
  if (c->isTrigger_ && !triggers) return nullptr;
  return c;
}

bool PhysicsWorld::triggersFor(QueryTriggerInteraction q) const {
  if (q == QueryTriggerInteraction::Collide) return true;
  if (q == QueryTriggerInteraction::Ignore) return false;
  return queriesHitTriggers;
}

float PhysicsWorld::reachFrom(Vector3 origin, float maxDistance) const {
  if (!(maxDistance > 0)) return 0;  // also refuses NaN
  if (std::isfinite(maxDistance)) return maxDistance;
  // "As far as anything exists": the far corner of everything in the world. A finite ray keeps
  // Bullet's fractions precise where a huge one would not.
  btVector3 mn, mx;
  broadphase_->getBroadphaseAabb(mn, mx);
  if (mn.x() > mx.x()) return 0;
  float far = 0;
  for (int i = 0; i < 8; ++i) {
    Vector3 corner((i & 1) ? mx.x() : mn.x(), (i & 2) ? mx.y() : mn.y(), (i & 4) ? mx.z() : mn.z());
    far = std::max(far, Vector3::distance(origin, corner));
  }
  return far + 1.0f;
}

// ---------------------------------------------------------------------------------------------
// Queries

namespace {

bool validVector(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

RaycastHit makeHit(Collider* c, Vector3 point, Vector3 normal, float distance, int triangle) {
  RaycastHit h;
  h.colliderRef = c;
  h.point = point;
  h.normal = normal.normalized();
  h.distance = distance;
  h.triangleIndex = triangle;
  return h;
}

void sortHits(std::vector<RaycastHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider()->getInstanceID() > b.collider()->getInstanceID();  // ids count down: creation order
  });
}

}  // namespace

namespace {

struct SegmentCandidates : btBroadphaseRayCallback {
  SegmentCandidates(const btVector3& from, const btVector3& to) {
    btVector3 dir = to - from;
    const btScalar length = dir.length();
    dir /= length;
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
    }
    m_lambda_max = length;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<btCollisionObject*> objects;
};

}  // namespace

void PhysicsWorld::castPart(Collider* c, const btCollisionShape* shape, const btTransform& pose, Vector3 origin,
                            Vector3 dir, float length, float radius, std::vector<RaycastHit>& out) {
  const btTransform inverse = pose.inverse();
  const Vector3 o = fromBt(inverse * toBt(origin));
  const Vector3 d = fromBt(inverse.getBasis() * toBt(dir));
  ShapeCasts::Hit h;
  bool hit = false, atStart = false;
  Vector3 startPoint;
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      // Bullet's contacts see a box as a smaller core rounded by its margin; casts use the same
      // shape so they agree with overlaps and the simulation (faces are exact either way).
      const auto* box = static_cast<const btBoxShape*>(shape);
      const Vector3 core = fromBt(box->getHalfExtentsWithoutMargin());
      const float margin = box->getMargin();
      const float grown = radius + margin;
      const Vector3 near = ShapeCasts::closestOnBox(o, core);
      const float gap2 = (o - near).sqrMagnitude();
      if (gap2 < grown * grown) {
        if (radius <= 0) break;  // a ray starting inside passes through
        atStart = true;
        if (gap2 > 1e-12f) {
          startPoint = near + (o - near).normalized() * margin;
        } else {  // the centre is inside the core: the nearest face point
          startPoint = o;
          int axis = 0;
          float best = 1e30f;
          for (int i = 0; i < 3; ++i)
            if (core[i] - std::fabs(o[i]) < best) {
              best = core[i] - std::fabs(o[i]);
              axis = i;
            }
          startPoint[axis] = o[axis] < 0 ? -core[axis] - margin : core[axis] + margin;
        }
      } else if (ShapeCasts::sphereBox(o, d, length, grown, core, h)) {
        h.point = h.point + h.normal * margin;
        hit = true;
      }
      break;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const float r = static_cast<const btSphereShape*>(shape)->getRadius();
      if (radius <= 0) {
        hit = ShapeCasts::raySphere(o, d, length, Vector3::zero(), r, h);
      } else if (o.sqrMagnitude() < (r + radius) * (r + radius)) {
        atStart = true;
        startPoint = o.normalized() * r;
      } else {
        hit = ShapeCasts::sphereSphere(o, d, length, radius, Vector3::zero(), r, h);
      }
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* cap = static_cast<const btCapsuleShape*>(shape);
      Vector3 a, b;
      a[cap->getUpAxis()] = -cap->getHalfHeight();
      b[cap->getUpAxis()] = cap->getHalfHeight();
      const float r = cap->getRadius();
      if (radius <= 0) {
        hit = ShapeCasts::rayCapsule(o, d, length, a, b, r, h);
        break;
      }
      const Vector3 axisPoint = ShapeCasts::closestOnSegment(o, a, b);
      if ((o - axisPoint).sqrMagnitude() < (r + radius) * (r + radius)) {
        atStart = true;
        startPoint = axisPoint + (o - axisPoint).normalized() * r;
      } else {
        hit = ShapeCasts::sphereCapsule(o, d, length, radius, a, b, r, h);
      }
      break;
    }
    default: {
      // Meshes and anything else: Bullet's own tests on this one shape.
      btCollisionObject probe;
      probe.setCollisionShape(const_cast<btCollisionShape*>(shape));
      probe.setWorldTransform(pose);
      probe.setUserPointer(c);
      probe.setUserIndex(kTagCollider);
      const btTransform from(btQuaternion::getIdentity(), toBt(origin));
      const btTransform to(btQuaternion::getIdentity(), toBt(origin + dir * length));
      if (radius <= 0) {
        RayCallback cb(*this, LayerMask::kAllLayers, true);
        btCollisionWorld::rayTestSingle(from, to, &probe, shape, pose, cb);
        if (const FoundHit& f = cb.sink.best; f.collider)
          out.push_back(makeHit(c, origin + dir * (length * f.fraction), fromBt(f.normal), length * f.fraction,
                                f.triangle));
        return;
      }
      btSphereShape sphere(radius);
      btCollisionObject query;
      query.setCollisionShape(&sphere);
      query.setWorldTransform(from);
      OverlapCallback overlapCb(*this, &query, LayerMask::kAllLayers, true);
      world_->contactPairTest(&query, &probe, overlapCb);
      if (!overlapCb.found.empty()) {
        out.push_back(makeHit(c, fromBt(overlapCb.points.front()), -dir, 0.0f, -1));
        return;
      }
      SweepCallback cb(*this, LayerMask::kAllLayers, true);
      btCollisionWorld::objectQuerySingle(&sphere, from, to, &probe, shape, pose, cb, 0.0f);
      if (const FoundHit& f = cb.sink.best; f.collider)
        out.push_back(makeHit(c, fromBt(f.point), fromBt(f.normal), length * f.fraction, f.triangle));
      return;
    }
  }
  if (atStart) {
    out.push_back(makeHit(c, fromBt(pose * toBt(startPoint)), -dir, 0.0f, -1));
  } else if (hit) {
    out.push_back(makeHit(c, fromBt(pose * toBt(h.point)), fromBt(pose.getBasis() * toBt(h.normal)), h.t, -1));
  }
}

void PhysicsWorld::castSegment(Vector3 origin, Vector3 dir, float length, float radius, int mask, bool triggers,
                               std::vector<RaycastHit>& out, bool boxCandidates) {
  const btVector3 from = toBt(origin), to = toBt(origin + dir * length);
  const btVector3 grow(radius, radius, radius);
  const std::vector<btCollisionObject*>* objects = nullptr;
  SegmentCandidates candidates(from, to);
  if (boxCandidates) {
    // A short path's box holds few leaves, and testing boxes against a box is much cheaper than
    // walking the tree along a ray; the exact tests below drop what the box let through.
    sweepCandidates_->objects.clear();
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    broadphase_->aabbTest(lo - grow, hi + grow, *sweepCandidates_);
    objects = &sweepCandidates_->objects;
  } else {
    broadphase_->rayTest(from, to, candidates, -grow, grow);
    objects = &candidates.objects;
  }
  for (btCollisionObject* o : *objects) castCandidate(o, origin, dir, length, radius, mask, triggers, out);
  sortHits(out);
}

void PhysicsWorld::castCandidate(btCollisionObject* o, Vector3 origin, Vector3 dir, float length, float radius,
                                 int mask, bool triggers, std::vector<RaycastHit>& out) {
  if (!queryMayHit(o, mask, triggers)) return;
  if (Collider* c = asCollider(o)) {
    castPart(c, o->getCollisionShape(), o->getWorldTransform(), origin, dir, length, radius, out);
  } else if (Rigidbody* rb = asBody(o); rb && rb->compound_ && o->getCollisionShape() == rb->compound_.get()) {
    const btCompoundShape* compound = rb->compound_.get();
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      Collider* child = queryCollider(o, i, mask, triggers);
      if (!child) continue;
      castPart(child, compound->getChildShape(i), o->getWorldTransform() * compound->getChildTransform(i), origin,
               dir, length, radius, out);
    }
  }
}

bool PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                           QueryTriggerInteraction q, RaycastHit* hit) {
  syncTransforms();
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !validVector(origin)) return false;
  const float length = reachFrom(origin, maxDistance);
  if (length <= 0) return false;
  std::vector<RaycastHit> hits;
  castSegment(origin, dir, length, 0, mask, triggersFor(q), hits);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                                                 QueryTriggerInteraction q) {
  syncTransforms();
  std::vector<RaycastHit> out;
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !validVector(origin)) return out;
  const float length = reachFrom(origin, maxDistance);
  if (length <= 0) return out;
  castSegment(origin, dir, length, 0, mask, triggersFor(q), out);
  return out;
}

void PhysicsWorld::overlap(const btCollisionShape& shape, const btTransform& pose, int mask, bool triggers,
                           bool firstOnly, const std::function<void(Collider*, Vector3)>& found) {
  btVector3 mn, mx;
  shape.getAabb(pose, mn, mx);
  AabbCollector candidates;
  broadphase_->aabbTest(mn, mx, candidates);
  btCollisionObject query;
  query.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  query.setWorldTransform(pose);
  OverlapCallback cb(*this, &query, mask, triggers);
  for (btCollisionObject* o : candidates.objects) {
    if (!queryMayHit(o, mask, triggers)) continue;
    world_->contactPairTest(&query, o, cb);
    if (firstOnly && !cb.found.empty()) break;
  }
  std::vector<size_t> order(cb.found.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
    // Instance ids count down, so this is creation order.
    return cb.found[x].first->getInstanceID() > cb.found[y].first->getInstanceID();
  });
  for (size_t i : order) found(cb.found[i].first, fromBt(cb.points[i]));
}

bool PhysicsWorld::sweep(const btConvexShape& shape, Vector3 origin, Quaternion orientation, Vector3 direction,
                         float maxDistance, int mask, QueryTriggerInteraction q, bool all,
                         std::vector<RaycastHit>& out) {
  syncTransforms();
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !validVector(origin)) return false;
  const bool triggers = triggersFor(q);
  const btTransform start = toBt(origin, orientation);
  // Bullet's sweep does not report shapes it starts inside, so those come from an overlap test.
  std::set<Collider*> atStart;
  overlap(shape, start, mask, triggers, !all, [&](Collider* c, Vector3 onCollider) {
    atStart.insert(c);
    out.push_back(makeHit(c, onCollider, -dir, 0.0f, -1));
  });
  if (!all && !out.empty()) return true;
  btVector3 mn, mx;
  shape.getAabb(btTransform::getIdentity(), mn, mx);
  float length = reachFrom(origin, maxDistance);
  if (!std::isfinite(maxDistance) && length > 0) length += (mx - mn).length();
  if (length <= 0) return !out.empty();
  const btTransform end = toBt(origin + dir * length, orientation);
  SweepCallback cb(*this, mask, triggers);
  cb.sink.all = all;
  cb.sink.exclude = &atStart;
  world_->convexSweepTest(&shape, start, end, cb, 0.0f);
  if (all) {
    std::vector<RaycastHit> swept;
    for (const FoundHit& h : cb.sink.hits)
      swept.push_back(makeHit(h.collider, fromBt(h.point), fromBt(h.normal), length * h.fraction, h.triangle));
    sortHits(swept);
    out.insert(out.end(), swept.begin(), swept.end());
  } else if (cb.sink.best.collider) {
    const FoundHit& h = cb.sink.best;
    out.push_back(makeHit(h.collider, fromBt(h.point), fromBt(h.normal), length * h.fraction, h.triangle));
  }
  return !out.empty();
}

bool PhysicsWorld::sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                              QueryTriggerInteraction q, RaycastHit* hit) {
  if (!(radius > 0)) return raycast(origin, direction, maxDistance, mask, q, hit);
  auto hits = sphereCastAll(origin, radius, direction, maxDistance, mask, q);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, int mask, QueryTriggerInteraction q) {
  if (!(radius > 0)) return raycastAll(origin, direction, maxDistance, mask, q);
  syncTransforms();
  std::vector<RaycastHit> out;
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !validVector(origin) || !std::isfinite(radius)) return out;
  float length = reachFrom(origin, maxDistance);
  if (!std::isfinite(maxDistance) && length > 0) length += 2 * radius;
  if (length <= 0) return out;
  castSegment(origin, dir, length, radius, mask, triggersFor(q), out);
  return out;
}

namespace {
std::unique_ptr<btBoxShape> queryBox(Vector3 halfExtents) {
  const Vector3 h = absVec(halfExtents);
  auto box = std::make_unique<btBoxShape>(btVector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f)));
  box->setMargin(std::min(0.04f, std::max(1e-4f, std::min({h.x, h.y, h.z}) * 0.5f)));
  return box;
}
}  // namespace

bool PhysicsWorld::boxCast(Vector3 center, Vector3 halfExtents, Quaternion orientation, Vector3 direction,
                           float maxDistance, int mask, QueryTriggerInteraction q, RaycastHit* hit) {
  auto box = queryBox(halfExtents);
  std::vector<RaycastHit> hits;
  if (!sweep(*box, center, orientation, direction, maxDistance, mask, q, false, hits)) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::boxCastAll(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                 Vector3 direction, float maxDistance, int mask,
                                                 QueryTriggerInteraction q) {
  auto box = queryBox(halfExtents);
  std::vector<RaycastHit> hits;
  sweep(*box, center, orientation, direction, maxDistance, mask, q, true, hits);
  return hits;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vector3 center, float radius, int mask,
                                                   QueryTriggerInteraction q, bool firstOnly) {
  syncTransforms();
  std::vector<Collider*> out;
  if (!(radius >= 0) || !validVector(center)) return out;
  btSphereShape sphere(std::max(radius, 1e-5f));
  overlap(sphere, toBt(center, Quaternion::identity()), mask, triggersFor(q), firstOnly,
          [&](Collider* c, Vector3) { out.push_back(c); });
  return out;
}

std::vector<Collider*> PhysicsWorld::overlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                int mask, QueryTriggerInteraction q, bool firstOnly) {
  syncTransforms();
  std::vector<Collider*> out;
  if (!validVector(center) || !validVector(halfExtents)) return out;
  auto box = queryBox(halfExtents);
  overlap(*box, toBt(center, orientation), mask, triggersFor(q), firstOnly,
          [&](Collider* c, Vector3) { out.push_back(c); });
  return out;
}

bool PhysicsWorld::colliderRaycast(const Collider& c, Vector3 origin, Vector3 direction, float maxDistance,
                                   RaycastHit* hit) {
  syncTransforms();
  if (c.world_ != this || !c.shape_ || !c.shape_->shape) return false;
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance > 0) || !validVector(origin)) return false;
  float length = maxDistance;
  if (!std::isfinite(length)) {
    const Bounds b = c.bounds();
    length = Vector3::distance(origin, b.center) + b.extents.magnitude() + 1.0f;
  }
  Vector3 p;
  Quaternion q;
  c.shapePose(p, q);
  btCollisionObject probe;
  probe.setCollisionShape(c.shape_->shape.get());
  probe.setWorldTransform(toBt(p, q));
  probe.setUserPointer(const_cast<Collider*>(&c));
  probe.setUserIndex(kTagCollider);
  RayCallback cb(*this, LayerMask::kAllLayers, true);
  const btTransform from(btQuaternion::getIdentity(), toBt(origin));
  const btTransform to(btQuaternion::getIdentity(), toBt(origin + dir * length));
  btCollisionWorld::rayTestSingle(from, to, &probe, c.shape_->shape.get(), probe.getWorldTransform(), cb);
  if (!cb.sink.best.collider) return false;
  const FoundHit& h = cb.sink.best;
  if (hit) *hit = makeHit(h.collider, origin + dir * (length * h.fraction), fromBt(h.normal), length * h.fraction,
                          h.triangle);
  return true;
}

Vector3 PhysicsWorld::closestPoint(const Collider& c, Vector3 position) {
  syncTransforms();
  if (!c.shape_ || !c.shape_->convex()) return c.bounds().closestPoint(position);
  Vector3 p;
  Quaternion q;
  c.shapePose(p, q);
  btSphereShape point(0.0f);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver epa;
  btGjkPairDetector gjk(static_cast<const btConvexShape*>(c.shape_->shape.get()), &point, &simplex, &epa);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = toBt(p, q);
  input.m_transformB = btTransform(btQuaternion::getIdentity(), toBt(position));
  btPointCollector result;
  gjk.getClosestPoints(input, result, nullptr);
  if (!result.m_hasResult || result.m_distance <= 0) return position;
  return fromBt(result.m_pointInWorld + result.m_normalOnBInWorld * result.m_distance);
}

}  // namespace hm
