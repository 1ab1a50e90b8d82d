#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/mission/CameraFollow.h"

namespace hm::game {

// The orbital strike's beam: narrowed by the skill while it aims, it fires the shot, the impact and
// the explosion once thin enough, shaking the camera at the impact.
class VFX_laserBeamSize : public Behaviour {
    HM_COMPONENT(VFX_laserBeamSize)

public:
    Ref<ParticleSystem> laserBeamEffect;
    Ref<ParticleSystem> shootEffect;
    Ref<ParticleSystem> burnGround;
    Ref<ParticleSystem> spikes;
    Ref<ParticleSystem> impact;
    Ref<ParticleSystem> impactSmall;
    Ref<ParticleSystem> explosion;
    float Dealy = 0.0f;
    ParticleShapeModule beamShape;
    float playSoundDelay = 1.0f;
    float soundTimeStamp = 0.0f;
    Ref<CameraFollow> mainCamera;
    bool sequenceStarted = false;

    // The radius the beam narrows to; at 0.5 or less the strike sequence starts (once).
    void setRadiusOfEffect(float newRadius, float explosionDelay);
    void reset();

    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine shotRoutine(float delay);
    Coroutine impactRoutine(float delay);
};

} // namespace hm::game
