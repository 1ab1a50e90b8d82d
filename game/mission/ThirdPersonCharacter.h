#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Coroutine.h"
#include "game/combat/AttackHandler.h"

namespace hm::game {

// The character mover of the hero and its ghost allies: turns a move vector into the rigid
// body's velocity, the facing and the animator's blend parameters. While a target is locked or
// the aim stick is held the hero keeps facing that point and walks sideways or backwards.
class ThirdPersonCharacter : public Behaviour {
    HM_COMPONENT(ThirdPersonCharacter)

public:
    static const int ForwardId;
    static const int TurnId;
    static const int MovementSpeedId;

    // Units per second at multiplier 1; set by the mover.
    float MovementSpeed = 5.0f;
    float m_MoveSpeedMultiplier = 1.0f;
    Ref<Rigidbody> m_Rigidbody;
    Ref<Animator> m_Animator;
    Ref<AttackHandler> m_AttackHandler;
    // The last move vector.
    Vector3 movement;

    // One move step: facing, animator blend values and the velocity the next physics step uses.
    void Move(Vector3 move, float moveSpeedMultiplier);
    // Stands still at once (and faces a locked target).
    void Stop();
    // None clears the lock; an object locks its ground point at the hero's own height.
    void setLookTarget(GameObject* target);
    void setLookTarget(Vector3 point);
    const std::optional<Vector3>& lookTarget() const { return _lockedLookTarget; }
    void setMovementSpeed(float speed) { MovementSpeed = speed; }
    void SetAiming(bool state, float angle, float distance);
    bool isAiming() const { return _isAiming; }
    Vector3 GetCurrentMovement() const { return movement; }
    bool IsAiOn() const { return isAiOn; }
    // Where the hero looks while the aim stick is held.
    Vector3 aimPoint() const;

    // The developer autopilot: mode 1 walks to the current objective ignoring bonus ones, mode 2
    // includes them. Toggling while it runs stops it.
    void toggleAi(int mode);

    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;

private:
    void faceTowards(Vector3 point);
    Coroutine aiRoutine(int mode);
    void registerConsoleCommands();

    std::optional<Vector3> _lockedLookTarget;
    bool isAiOn = false;
    bool _isAiming = false;
    float _aimingAngle = 0.0f;
    float _aimingDistance = 0.0f;
};

} // namespace hm::game
