/*
 * Holds raw pointers to the registered toggles, in registration order, and switches the others off
 * when one goes on. Toggles add and remove themselves and call notifyToggleOn. The on state lives
 * in the toggles, so queries walk the list.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace hm {

void ToggleGroup::start() { ensureValidState(); }

void ToggleGroup::registerToggle(Toggle* t) {
  if (t && std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::notifyToggleOn(Toggle* toggle, bool sendCallback) {
  // A copy, because a listener may register or unregister toggles mid-loop.
  const auto list = toggles_;
  for (Toggle* t : list) {
    if (t == toggle || !t->isOn()) continue;
    // Written directly, so set() and its last-one check do not run.
    t->isOn_ = false;
    t->showGraphic(false);
    if (sendCallback) t->onValueChanged.invoke(false);
  }
}

void ToggleGroup::ensureValidState() {
  if (allowSwitchOff || anyTogglesOn() || toggles_.empty()) return;
  toggles_.front()->setIsOn(true);
}

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_)
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::getFirstActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::setAllTogglesOff(bool sendCallback) {
  const bool keep = allowSwitchOff;
  // Lifted during the loop, since set() would otherwise refuse to turn the last one off.
  allowSwitchOff = true;
  const auto list = toggles_;
  for (Toggle* t : list) {
    if (sendCallback)
      t->setIsOn(false);
    else
      t->setIsOnWithoutNotify(false);
  }
  allowSwitchOff = keep;
}

}  // namespace hm
