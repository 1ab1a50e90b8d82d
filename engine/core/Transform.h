#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace hm {

enum class Space { World, Self };

// Position, rotation and scale of an object relative to its parent, and the hierarchy seen from
// the transform's side. The hierarchy itself is owned by GameObject.
class Transform : public Component {
  HM_COMPONENT(Transform)

 public:
  Transform() = default;
  Transform(const Transform& o)
      : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vector3 e) { setLocalRotation(Quaternion::euler(e)); }

  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 e) { setRotation(Quaternion::euler(e)); }
  void setPositionAndRotation(Vector3 p, Quaternion q);
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  void setForward(Vector3 f) { setRotation(Quaternion::lookRotation(f)); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void setUp(Vector3 u) { setRotation(Quaternion::fromToRotation(Vector3::up(), u)); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  void setRight(Vector3 r) { setRotation(Quaternion::fromToRotation(Vector3::right(), r)); }

  const Matrix4x4& localToWorldMatrix() const;
  const Matrix4x4& worldToLocalMatrix() const;
  Vector3 transformPoint(Vector3 p) const;
  Vector3 inverseTransformPoint(Vector3 p) const;
  Vector3 transformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 inverseTransformDirection(Vector3 d) const { return Quaternion::inverse(rotation()) * d; }
  Vector3 transformVector(Vector3 v) const;
  Vector3 inverseTransformVector(Vector3 v) const;

  void translate(Vector3 delta, Space space = Space::Self);
  void rotate(Vector3 eulers, Space space = Space::Self);
  void rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void rotateAround(Vector3 point, Vector3 axis, float degrees);
  void lookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
  void lookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { lookAt(target.position(), worldUp); }

  // Hierarchy.
  Transform* parent() const;
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  Transform* getChild(int index) const;
  // A direct child by name, or a path "a/b" through children.
  Transform* find(const std::string& path) const;
  bool isChildOf(const Transform* parent) const;
  int getSiblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  void detachChildren();
  // Destroys every child object (at the end of the frame).
  void destroyChildren();

  // Raised for subclasses (RectTransform) when the parent changed.
  virtual void onParentChanged() {}

  // Bumped on every change of this transform or an ancestor; lets caches tell they are stale.
  unsigned version() const;
  // Bumped whenever any transform anywhere changes: a cheap "did anything move?" test.
  static unsigned long long globalVersion() { return globalVersion_; }

 protected:
  void markDirty();

 private:
  Vector3 localPosition_{};
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_{1, 1, 1};
  mutable Matrix4x4 localToWorld_;
  // The inverse, worked out on first use after the matrix changed: moving a child (every pooled
  // shot under its pool) goes through it each time.
  mutable Matrix4x4 worldToLocal_;
  mutable bool dirty_ = true;
  mutable bool inverseDirty_ = true;
  unsigned version_ = 0;
  static inline unsigned long long globalVersion_ = 0;
};

}  // namespace hm
