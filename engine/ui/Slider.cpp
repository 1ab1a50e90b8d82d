/*
 * Maps a number in a range to anchors on a fill and a handle, and maps pointer positions on their
 * track back to a number. New values pass through set(), which clamps, stores, redraws and, if
 * asked, notifies. A press or drag goes through updateDrag() to a 0..1 fraction and then to
 * setNormalizedValue().
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace hm {

Slider::Slider(const Slider& o)
    : Selectable(o),
      onValueChanged(o.onValueChanged),
      fillRect_(o.fillRect_),
      handleRect_(o.handleRect_),
      direction_(o.direction_),
      min_(o.min_),
      max_(o.max_),
      wholeNumbers_(o.wholeNumbers_),
      value_(o.value_) {}

void Slider::onEnable() {
  Selectable::onEnable();
  set(value_, false);
  updateVisuals();
}

void Slider::setFillRect(RectTransform* r) {
  fillRect_ = r;
  updateVisuals();
}
void Slider::setHandleRect(RectTransform* r) {
  handleRect_ = r;
  updateVisuals();
}
void Slider::setDirection(Direction d) {
  direction_ = d;
  updateVisuals();
}
void Slider::setMinValue(float v) {
  min_ = v;
  set(value_, true);
  updateVisuals();
}
void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
  // Needed even when the value stays the same, as set() then returns early: with range 0..10 and
  // value 5, a new maximum of 20 moves the handle from 0.5 to 0.25.
  updateVisuals();
}
void Slider::setWholeNumbers(bool v) {
  wholeNumbers_ = v;
  set(value_, true);
  updateVisuals();
}

// NaN and infinities become min_. The bounds are sorted first, so a range given as 10..0 clamps to
// 0..10.
float Slider::clampValue(float v) const {
  if (!std::isfinite(v)) v = min_;
  const float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
  v = Mathf::clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }
void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::set(float v, bool notify) {
  const float c = clampValue(v);
  if (c == value_) return;
  value_ = c;
  updateVisuals();
  if (notify) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range would make the fraction a division by zero.
  if (Mathf::approximately(min_, max_)) return 0;
  return Mathf::inverseLerp(min_, max_, value());
}

// With range 0..10 and whole numbers, 0.26 becomes 2.6 and is stored as 3.
void Slider::setNormalizedValue(float v) { setValue(Mathf::lerp(min_, max_, v)); }

void Slider::updateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* f = fillRect_.get()) {
    Vector2 amin = f->anchorMin(), amax = f->anchorMax();
    if (reversed()) {
      // At n = 0.25 a reversed fill spans 0.75 to 1 and the handle sits at 0.75. The anchors of
      // the other axis are kept.
      amin[a] = 1 - n;
      amax[a] = 1;
    } else {
      amin[a] = 0;
      amax[a] = n;
    }
    f->setAnchors(amin, amax);
  }
  if (RectTransform* h = handleRect_.get()) {
    Vector2 amin = h->anchorMin(), amax = h->anchorMax();
    amin[a] = amax[a] = reversed() ? 1 - n : n;
    h->setAnchors(amin, amax);
  }
}

void Slider::updateDrag(const PointerEventData& eventData) {
  // The area clicks map onto: the handle's or the fill's parent (their track).
  RectTransform* area = nullptr;
  if (handleRect_ && handleRect_->parentRectTransform()) area = handleRect_->parentRectTransform();
  else if (fillRect_ && fillRect_->parentRectTransform()) area = fillRect_->parentRectTransform();
  if (!area) return;
  const Rect r = area->rect();
  const int a = axis();
  if (r.size()[a] <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(area, eventData.position, eventData.pressEventCamera(), local))
    return;
  // For a track from -100 with length 200, a local 50 gives 150 / 200 = 0.75, or 0.25 when
  // reversed. Points beyond the ends clamp to 0 or 1.
  float n = Mathf::clamp01((local[a] - r.position()[a]) / r.size()[a]);
  if (reversed()) n = 1 - n;
  setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& eventData) {
  // The base handles selection and the pressed look; the value then jumps to the pressed point
  // without waiting for a drag.
  Selectable::onPointerDown(eventData);
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
  updateDrag(eventData);
}

void Slider::onDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
  updateDrag(eventData);
}

void Slider::onInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace hm
