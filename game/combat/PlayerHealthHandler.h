#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "game/combat/HealthHandler.h"
#include "game/presentation/AudioSourceAndClips.h"
#include "game/presentation/VignetteCameraEffect.h"

namespace hm::game {

// The health of the hero and of the allied ghost heroes (copies of the hero). Its maximum comes
// from the selected character's skill; the character's passive upgrades add regeneration in ticks
// and life leech on the hero's own kills. It gives the body its feedback: blood on hits and at
// death, body-hit sounds, a red screen vignette that deepens at low health and a low-health voice
// line, and keeps the run's lowest health fraction for the mission statistics.
class PlayerHealthHandler : public HealthHandler {
    HM_COMPONENT(PlayerHealthHandler)

public:
    // The vignette shows below this fraction of health.
    static constexpr float kLowHealthVignetteFraction = 0.3f;
    static constexpr float kLowHealthVoiceFraction = 0.2f;

    // ---- authored ----
    int autoHealTickRate = 5;
    bool isBloodDeathEffectVisible = true;
    Ref<Collider> bodyPosition;
    Ref<ParticleSystem> deathBloodEffect;
    Ref<ParticleSystem> deathBloodPuddle;
    Ref<ParticleSystem> hitBloodEffect;
    AudioSourceAndClips BodyHitAudioSourceAndClips;
    AudioSourceAndClips BodyHitFromMeleeAudioSourceAndClips;

    // ---- state ----
    float fatalDamage = 0.0f;

    // ---- overrides ----
    void reset() override;
    int getInitialHealth() override;
    void getHit(Vector3 force, float damage, DamageType damageType, GameObject* attacker, bool isDamageFromGear = false,
                const std::string& sourceId = {}, WeaponIds weaponId = WeaponIds::NOT_SET) override;

    // ---- operations ----
    void activateLifeLeech(GameObject* enemy, GameObject* attacker, const std::string& sourceId, bool isDamageFromGear);
    void PlayBodyHitSound();
    void PlayBodyHitSoundFromMelee();
    void setHitEffectIntensity(float intensity) { _hitEffectIntensity = intensity; }
    void disableLowHPEffect() { _showLowHPEffect = false; }
    void CheckLowestHP();

    // ---- read-outs ----
    float passiveHealthRegenPercentage() const { return _passiveHealthRegenPercentage; }
    float passiveLifeLeechValue() const { return _passiveLifeLeechValue; }
    float passiveDamageReturnPercentage() const { return _passiveDamageReturnPercentage; }
    // The vignette's intensity as last set (its colour's alpha).
    float hitEffectAlpha() const { return _hitCameraEffectColor.a; }
    bool lowHealthVoicePlayed() const { return _soundPlayed; }
    bool bloodPuddlePlaced() const { return _setBloodOnce; }
    float healTimestamp() const { return _healTimestamp; }

    // The entry the console's god mode holds on the hero, from its start and from the "god" command
    // alike, so that "god 0" also ends what the start switched on.
    static constexpr const char* kConsoleGodModeId = "GodModeConsoleCommand";

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void findVignette();
    void applyVignette(float alpha);
    Coroutine stopHitBloodAfter(float seconds);
    Coroutine placePuddle();
    bool bloodVisible() const;

    float _healTimestamp = 0.0f;
    float _passiveHealthRegenPercentage = 0.0f;
    float _passiveLifeLeechValue = 0.0f;
    float _passiveDamageReturnPercentage = 0.0f;
    bool _soundPlayed = false;
    bool _setBloodOnce = false;
    CoroutineHandle _puddleRoutine;
    Ref<Image> _gameHitCameraEffect;
    Ref<VignetteCameraEffect> _cameraVignette;
    Color _hitCameraEffectColor = Color(1, 0, 0, 0);
    float _hitEffectIntensity = 0.0f;
    float _healthPercentage = 1.0f;
    bool _showLowHPEffect = true;
    bool _leechSubscribed = false;
    int _bodyHitNext = 0, _bodyHitLast = -1;
    int _meleeHitNext = 0, _meleeHitLast = -1;
};

} // namespace hm::game
