/*
 * Keeps a shared list of the enabled virtual cameras and computes each one's pose straight on its
 * own transform. Enabling adds a camera to the list and clears its placed flag, so the next rig
 * update jumps to the target; later updates ease towards it if damping is set. Selection reads the
 * same list, whose order settles ties.
 */
#include "engine/camerarig/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camerarig/RigNoise.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace hm {

namespace {
// Enabled virtual cameras in the order they were enabled. Refs, so a camera that disappears
// without its onDisable (an engine torn down mid-frame) reads as gone instead of dangling.
std::vector<Ref<VirtualCamera>>& registry() {
  static std::vector<Ref<VirtualCamera>> cams;
  return cams;
}

void prune() {
  auto& cams = registry();
  cams.erase(std::remove_if(cams.begin(), cams.end(), [](const Ref<VirtualCamera>& r) { return !r; }), cams.end());
}
}  // namespace

// The placed flag and last rig frame keep their defaults, so a copy snaps on its first update,
// even within the frame in which the original was already updated.
VirtualCamera::VirtualCamera(const VirtualCamera& o)
    : Behaviour(o),
      priority(o.priority),
      follow(o.follow),
      followOffset(o.followOffset),
      followDamping(o.followDamping),
      lookAt(o.lookAt),
      fieldOfView(o.fieldOfView),
      orthographicSize(o.orthographicSize) {}

VirtualCamera::~VirtualCamera() {
  auto& cams = registry();
  cams.erase(std::remove_if(cams.begin(), cams.end(), [this](const Ref<VirtualCamera>& r) { return r.get() == this; }),
             cams.end());
}

void VirtualCamera::onEnable() {
  prune();
  auto& cams = registry();
  // Removing any earlier entry first keeps the list free of duplicates and puts the camera at the
  // end, which makes it the latest among equals.
  cams.erase(std::remove_if(cams.begin(), cams.end(), [this](const Ref<VirtualCamera>& r) { return r.get() == this; }),
             cams.end());
  cams.emplace_back(this);
  // Freshly live: it starts where it should be rather than damping in from where it was left.
  placed_ = false;
}

void VirtualCamera::onDisable() {
  auto& cams = registry();
  cams.erase(std::remove_if(cams.begin(), cams.end(), [this](const Ref<VirtualCamera>& r) { return r.get() == this; }),
             cams.end());
}

// Returns a separate vector, so the registry may change while a caller walks the result.
std::vector<VirtualCamera*> VirtualCamera::all() {
  prune();
  std::vector<VirtualCamera*> out;
  for (auto& r : registry()) out.push_back(r.get());
  return out;
}

VirtualCamera* VirtualCamera::highestPriority() {
  VirtualCamera* best = nullptr;
  // The >= lets a later entry replace an equal one: with priorities 10, 20, 20 the third camera
  // wins.
  for (VirtualCamera* c : all())
    if (!best || c->priority >= best->priority) best = c;
  return best;
}

Vector3 VirtualCamera::wantedPosition() const {
  return follow ? follow->position() + followOffset : transform()->position();
}

Vector3 VirtualCamera::rigPosition() const { return transform()->position(); }

Quaternion VirtualCamera::rigRotation() const { return transform()->rotation(); }

RigNoise* VirtualCamera::noise() const { return getComponent<RigNoise>(); }

void VirtualCamera::snapToTarget() {
  // Position comes first because the look direction is measured from the new place.
  transform()->setPosition(wantedPosition());
  placed_ = true;
  if (lookAt) {
    Vector3 d = lookAt->position() - transform()->position();
    // Closer than about 0.0001 units there is no usable direction, so the old rotation stays.
    if (d.sqrMagnitude() > 1e-8f) transform()->setRotation(Quaternion::lookRotation(d));
  }
}

void VirtualCamera::updateRig(float dt) {
  const int frame = Time::frameCount();
  // Later calls in a frame return here whatever their dt, so several brains do not damp the same
  // rig twice.
  if (frame == lastRigFrame_) return;
  lastRigFrame_ = frame;
  // Catching zero damping here also keeps the division below from dividing by zero.
  if (!placed_ || followDamping <= 0 || !follow) {
    snapToTarget();
    return;
  }
  Vector3 p = transform()->position();
  // Exponential easing makes the result independent of how time is sliced while the target stands
  // still. With damping 0.5 and dt 0.5, k is 1 - e^-1, about 0.63, so a gap of 10 shrinks to about
  // 3.7; two steps of 0.25 end at the same place. A dt of zero moves nothing.
  float k = dt > 0 ? 1.0f - std::exp(-dt / followDamping) : 0.0f;
  transform()->setPosition(p + (wantedPosition() - p) * k);
  if (lookAt) {
    Vector3 d = lookAt->position() - transform()->position();
    if (d.sqrMagnitude() > 1e-8f) transform()->setRotation(Quaternion::lookRotation(d));
  }
}

}  // namespace hm
