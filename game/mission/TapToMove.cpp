/*
 * Moves a character from touches, the mouse or a movement stick. Each frame updateStep copies the
 * input into the touch slots, turns those slots into attack picks, a ground destination and the
 * drag and sprint state, and then lets moveTowardsTarget drive the character controller. Tap
 * steering, the stick and outside callers of setTarget share one optional destination, and an
 * empty one means there is nowhere to go. startStep has to run first, since it finds the
 * components, the terrain mask and the marker that the other steps use.
 */
#include "game/mission/TapToMove.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/GameData.h"

namespace hm::game {

namespace {

// Destinations closer than this (squared, on the ground plane) count as reached.
constexpr float kArrivalSqrDistance = 0.1f;
// Radius of the sphere swept along the touch ray, so a tap slightly beside a target still picks
// it.
constexpr float kPickRadius = 0.5f;
constexpr float kCastLength = 100.0f;
constexpr float kIndicatorLift = 0.1f;

GameObject* hitObject(const RaycastHit& hit) {
    if (Transform* t = hit.transform()) return t->gameObject();
    return hit.gameObject();
}

} // namespace

Camera* TapToMove::camera() const {
    if (Camera* c = cam.get()) return c;
    return Camera::main();
}

// Without game data the tap controls apply.
bool TapToMove::isTapControls() const {
    GameData* gd = GameData::Instance();
    return !gd || gd->getControlsType() == ControlsType::CONTROLS_TAP;
}

// ---- MovementHandler ----

bool TapToMove::hasTarget() { return movementVector.has_value(); }

bool TapToMove::hasReachedTarget() {
    if (!movementVector) return true;
    const Vector3 p = transform()->position();
    const float dx = movementVector->x - p.x;
    const float dz = movementVector->z - p.z;
    return dx * dx + dz * dz < kArrivalSqrDistance;
}

void TapToMove::setTarget(Vector3 target) { movementVector = target; }

// The object's position is copied once, so the destination does not follow it when it moves. Null
// clears the destination.
void TapToMove::setTarget(GameObject* target) {
    if (target) setTarget(target->transform()->position());
    else movementVector.reset();
}

bool TapToMove::isMoving() { return _sprinting; }

Vector3 TapToMove::getDirectionVector() {
    if (!movementVector) return Vector3::zero();
    return (*movementVector - transform()->position()).normalized();
}

// Returns -1 without a destination and infinity for a character that stands still away from it.
// Six units at a speed of 3 give 2 seconds, where the speed is the one measured in the last Move.
float TapToMove::getTimeToTarget() {
    if (!movementVector) return -1.0f;
    const float distance = Vector3::distance(*movementVector, transform()->position());
    if (speed == 0.0f) return distance == 0.0f ? 0.0f : Mathf::Infinity;
    return distance / speed;
}

// ---- lifecycle ----

void TapToMove::start() { startStep(); }

void TapToMove::update() { updateStep(); }

void TapToMove::lateUpdate() { lateUpdateStep(); }

void TapToMove::onDestroy() {
    // The marker was instantiated by startStep for this component alone, so it goes when the
    // component does.
    if (GameObject* marker = _movementIndicator.get()) destroy(marker);
}

void TapToMove::startStep() {
    _controller = getComponent<ThirdPersonCharacter>();
    _attackHandler = getComponent<AttackHandler>();
    _healthHandler = getComponent<HealthHandler>();
    _rigidBody = getComponent<Rigidbody>();
    const int terrain = LayerMask::nameToLayer("TerrainPlane");
    if (terrain < 0) Debug::logError("TapToMove: the layer \"TerrainPlane\" is not defined; taps cannot reach the ground");
    // A layer index of 9 gives the mask 512. A missing layer has a negative index, which must not
    // be used as a shift count; its mask of 0 makes updateStep skip the ground cast.
    _terrainMask = terrain < 0 ? 0 : 1 << terrain;
    if (GameObject* stick = joystick.get()) _joystickHandler = stick->getComponent<JoystickHandler>();
    _levelController = LevelController::Instance();

    if (GameObject* prefab = movementIndicatorPrefab.get()) {
        _movementIndicator = instantiate(prefab);
        if (_movementIndicator) _movementIndicator->setActive(false);
    }

    float characterSpeed = 0.0f;
    if (GameData* gd = GameData::Instance())
        if (DrovanSkills* skills = gd->getSkills())
            characterSpeed = gd->getSelectedCharacterSkillValue(skills->MovementSpeedUpgrade.get());
    // Written as a negation so that a NaN speed takes the default too, along with zero and
    // negative ones.
    if (!(characterSpeed > 0.0f)) {
        Debug::logWarning("TapToMove: the selected character has no movement speed; using the default");
        characterSpeed = defaultMovementSpeed;
    }
    if (_controller) _controller->setMovementSpeed(characterSpeed);

    _sprinting = false;
    // With -1 the first press cannot pass as the second of a double tap: even at time 0 the gap is
    // 1 second, above the default threshold of 0.3.
    _lastTap = -1.0f;
    _enabled = true;
    if (maxTrackedTouches < 1) {
        Debug::logError("TapToMove: maxTrackedTouches must be at least 1; using 1");
        maxTrackedTouches = 1;
    }
    _touches.assign(static_cast<size_t>(maxTrackedTouches), TouchInfo());
    _facingDirection = transform()->forward();
}

void TapToMove::updateStep() {
    LevelController* level = _levelController.get();
    // Looked up again while the reference is empty, so a level that appears after start is still
    // found.
    if (!level) level = _levelController = LevelController::Instance();
    if (level && !level->gameRunning) return;
    if (!_enabled) return;
    if (_healthHandler && _healthHandler->isDead()) return;
    // Covers a derived startStep that makes no slots; the mouse code below writes slot 0 without a
    // check.
    if (_touches.empty()) _touches.assign(static_cast<size_t>(std::max(1, maxTrackedTouches)), TouchInfo());

    // Slots not written again below keep old data, and the cleared flag makes the loop skip them.
    for (TouchInfo& t : _touches) t.updated = false;

    const int count = std::min(Input::touchCount(), static_cast<int>(_touches.size()));
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::getTouch(i);
        // A finger that started on a control belongs to the UI for its whole touch.
        if (TouchInfo::isFingerOverUi(touch.fingerId)) continue;
        _touches[static_cast<size_t>(i)] = TouchInfo(Vector3(touch.position.x, touch.position.y, 0.0f), touch.fingerId, touch.phase);
    }

