#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/combat/HealthHandler.h"
#include "game/core/IResetable.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/WanderingAIAction.h"
#include "game/presentation/AudioSourceAndClips.h"

namespace hm::game {


// A regular enemy's voice and hit sounds, on its own sources: idle moans while it has not noticed
// the hero, growls when it chases or attacks, a spawn cry, impacts and its swings and throws.
// Dozens of enemies can be alive at once, so the gaps and the last clips are shared by all of
// them: one idle moan per 0.5 s, one chase growl per frame time, at most three spawn cries in any
// 0.2 s, and attack growls spaced by the attack gap.
class ZombieAudioHandler : public Behaviour, public IResetable {
    HM_COMPONENT(ZombieAudioHandler)

public:
    static constexpr float kIdleGap = 0.5f;
    static constexpr float kSpawnWindow = 0.2f;
    static constexpr int kMaxSpawnCriesInWindow = 3;

    Ref<AudioSource> IdleAudioSource;
    std::vector<Ref<AudioClip>> IdleAudioClips;
    float MinNextIdleSoundTimeGap = 0, MaxNextIdleSoundTimeGap = 0;
    float MinVolumeRange = 0, MaxVolumeRange = 0;
    float MinPitchRange = 0, MaxPitchRange = 0;

    Ref<AudioSource> AttackAudioSource;
    std::vector<Ref<AudioClip>> AttackAudioClips;
    float MinimumAttackSoundGap = 0;
    float MinAttackPitchRange = 0, MaxAttackPitchRange = 0;

    Ref<AudioSource> SpawnAudioSource;
    std::vector<Ref<AudioClip>> SpawnAudioClips;
    float MinimumSpawnSoundGap = 0;
    float MinSpawnVolumeRange = 1, MaxSpawnVolumeRange = 1;
    float MinSpawnPitchRange = 1, MaxSpawnPitchRange = 1;

    AudioSourceAndClips KnifeThrowAudioSourceAndClips;
    AudioSourceAndClips BrickThrowAudioSourceAndClips;
    AudioSourceAndClips MeleeSwingAudioSourceAndClips;

    Ref<AudioSource> BulletHitAudioSource;
    Ref<AudioSource> BulletHitAddonAudioSource;
    std::vector<Ref<AudioClip>> BulletHitAudioClips;
    std::vector<Ref<AudioClip>> BulletHitAddonAudioClips;
    float MinBulletHitVolumeRange = 1, MaxBulletHitVolumeRange = 1;
    float MinBulletHitPitchRange = 1, MaxBulletHitPitchRange = 1;
    float BulletHitAddonProbability = 0.33f;
    float MinBulletHitAddonVolumeRange = 1, MaxBulletHitAddonVolumeRange = 1;
    float MinBulletHitAddonPitchRange = 1, MaxBulletHitAddonPitchRange = 1;

    Ref<AudioSource> MeleeHitAudioSource;
    std::vector<Ref<AudioClip>> MeleeHitAudioClips;
    float MinMeleeHitVolumeRange = 1, MaxMeleeHitVolumeRange = 1;
    float MinMeleeHitPitchRange = 1, MaxMeleeHitPitchRange = 1;

    // The template's wiring: the cry when the enemy comes out of its pool, and the impacts when
    // its health component reports a bullet or a melee hit.
    bool spawnCryOnEnable = false;
    bool impactsFromHealth = false;

    // Bound to the enemy's animation and editor events.
    void PlaySpawnSound();
    void PlayBulletHitSound();
    void PlayMeleeHitSound();
    void PlayMeleeSwingSound();
    void PlayBrickThrowSound();
    void PlayKnifeThrowSound();
    void PlayAttackSound();

    // The AI's notifications.
    void OnPlayerInRangeSetAction(bool newPlayerInRange);
    void OnAttackAction();

    // Taken from its pool: idle again, with a moan due at once.
    void reset() override;

    bool isPlayerInRange() const { return playerInRange; }
    float nextIdleSoundTime() const { return nextIdleSoundPlayTime; }
    // The growl clip all enemies played last (-1 before the first).
    static int lastAttackClipIndex();
    // The state all enemies share, back to how a fresh run starts (for a new test world).
    static void resetSharedState();

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    void PlayIdleSound();
    void PlayChaseSound();
    void PlaySpawnSoundClip();
    void randomizeNextIdleSound();

    float nextIdleSoundPlayTime = 0;
    int idleSoundIndexToPlay = 0;
    bool idleStateReady = false;
    bool attackStateReady = false;
    bool playerInRange = false;
    bool lastPlayerInRange = true;
    float nextAttackSoundPlayTime = 0;
    int attackSoundIndexToPlay = 0;
    int spawnSoundIndexToPlay = 0;
    int bulletHitSoundIndexToPlay = 0;
    int meleeHitSoundIndexToPlay = 0;
    int bulletHitAddOnSoundIndexToPlay = 0;
    int knifeThrowSoundIndexToPlay = 0;
    int brickThrowSoundIndexToPlay = 0;
    int meleeSwingSoundIndexToPlay = 0;

    Ref<ChaseAIAction> _chase;
    Ref<AIAttackHandler> _attack;
    Ref<WanderingAIAction> _wander;
    Ref<HealthHandler> _health;
};

} // namespace hm::game
