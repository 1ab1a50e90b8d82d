/*
 * Declares the handler's calls for the rest of the game and the state that carries over from one
 * call to the next. The inline setters only store a value, so a change takes effect when the
 * firing code next reads it. The inline read-outs likewise return what was last stored and
 * recompute nothing. Scene objects are held through Ref and handed out as raw pointers, which pass
 * no ownership to the caller.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/Tween.h"
#include "game/combat/ShootingHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/mission/PlayerController.h"
#include "game/presentation/HealthBar.h"

namespace hm::game {

// The gun of the hero and of the allied ghost heroes (copies of the hero). It loads the model of
// the profile's active gun, takes damage, range and stock from the selected character's skill,
// fires only on the player's command under the stick-and-button scheme, spends the segmented
// magazine (or, for the machine gun, a classic clip behind a spin-up), aims every bullet its own
// way by weapon, adds the preferred-character and low-health bonuses, shortens the skill cooldowns
// on the hero's kills and plays the shot, shell, loop and recoil effects.
class PlayerShootingHandler : public ShootingHandler {
    HM_COMPONENT(PlayerShootingHandler)

public:
    // ---- authored ----
    Ref<Transform> weaponSpawnTransform;
    float lowHealthLimit = 0.3f;
    Ref<GameObject> berserkAuraPrefab;
    Ref<HealthBar> machineGunWarmUpBar;
    Ref<AudioSource> SingleShotAudioSourceToUse;
    Ref<AudioSource> BulletShellsAudioSourceToUse;
    Ref<AudioSource> LoopedWeaponStartEndAudioSource;
    Ref<AudioSource> LoopedWeaponLoopAudioSource;
    Ref<AudioSource> MachineGunGattlingAudioSource;
    Ref<AudioSource> MachineGunGattlingLoopAudioSource;
    Ref<AudioClip> MachineGunGattlingLoopAudioClip;
    Ref<AudioClip> MachineGunGattlingStopAudioClip;
    // The two pitch bounds are separate fields and nothing in this declaration ties them together,
    // so keep the minimum at or below the maximum when changing either.
    float _gattlingGunMinPitch = 0.7f;
    float _gattlingGunMaxPitch = 1.0f;

    // ---- state others read ----
    bool isLongSound = false;
    bool longSoundIsPlaying = false;
    // Minus one cannot equal a real zero-based index, so before any clip has been recorded no clip
    // counts as the last one.
    int lastAudioClipIndex = -1;
    float passiveLowHealthDamageIncreaseValue = 0.0f;
    int playerAnimatorWeaponId = -1;
    bool machineGunIsFiring = false;

    // ---- overrides ----
    void reset() override;
    // Ignores all state: multiplying by 1.0 leaves a fire rate as it was.
    float getFirerateModifier() override { return 1.0f; }
    void attackStarted() override;
    void attackEnded() override;
    void playAttackSound(bool Attenuation, float AttenuationPercentage) override;
    void equipWeapon(const WeaponSpecs& specs) override;
    float getReloadTime() override;
    float getDamageModifier() override;
    BulletHandler* SpawnedEnemyHandlerBullet(float dmg, float bulletForce, GameObject* bullet, DamageType type,
                                             int number, WeaponIds bulletWeaponId) override;
    void SetTargetForPlayerShoot(BulletHandler* bh, int nrOfBullet, int nrOfBullets) override;

    // ---- operations ----
    void setAllowAttack(bool enable) { _allowAttack = enable; }
    void setAutoAttack(bool enable) { _autoAttack = enable; }
    bool getAutoAttack() const { return _autoAttack; }
    // Sets the weapon's animator only. The hero's own animator is a separate field, reached
    // through heroAnimator().
    void setWeaponAnimator(Animator* weaponAnim) { weaponAnimator = weaponAnim; }
    void setActiveWeaponAnim(bool isFiring);
    GameObject* getWeaponModel() const { return _weaponModel.get(); }
    float getWeaponModelScale() const { return _weaponModelScale; }
    // sourceId is borrowed for the length of the call, so code that needs it later must copy it.
    void reduceCooldownForKilling(GameObject* enemy, GameObject* attacker, const std::string& sourceId,
                                  bool isDamageFromGear);
    void PlayRandomAudioClip(AudioSource* audioSource, SoundIds id, float volume, float pitch);
    void PlayAudioClip(AudioSource* audioSource, SoundIds id, float volume, float pitch, bool loop);
    void PlayShellEmitVFX();
    // Forwards SOUND_NONE and a delay of zero, so calls with and without a special sound share one
    // implementation.
    void PlayShellDropSound() { PlayShellDropSound(SoundIds::SOUND_NONE, 0.0f); }
    void PlayShellDropSound(SoundIds NonStandardSoundId, float NonStandardDelay);
    void MachineGunInit();

    // ---- read-outs ----
    float weaponDamageModifier() const { return _weaponDamageModifier; }
    float machineGunWarmUpProgress() const { return _machineGunWarmUpProgress; }
    float machineGunRotationAngle() const { return _machineGunRotationAngle; }
    float machineGunWarmUpTime() const { return _machineGunWarmUpTime; }
    float machineGunCooldownTime() const { return _machineGunCooldownTime; }
    GameObject* berserkAura() const { return _berserkAura.get(); }
    ParticleSystem* shellEmitter() const { return shellEmmiter.get(); }
    Transform* machineGunBarrel() const { return machineGunRotator.get(); }
    float cooldownReductionForKilling() const { return _cooldownReductionForKillingTime; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void playerWeaponEmptyMag();
    void updateBerserkAura();
    void machineGunStep();
    void machineGunStop();
    void machineGunStart();
    bool heroDead() const;
    bool lowHealth() const;
    // Both parameters are passed by value, so they are copied into the coroutine's frame and stay
    // valid after the caller has returned. A reference could dangle across the wait.
    Coroutine shellDropAfter(float delay, SoundIds id);
    Coroutine recoilAfter(float delay);
    Animator* heroAnimator() const { return _playerAnimator.get(); }

    // By default attacks are allowed and auto attack is off.
    bool _allowAttack = true;
    bool _autoAttack = false;
    Ref<GameObject> _weaponModel;
    float _weaponModelScale = 1.0f;
    Ref<ParticleSystem> shellEmmiter;
    Ref<Transform> machineGunRotator;
    Ref<Animator> weaponAnimator;
    Ref<Animator> _playerAnimator;
    // One is the neutral factor: until another value is stored, multiplying by it changes nothing.
    float _weaponDamageModifier = 1.0f;
    Ref<GameObject> _berserkAura;
    float _cooldownReductionForKillingTime = 0.0f;
    std::vector<Ref<SkillSlot>> _playerSkillSlots;
    bool _machineGunMode = false;
    // Starts below zero, which keeps the initial state distinct from a recorded time of exactly 0.
    float _machineGunStartTime = -1.0f;
    float _machineGunStopTime = -1.0f;
    float _machineGunWarmUpProgress = 0.0f;
    float _machineGunRotationAngle = 0.0f;
    float _machineGunWarmUpTime = 1.0f;
    float _machineGunCooldownTime = 1.0f;
    Color _machineGunFillColor = Color::white();
    // Keeping the handle in a member lets a later call reach a pitch tween that an earlier call
    // began.
    tween::TweenPtr _gattlingGunPitchTween;
    Ref<HealthHandler> _playerHealth;
    Ref<PlayerController> _playerController;
    Ref<Rigidbody> _rigidbody;
};

} // namespace hm::game
