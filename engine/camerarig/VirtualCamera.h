#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace hm {

class RigNoise;

// Where a camera should be, without being a camera: a virtual camera follows a target at a fixed
// world offset (optionally damped), looks at a target (or keeps its own rotation) and carries a
// lens. A RigBrain on a real camera picks the live virtual camera of highest priority each frame
// and copies its pose and lens onto the camera. A RigNoise on the same object adds a wobble.
class VirtualCamera : public Behaviour {
  HM_COMPONENT(VirtualCamera)

 public:
  VirtualCamera() = default;
  VirtualCamera(const VirtualCamera& o);
  ~VirtualCamera() override;

  // Higher wins; among equals the one enabled last.
  int priority = 10;
  // Followed: the camera stands at follow's position + followOffset (world axes).
  Ref<Transform> follow;
  Vector3 followOffset{0, 10, -10};
  // Seconds to close about 63 % of the gap to the wanted position; 0 snaps.
  float followDamping = 0;
  // Looked at: the camera faces this point; without one it keeps this object's rotation.
  Ref<Transform> lookAt;
  // Lens.
  float fieldOfView = 60;
  float orthographicSize = 5;

  bool usesFrameUpdates() const override { return false; }
  void onEnable() override;
  void onDisable() override;

  // The pose this camera asks for this frame (noise not included).
  Vector3 rigPosition() const;
  Quaternion rigRotation() const;
  // Moves the pose on by dt: follows and damps. Brains call it for every enabled virtual camera
  // once a frame (a second call in the same frame does nothing), so a cut lands in place.
  void updateRig(float dt);
  // Jumps to the wanted position at once (after a teleport of the target).
  void snapToTarget();

  // This object's noise component, or null.
  RigNoise* noise() const;

  // Every enabled virtual camera, in the order they were enabled.
  static std::vector<VirtualCamera*> all();
  // The enabled one of highest priority (the last enabled among equals); null when there is none.
  static VirtualCamera* highestPriority();

 private:
  Vector3 wantedPosition() const;
  bool placed_ = false;
  int lastRigFrame_ = -1;
};

}  // namespace hm
