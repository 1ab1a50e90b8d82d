#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "game/combat/AssetRef.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/Skill.h"

namespace hm::game {

// A homing needle: it skims the ground at a fixed height toward the nearest hostile, turning
// faster the longer it chases and slower while it passes through things, and hurts every hostile
// it passes. With nothing to chase it circles a point just ahead of the hero.
class HomingNeedleAI : public Behaviour {
    HM_COMPONENT(HomingNeedleAI)

public:
    static constexpr float kFlightHeight = 0.5f;
    static constexpr float kNearSearch = 5.0f;
    static constexpr float kHeroSearch = 12.0f;
    static constexpr float kSearchInterval = 1.0f;

    // ---- authored ----
    float angularSpeedIncrease = 160.0f;
    float AngularSpeed = 15.0f;
    float Speed = 5.0f;
    Ref<GameObject> hitEffectTemplate;
    AssetRef<Skill> DamageUpgrade;
    // Seconds a pooled needle flies before it goes back to its pool; 0 flies for as long as it
    // is switched on. Without it, needles a spawner threw would circle the hero for the rest of
    // the mission.
    float lifeTime = 0.0f;

    // ---- state ----
    Ref<Transform> target;
    Ref<HealthHandler> targetHealthHandler;
    Vector3 direction{0, 0, 1};
    float currentAngularSpeed = 0.0f;
    float damage = 0.0f;

    void findTarget();
    // The nearest live, active hostile registered within maxDistance of the point; the earlier
    // record on equal distance.
    static GameObject* getPotentialTarget(Vector3 position, float maxDistance);
    // One physics step of flight.
    void Move();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    bool usesFrameUpdates() const override { return true; }

private:
    Coroutine searchForTarget();
    Coroutine expire(float seconds);
    bool targetAlive() const;

    Ref<ParticleSystem> _hitFx;
};

} // namespace hm::game
