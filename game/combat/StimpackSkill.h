#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "game/combat/Activatable.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/TapToMove.h"

namespace hm::game {

// For its duration the hero runs faster and cannot be hurt; particles show it. One runs at a time:
// a second use only pushes back the end of the running one.
class StimpackSkill : public Activatable {
    HM_COMPONENT(StimpackSkill)

public:
    // The id of its invulnerability entry on the owner.
    static constexpr const char* kGodModeId = "StimpackSkill";
    // The particles stop this long before the effect ends.
    static constexpr float kParticlesStopBeforeEnd = 0.5f;

    Ref<ParticleSystem> stimpackFx;

    void activate(float end) override;
    void deactivate() override;
    std::vector<Vector3> getSpawnPosition(Vector3 spawnPosition, Vector3 manualTargetPosition) override;

    // The stimpack skill's duration upgrade value.
    static float getDurationTime();
    // 1 + the skill's speed upgrade value / 100.
    static float getSpeedModifier();
    // The stimpack running now, or none.
    static StimpackSkill* instance() { return _instance.get(); }
    float speedModifier() const { return _speedModifier; }

protected:
    void update() override;

private:
    static Ref<StimpackSkill> _instance;
    Ref<HealthHandler> _healthHandler;
    Ref<TapToMove> _movementHandler;
    float _speedModifier = 1.0f;
};

} // namespace hm::game
