/*
 * Keeps an on/off state in step with its graphic, its group and its listeners. Clicks and both
 * setters meet in set(), which may refuse the change; otherwise it stores the value, has the group
 * turn the others off, fades the graphic and invokes onValueChanged. Enabling and disabling move
 * the toggle in and out of the group's list.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace hm {

Toggle::Toggle(const Toggle& o)
    : Selectable(o),
      toggleTransition(o.toggleTransition),
      onValueChanged(o.onValueChanged),
      isOn_(o.isOn_),
      group_(o.group_),
      graphic_(o.graphic_) {}

void Toggle::onEnable() {
  Selectable::onEnable();
  if (auto* g = group_.get()) g->registerToggle(this);
  showGraphic(true);
}

void Toggle::onDisable() {
  if (auto* g = group_.get()) g->unregisterToggle(this);
  Selectable::onDisable();
}

void Toggle::setGroup(ToggleGroup* g) {
  // Must come before group_ is overwritten, since onDisable unregisters from the current group
  // only.
  if (auto* old = group_.get(); old && isActiveAndEnabled()) old->unregisterToggle(this);
  group_ = g;
  if (g && isActiveAndEnabled()) {
    g->registerToggle(this);
    if (isOn_) g->notifyToggleOn(this);
  }
}

void Toggle::setGraphic(Graphic* g) {
  graphic_ = g;
  showGraphic(true);
}

void Toggle::setIsOn(bool v) { set(v, true); }
void Toggle::setIsOnWithoutNotify(bool v) { set(v, false); }

void Toggle::set(bool v, bool notify) {
  if (v == isOn_) return;
  ToggleGroup* g = group_.get();
  if (g && isActiveAndEnabled() && !v && !g->allowSwitchOff) {
    // The last one on in a group that must keep one stays on.
    bool another = false;
    // With A alone on, activeToggles() is {A}, so turning A off changes nothing.
    for (Toggle* t : g->activeToggles()) another = another || t != this;
    if (!another) return;
  }
  // Stored before the group is told: the others' callbacks run first and already see this toggle
  // on.
  isOn_ = v;
  if (g && isActiveAndEnabled() && v) g->notifyToggleOn(this, notify);
  showGraphic(false);
  if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::showGraphic(bool instant) {
  if (Graphic* g = graphic_.get())
    g->crossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant || toggleTransition == ToggleTransition::None ? 0.0f : 0.1f, true);
}

void Toggle::onPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !isInteractable()) return;
  setIsOn(!isOn_);
}

}  // namespace hm
