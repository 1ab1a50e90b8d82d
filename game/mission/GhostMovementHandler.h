#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/core/EquipmentIds.h"
#include "game/mission/TapToMove.h"
#include "game/objectives/ObjectiveCircle.h"

namespace hm::game {

// The driver of an allied ghost hero: a copy of the hero in which this replaces tap-to-move. Each
// frame it picks one of seven actions (idle, stand, attack, run back to the hero, retreat, recon,
// work an objective), uses its gear skills on timers, turns the action into a destination and
// steers there around obstacles. The ghost's gun fires only while it attacks.
class GhostMovementHandler : public TapToMove {
    HM_COMPONENT(GhostMovementHandler)

public:
    enum class AIAction {
        AI_ACTION_IDLE = 0,
        AI_ACTION_STAND = 1,
        AI_ACTION_ATTACK = 2,
        AI_ACTION_MOVE_TOWARDS_PLAYER = 3,
        AI_ACTION_RETREAT = 4,
        AI_ACTION_RECON = 5,
        AI_ACTION_DO_OBJECTIVE = 6,
    };
    enum class AICaptureObjectiveBehavior {
        AI_CAPTURE_BEHAVIOR_STAND = 0,
        AI_CAPTURE_BEHAVIOR_RECON = 1,
        AI_CAPTURE_BEHAVIOR_ALWAYS_MOVE = 2,
        AI_CAPTURE_BEHAVIOR_MAX = 3,
    };

    std::string ghostTag;

    void setPlayer(GameObject* player);
    void setGhostLevel(int level) { _ghostLevel = level; }
    void setBeacon(GameObject* beacon) { _beacon = beacon; }
    void setGoalObjective(GameObject* objective) { _goalObjective = objective; }
    void setGoalAttackTarget(GameObject* target) { _goalAttackTarget = target; }
    void activateGhost() { _active = true; }
    void deactivateGhost();
    void disableSkills() { _disableSkills = true; }
    void finishCurrentAction() { _currentAction = AIAction::AI_ACTION_IDLE; }
    void setStandAction(float min, float max);
    void setMoveTowardsPlayerAction() { _currentAction = AIAction::AI_ACTION_MOVE_TOWARDS_PLAYER; }
    void setRetreatAction(float angle, float min, float max);
    void setReconAction(float angle, float min, float max);
    void setReconAction(Vector3 point);
    void setObjectiveAction(GameObject* objective);
    int getEnemyCountInArea(Vector3 origin, float radius) const;
    int getEnemyCountInArea(float radius) const;

    // A point `min`..`max` along the forward turned within ±angle/2 whose way is free; the own
    // position when every try is blocked.
    Vector3 findDestinationPosition(float angle, float min, float max, int tries) const;
    Vector3 findMovementDirection(Vector3 destination);

    // ---- state, for tools and tests ----
    AIAction currentAction() const { return _currentAction; }
    int ghostLevel() const { return _ghostLevel; }
    bool isActive() const { return _active; }
    float minDistance() const { return _minDistance; }
    float maxDistance() const { return _maxDistance; }
    GameObject* player() const { return _player.get(); }
    GameObject* beacon() const { return _beacon.get(); }
    GameObject* goalObjective() const { return _goalObjective.get(); }
    GameObject* currentObjective() const { return _currentObjective.get(); }
    const std::vector<EquipmentIds>& skills() const { return _skills; }
    bool preventsAttacks() const { return _preventsAttacks; }
    Vector3 reconTarget() const { return _reconTarget; }
    Vector3 retreatTarget() const { return _moveTarget; }
    void setDistances(float minDistance, float maxDistance) {
        _minDistance = minDistance;
        _maxDistance = maxDistance;
    }
    // What the skill timers decided in the last frame (the slots place the gear).
    EquipmentIds lastSkillUsed() const { return _lastSkillUsed; }
    // The ghost's own slot for a drawn gear; null when it drew no such gear.
    SkillSlot* skillSlot(EquipmentIds id) {
        Ref<SkillSlot>* ref = slotFor(id);
        return ref ? ref->get() : nullptr;
    }

