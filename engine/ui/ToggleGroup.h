#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace hm {
class Toggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Behaviour {
  HM_COMPONENT(ToggleGroup)

 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& o) : Behaviour(o), allowSwitchOff(o.allowSwitchOff) {}

  bool usesFrameUpdates() const override { return false; }
  void start() override;

  bool allowSwitchOff = false;

  void registerToggle(Toggle* t);
  void unregisterToggle(Toggle* t);
  // Turns every other toggle off (notifying them when sendCallback).
  void notifyToggleOn(Toggle* toggle, bool sendCallback = true);
  // With switching off forbidden and none on, turns the first one on.
  void ensureValidState();
  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;
  Toggle* getFirstActiveToggle() const;
  void setAllTogglesOff(bool sendCallback = true);
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace hm
