#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm {

class Camera;
class VirtualCamera;

// Sits on a real Camera and drives it from the virtual cameras: once a frame, after every
// lateUpdate (the PostLateUpdate phase, before tweens and rendering read transforms), it picks
// the live virtual camera of highest priority, moves that camera's rig on, adds its noise and
// writes the pose and lens onto this object's transform and camera. A change of live camera is
// a cut. With no virtual camera live the camera is left where it is.
class RigBrain : public Behaviour {
  HM_COMPONENT(RigBrain)

 public:
  RigBrain() = default;
  RigBrain(const RigBrain& o);
  ~RigBrain() override;

  bool usesFrameUpdates() const override { return false; }
  void onEnable() override;
  void onDisable() override;

  // The virtual camera that drove the camera last, or null.
  VirtualCamera* activeVirtualCamera() const { return active_.get(); }
  // The virtual camera that would drive it now (highest priority, live).
  VirtualCamera* liveVirtualCamera() const;
  // The brain on a camera's object, or null.
  static RigBrain* forCamera(const Camera* camera);

  // One pass now (the phase hook runs it every frame; tests may call it directly).
  void driveCamera(float dt);

 private:
  Ref<VirtualCamera> active_;
  int hook_ = -1;
};

}  // namespace hm
