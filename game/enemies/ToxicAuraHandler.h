#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/HealthType.h"
#include "game/mission/ObjectInfo.h"
#include "game/presentation/InitAndLoopAudioHandler.h"

namespace hm::game {

// A pooled poison cloud. While active it hurts objects of one health type inside a radius that
// grows and shrinks with the cloud's scale, the damage falling off toward the edge. Its blow-up
// swells the cloud, deals a one-off hit and then lets it shrink to nothing over a long time.
class ToxicAuraHandler : public Behaviour {
    HM_COMPONENT(ToxicAuraHandler)

public:
    // ---- authored ----
    float auraDurationTime = 20.0f;
    float blowUpScale = 2.5f;
    float blowUpDamage = 25.0f;
    float toxicAuraRadius = 2.5f;
    HealthType targetHealthType = HealthType::TYPE_FRIENDLY;
    // At the centre; multiplied once by the run's enemy damage multiplier when created.
    float damagePerSecond = 15.0f;
    Ref<InitAndLoopAudioHandler> InitAndLoopAudioHandlerRef;

    // The blow-up (the argument is not used: it is the carrier's death notification too).
    void OnDeath(GameObject* object);
    // Grow-in from the current scale to the initial one.
    void ExpandToBaseScale();
    void SetExternalDamageMultiplier(float multiplier) { externalDamageMultiplier = multiplier; }

    // The damage radius at the current scale.
    float currentRadius() const;
    // The centre-to-edge falloff of a point at ground distance d from the centre of a cloud of
    // radius r.
    static float falloff(float d, float r);

    float externalDamageMultiplier = 1.0f;
    bool shouldPauseParticleSystem = false;
    Vector3 auraInitialScale() const { return _auraInitialScale; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    static std::vector<ObjectInfo>& enemiesInRangeList();

    Ref<ParticleSystem> _particleSystem;
    Vector3 _auraInitialScale = Vector3::one();
    float _damageCheckTime = 0.0f;
};

} // namespace hm::game
