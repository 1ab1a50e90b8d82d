#pragma once

#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/combat/Activatable.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/MovementHandler.h"
#include "game/mission/TapToMove.h"
#include "game/combat/MaleeHand.h"

namespace hm::game {

// The scripted melee super-attack: the hero stands still and cannot be hurt, swings a special item
// in his hand, and two optional effect templates are made in front of him (they carry the blow
// itself). Every skill slot stays locked until the sequence ends; the item is used once and
// destroyed at the end instead of going back to its pool.
class MaleeSkill : public Activatable {
    HM_COMPONENT(MaleeSkill)

public:
    static constexpr const char* kGodModeId = "MaleeSkill";

    Ref<Transform> RuntimeDrovanLeftHand;
    Ref<Transform> RuntimeDrovanRightHand;
    std::string DrovanLeftHandPivotName = "Biped_Shadow:LMiddle1";
    std::string DrovanRightHandPivotName = "Biped_Shadow:RMiddle1";
    MaleeHand AttackFrom = MaleeHand::Right;
    std::string AttackAnimationTriggerName = "PutNameFromAnimatorHere";
    float AnimationLengthSeconds = 2.0f;
    float SpawnEndPrefabAfterSeconds = 1.0f;
    float BeginPrefabSpawnDelay = 0.0f;
    Vector3 WeaponRotation = Vector3::zero();
    float WeaponScale = 1.0f;
    Vector3 WeaponOffset = Vector3::zero();
    Ref<GameObject> PrefabSpawnedOnBegin;
    float PrefabSpawnedOnBeginFrontOffset = 1.0f;
    bool ShouldParentBeginPrefab = false;
    Ref<GameObject> PrefabSpawnedOnEnd;
    float PrefabSpawnedOnEndFrontOffset = 1.0f;
    bool ShouldParentEndPrefab = false;

    bool isBlockingOtherActivations() override { return true; }
    std::vector<Vector3> getSpawnPosition(Vector3 spawnPosition, Vector3 manualTargetPosition) override;
    void activate(float end) override;
    void deactivate() override {}

    void EndAnimation();
    void EndPrefabSpawn();
    Coroutine SpawnBeginPrefab(float delay);
    // For an animation event of the attack: sets the game's time scale; the scale it replaced comes
    // back when the sequence ends.
    void ChangeTimeScale(float val);

    bool isPlayingAnim() const { return playingAnim; }
    GameObject* playerObject() const { return _playerObject.get(); }

protected:
    void awake() override;
    // The sequence runs when the item is first enabled (it replaces the ring's set-up).
    void start() override;
    void onDestroy() override;

private:
    void finishSequence();
    void restoreTimeScale();
    Vector3 heroForward() const;

    Ref<Animator> playerAnimator;
    Ref<GameObject> _playerObject;
    bool playingAnim = false;
    Ref<GameObject> weapon;
    Ref<MovementHandler> playerMovement;
    Ref<AttackHandler> attackHandler;
    Ref<TapToMove> tapToMoveHandler;
    Ref<HealthHandler> healthHandler;
    std::optional<float> _timeScaleBefore;
    bool _finished = false;
};

} // namespace hm::game
