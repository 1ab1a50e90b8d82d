/*
 * Derives a rect from anchors, pivot and size delta against the parent's rect, and keeps the
 * anchored position and the Transform's local position in step. Shape changes go through
 * reshape(), which updates the fields, writes the local position and passes the old rect down to
 * the children with followParent(). The synced fields record the last agreed state, so absorb()
 * can tell a move made through the Transform API from one made here. Rects are cached against one
 * global epoch, so a shape change anywhere makes cached rects recompute on their next request.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace hm {

namespace {
// Bumped whenever some rect may have changed shape or parent; cached rects older than it are stale.
unsigned g_rectEpoch = 1;
void rectsChanged() { ++g_rectEpoch; }
}  // namespace

RectTransform::RectTransform() {
  markKind(kRectTransformKind);
  rectsChanged();
}

RectTransform::~RectTransform() {
  rectsChanged();
  unmarkKind(kRectTransformKind);
}

// anchoredPosition() first absorbs any pending move into the source. Since anchored_ is declared
// ahead of the synced fields, those are then copied in their updated state, so the member order
// matters.
RectTransform::RectTransform(const RectTransform& o)
    : Transform(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      sizeDelta_(o.sizeDelta_),
      anchored_(o.anchoredPosition()),
      syncedLocal_(o.syncedLocal_),
      syncedRef_(o.syncedRef_),
      synced_(o.synced_) {
  markKind(kRectTransformKind);
  rectsChanged();
}

RectTransform* RectTransform::create(const std::string& name, Transform* parent) {
  GameObject* go = GameObject::create(name, parent);
  return require(go);
}

RectTransform* RectTransform::require(GameObject* go) {
  if (!go) return nullptr;
  if (auto* rt = componentCast<RectTransform>(go->transform())) return rt;
  return go->addComponent<RectTransform>();
}

// Asked for every rect of every frame's UI: the cast is the remembered one, not a dynamic_cast.
RectTransform* RectTransform::parentRectTransform() const { return componentCast<RectTransform>(parent()); }

Rect RectTransform::parentRect() const {
  if (auto* p = parentRectTransform()) return p->rect();
  return Rect();
}

// Where the pivot sits when the anchored position is zero. For a parent spanning -400..400,
// anchors 0 and 1 with pivot 0.5 give 0; both anchors at 0 give -400.
Vector2 RectTransform::anchorRef(const Rect& parent) const {
  const Vector2 a = anchorMin_ + Vector2::scale(anchorMax_ - anchorMin_, pivot_);
  return parent.position() + Vector2::scale(parent.size(), a);
}

// With equal anchors the parent's term is zero and the size delta is the size. With anchors 0 and
// 1 in a parent 800 wide, a size delta of -20 gives 780.
Vector2 RectTransform::sizeFor(const Rect& parent) const {
  return Vector2::scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rectFor(const Rect& parent) const {
  const Vector2 size = sizeFor(parent);
  return Rect(-Vector2::scale(pivot_, size), size);
}

Rect RectTransform::rect() const {
  // parentRect() asks the parent's rect(), so a stale chain is recomputed upwards and each level
  // stores its own result.
  if (cachedEpoch_ != g_rectEpoch) {
    cachedRect_ = rectFor(parentRect());
    cachedEpoch_ = g_rectEpoch;
  }
  return cachedRect_;
}

void RectTransform::absorb() const {
  const Vector3 lp3 = localPosition();
  const Vector2 lp{lp3.x, lp3.y};
  // Before the first sync the local position is the only truth, so the anchored position is
  // derived from it.
  if (!synced_) {
    syncedRef_ = anchorRef(parentRect());
    anchored_ = lp - syncedRef_;
    syncedLocal_ = lp;
    synced_ = true;
    return;
  }
  // Measured from the stored reference, not a fresh one, so a parent resize in between is not
  // mistaken for a move of this object.
  if (lp != syncedLocal_) {
    anchored_ = lp - syncedRef_;
    syncedLocal_ = lp;
  }
}

void RectTransform::sync() {
  const Vector2 ref = anchorRef(parentRect());
  const Vector2 lp = ref + anchored_;
  const Vector3 cur = localPosition();
  // Layout decides x and y only; z is carried over.
  if (cur.x != lp.x || cur.y != lp.y) setLocalPosition(Vector3(lp.x, lp.y, cur.z));
  syncedRef_ = ref;
  syncedLocal_ = lp;
  synced_ = true;
}

template <class F>
void RectTransform::reshape(F&& change) {
  // The old rect is taken before the change because the children need it. absorb() must also come
  // first, or the final sync() would overwrite a pending move.
  const Rect before = rect();
  absorb();
  const Vector2 oldMin = anchorMin_, oldMax = anchorMax_, oldPivot = pivot_, oldSize = sizeDelta_, oldPos = anchored_;
  change();
  auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
  const bool shaped = !same(oldMin, anchorMin_) || !same(oldMax, anchorMax_) || !same(oldPivot, pivot_) ||
                      !same(oldSize, sizeDelta_);
  if (!shaped) {
    // Only the anchored position may have moved: no rect changed.
    if (!same(oldPos, anchored_)) sync();
    return;
  }
  // Must precede the comparison below: without a new epoch, rect() would return the cached old
  // rect and the children would not be told.
  rectsChanged();
  sync();
  ++rectVersion_;
  // Children depend on this rect alone, so an anchor change that leaves it equal needs no walk.
  if (rect() == before) return;
  if (auto* go = gameObject())
    for (auto& ch : go->children())
      if (auto* rt = componentCast<RectTransform>(ch->transform())) rt->followParent(before);
}

// A right-anchored child at local x 90 in a centred parent 200 wide has reference 100 and anchored
// x -10. When the parent grows to 400, the reference becomes 200 and the child moves to 190.
void RectTransform::followParent(const Rect& oldParentRect) {
  const Rect before = rectFor(oldParentRect);
  // An unsynced child is measured against the old parent rect. absorb() would use the new one, and
  // the child would stay where it was.
  if (!synced_) {
    const Vector3 lp3 = localPosition();
    syncedRef_ = anchorRef(oldParentRect);
    anchored_ = Vector2(lp3.x, lp3.y) - syncedRef_;
    syncedLocal_ = Vector2(lp3.x, lp3.y);
    synced_ = true;
  } else {
    absorb();
  }
  sync();
  if (rect() == before) return;
  ++rectVersion_;
  rectsChanged();
  if (auto* go = gameObject())
    for (auto& ch : go->children())
      if (auto* rt = componentCast<RectTransform>(ch->transform())) rt->followParent(before);
}

void RectTransform::onParentChanged() {
  rectsChanged();
  const Vector3 lp3 = localPosition();
  const Vector2 lp{lp3.x, lp3.y};
  // A transform that was never synced takes the second branch too, since it has no anchored
  // position to place it by yet.
  if (synced_ && lp == syncedLocal_) {
    // Local values were kept: the anchors place it in the new parent.
    sync();
  } else {
    // The world position was kept: the anchored position follows from it.
    syncedRef_ = anchorRef(parentRect());
    anchored_ = lp - syncedRef_;
    syncedLocal_ = lp;
    synced_ = true;
  }
  ++rectVersion_;
  rectsChanged();
}

void RectTransform::validate() {
  // Runs before the check so that sync() cannot undo a direct move.
  absorb();
  if (anchorRef(parentRect()) != syncedRef_) sync();
}

void RectTransform::setAnchorMin(Vector2 v) {
  reshape([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(Vector2 v) {
  reshape([&] { anchorMax_ = v; });
}
void RectTransform::setAnchors(Vector2 min, Vector2 max) {
  // One reshape for both anchors, so children never follow a half-changed rect.
  reshape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::setPivot(Vector2 v) {
  reshape([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(Vector2 v) {
  if (v.x == sizeDelta_.x && v.y == sizeDelta_.y) return;
  reshape([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
  absorb();
  return anchored_;
}

void RectTransform::setAnchoredPosition(Vector2 v) {
  absorb();
  anchored_ = v;
  sync();
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vector3 v) {
  // absorb() also leaves synced_ set. The position is written here because sync() would keep the
  // old z.
  absorb();
  anchored_ = Vector2(v.x, v.y);
  const Vector2 ref = anchorRef(parentRect());
  setLocalPosition(Vector3(ref.x + v.x, ref.y + v.y, v.z));
  syncedRef_ = ref;
  syncedLocal_ = ref + anchored_;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::scale(sizeDelta_, Vector2(1, 1) - pivot_);
}

// Moves the lower-left corner and keeps the upper-right. With size delta 100, pivot 0.5 and
// anchored 10, the offsets are -40 and 60; setting the minimum to -20 gives size delta 80 and
// anchored 20, so the maximum stays 60.
void RectTransform::setOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  reshape([&] {
    sizeDelta_ -= offset;
    anchored_ += Vector2::scale(offset, Vector2(1, 1) - pivot_);
  });
}

void RectTransform::setOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  reshape([&] {
    sizeDelta_ += offset;
    anchored_ += Vector2::scale(offset, pivot_);
  });
}

void RectTransform::getLocalCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  corners[0] = Vector3(r.xMin(), r.yMin(), 0);
  corners[1] = Vector3(r.xMin(), r.yMax(), 0);
  corners[2] = Vector3(r.xMax(), r.yMax(), 0);
  corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::getWorldCorners(Vector3 corners[4]) const {
  getLocalCorners(corners);
  const Matrix4x4& m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = m.multiplyPoint3x4(corners[i]);
}

// Solves sizeFor() for the size delta on one axis: 780 in a parent 800 wide with anchors 0 and 1
// stores -20.
void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Rect pr = parentRect();
  Vector2 sd = sizeDelta_;
  sd[i] = size - pr.size()[i] * (anchorMax_[i] - anchorMin_[i]);
  setSizeDelta(sd);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchorValue = end ? 1.0f : 0.0f;
  reshape([&] {
    anchorMin_[axis] = anchorValue;
    anchorMax_[axis] = anchorValue;
    sizeDelta_[axis] = size;
    // Distance from the edge to the pivot. Inset 10, size 100 and pivot 0.5 give 60 from the left
    // edge and -60 from the right.
    anchored_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  });
}

}  // namespace hm