    if (!Input::touchSupported()) {
        const Vector3 mouse = Input::mousePosition();
        if (!TouchInfo::isMouseOverUi()) {
            const Vector3 at(mouse.x, mouse.y, 0.0f);
            // The order matters: on the frame of a press Began replaces Moved, and a press and
            // release within one frame ends up as Ended.
            if (Input::getMouseButton(0)) _touches[0] = TouchInfo(at, 0, TouchPhase::Moved);
            if (Input::getMouseButtonDown(0)) _touches[0] = TouchInfo(at, 0, TouchPhase::Began);
            if (Input::getMouseButtonUp(0)) _touches[0] = TouchInfo(at, 0, TouchPhase::Ended);
        }
    }

    const bool tapControls = isTapControls();
    const float now = Time::time();
    for (TouchInfo& slot : _touches) {
        if (controlDisabled) break;
        if (!slot.updated) continue;

        if (slot.phase == TouchPhase::Ended || slot.phase == TouchPhase::Canceled) {
            // Only the finger that owns the drag can end it. The destination stays, so the
            // character walks on after the release.
            if (_dragFingerId != -1 && _dragFingerId == slot.id) {
                _dragFingerId = -1;
                _sprinting = false;
                // A long drag never serves as the first tap of a double tap.
                if (_draggingTime > sprintDragDelay) _lastTap = -1.0f;
                _draggingTime = -1.0f;
            }
            continue;
        }

        Camera* c = camera();
        if (!c) continue;
        const Ray ray = c->screenPointToRay(slot.position);

        bool freshTap = false;
        if (slot.phase == TouchPhase::Moved || slot.phase == TouchPhase::Stationary) {
            if (slot.id == _dragFingerId) _draggingTime += Time::deltaTime();
            else freshTap = true;
        }

        if (slot.phase == TouchPhase::Began) {
            bool pickedInRange = false;
            // isInAttackRange judges the handler's current target, so each candidate has to be set
            // before it can be tested. In the stick controls one out of range is cleared again; in
            // the tap controls it stays as the target unless a later hit replaces it.
            for (const RaycastHit& hit : Physics::sphereCastAll(ray, kPickRadius, kCastLength)) {
                GameObject* target = hitObject(hit);
                if (!target) continue;
                HealthHandler* health = target->getComponent<HealthHandler>();
                if (!health || (health->type != HealthType::TYPE_HOSTILE && health->type != HealthType::TYPE_NEUTRAL)) continue;
                AttackHandler* attack = _attackHandler.get();
                if (!attack) continue;
                attack->setTarget(target);
                if (!attack->isInAttackRange() && !tapControls) attack->setTarget(nullptr);
                if (attack->isInAttackRange()) {
                    pickedInRange = true;
                    break;
                }
            }
            // Only a target in range uses up the press. A tap on one out of range still counts as
            // a ground tap, so the character walks there with that target kept.
            freshTap = !pickedInRange;
            if (tapControls) {
                // The first finger keeps the drag until it is lifted; further fingers can pick
                // targets but not steer.
                if (freshTap && _dragFingerId == -1) {
                    _dragFingerId = slot.id;
                    _draggingTime = 0.0f;
                }
                if (pickedInRange) {
                    _sprinting = false;
                    _draggingTime = 0.0f;
                }
            }
        }

        if (!tapControls) continue;
        if (slot.id != _dragFingerId) continue;

        bool onGround = false;
        // A press sets the destination at once. It then holds still until the finger has been down
        // longer than sprintDragDelay, so a slight slip during a short tap does not shift it.
        if (freshTap || _draggingTime > sprintDragDelay) {
            RaycastHit ground;
            if (_terrainMask != 0 && Physics::raycast(ray, ground, kCastLength, _terrainMask)) {
                onGround = true;
                const float width = static_cast<float>(std::max(1, Screen::width()));
                // Both axes are divided by the width, so the tolerance is the same number of
                // pixels each way: on a screen 1000 pixels wide, 0.06 allows just under 60.
                if (slot.phase == TouchPhase::Began && now - _lastTap < doubleTapTimeThreshold &&
                    std::fabs(_lastTapLocation.x - slot.position.x) / width < doubleTapDeltaThreshold &&
                    std::fabs(_lastTapLocation.y - slot.position.y) / width < doubleTapDeltaThreshold) {
                    if (!sprintDisabled) _sprinting = true;
                    // The held second tap steers at once, as a long drag would. Measured from the
                    // game clock alone it would not in the first seconds of a mission (now - delay
                    // - 1 stays below the delay there), so never set it below delay + 1.
                    _draggingTime = std::max(now - sprintDragDelay - 1.0f, sprintDragDelay + 1.0f);
                }
                setTarget(ground.point);
            }
        }
        // A held second tap keeps its sprint because its raised drag time makes the ground cast
        // run every frame; sliding off the terrain ends the sprint.
        if (!onGround) _sprinting = false;

        // Renewed on each frame the drag finger is handled, so the double tap gap runs from when
        // that finger was last seen down, not from when it first touched.
        _lastTap = now;
        _lastTapLocation = slot.position;
    }

