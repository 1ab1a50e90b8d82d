#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace hm {
class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along it. The fill rect
// stretches from the start to the value; the handle rect sits at the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  HM_COMPONENT(Slider)

 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Slider() = default;
  Slider(const Slider& o);

  void onEnable() override;

  RectTransform* fillRect() const { return fillRect_.get(); }
  void setFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void setHandleRect(RectTransform* r);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  float minValue() const { return min_; }
  void setMinValue(float v);
  float maxValue() const { return max_; }
  void setMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool v);
  float value() const;
  // Clamped to the range (and rounded with wholeNumbers); onValueChanged runs when it changes.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float v);
  UiEvent<float> onValueChanged;

  void onPointerDown(PointerEventData& eventData) override;
  void onDrag(PointerEventData& eventData) override;
  void onInitializePotentialDrag(PointerEventData& eventData) override;

 private:
  void set(float v, bool notify);
  float clampValue(float v) const;
  void updateVisuals();
  void updateDrag(const PointerEventData& eventData);
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float min_ = 0, max_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace hm
