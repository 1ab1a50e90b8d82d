#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace hm {
class RectTransform;

// Lets its content be dragged inside a viewport, with inertia after a flick and an elastic (or
// clamped) edge. Times are unscaled: scrolling works while the game is paused.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  HM_COMPONENT(ScrollRect)

 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  ScrollRect() = default;
  ScrollRect(const ScrollRect& o);

  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* r) { content_ = r; }
  // The visible area; its own rect when unset.
  RectTransform* viewport() const;
  void setViewport(RectTransform* r) { viewport_ = r; }
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 v) { velocity_ = v; }
  UiEvent<Vector2> onValueChanged;

  // 0 = content at its left/bottom end, 1 = right/top end.
  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float v);
  void stopMovement() { velocity_ = Vector2::zero(); }
  bool isDragging() const { return dragging_; }

  // Public and overridable so drags can be forwarded from other controls.
  void onInitializePotentialDrag(PointerEventData& eventData) override;
  void onBeginDrag(PointerEventData& eventData) override;
  void onDrag(PointerEventData& eventData) override;
  void onEndDrag(PointerEventData& eventData) override;
  void onScroll(PointerEventData& eventData) override;

 protected:
  void setContentAnchoredPosition(Vector2 position);
  void updateBounds() const;
  Vector2 calculateOffset(Vector2 delta) const;
  static float rubberDelta(float overStretching, float viewSize);

 private:
  void setNormalized(float value, int axis);
  float normalized(int axis) const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  mutable Bounds viewBounds_;
  mutable Bounds contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace hm
