#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace hm {
class ToggleGroup;

// An on/off control. Its graphic (a checkmark) shows while on; in a group, turning one on turns
// the others off.
class Toggle : public Selectable, public IPointerClickHandler {
  HM_COMPONENT(Toggle)

 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  Toggle() = default;
  Toggle(const Toggle& o);

  void onEnable() override;
  void onDisable() override;

  bool isOn() const { return isOn_; }
  void setIsOn(bool v);
  void setIsOnWithoutNotify(bool v);
  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* g);
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* g);
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  UiEvent<bool> onValueChanged;

  void onPointerClick(PointerEventData& eventData) override;

 private:
  friend class ToggleGroup;
  void set(bool v, bool notify);
  void showGraphic(bool instant);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

}  // namespace hm
