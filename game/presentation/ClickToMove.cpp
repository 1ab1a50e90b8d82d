/*
 * Steers a character towards the last ground point picked with the mouse. Each update casts a ray
 * through the pointer to track the cursor, moves the target while the button is held, then turns
 * and walks until within 1 unit of it. The flags are static and so act on all walkers at once:
 * busy stops the whole update, while attack and die still let the cursor be tracked.
 */
#include "game/presentation/ClickToMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/mission/CameraMain.h"

namespace hm::game {

void ClickToMove::start() {
    // The target starts at the walker's own place, so it stands still until a first pick.
    position = transform()->position();
    busy = false;
    if (!controller) controller = getComponent<CharacterController>();
}

void ClickToMove::update() {
    if (busy) return;
    Camera* camera = CameraMain::main();
    if (!camera) return;
    RaycastHit hit;
    if (Physics::raycast(camera->screenPointToRay(Input::mousePosition()), hit, 1000.0f)) cursorPosition = hit.point;
    if (attack || die) return;
    if (Input::getMouseButton(0)) {
        RaycastHit ground;
        if (Physics::raycast(camera->screenPointToRay(Input::mousePosition()), ground, 1000.0f)) {
            GameObject* struck = ground.collider() ? ground.collider()->gameObject() : nullptr;
            if (struck && !struck->compareTag("Player") && !struck->compareTag("Enemy")) position = ground.point;
        }
    }
    if (Vector3::distance(transform()->position(), position) > 1.0f) {
        // Only the turn about the vertical: the walker stays upright.
        Vector3 flat = position - transform()->position();
        flat.y = 0.0f;
        // A target straight above or below leaves no direction to look in, so the turn is skipped.
        if (flat.sqrMagnitude() > 1e-8f) {
            const Quaternion upright = Quaternion::lookRotation(flat, Vector3::up());
            transform()->setRotation(Quaternion::slerp(transform()->rotation(), upright, Time::deltaTime() * 10.0f));
        }
        // Walks the way it faces, not straight at the target, so the path curves while it is still
        // turning.
        if (controller) controller->simpleMove(transform()->forward() * speed);
    }
}

} // namespace hm::game
