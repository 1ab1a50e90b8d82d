/*
 * Scrolls a content rect inside a viewport by drag, wheel and inertia. updateBounds() measures
 * both in the viewport's local space, calculateOffset() turns those bounds into the correction
 * that closes a gap, and setContentAnchoredPosition() applies the result. The drag handlers place
 * the content from where the drag began, while lateUpdate() handles spring-back, gliding and
 * velocity tracking and then reports changes. calculateOffset() reads stored bounds, so they must
 * be refreshed before it is called.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace hm {

// Only settings, listeners and references are copied; a drag in progress, its velocity and the
// remembered bounds are not.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Behaviour(o),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity),
      onValueChanged(o.onValueChanged),
      content_(o.content_),
      viewport_(o.viewport_) {}

void ScrollRect::onEnable() {
  // Makes the next lateUpdate() record a baseline without calling the listeners.
  hasPrev_ = false;
  velocity_ = Vector2::zero();
}

void ScrollRect::onDisable() {
  dragging_ = false;
  velocity_ = Vector2::zero();
}

RectTransform* ScrollRect::viewport() const {
  if (viewport_) return viewport_.get();
  // Falls back to the object's own rect. require() may replace a plain Transform, so even this
  // const getter can change the object.
  return RectTransform::require(gameObject());
}

void ScrollRect::updateBounds() const {
  RectTransform* view = viewport();
  RectTransform* content = content_.get();
  const Rect vr = view ? view->rect() : Rect();
  viewBounds_ = Bounds(Vector3(vr.center().x, vr.center().y, 0), Vector3(vr.width, vr.height, 0));
  if (!content || !view) {
    contentBounds_ = Bounds();
    return;
  }
  Vector3 corners[4];
  content->getWorldCorners(corners);
  // Converting the world corners gives a box in the viewport's axes even when the content is
  // scaled or rotated.
  Vector3 mn = view->inverseTransformPoint(corners[0]), mx = mn;
  for (int i = 1; i < 4; ++i) {
    const Vector3 p = view->inverseTransformPoint(corners[i]);
    mn = Vector3::min(mn, p);
    mx = Vector3::max(mx, p);
  }
  Bounds b;
  b.setMinMax(Vector3(mn.x, mn.y, 0), Vector3(mx.x, mx.y, 0));
  // Content smaller than the view fills it from its pivot, so it rests where its pivot puts it.
  const Vector3 excess = viewBounds_.size() - b.size();
  const Vector2 pivot = content->pivot();
  Vector3 size = b.size();
  Vector3 center = b.center;
  // For a view 300 wide and content 100 wide with pivot 0, the excess is 200 and the centre moves
  // right by 100: the left edge stays put and the box grows to the right.
  if (excess.x > 0) {
    center.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.size().x;
  }
  if (excess.y > 0) {
    center.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.size().y;
  }
  contentBounds_ = Bounds(center, size);
}

Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 mn(contentBounds_.min().x, contentBounds_.min().y), mx(contentBounds_.max().x, contentBounds_.max().y);
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    const float maxOffset = viewBounds_.max().x - mx.x;
    const float minOffset = viewBounds_.min().x - mn.x;
    // The small tolerance keeps rounding noise from counting as a gap.
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    const float maxOffset = viewBounds_.max().y - mx.y;
    const float minOffset = viewBounds_.min().y - mn.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

// Resistance grows with the stretch, and the result stays below the view size: 100 past the limit
// in a view of 100 gives about 35.5. The sign of the input is kept.
float ScrollRect::rubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * Mathf::sign(overStretching);
}

void ScrollRect::setContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.get();
  if (!content) return;
  const Vector2 cur = content->anchoredPosition();
  // A locked axis keeps its present value, whatever the caller computed.
  if (!horizontal) position.x = cur.x;
  if (!vertical) position.y = cur.y;
  if (position.x != cur.x || position.y != cur.y) {
    content->setAnchoredPosition(position);
    // The bounds describe the old place once the content moves, so they are measured again for
    // later readers.
    updateBounds();
  }
}

void ScrollRect::onInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // A press stops a gliding list at once, before any drag begins.
  velocity_ = Vector2::zero();
}

void ScrollRect::onBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
  updateBounds();
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(viewport(), eventData.position,
                                                                eventData.pressEventCamera(), pointerStartLocal_))
    return;
  // Both starting points stay fixed for the whole drag. Each position comes from the total pointer
  // travel, so the rubber effect does not build up from event to event.
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
  Vector2 local;
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(viewport(), eventData.position,
                                                                eventData.pressEventCamera(), local))
    return;
  updateBounds();
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // The bounds were measured at the current position, so the offset needs the move relative to
  // that, not to the start of the drag.
  const Vector2 offset = calculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // Adding the offset put the content at its limit; this lets part of the stretch back in. At
    // 100 past the limit in a view of 100, the offset is -100 and the content ends about 35.5
    // past.
    if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.size().y);
  }
  setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // The velocity is kept, so lateUpdate() can carry on the glide.
  dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content_) return;
  updateBounds();
  Vector2 delta = eventData.scrollDelta;
  // Wheel up moves the content down, as pages scroll.
  delta.y *= -1;
  // With a single scrolling axis, the stronger wheel direction drives it, so a sideways wheel
  // still scrolls a vertical list.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
  // Only clamped movement is limited here; an elastic overshoot is pulled back by lateUpdate().
  if (movementType == MovementType::Clamped) position += calculateOffset(position - content_->anchoredPosition());
  setContentAnchoredPosition(position);
  updateBounds();
}

void ScrollRect::lateUpdate() {
  RectTransform* content = content_.get();
  if (!content) return;
  updateBounds();
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = calculateOffset(Vector2::zero());
  if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero()) && dt > 0) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        // The spring aims at the position where the gap is closed. speed goes in and comes out, so
        // the velocity of a released drag flows into the spring.
        position[axis] = Mathf::smoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity,
                                           Mathf::Infinity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // The rate is the share of velocity left after one second, whatever the frame rate: at
        // 0.1, a speed of 1000 falls to 100. Below 1 it is cut to zero, since decay alone would
        // not reach it.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    // Corrected before it is applied, so a glide stops at the edge.
    if (movementType == MovementType::Clamped) position += calculateOffset(position - content->anchoredPosition());
    setContentAnchoredPosition(position);
  }
  // Needs prevPosition_ from the previous pass, so it must run before that is updated below.
  // Blending smooths uneven pointer input: at a dt of 0.02 the velocity moves 20% towards the new
  // value.
  if (dragging_ && inertia && dt > 0) {
    const Vector2 now = content->anchoredPosition();
    const Vector2 newVelocity = (now - prevPosition_) / dt;
    velocity_ = Vector2::lerp(velocity_, newVelocity, dt * 10);
  }
  const Vector2 pos = content->anchoredPosition();
  // Comparing states also catches moves and resizes made by other code.
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) || pos != prevPosition_) {
    const bool first = !hasPrev_;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = pos;
    hasPrev_ = true;
    // The new state is stored before the listeners run, so content moved by a listener is noticed
    // on the next pass.
    if (!first) onValueChanged.invoke(normalizedPosition());
  }
}

float ScrollRect::normalized(int axis) const {
  updateBounds();
  const float contentSize = contentBounds_.size()[axis], viewSize = viewBounds_.size()[axis];
  const float contentMin = contentBounds_.min()[axis], viewMin = viewBounds_.min()[axis];
  // Content that fits has no range to divide by, so the answer is just 0 or 1.
  if (contentSize <= viewSize + 1e-4f) return viewMin > contentMin + 1e-4f ? 1.0f : 0.0f;
  // 0 means the minimum edges meet, 1 the maximum edges. With the view at 0..300 and content at
  // -50..450 this is 50 / 200 = 0.25; an overshoot gives values outside 0..1.
  return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::setNormalized(float value, int axis) {
  RectTransform* content = content_.get();
  if (!content) return;
  updateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // The inverse of normalized(): 0.25 with 200 hidden puts the content's minimum edge 50 below the
  // view's. Content that fits hides nothing, so the value has no effect on it.
  const float contentMinPosition = viewBounds_.min()[axis] - value * hidden;
  Vector3 local = content->localPosition();
  const float newLocal = local[axis] + contentMinPosition - contentBounds_.min()[axis];
  if (std::fabs(local[axis] - newLocal) > 0.01f) {
    local[axis] = newLocal;
    // Written as a local position; the content's anchored position picks it up when next read.
    content->setLocalPosition(local);
    // Stops a glide from carrying the content away from the place just set.
    velocity_[axis] = 0;
    updateBounds();
  }
}

Vector2 ScrollRect::normalizedPosition() const { return Vector2(normalized(0), normalized(1)); }
void ScrollRect::setNormalizedPosition(Vector2 v) {
  setNormalized(v.x, 0);
  setNormalized(v.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const { return normalized(0); }
void ScrollRect::setHorizontalNormalizedPosition(float v) { setNormalized(v, 0); }
float ScrollRect::verticalNormalizedPosition() const { return normalized(1); }
void ScrollRect::setVerticalNormalizedPosition(float v) { setNormalized(v, 1); }

}  // namespace hm
