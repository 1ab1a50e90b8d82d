#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"

namespace hm::game {

// The ground warning of an enemy area attack: a marker pops up with a ring that fills over
// ExplosionTime seconds while a shell drops into it; when the ring is full the shell lands, a
// scalable explosion goes off and the hero's side within 5 units is hurt. The marker then shrinks
// and destroys itself (it lives ExplosionTime + 1.5 s).
class AreaAttackIndicator : public Behaviour {
    HM_COMPONENT(AreaAttackIndicator)

public:
    static constexpr float kDamageRadius = 5.0f;
    static constexpr float kHitForce = 1000.0f;
    static constexpr float kShellFallTime = 0.8f;
    static constexpr const char* kExplosionPath = "Prefabs/Particles/ScaleableExplosion";
    static constexpr float kExplosionScale = 1.25f;

    Ref<Image> TimerImage;
    float ExplosionTime = 4.0f;
    Ref<ParticleSystem> CirclesParticleSystem;
    Ref<ParticleSystem> SmokeParticleSystem;
    // The shell, a child of the marker, hidden at first.
    Ref<GameObject> Projectile;
    float Damage = 50.0f;
    float scaledDamage = 0.0f;

    void applyDamage();
    void updateTimer(float value);

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine timeline();
    Ref<GameObject> _explosion;
};

} // namespace hm::game
