/*
 * Registers a per-frame hook while enabled; each run updates the virtual cameras, picks one and
 * copies its pose and lens to this object. The hook's id doubles as the registered flag: -1 means
 * none, which keeps enabling and disabling balanced.
 */
#include "engine/camerarig/RigBrain.h"

#include "engine/camerarig/RigNoise.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace hm {

namespace {
// After every lateUpdate, before tweens (order 0) and the UI pass read transforms.
constexpr int kHookOrder = -50;
}  // namespace

// Copies neither the hook id nor the active camera: a copy sharing the id would remove the
// original's hook when destroyed.
RigBrain::RigBrain(const RigBrain& o) : Behaviour(o) {}

RigBrain::~RigBrain() {
  if (hook_ >= 0)
    if (Engine* e = Engine::tryInstance()) e->removePhaseHook(hook_);
}

void RigBrain::onEnable() {
  // The callback captures this, so the hook must be gone before the object is.
  if (hook_ < 0) hook_ = Engine::instance().addPhaseHook(FramePhase::PostLateUpdate, [this] {
    driveCamera(Time::deltaTime());
  }, kHookOrder);
}

void RigBrain::onDisable() {
  if (hook_ >= 0)
    if (Engine* e = Engine::tryInstance()) e->removePhaseHook(hook_);
  hook_ = -1;
}

VirtualCamera* RigBrain::liveVirtualCamera() const { return VirtualCamera::highestPriority(); }

RigBrain* RigBrain::forCamera(const Camera* camera) {
  return camera ? camera->getComponent<RigBrain>() : nullptr;
}

void RigBrain::driveCamera(float dt) {
  for (VirtualCamera* vc : VirtualCamera::all()) vc->updateRig(dt);
  VirtualCamera* live = liveVirtualCamera();
  active_ = live;
  if (!live) return;
  Vector3 position = live->rigPosition();
  Quaternion rotation = live->rigRotation();
  if (RigNoise* n = live->noise(); n && n->enabled()) {
    n->advance(dt);
    // Uses the rotation before its own wobble is added. The noisy pose goes only to this object,
    // never back into the rig, so offsets do not pile up from frame to frame.
    position = position + rotation * n->positionOffset();
    rotation = rotation * Quaternion::euler(n->rotationOffset());
  }
  transform()->setPosition(position);
  transform()->setRotation(rotation);
  if (auto* cam = getComponent<Camera>()) {
    cam->fieldOfView = live->fieldOfView;
    cam->orthographicSize = live->orthographicSize;
  }
}

}  // namespace hm
