/*
 * Draws a thrown hook as a line that gains a point per frame while spreading and loses points
 * while shrinking, then switches its object off. StartSpreading opens the cycle; startShrinking
 * begins the second phase, when the time is up or the trigger meets something that stops the hook.
 * Both phases measure from startTimestamp, which is set anew at each change.
 */
#include "game/combat/HookMovement.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace hm::game {

void HookMovement::awake() {
    _line = getComponent<LineRenderer>();
    _box = getComponent<BoxCollider>();
}

// Guards the setters alone. update reads these values afresh each frame, so a change midway would
// make the line jump.
bool HookMovement::canChangeSettings() const {
    if (!isSpreading && !isShrinking) return true;
    Debug::logWarning("Don't change values while script is spreading or shrinking line");
    return false;
}

void HookMovement::SetSpreadingDuration(float value) {
    if (canChangeSettings()) spreadingDuration = value;
}
void HookMovement::SetShrinkingDuration(float value) {
    if (canChangeSettings()) shrinkingDuration = value;
}
void HookMovement::SetSpreadingDistance(float value) {
    if (canChangeSettings()) spreadingDistance = value;
}
void HookMovement::SetGrabDistance(float value) {
    if (canChangeSettings()) grabDistance = value;
}

// Leaves the object's active state alone, though a finished cycle has switched it off.
void HookMovement::StartSpreading(GameObject* newParent, Vector3 direction) {
    parent = newParent;
    movementVector = direction;
    placeHook();
    startTimestamp = Time::time();
    if (LineRenderer* line = _line.get()) line->setPositionCount(0);
    isSpreading = true;
    isShrinking = false;
    isPulling = false;
}

void HookMovement::placeHook() {
    GameObject* from = parent.get();
    if (!from) return;
    const Vector3 p = from->transform()->position();
    Transform* t = transform();
    // A unit direction puts the hook two units from its parent; a longer vector puts it further
    // out.
    t->setPosition(Vector3(p.x + 2.0f * movementVector.x, 0.5f, p.z + 2.0f * movementVector.z));
    const Vector3 flat(movementVector.x, 0.0f, movementVector.z);
    if (flat.sqrMagnitude() > 1e-10f) t->lookAt(t->position() + flat);
}

void HookMovement::fixedUpdate() {
    placeHook();
    LineRenderer* line = _line.get();
    // Keeps the box at the line's last point, so contact is felt at the tip.
    if (BoxCollider* box = _box.get(); box && line && line->positionCount() > 0)
        box->setCenter(line->getPosition(line->positionCount() - 1));
}

void HookMovement::startShrinking() {
    startTimestamp = Time::time();
    LineRenderer* line = _line.get();
    endNum = line ? line->positionCount() : 0;
    stopNum = Mathf::roundToInt(grabDistance);
    isSpreading = false;
    isShrinking = true;
}

void HookMovement::update() {
    LineRenderer* line = _line.get();
    if (!line) return;
    const float elapsed = Time::time() - startTimestamp;
    if (isSpreading) {
        if (elapsed >= spreadingDuration) {
            startShrinking();
            return;
        }
        const int n = line->positionCount() + 1;
        line->setPositionCount(n);
        const float along = spreadingDuration > 0.0f ? Mathf::lerp(0.0f, spreadingDistance, elapsed / spreadingDuration)
                                                     : spreadingDistance;
        // The tip's reach follows time, 2.5 of 5 units halfway through, while the number of points
        // follows the frame rate. The sideways swing grows with the point number, up to 1 unit at
        // the tenth.
        line->setPosition(n - 1, Vector3(std::sin(Time::time() * 10.0f) * static_cast<float>(n) * 0.1f, 0.5f, along));
    } else if (isShrinking) {
        if (elapsed >= shrinkingDuration) {
            line->setPositionCount(0);
            isShrinking = false;
            gameObject()->setActive(false);
            return;
        }
        const float f = shrinkingDuration > 0.0f ? elapsed / shrinkingDuration : 1.0f;
        // Going from 30 points to 0, half of shrinkingDuration leaves 15.
        const int count = Mathf::roundToInt(Mathf::lerp(static_cast<float>(endNum), static_cast<float>(stopNum), f));
        if (count >= 0 && count != line->positionCount()) line->setPositionCount(count);
    }
}

void HookMovement::onTriggerEnter(Collider& other) {
    GameObject* obj = other.gameObject();
    if (!obj) return;
    // isPulling limits the callback to one call per throw, and it can still come while the line
    // shrinks.
    if (obj->compareTag("Player") && !isPulling) {
        if (OnPlayerGrab) OnPlayerGrab(_line.get());
        isPulling = true;
    }
    if (isSpreading && !obj->compareTag("Enemy") && !obj->compareTag("Bullet")) startShrinking();
}

} // namespace hm::game
