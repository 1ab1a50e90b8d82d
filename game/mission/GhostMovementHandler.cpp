/*
 * Drives a computer-played hero as a state machine on top of TapToMove. Each updateStep measures
 * the distance to the player, lets chooseAction override the current action, considers skills and
 * then runs the action, which may set or clear a destination. moveTowardsTarget then steers round
 * obstacles with sphere casts, and lateUpdateStep lets the gun attack only in the attack state.
 * Idle is the hub: finished or failed actions return to it and idleDecision picks what comes next.
 * startStep has to run first, since it prepares the skills, ranges and collider data that the
 * other steps read.
 */
#include "game/mission/GhostMovementHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/PlayerHealthHandler.h"
#include "game/combat/PlayerShootingHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/core/EquipmentConfig.h"
#include "game/enemies/GhostController.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/mission/PlayerController.h"
#include "game/mission/ThirdPersonCharacter.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/Objective.h"
#include "game/objectives/ObjectiveCircle.h"

namespace hm::game {

namespace {
using Action = GhostMovementHandler::AIAction;
using Capture = GhostMovementHandler::AICaptureObjectiveBehavior;

// Squared distance on the ground plane, so limits must be squared too: the "< 2.0" tests in
// runAction mean closer than about 1.41 units, whatever the height difference.
float sqrFlat(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}
float signOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
Vector3 turned(Vector3 v, float degrees) { return Quaternion::angleAxis(degrees, Vector3::up()) * v; }

Objective* objectiveOf(GameObject* go) { return go ? go->getComponent<Objective>() : nullptr; }
// A null objective counts as not live, so the result of objectiveOf can be passed in unchecked.
bool isLive(const Objective* o) { return o && o->IsObjectiveActive() && !o->IsObjectiveCompleted(); }
} // namespace

// ---- operations ----

void GhostMovementHandler::setPlayer(GameObject* player) {
    _player = player;
    _playerHealthHandler = player ? player->getComponent<HealthHandler>() : nullptr;
}

// With _active off, updateStep returns before it chooses or moves, so the destination and the
// character have to be stopped here. startStep turns _active on.
void GhostMovementHandler::deactivateGhost() {
    clearDestination();
    if (ThirdPersonCharacter* c = _controller.get()) c->Stop();
    _active = false;
}

void GhostMovementHandler::setStandAction(float min, float max) {
    _standTime = Time::time() + Random::range(min, max);
    _currentAction = Action::AI_ACTION_STAND;
}

// Negative distances mean backwards: an angle of 60 with -10 and -10 gives a point 10 units behind
// the ghost, up to 30 degrees to either side.
void GhostMovementHandler::setRetreatAction(float angle, float min, float max) {
    _moveTarget = findDestinationPosition(angle, min, max, 10);
    setAttackTarget(nullptr);
    _currentAction = Action::AI_ACTION_RETREAT;
}

void GhostMovementHandler::setReconAction(float angle, float min, float max) {
    _reconTarget = findDestinationPosition(angle, min, max, 10);
    _currentAction = Action::AI_ACTION_RECON;
}

void GhostMovementHandler::setReconAction(Vector3 point) {
    _reconTarget = point;
    _currentAction = Action::AI_ACTION_RECON;
}

void GhostMovementHandler::setObjectiveAction(GameObject* objective) {
    _currentObjective = objective;
    _currentAction = Action::AI_ACTION_DO_OBJECTIVE;
}

int GhostMovementHandler::hostilesWithin(Vector3 origin, float radius) const {
    const LevelInfo* registry = LevelInfo::Instance();
    if (!registry) return 0;
    int n = 0;
    for (const ObjectInfo& info : registry->getObjectsInArea(origin, radius))
        if (const HealthHandler* h = info.healthHandler.get(); h && h->type == HealthType::TYPE_HOSTILE) ++n;
    return n;
}

int GhostMovementHandler::getEnemyCountInArea(Vector3 origin, float radius) const { return hostilesWithin(origin, radius); }
int GhostMovementHandler::getEnemyCountInArea(float radius) const {
    return hostilesWithin(transform()->position(), radius);
}

Vector3 GhostMovementHandler::colliderCentre() const {
    const Collider* c = _collider.get();
    return c ? c->bounds().center : transform()->position();
}

// Finds something other than the ghost itself along a thick ray, or null when the way is free. A
// zero or negative length counts as free, which findMovementDirection relies on when it is nearly
// there.
GameObject* GhostMovementHandler::firstHit(Vector3 from, Vector3 direction, float length) const {
    if (length <= 0.0f || direction.sqrMagnitude() < 1e-10f) return nullptr;
    for (const RaycastHit& hit : Physics::sphereCastAll(from, _sphereCastRadius, direction.normalized(), length,
                                                        Physics::kDefaultMask, QueryTriggerInteraction::Ignore)) {
        const Rigidbody* body = hit.rigidbody();
        // A hit on a child collider is reported as the object that owns the rigidbody, so
        // attackGate can compare the result with its target.
        GameObject* go = body ? body->gameObject() : hit.gameObject();
        if (!go || go == gameObject() || go->transform()->isChildOf(transform())) continue;
        return go;
    }
    return nullptr;
}

// Draws up to the given number of random points in a cone around the forward direction and takes
// the first one with a free way. If all are blocked it returns the ghost's own position, which
// makes a retreat or recon end at its next arrival test.
Vector3 GhostMovementHandler::findDestinationPosition(float angle, float min, float max, int tries) const {
    const Vector3 c = colliderCentre();
    for (int i = 0; i < tries; ++i) {
        Vector3 v = turned(transform()->forward(), Random::range(-angle / 2.0f, angle / 2.0f)) * Random::range(min, max);
        v.y = 0.0f;
        if (!firstHit(c, v, v.magnitude())) return c + v;
    }
    return transform()->position();
}

Vector3 GhostMovementHandler::findMovementDirection(Vector3 destination) {
    const Vector3 c = colliderCentre();
    const Vector3 v(destination.x - c.x, 0.0f, destination.z - c.z);
    // _pathDestination is the goal of the last blocked search. A goal more than 1 unit away from
    // it makes the remembered detour direction useless, so the straight line replaces it at once,
    // even between checks.
    if ((destination - _pathDestination).sqrMagnitude() > 1.0f) _movementDirection = v;
    const float now = Time::time();
    // The casts run at most every 0.2 seconds; calls in between reuse the last direction.
    if (now < _nextSteerCheckTime) return _movementDirection;
    _nextSteerCheckTime = now + 0.2f;
    // The last unit is left out of the cast, so an object standing at the destination itself does
    // not count as an obstacle.
    if (!firstHit(c, v, v.magnitude() - 1.0f)) {
        _movementDirection = v;
        return _movementDirection;
    }
    _pathDestination = destination;
    Vector3 dir = _movementDirection;
    // A free first unit towards the goal ends the detour. While it is blocked and a detour side is
    // known, the search starts from the current direction instead, so the ghost keeps following
    // the obstacle rather than turning back into it.
    if (!firstHit(c, v, 1.0f)) {
        _freeRouteAngle = 0.0f;
        dir = v;
    } else if (_freeRouteAngle == 0.0f) {
        dir = v;
    }
    float a = 0.0f;
    // Eighteen tests in steps of 20 degrees cover the full circle. If each one is blocked, the
    // previous direction stays in use.
    for (int test = 0; test < 18; ++test) {
        const Vector3 tried = turned(dir, a);
        if (!firstHit(c, tried, 1.0f)) {
            _movementDirection = tried;
            if (a != 0.0f) _freeRouteAngle = a;
            break;
        }
        // With no side chosen yet the angle swings wider on alternating sides: 0, -20, 40, -60,
        // 80. Once _freeRouteAngle is set, its sign fixes the side and the angle grows one way,
        // for example 0, 20, 40, so the ghost does not waver between two ways round.
        a = _freeRouteAngle != 0.0f ? (std::fabs(a) + 20.0f) * signOf(_freeRouteAngle) : -(std::fabs(a) + 20.0f) * signOf(a);
    }
    return _movementDirection;
}

// A ghost without a health handler counts as unhurt, so it neither retreats for low health nor
// uses a medkit.
float GhostMovementHandler::healthFraction() const {
    const HealthHandler* h = _healthHandler.get();
    return h ? h->getHealthPercentage() : 1.0f;
}

GameObject* GhostMovementHandler::attackTarget() const {
    const AttackHandler* a = _attackHandler.get();
    return a ? a->getTarget() : nullptr;
}

void GhostMovementHandler::setAttackTarget(GameObject* target) {
    if (AttackHandler* a = _attackHandler.get()) a->setTarget(target);
}

bool GhostMovementHandler::attackTargetInRange() const {
    AttackHandler* a = _attackHandler.get();
    return a && a->getTarget() && a->isInAttackRange();
}

// ---- the steps ----

void GhostMovementHandler::startStep() {
    TapToMove::startStep();
    shootingMovementModifier = 1.0f;
    _collider = getComponent<Collider>();
    // A quarter of the collider's width, times the local scale: a width of 1.2 at scale 1 casts a
    // sphere of radius 0.3.
    if (const Collider* c = _collider.get()) _sphereCastRadius = c->bounds().size().x / 4.0f * transform()->localScale().x;
    _objectiveList.clear();
    for (ObjectiveCircle* circle : findObjectsOfType<ObjectiveCircle>()) _objectiveList.emplace_back(circle);
    // These distances and the capture behavior are drawn once here, so ghosts differ from each
    // other but each keeps its own manner.
    _minDistance = Random::range(4.0f, 6.0f);
    _maxDistance = Random::range(7.0f, 11.0f);
    _captureBehavior = static_cast<Capture>(Random::range(0, 3));
    if (auto* controller = getComponent<PlayerController>()) {
        controller->setAutoTargeting(true);
        controller->setShowingEndResults(false);
    }
    _healthHandler = getComponent<HealthHandler>();
    if (GhostController* ghosts = GhostController::Instance()) _skills = ghosts->pickRandomSkills(_ghostLevel, 3);
    // The flags are only ever switched on here, so one that was already set stays set whatever is
    // drawn.
    for (EquipmentIds id : _skills) {
        _useTurret = _useTurret || id == EquipmentIds::TURRET;
        _useMedkit = _useMedkit || id == EquipmentIds::HEALTH_PACK;
        _useGrenade = _useGrenade || id == EquipmentIds::GRENADE;
        _useOrbitalStrike = _useOrbitalStrike || id == EquipmentIds::ORBITAL_STRIKE;
        _useMinefield = _useMinefield || id == EquipmentIds::MINEFIELD;
    }
    // Each drawn gear gets a bare slot of its own on the ghost (no HUD), filled from the gear's
    // row, with the gear's pool made if the hero's kit did not need it.
    for (EquipmentIds id : _skills) {
        // A skill skipped in this loop keeps its slot as it was. If that is null, its timer in
        // useSkills still runs and useSkill passes over it.
        Ref<SkillSlot>* slotRef = slotFor(id);
        if (!slotRef || !EquipmentConfig::hasInstance()) continue;
        const EquipmentSpecs* specs = EquipmentConfig::getSpecs(id);
        if (!specs) {
            Debug::logWarning("GhostMovementHandler: no gear row for a drawn ghost skill");
            continue;
        }
        if (!EquipmentConfig::PoolExists(*specs)) EquipmentConfig::AddNewElementsToPool(*specs);
        auto* slot = gameObject()->addComponent<SkillSlot>();
        slot->init(specs, gameObject());
        *slotRef = slot;
    }
    if (Transform* indicators = transform()->find("ObjectiveIndicators")) indicators->gameObject()->setActive(false);
    if (auto* gun = getComponent<PlayerShootingHandler>()) gun->setAutoAttack(true);
    if (auto* hero = getComponent<PlayerHealthHandler>()) hero->disableLowHPEffect();
    setStandAction(1.0f, 1.5f);
    _ghostStuckPosition = transform()->position();
    _ghostCheckStuckTime = Time::time() + 2.0f;
    _active = true;
}

void GhostMovementHandler::updateStep() {
    // The hero may not exist yet when the ghost starts, so the search by name is repeated each
    // frame until it succeeds.
    if (!_player) {
        GameObject* hero = GameObject::find("Player");
        if (!hero) return;
        setPlayer(hero);
    }
    const HealthHandler* own = _healthHandler.get();
    if ((own && own->isDead()) || !_active) return;
    GameObject* hero = _player.get();
    if (!hero) return;
    // Has to be fresh before chooseAction, which along with runAction and idleDecision decides by
    // this value.
    _distanceToPlayer = Vector3::distance(transform()->position(), hero->transform()->position());
    chooseAction();
    if (!_disableSkills) useSkills();
    runAction();
    moveTowardsTarget();
    lookStep();
}

void GhostMovementHandler::lateUpdateStep() {
    TapToMove::lateUpdateStep();
    // The gun was set to attack by itself in startStep; this gate holds it back while the ghost
    // walks, stands or retreats.
    if (auto* gun = getComponent<PlayerShootingHandler>()) gun->setAllowAttack(_currentAction == Action::AI_ACTION_ATTACK);
}

void GhostMovementHandler::moveTowardsTarget() {
    if (movementVector) {
        Move(findMovementDirection(*movementVector));
        return;
    }
    if (ThirdPersonCharacter* c = _controller.get()) c->Stop();
    _draggingTime = 0.0f;
    _facingDirection = transform()->forward();
    movementVector.reset();
}

// Applies the overrides that may interrupt an action, in order of priority: being stuck, a set
// attack goal, distance to the player, a target to shoot, low health. Each early return protects
// the choice just made from the rules below it.
void GhostMovementHandler::chooseAction() {
    const float now = Time::time();
    // A ghost that has not got anywhere in 2 s thinks again (unless it stands or fights on purpose).
    const Vector3 here = transform()->position();
    // Keeps the largest squared distance from the window's starting point, so a ghost that walked
    // away and came back within the 2 seconds still counts as moving.
    _ghostStuckPositionMaxSqrDiff = std::max(_ghostStuckPositionMaxSqrDiff, (here - _ghostStuckPosition).sqrMagnitude());
    if (now >= _ghostCheckStuckTime) {
        if (_ghostStuckPositionMaxSqrDiff < 1.0f && _currentAction != Action::AI_ACTION_STAND &&
            _currentAction != Action::AI_ACTION_ATTACK)
            _currentAction = Action::AI_ACTION_IDLE;
        _ghostStuckPosition = here;
        _ghostStuckPositionMaxSqrDiff = 0.0f;
        _ghostCheckStuckTime = now + 2.0f;
    }
    // An active goal target outranks everything below: the ghost attacks it when in range and
    // otherwise walks to it as a recon point.
    if (GameObject* goal = _goalAttackTarget.get(); goal && goal->activeInHierarchy()) {
        if (attackTarget() != goal) setAttackTarget(goal);
        if (attackTargetInRange()) {
            attackGate();
            return;
        }
        _reconTarget = goal->transform()->position();
        _currentAction = Action::AI_ACTION_RECON;
        return;
    }
    // Two limits are in play: with _maxDistance at 8, the ghost is far from 12 units on. Being far
    // breaks off most actions, while from 8 to 12 the softer test at the end of this method
    // applies.
    const bool far = _distanceToPlayer >= 1.5f * _maxDistance;
    if (far && _currentAction != Action::AI_ACTION_RECON && _currentAction != Action::AI_ACTION_DO_OBJECTIVE) {
        if (!_goalObjective) {
            _currentAction = Action::AI_ACTION_MOVE_TOWARDS_PLAYER;
            return;
        }
        if (_currentAction == Action::AI_ACTION_RETREAT) return;
    } else if (!far && _currentAction == Action::AI_ACTION_RETREAT) {
        // A retreat near the player runs to its end; otherwise a target still in reach would pull
        // the ghost straight back into the attack.
        return;
    }
    if (attackTarget()) attackGate();
    // Below a third of its health the ghost backs off 10 units, but at most once in 3 seconds, so
    // it still fights between retreats.
    if (_currentAction == Action::AI_ACTION_ATTACK && healthFraction() < 0.33f && now > _retreatNextTime) {
        _retreatNextTime = now + 3.0f;
        setRetreatAction(60.0f, -10.0f, -10.0f);
        return;
    }
    if (_distanceToPlayer >= _maxDistance && _currentAction != Action::AI_ACTION_STAND &&
        _currentAction != Action::AI_ACTION_RECON && _currentAction != Action::AI_ACTION_DO_OBJECTIVE && !_goalObjective)
        _currentAction = Action::AI_ACTION_MOVE_TOWARDS_PLAYER;
}

// Decides whether the ghost may enter the attack state for its current target. A running ban drops
// the target; otherwise the line of fire is tested at most every 0.5 seconds, and calls between
// two tests skip the cast.
void GhostMovementHandler::attackGate() {
    const float now = Time::time();
    if (now > _preventsAttackEndTime) _preventsAttacks = false;
    if (_preventsAttacks) {
        setAttackTarget(nullptr);
        return;
    }
    if (now >= _attackLosCheckNextTime) {
        _attackLosCheckNextTime = now + 0.5f;
        AttackHandler* gun = _attackHandler.get();
        const float range = gun ? gun->getRange() : 0.0f;
        GameObject* target = attackTarget();
        // The cast follows the way the ghost faces, not the direction to the target, so a target
        // off to the side is not seen.
        GameObject* seen = firstHit(colliderCentre(), transform()->forward(), range);
        if (seen != target) {
            // Something else is in the line of fire: hold fire for a while.
            if (_currentAction == Action::AI_ACTION_ATTACK) {
                // Breaking off an attack also starts a ban of 3 seconds. idleDecision takes the
                // ban as leave to go for an objective even with hostiles near.
                _currentAction = Action::AI_ACTION_IDLE;
                _preventsAttacks = true;
                _preventsAttackEndTime = now + 3.0f;
                setAttackTarget(nullptr);
            }
            return;
        }
    }
    _currentAction = Action::AI_ACTION_ATTACK;
}

void GhostMovementHandler::runAction() {
    const float now = Time::time();
    const Vector3 here = transform()->position();
    switch (_currentAction) {
    case Action::AI_ACTION_IDLE: idleDecision(); break;
    case Action::AI_ACTION_STAND:
        // Clearing the destination each frame keeps the ghost in place until the random end time
        // passes.
        if (now < _standTime) clearDestination();
        else _currentAction = Action::AI_ACTION_IDLE;
        break;
    case Action::AI_ACTION_ATTACK:
        if (!attackTarget()) {
            _currentAction = Action::AI_ACTION_IDLE;
            break;
        }
        // Two hostiles within 6 units make the ghost step back 4 to 5.5 units. The walk begins on
        // the next frame, because the destination is cleared just below.
        if (now > _attackRetreatNextTime && hostilesWithin(here, 6.0f) >= 2) {
            _attackRetreatNextTime = now + Random::range(0.5f, 2.0f);
            setRetreatAction(60.0f, -5.5f, -4.0f);
        }
        clearDestination();
        break;
    case Action::AI_ACTION_MOVE_TOWARDS_PLAYER: {
        const HealthHandler* heroHealth = _playerHealthHandler.get();
        if (heroHealth && heroHealth->isDead()) {
            _currentAction = Action::AI_ACTION_IDLE;
        } else if (_distanceToPlayer > _minDistance) {
            setDestination(_player->transform()->position());
        } else {
            // The short pause keeps the ghost from chasing each small step of the player.
            setStandAction(0.25f, 0.75f);
        }
        break;
    }
    case Action::AI_ACTION_RETREAT:
        if (sqrFlat(here, _moveTarget) < 2.0f) {
            _currentAction = Action::AI_ACTION_IDLE;
        } else {
            setDestination(_moveTarget);
            setAttackTarget(nullptr);
        }
        break;
    case Action::AI_ACTION_RECON:
        if (sqrFlat(here, _reconTarget) < 2.0f) setStandAction(0.5f, 1.5f);
        else setDestination(_reconTarget);
        break;
    case Action::AI_ACTION_DO_OBJECTIVE: objectiveStep(); break;
    }
}

// Tries the choices in order: help the player, do an objective, go for the nearest living hostile,
// wander. If the wander timer has not run out either, the ghost stays idle and asks again next
// frame.
void GhostMovementHandler::idleDecision() {
    const float now = Time::time();
    const Vector3 here = transform()->position();
    GameObject* hero = _player.get();
    // The timer is set before the draw, so a lost draw is not repeated for 3 seconds; drawing each
    // frame would make even a small chance almost certain.
    if (hero && now >= _nextThinkTime && _distanceToPlayer < 25.0f) {
        _nextThinkTime = now + 3.0f;
        const int n = hostilesWithin(hero->transform()->position(), 7.5f);
        if (n >= 1) {
            const float h = _playerHealthHandler ? _playerHealthHandler->getHealthPercentage() : 1.0f;
            const float g = healthFraction();
            // The chance grows with the crowd round the player and the player's wounds, and
            // shrinks with the ghost's own. Three hostiles, player health 0.25 and ghost health
            // 0.64 give 0.4 + 0.5 - 0.1 = 0.8. One hostile and a healthy player give 0 or less.
            // The crowd part peaks at 0.6 from four hostiles on, and the sum at 0.9.
            const float p = std::min(std::min((static_cast<float>(n) - 1.0f) / 5.0f, 0.6f) + (1.0f - std::sqrt(h)) -
                                         0.5f * (1.0f - std::sqrt(g)),
                                     0.9f);
            if (Random::value() <= p) {
                _currentAction = Action::AI_ACTION_MOVE_TOWARDS_PLAYER;
                return;
            }
        }
    }
    // Starting an objective needs no hostile within 10 units, but objectiveStep gives up only at
    // two within 9, so a single newcomer does not make the ghost switch back and forth.
    if (hostilesWithin(here, 10.0f) == 0 || _preventsAttacks) {
        if (GameObject* objective = pickObjective()) {
            setObjectiveAction(objective);
            return;
        }
    }
    if (const LevelInfo* registry = LevelInfo::Instance()) {
        GameObject* nearest = nullptr;
        float best = 0.0f;
        for (const ObjectInfo& info : registry->getObjectsInArea(here, 17.5f)) {
            const HealthHandler* h = info.healthHandler.get();
            GameObject* go = info.obj.get();
            if (!h || !go || h->type != HealthType::TYPE_HOSTILE || h->isDead()) continue;
            const float d = (go->transform()->position() - here).sqrMagnitude();
            if (!nearest || d < best) {
                // Comparing squared distances is enough to find the nearest and saves the square
                // roots.
                nearest = go;
                best = d;
            }
        }
        if (nearest) {
            setAttackTarget(nearest);
            if (attackTargetInRange()) {
                _reconTarget = nearest->transform()->position();
                _currentAction = Action::AI_ACTION_RECON;
            } else {
                setDestination(nearest->transform()->position());
                attackGate();
            }
            return;
        }
    }
    // Wandering picks a point 6 to 9 units off in the half circle ahead, with 2 to 4 seconds
    // between picks.
    if (now > _reconNextTime) {
        _reconNextTime = now + Random::range(2.0f, 4.0f);
        setReconAction(180.0f, 6.0f, 9.0f);
    }
}

// Prefers the goal objective while it is live and otherwise searches the circles collected in
// startStep. The first live one within 17.5 units is taken, in list order, not the nearest.
GameObject* GhostMovementHandler::pickObjective() {
    if (GameObject* goal = _goalObjective.get()) {
        if (const Objective* o = objectiveOf(goal); isLive(o)) return goal;
        // A completed goal is forgotten, while one that is merely inactive is kept and may become
        // live later. In both cases this call goes on to the circles.
        if (const Objective* o = objectiveOf(goal); o && o->IsObjectiveCompleted()) _goalObjective = nullptr;
    } else if (_beacon) {
        // The mission's objective is only stored here; it can be returned from the next call on,
        // once it passes the test for being live.
        if (MissionController* missions = MissionController::Instance())
            _goalObjective = missions->getCurrentObjectiveObject();
    }
    const Vector3 here = transform()->position();
    for (const Ref<ObjectiveCircle>& ref : _objectiveList) {
        ObjectiveCircle* circle = ref.get();
        if (!circle) continue;
        // The Objective sits on the circle's parent, so the parent's object is what gets returned.
        Transform* parent = circle->transform()->parent();
        GameObject* owner = parent ? parent->gameObject() : nullptr;
        if (!isLive(objectiveOf(owner))) continue;
        if (sqrFlat(circle->transform()->position(), here) <= 17.5f * 17.5f) return owner;
    }
    return nullptr;
}

// Walks to the objective, then either stands in its area or roams between random points there.
// _objectiveReconAction marks a roaming leg, during which the rest of the step is skipped.
void GhostMovementHandler::objectiveStep() {
    const float now = Time::time();
    GameObject* o = _currentObjective.get();
    Objective* objective = objectiveOf(o);
    if (!o || !objective) {
        _currentAction = Action::AI_ACTION_IDLE;
        return;
    }
    const Vector3 here = transform()->position();
    bool stepDone = false;
    if (_objectiveReconAction) {
        if ((here - _objectiveReconTarget).sqrMagnitude() < 1.0f) {
            clearDestination();
            // Zeroing the timer ends the leg in this same call, so a ghost that always moves picks
            // its next point without a pause. Other ghosts wait at the point until the time is up.
            if (_captureBehavior == Capture::AI_CAPTURE_BEHAVIOR_ALWAYS_MOVE) _objectiveReconNextTime = 0.0f;
        }
        if (now < _objectiveReconNextTime) stepDone = true;
        else _objectiveReconAction = false;
    }
    if (!stepDone) {
        if (_beacon && objective->ObjectiveName() == "OBJECTIVE_RETURN_TO_BEACON") {
            setDestination(_beacon->transform()->position());
        } else {
            if ((here - _currentObjectivePosition).sqrMagnitude() < 1.0f) clearDestination();
            const float R = objective->GetIndicatorRange();
            // Arrival counts from 80 percent of the range, but no less than 2.75 units: a range of
            // 5 gives 4, a range of 3 gives 2.75.
            const float r = std::max(R / 1.25f, 2.75f);
            const Vector3 centre = o->transform()->position();
            if (sqrFlat(here, centre) <= r * r) {
                // Above a range of 3 the inner radius is smaller than the range, so the draw below
                // has a proper ring to choose from, such as 4 to 5 units for a range of 5.
                if (R > 3.0f && now > _objectiveReconNextTime) {
                    if (_captureBehavior == Capture::AI_CAPTURE_BEHAVIOR_STAND) {
                        clearDestination();
                    } else {
                        _objectiveReconNextTime = now + Random::range(2.5f, 4.0f);
                        Vector3 off = turned(o->transform()->forward(), Random::range(0.0f, 360.0f)) * Random::range(r, R);
                        off.y = 0.0f;
                        _objectiveReconTarget = centre + off;
                        _objectiveReconAction = true;
                        setDestination(_objectiveReconTarget);
                    }
                }
            } else if (now >= _setTargetObjectiveNextTime) {
                // The destination is refreshed only every 0.25 to 1.25 seconds, which is enough to
                // follow an objective that moves.
                _setTargetObjectiveNextTime = now + Random::range(0.25f, 1.25f);
                _currentObjectivePosition = centre;
                setDestination(centre);
            }
        }
    }
    // Checked even during a roaming leg, so danger or completion ends the objective at once.
    if (hostilesWithin(here, 9.0f) > 1 || objective->IsObjectiveCompleted()) _currentAction = Action::AI_ACTION_IDLE;
}

void GhostMovementHandler::useSkills() {
    const float now = Time::time();
    const Vector3 here = transform()->position();
    const bool attacking = _currentAction == Action::AI_ACTION_ATTACK;
    // Reset on each call, so the value names a skill used in this frame; if several are used, the
    // last one stays.
    _lastSkillUsed = EquipmentIds::NONE;
    // The first moment a situation calls for the big skills only primes a short delay.
    auto primedUse = [&](bool use, float& next, bool condition, float lo, float hi, EquipmentIds id, SkillSlot* slot) {
        if (!use || !attacking || now <= next || !condition) return;
        // Zero means this skill has not been called for yet. The ghost then waits 0.5 to 3
        // seconds, and the condition must hold again after that before the skill is used.
        if (next == 0.0f) {
            next = now + Random::range(0.5f, 3.0f);
            return;
        }
        next = now + Random::range(lo, hi);
        useSkill(id, slot);
    };
    primedUse(_useTurret, _turretSkillUsageNextTime, hostilesWithin(here, 15.0f) >= 4, 30.0f, 35.0f,
              EquipmentIds::TURRET, _turretSkillSlot.get());
    // Unlike the other skills, the medkit needs no attack state, so it also works during a
    // retreat.
    if (_useMedkit && healthFraction() < 0.5f && now > _medkitSkillUsageNextTime) {
        _medkitSkillUsageNextTime = now + Random::range(20.0f, 25.0f);
        useSkill(EquipmentIds::HEALTH_PACK, _medkitSkillSlot.get());
    }
    if (_useGrenade && attacking && now > _grenadeSkillUsageNextTime) {
        GameObject* target = attackTarget();
        const bool crowd = target && hostilesWithin(target->transform()->position(), 5.0f) >= 3;
        // Keeps the grenade and the orbital strike apart. If a strike at time 100 sets its next
        // use to 145, grenades are held back until 120.
        const bool strikeNear = !_useOrbitalStrike || now >= _orbitalStrikeSkillUsageNextTime - 25.0f;
        if (crowd && strikeNear) {
            _grenadeSkillUsageNextTime = now + Random::range(25.0f, 35.0f);
            useSkill(EquipmentIds::GRENADE, _grenadeSkillSlot.get());
        }
    }
    primedUse(_useOrbitalStrike, _orbitalStrikeSkillUsageNextTime, hostilesWithin(here, 15.0f) >= 5, 40.0f, 50.0f,
              EquipmentIds::ORBITAL_STRIKE, _orbitalStrikeSkillSlot.get());
    primedUse(_useMinefield, _minefieldSkillUsageNextTime, hostilesWithin(here, 9.0f) >= 5, 40.0f, 55.0f,
              EquipmentIds::MINEFIELD, _minefieldSkillSlot.get());
}

// Returns the address of the slot member so that startStep can fill it in. Gear without a slot
// here gives null and is skipped there.
Ref<SkillSlot>* GhostMovementHandler::slotFor(EquipmentIds id) {
    switch (id) {
    case EquipmentIds::TURRET: return &_turretSkillSlot;
    case EquipmentIds::HEALTH_PACK: return &_medkitSkillSlot;
    case EquipmentIds::GRENADE: return &_grenadeSkillSlot;
    case EquipmentIds::ORBITAL_STRIKE: return &_orbitalStrikeSkillSlot;
    case EquipmentIds::MINEFIELD: return &_minefieldSkillSlot;
    default: return nullptr;
    }
}

// The timers are set by useSkills before this call, so a use that fails is not tried again on the
// next frame.
void GhostMovementHandler::useSkill(EquipmentIds id, SkillSlot* slot) {
    _lastSkillUsed = id;
    // The slot aims by itself (the zero point); a refused use simply waits for the next timer.
    if (slot) slot->activated(Vector3::zero());
}

} // namespace hm::game
