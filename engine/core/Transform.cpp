#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reparenting.h"

namespace hm {

namespace {

unsigned g_reparents = 0;

// What parent() answers, visible to the compiler here: the walks up the chain below (world
// rotation, scale, matrices) take a step per ancestor.
inline Transform* parentOf(const Transform* t) {
  const GameObject* go = t->gameObject();
  const GameObject* p = go ? go->parent() : nullptr;
  return p ? p->transform() : nullptr;
}

}  // namespace

unsigned reparentCount() { return g_reparents; }

void Transform::markDirty() {
  ++version_;
  ++globalVersion_;
  if (dirty_) return;  // a dirty transform's descendants are dirty already
  dirty_ = true;
  auto* go = gameObject();
  if (!go) return;
  const auto& children = go->children();
  // Reaching a child takes its object, then two lines of its transform (the flags, and the owner
  // pointer the walk goes on through). Asked for all together first, the misses of a wide node
  // overlap instead of coming one after another.
  if (children.size() > 1)
    for (auto& ch : children) {
      const Transform* t = ch->transform();
      __builtin_prefetch(&t->dirty_);
      __builtin_prefetch(&t->localPosition_);
    }
  // A child that is dirty already only has its version moved (its descendants are dirty too):
  // done here, so the walk only calls down into clean subtrees.
  for (auto& ch : children) {
    Transform* t = ch->transform();
    if (t->dirty_) {
      ++t->version_;
      ++globalVersion_;
    } else {
      t->markDirty();
    }
  }
}

// Moving an already dirty transform does not walk its hierarchy again (bones set one by one
// every frame, an agent turned and then moved): every descendant of a dirty transform is dirty
// too (a matrix is only made clean after its parent's), so each is recomputed on its next read,
// and its version has moved since it was last clean, which is all a cache keyed on a clean
// transform's version needs. Only this transform's own version moves again.
void Transform::setLocalPosition(Vector3 p) {
  localPosition_ = p;
  if (!dirty_) return markDirty();
  ++version_;
  ++globalVersion_;
}
void Transform::setLocalRotation(Quaternion q) {
  localRotation_ = q;
  if (!dirty_) return markDirty();
  ++version_;
  ++globalVersion_;
}
void Transform::setLocalScale(Vector3 s) {
  localScale_ = s;
  if (!dirty_) return markDirty();
  ++version_;
  ++globalVersion_;
}

unsigned Transform::version() const { return version_; }

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (Transform* p = parentOf(this))
      localToWorld_ = p->localToWorldMatrix() * local;
    else
      localToWorld_ = local;
    dirty_ = false;
    inverseDirty_ = true;
  }
  return localToWorld_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
  const Matrix4x4& m = localToWorldMatrix();
  if (inverseDirty_) {
    worldToLocal_ = m.inverse();
    inverseDirty_ = false;
  }
  return worldToLocal_;
}

Vector3 Transform::position() const {
  Transform* p = parentOf(this);
  return p ? p->localToWorldMatrix().multiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 pos) {
  Transform* p = parentOf(this);
  setLocalPosition(p ? p->inverseTransformPoint(pos) : pos);
}

Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  for (Transform* p = parentOf(this); p; p = parentOf(p)) q = p->localRotation_ * q;
  return q;
}

void Transform::setRotation(Quaternion q) {
  Transform* p = parentOf(this);
  setLocalRotation(p ? Quaternion::inverse(p->rotation()) * q : q);
}

void Transform::setPositionAndRotation(Vector3 p, Quaternion q) {
  setPosition(p);
  setRotation(q);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parentOf(this); p; p = parentOf(p)) s = Vector3::scale(s, p->localScale_);
  return s;
}

Vector3 Transform::transformPoint(Vector3 p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
Vector3 Transform::inverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }
Vector3 Transform::transformVector(Vector3 v) const { return localToWorldMatrix().multiplyVector(v); }
Vector3 Transform::inverseTransformVector(Vector3 v) const { return worldToLocalMatrix().multiplyVector(v); }

void Transform::translate(Vector3 d, Space space) {
  if (space == Space::World)
    setPosition(position() + d);
  else
    setPosition(position() + transformDirection(d));
}

void Transform::rotate(Vector3 eulers, Space space) {
  Quaternion q = Quaternion::euler(eulers);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotate(Vector3 axis, float degrees, Space space) {
  if (space == Space::Self)
    setLocalRotation(localRotation_ * Quaternion::angleAxis(degrees, axis));
  else
    setRotation(Quaternion::angleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::angleAxis(degrees, axis);
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 dir = worldPoint - position();
  if (dir.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::lookRotation(dir, worldUp));
}

Transform* Transform::parent() const { return parentOf(this); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = parentOf(t)) t = p;
  return const_cast<Transform*>(t);
}

int Transform::childCount() const {
  auto* go = gameObject();
  return go ? static_cast<int>(go->children().size()) : 0;
}

Transform* Transform::getChild(int index) const {
  auto* go = gameObject();
  if (!go || index < 0 || index >= static_cast<int>(go->children().size())) return nullptr;
  return go->children()[static_cast<size_t>(index)]->transform();
}

Transform* Transform::find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    Transform* next = nullptr;
    for (auto& ch : cur->gameObject()->children())
      if (ch->name() == part) {
        next = ch->transform();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::isChildOf(const Transform* p) const {
  for (const Transform* t = this; t; t = parentOf(t))
    if (t == p) return true;
  return false;
}

int Transform::getSiblingIndex() const {
  auto* go = gameObject();
  const auto* list = go->parent_ ? &go->parent_->children_ : (go->scene_ ? &go->scene_->roots : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == go) return static_cast<int>(i);
  return 0;
}

void Transform::setSiblingIndex(int index) {
  auto* go = gameObject();
  auto* list = go->parent_ ? &go->parent_->children_ : (go->scene_ ? &go->scene_->roots : nullptr);
  if (!list || list->empty()) return;
  int cur = getSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (cur == index) return;
  auto owned = std::move((*list)[static_cast<size_t>(cur)]);
  list->erase(list->begin() + cur);
  list->insert(list->begin() + index, std::move(owned));
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

namespace {

void notifyParentChanged(GameObject& go) {
  for (const auto& c : go.components()) c->onTransformParentChanged();
  for (const auto& child : go.children()) notifyParentChanged(*child);
}

}  // namespace

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  auto* go = gameObject();
  if (!go) return;
  if (newParent == parent()) return;
  if (newParent && newParent->isChildOf(this)) return;  // would make a cycle
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  Engine::reparent(*go, newParent ? newParent->gameObject() : nullptr);
  ++g_reparents;
  if (worldPositionStays) {
    Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(wp) : wp;
    localRotation_ = p ? Quaternion::inverse(p->rotation()) * wr : wr;
    Vector3 ps = p ? p->lossyScale() : Vector3(1, 1, 1);
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = Vector3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z));
  }
  dirty_ = false;
  markDirty();
  onParentChanged();
  notifyParentChanged(*go);
}

void Transform::detachChildren() {
  auto* go = gameObject();
  while (!go->children().empty()) go->children().back()->transform()->setParent(nullptr, true);
}

void Transform::destroyChildren() {
  for (auto& ch : gameObject()->children()) destroy(ch.get());
}

}  // namespace hm
