#pragma once
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace hm {

// A transform laid out as a rectangle inside its parent's rectangle: anchors (fractions of the
// parent rect), a pivot (fraction of its own rect), an anchored position (pivot relative to the
// anchor reference point) and a size delta (size minus the anchors' span).
//
// The anchored position is kept, so a parent resizing moves anchored children with it. Moving the
// object through the plain Transform API (setPosition, tweens of localPosition) is picked up: the
// anchored position follows the new local position.
class RectTransform : public Transform {
  HM_COMPONENT(RectTransform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform();
  RectTransform(const RectTransform& o);
  ~RectTransform() override;

  // A new object under `parent` (or at the scene root) with a RectTransform in place of its Transform.
  static RectTransform* create(const std::string& name, Transform* parent = nullptr);
  // The object's RectTransform, put in place of a plain Transform when it has none.
  static RectTransform* require(GameObject* go);

  Vector2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vector2 v);
  void setAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void setPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void setAnchoredPosition3D(Vector3 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vector2 v);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void setOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void setOffsetMax(Vector2 v);

  // The rectangle in local space (the pivot is the origin).
  Rect rect() const;
  // Corners in local / world space: bottom-left, top-left, top-right, bottom-right.
  void getLocalCorners(Vector3 corners[4]) const;
  void getWorldCorners(Vector3 corners[4]) const;

  // Sets the size along an axis, keeping the anchors.
  void setSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent and places the rect `inset` from it with `size`.
  void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's rect, or an empty rect when the parent is not a RectTransform.
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;

  void onParentChanged() override;
  // Re-places the rect when its parent's rect changed without telling it (a copy made by
  // instantiate under another parent). The UI pass calls it every frame, parents first.
  void validate();

  // Bumped whenever the rect's size, pivot or anchors change (not on moves).
  unsigned rectVersion() const { return rectVersion_; }

 private:
  Vector2 anchorRef(const Rect& parent) const;
  Vector2 sizeFor(const Rect& parent) const;
  Rect rectFor(const Rect& parent) const;
  // Takes in a local position set through the Transform API since the last sync.
  void absorb() const;
  // Writes the local position from the anchored position.
  void sync();
  // Runs a change of this rect's shape and lets the children follow it.
  template <class F>
  void reshape(F&& change);
  void followParent(const Rect& oldParentRect);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchored_{};
  mutable Vector2 syncedLocal_{};
  mutable Vector2 syncedRef_{};
  mutable bool synced_ = false;
  unsigned rectVersion_ = 0;
  // rect() is asked for constantly (every child's rect needs its parent's): it is kept until any
  // rect anywhere changes shape.
  mutable Rect cachedRect_;
  mutable unsigned cachedEpoch_ = 0;
};

template <>
struct ComponentKind<RectTransform> {
  static constexpr std::uint8_t bit = kRectTransformKind;
};

}  // namespace hm
