#pragma once

#include <memory>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/combat/ShootingHandler.h"

namespace hm::game {

// A beam turret: while it fires, a beam effect reaches out along its turning node and is cut at
// the first thing in its way (a little into a creature it hits), with a start sound and a loop.
// The beam only shows the shots: the damage comes from the projectiles of the ranged attack.
class EnergyTurretShootingHandler : public ShootingHandler {
    HM_COMPONENT(EnergyTurretShootingHandler)

public:
    // How far the beam reaches into a creature it hits, and how often the cut is measured.
    static constexpr float kCreatureReach = 1.25f;
    static constexpr float kHitCheckInterval = 0.1f;
    static constexpr float kCastRadius = 0.5f;

    // ---- authored ----
    Ref<GameObject> shootingEffect;
    Ref<ParticleSystem> particleSystem;
    SoundIds EnergyTurretShot = SoundIds::SOUND_TURRET_WEAPON;
    Ref<AudioSource> LoopedEnergySoundAudioSourceRef;

    static int Origin();
    static int ClippingDistance();

    void ActivateEnergyTurretSound();
    void DeactivateEnergyTurretSound();

    float particleMaxDistance() const { return _particleMaxDistance; }
    float particleClipDistance() const { return _particleClipDistance; }
    bool beamSoundOn() const { return _energyTurretShotSoundIsPlaying; }
    Material* beamMaterial() const { return _shootingEffectMaterial.get(); }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void measureClip();

    std::shared_ptr<Material> _shootingEffectMaterial;
    float _particleMaxDistance = 0.0f;
    float _particleClipDistance = 0.0f;
    float _checkHitTime = 0.0f;
    int _raycastMask = 0;
    bool _energyTurretShotSoundIsPlaying = false;
};

} // namespace hm::game
