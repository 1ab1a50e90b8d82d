#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/AIAction.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/WanderingAIAction.h"
#include "game/mission/ObjectInfo.h"

namespace hm::game {


// A spin driven by the body's velocity: the enemy travels toward its target with a limited turn
// rate and hits every hero-side object around it at a fixed interval. It waits while the enemy has
// just wandered, and never starts with the target already close.
class WhirlwindToTargetAIAction : public AIAction {
    HM_COMPONENT(WhirlwindToTargetAIAction)

public:
    // ---- authored ----
    Ref<GameObject> tornadoParticles;
    Ref<AudioSource> whirlwindAudioSource;
    float minDistanceToTrigger = 4.0f;
    float cooldownDuration = 3.0f;
    float angularVelocity = 30.0f;
    float whirlwindDuration = 3.0f;
    float whirlwindSpeed = 5.0f;
    float damageFrequency = 0.25f;
    float singleAttackDamage = 2.0f;
    float attackRadius = 1.5f;

    float EvaluateAction() override;
    void ExecuteAction() override;
    void StopAction() override;
    void InitAction() override;

    // ---- state, for tools and tests ----
    bool isInProgress() const { return _isInProgress; }
    float whirlwindStartTimestamp() const { return _whirlwindStartTimestamp; }
    Vector3 startVector() const { return _startVector; }
    GameObject* whirlwindTarget() const { return _whirlwindTarget.get(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    void fixedUpdate() override;
    bool usesFrameUpdates() const override { return true; }

    void OwnerDied(GameObject* owner);

    Ref<GameObject> _whirlwindTarget;
    bool _isInProgress = false;
    float _whirlwindStartTimestamp = 0.0f;
    Ref<WanderingAIAction> _wanderingAIAction;
    Ref<ChaseAIAction> _chaseAIAction;
    Ref<Rigidbody> _rigidBody;
    Vector3 _startVector = Vector3::forward();
    std::vector<ObjectInfo> _targetsToHit;
    float _sqrMinDistanceToTrigger = 16.0f;
    float _radiansAngularVelocity = 0.0f;
    float _lastDamageTimestamp = 0.0f;
};

} // namespace hm::game
