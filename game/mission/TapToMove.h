#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/JoystickHandler.h"
#include "game/mission/LevelController.h"
#include "game/mission/MovementHandler.h"
#include "game/mission/ThirdPersonCharacter.h"
#include "game/mission/TouchInfo.h"

namespace hm::game {

// The hero's mover. In the tap controls a tap on the ground sets the destination, a held finger
// drags it along (and sprints after sprintDragDelay), a double tap sprints at once; in the stick
// controls it follows the floating movement stick. A tap on an enemy picks it as the attack
// target. Touches that start over a UI control never reach the world.
class TapToMove : public MovementHandler {
    HM_COMPONENT(TapToMove)

public:
    // ---- tuning (set on the template) ----
    // The longest gap between two taps that still makes a double tap (seconds).
    float doubleTapTimeThreshold = 0.3f;
    // The largest distance between the two taps on each screen axis, as a fraction of the width.
    float doubleTapDeltaThreshold = 0.06f;
    // The camera touches are cast through; the main camera when none is set.
    Ref<Camera> cam;
    // How many simultaneous touches are tracked (the mouse writes slot 0, so at least 1).
    int maxTrackedTouches = 5;
    // The marker shown on the tapped destination; optional.
    Ref<GameObject> movementIndicatorPrefab;
    // How long the finger must stay down before a press counts as a long drag (seconds).
    float sprintDragDelay = 0.25f;
    bool sprintRequiresDoubleTap = false;
    bool sprintDisabled = false;
    // No touch is processed; a walk to an existing target goes on.
    bool controlDisabled = false;
    // The floating movement stick; its JoystickHandler is looked up at start.
    Ref<GameObject> joystick;
    // Speed factor while the attack component is firing.
    float shootingMovementModifier = 0.6f;
    // The character's speed when the selected character's skill gives none.
    float defaultMovementSpeed = 5.0f;

    // ---- MovementHandler ----
    bool hasReachedTarget() override;
    bool hasTarget() override;
    void setTarget(GameObject* target) override;
    void setTarget(Vector3 target) override;
    bool isMoving() override;
    Vector3 getDirectionVector() override;
    float getTimeToTarget() override;

    // The four steps a derived mover (the ghost ally's) may replace.
    virtual void startStep();
    virtual void updateStep();
    virtual void moveTowardsTarget();
    virtual void lateUpdateStep();

    // Clears the target when asked, then stands the character still.
    void stop(bool removeTarget);
    void setMovementSpeedModifier(float modifier) { _movementSpeedModifier = modifier; }
    float getMovementSpeedModifier() const { return _movementSpeedModifier; }
    // The mover's own input switch; it does not stop the character (call stop(true) as well).
    void setInputEnabled(bool enabled) { _enabled = enabled; }
    bool isInputEnabled() const { return _enabled; }
    void setAttackHandler(AttackHandler* attackHandler) { _attackHandler = attackHandler; }
    // Flips sprintRequiresDoubleTap.
    void switchControls() { sprintRequiresDoubleTap = !sprintRequiresDoubleTap; }
    // One more frame step through the virtual table.
    void callUpdate() { updateStep(); }
    // One move step toward the vector (normalised here).
    void Move(Vector3 move);

    // Read-outs for the HUD and tests.
    int dragFingerId() const { return _dragFingerId; }
    float draggingTime() const { return _draggingTime; }
    bool isSprinting() const { return _sprinting; }
    GameObject* movementIndicator() const { return _movementIndicator.get(); }
    const std::vector<TouchInfo>& touches() const { return _touches; }

    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

protected:
    // The camera touches go through: `cam`, else the main camera.
    Camera* camera() const;
    bool isTapControls() const;
    // The look step after each frame step and the head step after every frame (a head turn
    // toward the target is not wanted yet, so they only keep their state consistent).
    void lookStep();
    void headStep();

    Ref<GameObject> _movementIndicator;
    float _draggingTime = 0.0f;
    int _dragFingerId = -1;
    bool _sprinting = false;
    int _terrainMask = 0;
    float _lastTap = -1.0f;
    Vector3 _lastTapLocation;
    Ref<ThirdPersonCharacter> _controller;
    Ref<AttackHandler> _attackHandler;
    Ref<HealthHandler> _healthHandler;
    Ref<Rigidbody> _rigidBody;
    Ref<LevelController> _levelController;
    Ref<JoystickHandler> _joystickHandler;
    Vector3 _facingDirection;
    Ref<GameObject> _headObject;
    float _headAngle = 0.0f;
    float _lastHeadAngle = 0.0f;
    bool _shouldLookAtTarget = false;
    bool _enabled = true;
    std::vector<TouchInfo> _touches;
    float _movementSpeedModifier = 1.0f;
};

} // namespace hm::game