    // Has to come before the move, so that an arrived character is stopped in this same frame.
    if (hasReachedTarget()) {
        movementVector.reset();
        _sprinting = false;
    }
    if (_draggingTime > sprintDragDelay && !sprintRequiresDoubleTap && !sprintDisabled) _sprinting = true;

    moveTowardsTarget();
    lookStep();
}

void TapToMove::moveTowardsTarget() {
    const Vector3 here = transform()->position();
    // In the tap controls an existing destination wins over the stick and the autopilot.
    if (isTapControls() && movementVector) {
        const Vector3 target = *movementVector;
        if (GameObject* marker = _movementIndicator.get()) {
            marker->transform()->setPosition(target + Vector3::up() * kIndicatorLift);
            if (!marker->activeSelf()) marker->setActive(true);
        }
        Move(Vector3(target.x - here.x, 0.0f, target.z - here.z));
        return;
    }

    Vector2 stick = Vector2::zero();
    if (JoystickHandler* handler = _joystickHandler.get()) stick = handler->stickDirection;
    const bool autopilot = _controller && _controller->IsAiOn();
    if (stick != Vector2::zero() || autopilot) {
        // Stick up runs toward +x +z, stick right toward +x -z: the view looks along that diagonal.
        const Vector3 direction = TouchInfo::stickToWorld(stick);
        // Renewed each frame relative to the character, so that hasTarget and getDirectionVector
        // also answer in the stick controls.
        setTarget(here + direction);
        Move(direction);
        return;
    }

    if (GameObject* marker = _movementIndicator.get()) marker->setActive(false);
    if (_controller) _controller->Stop();
    // Standing still restarts the hold time: a finger kept down after arrival must again wait out
    // sprintDragDelay before it steers.
    _draggingTime = 0.0f;
    _facingDirection = transform()->forward();
    movementVector.reset();
}

void TapToMove::Move(Vector3 move) {
    // The two factors multiply: firing at 0.6 with a modifier of 0.5 moves at 0.3 of the normal
    // speed.
    const float factor = (_attackHandler && _attackHandler->isFiring()) ? shootingMovementModifier : 1.0f;
    if (_controller) _controller->Move(move.normalized(), factor * _movementSpeedModifier);
    _facingDirection = transform()->forward();
    // Taken from the body rather than from the request, so it shows the motion physics really
    // allowed; without a body it is 0.
    speed = _rigidBody ? _rigidBody->velocity().magnitude() : 0.0f;
}

void TapToMove::stop(bool removeTarget) {
    if (removeTarget) movementVector.reset();
    if (_controller) _controller->Stop();
}

void TapToMove::lookStep() { _shouldLookAtTarget = false; }

void TapToMove::headStep() {
    if (_headAngle == 0.0f) return;
    if (!_shouldLookAtTarget) {
        // Turns back at 120 degrees a second, so 30 degrees take a quarter of a second. The max
        // and min stop at zero, or the angle would swing past it and back.
        const float step = 120.0f * Time::deltaTime();
        _headAngle = _headAngle > 0.0f ? std::max(0.0f, _headAngle - step) : std::min(0.0f, _headAngle + step);
    }
    if (GameObject* head = _headObject.get())
        head->transform()->setRotation(head->transform()->rotation() * Quaternion::angleAxis(_headAngle, Vector3::forward()));
    _lastHeadAngle = _headAngle;
}

void TapToMove::lateUpdateStep() { headStep(); }

} // namespace hm::game
