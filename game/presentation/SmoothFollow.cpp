/*
 * Moves and turns the object towards a pose behind its target on each physics step. A ray cast
 * backwards from the target can replace the wanted position before smoothing, and the look
 * direction is computed last, from the position just set.
 */
#include "game/presentation/SmoothFollow.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace hm::game {

void SmoothFollow::awake() {
    if (getComponent<Camera>() && target) transform()->setParent(target.get(), true);
}

void SmoothFollow::fixedUpdate() {
    if (!target) return;
    const float dt = Time::fixedDeltaTime();
    Vector3 wanted = target->transformPoint(Vector3(0.0f, height, -distance));
    RaycastHit hit;
    const Vector3 back = target->transformDirection(Vector3::back());
    // A hit on the target itself is ignored, otherwise its own collider could pull the camera in.
    if (Physics::raycast(target->transformPoint(bumperRayOffset), back, hit, bumperDistanceCheck) &&
        hit.transform() != target.get()) {
        // Height is blended from just above the hit: at a 0.02 step and damping 5 the weight is
        // 0.1, so 1 and 2 give 1.1.
        wanted = Vector3(hit.point.x, Mathf::lerp(hit.point.y + bumperCameraHeight, wanted.y, dt * damping),
                         hit.point.z);
    }
    transform()->setPosition(Vector3::lerp(transform()->position(), wanted, dt * damping));
    const Vector3 lookPoint = target->transformPoint(targetLookAtOffset);
    const Quaternion look = Quaternion::lookRotation(lookPoint - transform()->position(), target->up());
    if (smoothRotation)
        transform()->setRotation(Quaternion::slerp(transform()->rotation(), look, dt * rotationDamping));
    else
        transform()->setRotation(look);
}

} // namespace hm::game
