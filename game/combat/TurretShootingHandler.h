#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/combat/ShootingHandler.h"

namespace hm::game {

// A twin-barrelled turret: the attack loop starts its attack animation and cool-down as usual, but
// the shots come from the animation itself, barrel by barrel ("SpawnLeftBullet" and
// "SpawnRightBullet" events), each with its own shot sound and ejected shell.
class TurretShootingHandler : public ShootingHandler {
    HM_COMPONENT(TurretShootingHandler)

public:
    // ---- authored ----
    Ref<AudioSource> OneShotAudioSourceRef;
    int lastAudioClipIndex = -1;
    // Entry 0 for the left barrel, 1 for the right one.
    std::vector<Ref<ParticleSystem>> ShellEmiters;

    void playAttackSound(bool Attenuation, float AttenuationPercentage) override;
    Coroutine delayedAttack() override;

    void SpawnLeftBullet();
    void SpawnRightBullet();
    void turretAttack();
    void PlayTurretShotSound();
    void SpawnShell(int index);
    void PlayRandomAudioClip(AudioSource* audioSource, SoundIds id, float volume, float pitch);

    int shotsFired() const { return _shots; }

protected:
    void awake() override;

private:
    Coroutine noContact();
    int _shots = 0;
};

} // namespace hm::game