    void startStep() override;
    void updateStep() override;
    void moveTowardsTarget() override;
    void lateUpdateStep() override;

private:
    void chooseAction();
    void attackGate();
    void idleDecision();
    void objectiveStep();
    GameObject* pickObjective();
    void useSkills();
    void useSkill(EquipmentIds id, SkillSlot* slot);
    Ref<SkillSlot>* slotFor(EquipmentIds id);
    void runAction();
    void clearDestination() { movementVector.reset(); }
    void setDestination(Vector3 p) { movementVector = p; }
    float healthFraction() const;
    GameObject* attackTarget() const;
    void setAttackTarget(GameObject* target);
    bool attackTargetInRange() const;
    Vector3 colliderCentre() const;
    // The first object a sphere of the ghost's width meets along `direction` within `length`,
    // leaving out the ghost itself; null when the way is free.
    GameObject* firstHit(Vector3 from, Vector3 direction, float length) const;
    int hostilesWithin(Vector3 origin, float radius) const;

    int _ghostLevel = 1;
    float _minDistance = 5.0f;
    float _maxDistance = 9.0f;
    Ref<GameObject> _player;
    Ref<HealthHandler> _playerHealthHandler;
    float _distanceToPlayer = 0.0f;
    bool _active = false;
    AIAction _currentAction = AIAction::AI_ACTION_IDLE;
    Vector3 _reconTarget;
    Vector3 _moveTarget;
    Vector3 _currentObjectivePosition;
    Vector3 _objectiveReconTarget;
    float _standTime = 0.0f;
    float _reconNextTime = 0.0f;
    float _attackRetreatNextTime = 0.0f;
    float _attackLosCheckNextTime = 0.0f;
    float _retreatNextTime = 0.0f;
    float _preventsAttackEndTime = 0.0f;
    float _nextThinkTime = 0.0f;
    float _ghostCheckStuckTime = 0.0f;
    float _setTargetObjectiveNextTime = 0.0f;
    float _objectiveReconNextTime = 0.0f;
    float _losCheckNextTime = 0.0f;
    bool _preventsAttacks = false;
    bool _objectiveReconAction = false;
    Vector3 _ghostStuckPosition;
    float _ghostStuckPositionMaxSqrDiff = 0.0f;
    std::vector<Ref<ObjectiveCircle>> _objectiveList;
    Ref<GameObject> _currentObjective;
    Ref<GameObject> _goalObjective;
    Ref<GameObject> _goalAttackTarget;
    Ref<GameObject> _beacon;
    AICaptureObjectiveBehavior _captureBehavior = AICaptureObjectiveBehavior::AI_CAPTURE_BEHAVIOR_STAND;
    std::vector<EquipmentIds> _skills;
    Ref<SkillSlot> _turretSkillSlot, _medkitSkillSlot, _grenadeSkillSlot, _orbitalStrikeSkillSlot, _minefieldSkillSlot;
    float _turretSkillUsageNextTime = 0.0f;
    float _medkitSkillUsageNextTime = 0.0f;
    float _grenadeSkillUsageNextTime = 0.0f;
    float _orbitalStrikeSkillUsageNextTime = 0.0f;
    float _minefieldSkillUsageNextTime = 0.0f;
    bool _useTurret = false, _useMedkit = false, _useGrenade = false, _useOrbitalStrike = false, _useMinefield = false;
    bool _disableSkills = false;
    EquipmentIds _lastSkillUsed = EquipmentIds::NONE;
    Ref<HealthHandler> _healthHandler;
    Ref<Collider> _collider;
    float _sphereCastRadius = 0.25f;
    Vector3 _pathDestination;
    float _freeRouteAngle = 0.0f;
    Vector3 _movementDirection;
    float _nextSteerCheckTime = 0.0f;
};

} // namespace hm::game
