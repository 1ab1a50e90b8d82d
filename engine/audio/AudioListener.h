#pragma once
#include "engine/core/Behaviour.h"

namespace hm {

// Where sound is heard from (usually on the main camera). The volume and pause are global to the
// engine, as the familiar static properties are: pause holds every source that does not ignore it.
class AudioListener : public Behaviour {
  HM_COMPONENT(AudioListener)

 public:
  static float volume();
  static void setVolume(float v);
  static bool pause();
  static void setPause(bool paused);

  void onEnable() override;
  void onDisable() override;
  bool usesFrameUpdates() const override { return false; }
};

}  // namespace hm
