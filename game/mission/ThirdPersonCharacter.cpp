/*
 * Turns a move vector into facing, animator blend values and rigid body velocity, and holds a
 * developer autopilot that drives the same path. Move sets the facing at once and stores the
 * vector with its multiplier; fixedUpdate makes velocity of the stored pair, so the last move
 * stays in force until the next Move or Stop. The aim stick outranks a locked look target, which
 * outranks the walking direction except during a burst without auto aim. The console commands
 * start or stop the autopilot coroutine, which calls Move and Stop itself.
 */
#include "game/mission/ThirdPersonCharacter.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/time/Time.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/PlayerController.h"  // completes the aim stick's Ref to the hero controller
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/MultipleAreaObjective.h"
#include "game/objectives/MultipleObjective.h"
#include "game/objectives/Objective.h"

namespace hm::game {

const int ThirdPersonCharacter::ForwardId = Animator::stringToHash("Forward");
const int ThirdPersonCharacter::TurnId = Animator::stringToHash("Turn");
const int ThirdPersonCharacter::MovementSpeedId = Animator::stringToHash("MovementSpeed");

namespace {

constexpr float kAnimatorDampTime = 0.1f;

Vector3 flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// The commands hold the character by Ref and do nothing once it is gone; the next hero replaces
// them. A ghost ally steers itself, so the developer commands belong to the real hero only. The ghost's
// mover registers under this type name.
bool hasGhostMover(const GameObject& go) {
    for (Component* c : go.getComponents<Component>())
        if (std::string(c->typeName()) == "GhostMovementHandler") return true;
    return false;
}

// The step a sequence of objectives is at (sequences may nest), or the objective itself.
Objective* currentStep(Objective* objective) {
    // Eight levels bound the descent, so objectives that point back at each other cannot hang the
    // loop. A plain objective, or a sequence with no current step, leaves step null and is
    // returned itself.
    for (int depth = 0; objective && depth < 8; ++depth) {
        Objective* step = nullptr;
        if (auto* areas = dynamic_cast<MultipleAreaObjective*>(objective)) step = areas->current();
        else if (auto* steps = dynamic_cast<MultipleObjective*>(objective)) step = steps->current();
        if (!step) break;
        objective = step;
    }
    return objective;
}

} // namespace

void ThirdPersonCharacter::start() {
    if (!hasGhostMover(*gameObject())) registerConsoleCommands();
    m_Rigidbody = getComponent<Rigidbody>();
    m_Animator = getComponentInChildren<Animator>();
    m_AttackHandler = getComponent<AttackHandler>();
    // The hero slides on the ground plane; nothing may tip it over or lift it.
    if (m_Rigidbody)
        m_Rigidbody->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
}

void ThirdPersonCharacter::registerConsoleCommands() {
    Ref<ThirdPersonCharacter> self(this);
    ConsoleCommandManager::RegisterConsoleCommand(
        "aitoggle1",
        ConsoleCommandManager::NoArgHandler([self] {
            if (self) self->toggleAi(1);
        }),
        "Toggling player ai with ignoring bonus objectives.");
    ConsoleCommandManager::RegisterConsoleCommand(
        "aitoggle2",
        ConsoleCommandManager::NoArgHandler([self] {
            if (self) self->toggleAi(2);
        }),
        "Toggling player ai without ignoring bonus objectives");
}

Vector3 ThirdPersonCharacter::aimPoint() const {
    return TargetAimJoystickHandler::GetLookAtAimPosition(transform()->position(), _aimingAngle, _aimingDistance);
}

void ThirdPersonCharacter::faceTowards(Vector3 point) {
    Transform* t = transform();
    Vector3 dir = flat(point - t->position());
    // Closer than 0.0001 units on the ground (1e-8 squared) there is no usable direction, so the
    // old rotation stays. A zero move ends here too, because its look point is the character's own
    // position.
    if (dir.sqrMagnitude() < 1e-8f) return;
    t->setRotation(Quaternion::lookRotation(dir.normalized(), Vector3::up()));
}

void ThirdPersonCharacter::Move(Vector3 move, float moveSpeedMultiplier) {
    // Only longer vectors are cut to length 1; a shorter one keeps its length and so walks slower.
    if (move.magnitude() > 1.0f) move = move.normalized();
    Transform* t = transform();
    const Vector3 forward = t->forward();
    const Vector3 position = t->position();
    // Positive when the move points to the right of the facing, negative to the left, zero
    // straight ahead or back.
    const float side = Vector3::dot(Vector3::cross(forward, move), Vector3::up());
    const float dir = side > 0.0f ? 1.0f : (side < 0.0f ? -1.0f : 0.0f);
    m_MoveSpeedMultiplier = moveSpeedMultiplier;

    Vector3 lookPoint;
    float forwardAmount = 1.0f;
    float turnAmount = 0.0f;
    if (_lockedLookTarget || _isAiming) {
        lookPoint = _isAiming ? aimPoint() : *_lockedLookTarget;
        // The angle splits a total of 0.5 between forward and turn; past 90 degrees it is mirrored
        // and both signs flip. A move 45 degrees to the right gives 0.25 and 0.25, one straight to
        // the right 0 and 0.5, one straight back -0.5 and 0, and one 135 degrees to the right
        // -0.25 and -0.25.
        float a = Vector3::angle(forward, move);
        float s = 1.0f;
        if (a > 90.0f) {
            a = 180.0f - a;
            s = -1.0f;
        }
        forwardAmount = s * (90.0f - a) / 90.0f * 0.5f;
        turnAmount = s * dir * a / 90.0f * 0.5f;
    } else {
        lookPoint = position + flat(move);
    }

    if (_isAiming) {
        lookPoint = aimPoint();
    } else if (m_AttackHandler && m_AttackHandler->GetFireBurstInProgress() && !m_AttackHandler->GetIsAutoAim()) {
        // During such a burst the lock counts only while the attack handler has a target;
        // otherwise the hero turns to where he walks. The blend values above stay as computed.
        lookPoint = (m_AttackHandler->getTarget() && _lockedLookTarget) ? *_lockedLookTarget : position + flat(move);
    }

    faceTowards(lookPoint);
    movement = move;

    if (m_Animator) {
        const float dt = Time::deltaTime();
        m_Animator->setFloat(ForwardId, forwardAmount, kAnimatorDampTime, dt);
        m_Animator->setFloat(TurnId, turnAmount, kAnimatorDampTime, dt);
        m_Animator->setFloat(MovementSpeedId, moveSpeedMultiplier);
    }
}

void ThirdPersonCharacter::Stop() {
    if (m_Animator) {
        m_Animator->setFloat(ForwardId, 0.0f);
        m_Animator->setFloat(TurnId, 0.0f);
    }
    if (m_Rigidbody) m_Rigidbody->setVelocity(Vector3::zero());
    // Without this the next fixedUpdate would set the old velocity again.
    movement = Vector3::zero();
    if (_lockedLookTarget) faceTowards(*_lockedLookTarget);
}

void ThirdPersonCharacter::setLookTarget(GameObject* target) {
    if (!target) {
        _lockedLookTarget.reset();
        return;
    }
    // The position is taken once, at this call: a lock on a moving object stays where the object
    // was until the caller sets it again.
    Vector3 p = target->transform()->position();
    _lockedLookTarget = Vector3(p.x, transform()->position().y, p.z);
}

void ThirdPersonCharacter::setLookTarget(Vector3 point) { _lockedLookTarget = point; }

void ThirdPersonCharacter::SetAiming(bool state, float angle, float distance) {
    _isAiming = state;
    _aimingAngle = angle;
    _aimingDistance = distance;
}

void ThirdPersonCharacter::fixedUpdate() {
    if (m_Rigidbody && !m_Rigidbody->isKinematic())
        m_Rigidbody->setVelocity(movement * MovementSpeed * m_MoveSpeedMultiplier);
}

void ThirdPersonCharacter::lateUpdate() {
    // Move turns the hero only when it is called, so a standing hero follows the stick from here.
    // The exact comparison works because Stop stores a true zero.
    if (_isAiming && movement.sqrMagnitude() == 0.0f) faceTowards(aimPoint());
}

void ThirdPersonCharacter::toggleAi(int mode) {
    // The mode does not matter while the autopilot runs: aitoggle2 during mode 1 only stops it.
    if (isAiOn) {
        stopAllCoroutines();
        isAiOn = false;
        return;
    }
    startCoroutine(aiRoutine(mode));
}

Coroutine ThirdPersonCharacter::aiRoutine(int mode) {
    isAiOn = true;
    Ref<GameObject> remembered;
    bool hadObjective = false;
    Vector3 destination;
    for (;;) {
        MissionController* missions = MissionController::Instance();
        GameObject* objective = nullptr;
        if (missions)
            objective = mode == 1 ? missions->getCurrentObjectiveObject()
                                  : missions->getCurrentObjectiveObjectIncludeOptionals();
        if (objective != remembered.get() || (hadObjective && !remembered)) {
            remembered = objective;
            hadObjective = objective != nullptr;
        }
        // Where the objective's indicator points now: the current step of a sequence, the next
        // item to carry, a moving elite; just inside its area when it has one.
        if (objective) {
            Vector3 from = objective->transform()->position();
            float range = 0.0f;
            if (Objective* o = currentStep(objective->getComponent<Objective>())) {
                from = o->transform()->position();
                range = o->GetIndicatorRange();
                // An indicator that points away from the area (an item to pick up, a moving
                // elite) is followed to the point itself.
                const Vector3 pointed = o->GetIndicatorDestinationPosition();
                // The margin keeps points on the rim counted as inside: with range 10 the
                // indicator must lie more than 10.6 units from the centre, measured on the ground,
                // before it replaces the area.
                if (Vector3::distance(flat(pointed), flat(from)) > range * 1.01f + 0.5f) {
                    from = pointed;
                    range = 0.0f;
                }
            }
            // Aims two thirds of the range out from the centre, on the character's side: with
            // range 3, the centre at the origin and the character at (10, 0, 0), the destination
            // is (2, 0, 0). Range 0 gives the point itself.
            destination = from + (transform()->position() - from).normalized() * (range / 1.5f);
        }
        if (!objective) {
            // Without this wait the loop would never hand control back while there is no
            // objective.
            co_await nextFrame();
            continue;
        }
        const Vector3 here = transform()->position();
        if ((destination - here).sqrMagnitude() < 1.0f) {
            Stop();
        } else {
            NavMeshPath path;
            NavMesh::calculatePath(here, destination, NavMesh::kAllAreas, path);
            // A partial path is followed as well. Steering heads for corner 1, hence the need for
            // two corners, and the half-length move times the multiplier 2 comes out at plain
            // MovementSpeed.
            if ((path.status() == NavMeshPathStatus::Complete || path.status() == NavMeshPathStatus::Partial) &&
                path.corners().size() >= 2)
                Move((path.corners()[1] - here).normalized() / 2.0f, 2.0f);
        }
        if (AttackHandler* attack = m_AttackHandler.get()) {
            // A target that walked out of reach (or the first one picked, far behind by now) gives
            // way to the closest one in reach.
            if (attack->isTargetingAllowed() && (!attack->getTarget() || !attack->isInAttackRange()))
                attack->setClosestTarget();
            attack->setForceFire(attack->getTarget() != nullptr);
        }
        co_await waitForEndOfFrame();
    }
}

} // namespace hm::game
