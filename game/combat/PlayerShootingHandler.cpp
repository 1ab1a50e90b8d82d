/*
 * Fires the hero's gun with the character's skills applied, on top of ShootingHandler's shared
 * firing. In awake the weapon id and the damage factor are settled; equipWeapon needs that factor
 * when it builds its own copy of the weapon row from skill values and console overrides and hands
 * it to the base. Each frame update opens or closes attacks and ends their sounds, while
 * playAttackSound carries the per-shot side effects: sound, shells and recoil. The machine gun
 * adds a spin-up run from lateUpdate, which holds fire back through preventAttacks until the
 * warm-up progress is full.
 */
#include "game/combat/PlayerShootingHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/SoundRowClips.h"
#include "game/core/GameData.h"
#include "game/core/GameObjectExtension.h"
#include "game/core/Localizer.h"
#include "game/core/NumberToStringPool.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/devtools/ConsoleManager.h"
#include "game/objectives/Mission.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/IngameTextHandler.h"

namespace hm::game {


namespace {

constexpr float kMessageTime = 2.0f;
constexpr float kBarrelDegreesPerSecond = 540.0f;

int isFiringId() {
    static const int id = Animator::stringToHash("isFiring");
    return id;
}
int weaponTypeId() {
    static const int id = Animator::stringToHash("WeaponType");
    return id;
}
int isGroundedId() {
    static const int id = Animator::stringToHash("isGrounded");
    return id;
}

// Gives 0 for missing game data or an unset skill, and the callers read 0 as no upgrade.
float skillValue(GameData* gd, const AssetRef<SkillUpgradeType>& type) {
    return (gd && type) ? gd->getSelectedCharacterSkillValue(type.get()) : 0.0f;
}

const DrovanSkills* skillsOf(GameData* gd) { return gd ? gd->getSkills() : nullptr; }

} // namespace

// ---- life cycle ----

void PlayerShootingHandler::awake() {
    // The hero's gun keeps aiming through the evacuation, so it skips the shooting component's
    // creation step (its evacuation subscription) and runs the attack component's directly.
    AttackHandler::awake();
    GameData* gd = GameData::Instance();
    if (gd)
        if (const WeaponSpecs* gun = gd->getActiveWeapon()) weaponId = gun->id;
    _playerAnimator = getComponent<Animator>();
    _weaponDamageModifier = 1.0f;
    // The character the mission prefers deals double damage: a gun of 20 hits for 40.
    if (gd)
        if (const Mission* mission = gd->GetCurrentMission();
            mission && mission->preferedCharacter == gd->getSelectedCharacterId())
            _weaponDamageModifier = 2.0f;
}

void PlayerShootingHandler::start() {
    ShootingHandler::start();
    _playerHealth = getComponent<HealthHandler>();
    _playerController = getComponent<PlayerController>();
    _rigidbody = getComponent<Rigidbody>();
    GameData* gd = GameData::Instance();
    const DrovanSkills* skills = skillsOf(gd);
    // The skill is in percent: 25 becomes 0.25, which getDamageModifier adds to 1.
    passiveLowHealthDamageIncreaseValue = skills ? skillValue(gd, skills->LowHealthDamageIncreaseUpgrade) / 100.0f : 0.0f;
    if (passiveLowHealthDamageIncreaseValue > 0.0f)
        if (GameObject* aura = berserkAuraPrefab.get()) {
            if (GameObject* copy = instantiate(aura, transform())) {
                copy->setActive(false);
                _berserkAura = copy;
            }
            updateBerserkAura();
        }
    _cooldownReductionForKillingTime = skills ? skillValue(gd, skills->CooldownReductionForKillingUpgrade) : 0.0f;
    if (_cooldownReductionForKillingTime > 0.0f)
        if (LevelController* level = LevelController::Instance()) {
            // Tracked: a gun that is destroyed (a withdrawn ghost) is dropped from the list.
            level->onEnemyDeath.add(TrackedCallback<GameObject*, GameObject*, const std::string&, bool>(
                this, &PlayerShootingHandler::reduceCooldownForKilling));
            // Slots are gathered once, so one added later is not reached by the cooldown cut.
            if (GameObject* base = level->skillSlotsBase.get())
                for (SkillSlot* slot : base->getComponentsInChildren<SkillSlot>(true)) _playerSkillSlots.push_back(slot);
        }
    // Comes last, as it reads the weapon row and the ammo handler and then closes fire until the
    // barrel has spun up.
    if (weaponId == WeaponIds::MACHINE_GUN) MachineGunInit();
}

void PlayerShootingHandler::onEnable() {
    // Puts this gun's type back on the hero's animator whenever the component is switched on
    // again; -1 marks that there is no type to set.
    if (Animator* animator = heroAnimator(); animator && playerAnimatorWeaponId != -1) {
        animator->setInteger(weaponTypeId(), playerAnimatorWeaponId);
        animator->setBool(isGroundedId(), true);
    }
}

void PlayerShootingHandler::onDisable() { setTarget(static_cast<GameObject*>(nullptr)); }

void PlayerShootingHandler::reset() {
    ShootingHandler::reset();
    // Done after the base reset, so these values are the ones that stand. Times of 0 by themselves
    // select neither the spin-up nor the spin-down branch of machineGunStep.
    if (weaponId == WeaponIds::MACHINE_GUN) {
        // The machine gun fires only once it has spun up.
        if (_machineGunMode) preventAttacks = true;
        machineGunIsFiring = false;
        _machineGunStartTime = 0.0f;
        _machineGunStopTime = 0.0f;
        _machineGunWarmUpProgress = 0.0f;
    }
}

// ---- the gun ----

void PlayerShootingHandler::equipWeapon(const WeaponSpecs& specs) {
    // The parts found inside the old model go with it and are cleared, since the new model may
    // lack a shell emitter or a rotator.
    if (GameObject* old = _weaponModel.get()) destroy(old);
    _weaponModel = nullptr;
    shellEmmiter = nullptr;
    machineGunRotator = nullptr;
    Transform* hand = weaponSpawnTransform ? weaponSpawnTransform.get() : transform();
    GameObject* tpl = specs.weaponPrefabPath.empty() ? nullptr : Resources::load<GameObject>(specs.weaponPrefabPath);
    // A missing model is only logged; the stats below are still applied and the gun is still
    // equipped.
    if (!tpl) {
        Debug::logError(gameObject()->name() + ": no gun model at '" + specs.weaponPrefabPath + "'");
    } else if (GameObject* model = instantiate(tpl, hand)) {
        model->setActive(true);
        _weaponModel = model;
        _weaponModelScale = model->transform()->localScale().x;
        if (Transform* spawn = GameObjectExtension::FindDeepChild(model->transform(), "BulletSpawnPoint"))
            bulletSpawn = spawn;
        else
            Debug::logError(gameObject()->name() + ": the gun model '" + specs.weaponPrefabPath +
                            "' has no BulletSpawnPoint");
        if (Transform* shells = GameObjectExtension::FindDeepChild(model->transform(), "ShellEmmiter"))
            shellEmmiter = shells->gameObject()->getComponent<ParticleSystem>();
    }

    // The copy protects the shared table. Writing the doubled damage into it would double it again
    // at each equip: 20, 40, 80.
    WeaponSpecs row = specs.copy();
    GameData* gd = GameData::Instance();
    if (const DrovanSkills* skills = skillsOf(gd)) {
        // A character without the upgrade keeps the weapon table's value rather than a gun that
        // does nothing or reaches nowhere.
        const float damage = skillValue(gd, skills->WeaponDamage);
        // With a factor of 2, a skill damage of 30 gives 60; without the skill a table value of 20
        // gives 40.
        if (damage > 0.0f) row.damage = damage * _weaponDamageModifier;
        else row.damage *= _weaponDamageModifier;
        if (const float range = skillValue(gd, skills->WeaponRange); range > 0.0f) row.range = range;
        if (!row.unlimitedAmmo)
            if (const float stock = skillValue(gd, skills->WeaponInitialAmmo); stock > 0.0f)
                row.initialAmmo = static_cast<int>(stock);
    } else {
        row.damage *= _weaponDamageModifier;
    }
    // The console's damage override replaces whatever the skills made of the gun.
    if (const ConsoleManager* console = ConsoleManager::Instance(); console && console->playerWeaponDamage >= 0)
        row.damage = static_cast<float>(console->playerWeaponDamage);

    playerAnimatorWeaponId = static_cast<int>(row.id);
    if (Animator* animator = heroAnimator()) animator->setInteger(weaponTypeId(), playerAnimatorWeaponId);
    if (row.id == WeaponIds::MACHINE_GUN && _weaponModel)
        machineGunRotator = GameObjectExtension::FindDeepChild(_weaponModel->transform(), "Rotator");

    ShootingHandler::equipWeapon(row);
}

float PlayerShootingHandler::getReloadTime() {
    // A reload time of 0 is allowed: machineGunStep then takes off its whole progress in a single
    // step.
    if (const ConsoleManager* console = ConsoleManager::Instance(); console && console->reloadCheat) return 0.0f;
    const WeaponSpecs* row = GetSpecs();
    return row ? row->reloadTime : 0.0f;
}

// Without a health component the owner counts as alive here and as healthy in lowHealth.
bool PlayerShootingHandler::heroDead() const {
    const HealthHandler* health = _playerHealth.get();
    return health && health->isDead();
}

bool PlayerShootingHandler::lowHealth() const {
    const HealthHandler* health = _playerHealth.get();
    // Strictly below the limit: with a limit of 0.25 and a maximum of 100, a health of 24 counts
    // as low and 25 does not.
    return health && health->getHealth() < lowHealthLimit * static_cast<float>(health->getMaxHealth());
}

float PlayerShootingHandler::getDamageModifier() {
    // A base factor of 1 with an increase of 0.25 gives 1.25 at low health and 1 otherwise.
    return dmgModifier * (1.0f + (lowHealth() ? passiveLowHealthDamageIncreaseValue : 0.0f));
}

// ---- the frame step ----

void PlayerShootingHandler::updateBerserkAura() {
    GameObject* aura = _berserkAura.get();
    if (!aura || passiveLowHealthDamageIncreaseValue <= 0.0f) return;
    const PlayerController* controller = _playerController.get();
    // The aura mirrors the damage bonus but goes out at death and during the evacuation; a gun
    // with no health component never shows it.
    const bool show = _playerHealth && lowHealth() && !heroDead() && !(controller && controller->isEvacuating());
    if (aura->activeSelf() != show) aura->setActive(show);
}

void PlayerShootingHandler::update() {
    updateBerserkAura();
    GameData* gd = GameData::Instance();
    const bool buttonScheme = gd && gd->getControlsType() == ControlsType::CONTROLS_STICK_ATTACK_BUTTON;
    // Set before the base step, so that the step sees this frame's value. In the attack button
    // scheme _autoAttack must be on as well; in the others _allowAttack decides alone.
    allowAttack = _allowAttack && (buttonScheme ? _autoAttack : true);

    ShootingHandler::update();

    if (isFiring()) {
        if (!isMagEmpty()) attackEnded();
        return;
    }
    // Called on every idle frame; attackEnded itself returns when no attack is open.
    attackEnded();
    const WeaponSpecs* row = GetSpecs();
    // The flamethrower's loop is stopped before its end clip plays, and clearing the flag lets the
    // next burst play its start clip again.
    if (isLongSound && longSoundIsPlaying && attackSound == SoundIds::SOUND_PLAYER_FLAMETHROWER) {
        longSoundIsPlaying = false;
        if (AudioSource* loop = LoopedWeaponLoopAudioSource.get()) loop->stop();
        PlayAudioClip(LoopedWeaponStartEndAudioSource.get(), SoundIds::SOUND_PLAYER_FLAMETHROWER_END, 1.0f,
                      randomRowPitch(SoundIds::SOUND_PLAYER_FLAMETHROWER_END), false);
    }
    (void)row;
    if (isMagEmpty()) playerWeaponEmptyMag();
}

void PlayerShootingHandler::playerWeaponEmptyMag() {
    game::AmmoHandler* ammo = getAmmoHandler();
    // The flag on the ammo handler keeps the message from repeating, as update calls this on every
    // idle frame with an empty magazine.
    if (!ammo || ammo->SentMagEmptyMessage) return;
    if (auto* text = getComponentInChildren<IngameTextHandler>(true))
        text->showText(Localizer::text("PLAYER_MAG_EMPTY"), kMessageTime);
    ammo->SentMagEmptyMessage = true;
    attackEnded();
}

void PlayerShootingHandler::attackStarted() {
    ShootingHandler::attackStarted();
    setActiveWeaponAnim(true);
}

void PlayerShootingHandler::attackEnded() {
    if (!_isAttackStarted) return;
    ShootingHandler::attackEnded();
    setActiveWeaponAnim(false);
}

void PlayerShootingHandler::setActiveWeaponAnim(bool firing) {
    if (Animator* animator = weaponAnimator.get()) animator->setBool(isFiringId(), firing);
}

// ---- per shot ----

void PlayerShootingHandler::playAttackSound(bool /*Attenuation*/, float /*AttenuationPercentage*/) {
    // Does more than play a sound: it can cancel the firing state, and it drops shells and starts
    // recoil. With an empty magazine none of this happens.
    if (isMagEmpty()) return;
    if (TargetAimJoystickHandler* stick = TargetAimJoystickHandler::Instance(); stick && stick->ShouldFireBeStopped()) {
        // Both flags and the stamp are cleared together, so that no part of the firing state
        // outlives the cancelled stick.
        stick->CancelFiring();
        _attackStamp = -1.0f;
        _forceFire = false;
        _isFiring = false;
        return;
    }
    const WeaponSpecs* row = GetSpecs();
    const WeaponIds id = row ? row->id : WeaponIds::NOT_SET;
    if (id == WeaponIds::FLAMETHROWER) {
        attackSound = SoundIds::SOUND_PLAYER_FLAMETHROWER;
        isLongSound = true;
        // This runs per shot, so the flag keeps the start clip and the loop from restarting at
        // each one.
        if (!longSoundIsPlaying) {
            longSoundIsPlaying = true;
            PlayAudioClip(LoopedWeaponStartEndAudioSource.get(), SoundIds::SOUND_PLAYER_FLAMETHROWER_START, 1.0f,
                          randomRowPitch(SoundIds::SOUND_PLAYER_FLAMETHROWER_START), false);
            PlayAudioClip(LoopedWeaponLoopAudioSource.get(), attackSound, 1.0f, randomRowPitch(attackSound), true);
        }
    } else {
        bool shells = true;
        switch (id) {
        case WeaponIds::ASSAULT_RIFLE: attackSound = SoundIds::SOUND_PLAYER_WEAPON; break;
        case WeaponIds::SHOTGUN: attackSound = SoundIds::SOUND_PLAYER_SHOTGUN; break;
        case WeaponIds::GRENADE_LAUNCHER: attackSound = SoundIds::SOUND_PLAYER_HAND_CANNON; break;
        case WeaponIds::MACHINE_GUN: attackSound = SoundIds::SOUND_PLAYER_MACHINEGUN; break;
        default:
            // Weapons without a case of their own use the rifle's sound and drop no shells.
            attackSound = SoundIds::SOUND_PLAYER_WEAPON;
            shells = false;
            break;
        }
        isLongSound = false;
        // A source on the gun gets random volume and pitch; without one the AudioManager plays the
        // same sound at the hero's position.
        if (AudioSource* single = SingleShotAudioSourceToUse.get()) {
            PlayRandomAudioClip(single, attackSound, Random::range(0.8f, 1.0f), randomRowPitch(attackSound));
        } else if (AudioManager* audio = AudioManager::Instance()) {
            audio->playSoundAtPosition(attackSound, transform()->position(), HealthHandler::kSoundMaxVolumeDistance,
                                       HealthHandler::kSoundMinVolumeDistance);
        }
        if (shells) {
            PlayShellEmitVFX();
            // SOUND_NONE stands for the standard shell sound, and the delay leaves the shell time
            // to land.
            PlayShellDropSound(SoundIds::SOUND_NONE, Random::range(0.2f, 0.4f));
        }
    }
    if (row && row->recoilForce > 0.0f) startCoroutine(recoilAfter(row->recoilDelay));
}

Coroutine PlayerShootingHandler::recoilAfter(float delay) {
    co_await waitForSeconds(delay);
    // Read after the wait, so the push uses the row held then, and its direction is opposite to
    // the hero's facing at that moment.
    const WeaponSpecs* row = GetSpecs();
    if (Rigidbody* body = _rigidbody.get(); body && row)
        body->addForce(-transform()->forward() * row->recoilForce, row->recoilForceMode);
}

BulletHandler* PlayerShootingHandler::SpawnedEnemyHandlerBullet(float dmg, float bulletForce, GameObject* bullet,
                                                                DamageType type, int number, WeaponIds bulletWeaponId) {
    if (GameData* gd = GameData::Instance()) gd->recordShootFromGun();
    BulletHandler* bh = bullet ? bullet->getComponent<BulletHandler>() : nullptr;
    if (!bh) {
        Debug::logError(std::string(bullet ? bullet->name() : "none") + ": a weapon's projectile has no BulletHandler");
        // A projectile that cannot fly is switched off, and the null result tells the caller there
        // is no bullet; SetTargetForPlayerShoot accepts null.
        if (bullet) bullet->setActive(false);
        return nullptr;
    }
    const WeaponSpecs* row = GetSpecs();
    float speed = row ? row->projectileSpeed : 0.0f;
    // The offsets are factors of the speed: 20 with 0.8 and 1.2 gives a value between 16 and 24.
    // If either is 0 or less, the speed stays fixed.
    if (row && row->randomizeProjectileSpeed && row->randomProjectileSpeedMinimumOffset > 0.0f &&
        row->randomProjectileSpeedMaximumOffset > 0.0f)
        speed = Random::range(speed * row->randomProjectileSpeedMinimumOffset,
                              speed * row->randomProjectileSpeedMaximumOffset);
    if (!bh->init(speed, bulletForce, dmg, type, gameObject(), number, bulletWeaponId, false)) return nullptr;
    return bh;
}

void PlayerShootingHandler::SetTargetForPlayerShoot(BulletHandler* bh, int nrOfBullet, int nrOfBullets) {
    if (!bh) return;
    GameObject* target = _attackTarget.get();
    if (!target) {
        ShootingHandler::SetTargetForPlayerShoot(bh, nrOfBullet, nrOfBullets);
        return;
    }
    const Collider* collider = _targetCollider.get();
    const Vector3 c = collider ? collider->bounds().center : target->transform()->position();
    const WeaponSpecs* row = GetSpecs();
    const WeaponIds id = row ? row->id : WeaponIds::NOT_SET;
    if (id == WeaponIds::FLAMETHROWER) {
        const Transform* muzzle = bulletSpawn.get();
        // Aimed at the muzzle's height, so the flame runs level whatever the target's height.
        bh->setTarget(Vector3(c.x, muzzle ? muzzle->position().y : c.y, c.z));
    } else if (id == WeaponIds::SHOTGUN || id == WeaponIds::MACHINE_GUN) {
        const float r = id == WeaponIds::SHOTGUN ? Random::range(0.5f, 1.5f) : Random::range(-1.0f, 1.0f);
        const float v = _spreadOfFire ? _spreadOfFire->GetValue(currentAttackDuration) : 0.0f;
        // Spreads the bullets around the middle. With v at 10, five bullets and r at 1, number 0
        // gets -20, number 2 gets 0 and number 4 gets 20; a fresh r for each call roughens the
        // pattern. A single bullet just gets v times r.
        const float a = nrOfBullets > 1
                            ? static_cast<float>(nrOfBullet) * r * v - v * static_cast<float>(nrOfBullets - 1) * 0.5f
                            : v * r;
        // The offset from hero to target is turned and added once more past the target. A target
        // 10 away gives a point 20 away at angle 0, so the line runs on through it; since only the
        // second half turns, an angle of 20 bends the level line by 10.
        Vector3 aim = c + Quaternion::euler(0.0f, a, 0.0f) * (c - transform()->position());
        // Height is set afterwards, because the added offset would count a height difference a
        // second time.
        aim.y = c.y - 0.5f;
        bh->setTarget(aim);
    } else {
        bh->setTarget(c);
    }
}

// ---- kills ----

void PlayerShootingHandler::reduceCooldownForKilling(GameObject* /*enemy*/, GameObject* attacker,
                                                     const std::string& /*sourceId*/, bool isDamageFromGear) {
    if (isDamageFromGear) return;
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    // Ghost heroes carry a copy of this gun; only the hero's own gun answers for the hero's kills,
    // so one kill shortens the cooldowns once however many ghosts are out.
    if (!hero || attacker != hero || gameObject() != hero) return;
    for (const Ref<SkillSlot>& slot : _playerSkillSlots)
        if (SkillSlot* s = slot.get()) s->ChangeRegenerationValue(_cooldownReductionForKillingTime);
}

// ---- effects ----

void PlayerShootingHandler::PlayRandomAudioClip(AudioSource* audioSource, SoundIds id, float volume, float pitch) {
    playRandomSoundRowClip(audioSource, id, volume, pitch, lastAudioClipIndex);
}

void PlayerShootingHandler::PlayAudioClip(AudioSource* audioSource, SoundIds id, float volume, float pitch, bool loop) {
    playSoundRowClip(audioSource, id, volume, pitch, loop);
}

void PlayerShootingHandler::PlayShellEmitVFX() {
    if (ParticleSystem* shells = shellEmmiter.get()) shells->emit(1);
}

void PlayerShootingHandler::PlayShellDropSound(SoundIds NonStandardSoundId, float NonStandardDelay) {
    startCoroutine(shellDropAfter(NonStandardDelay, NonStandardSoundId));
}

Coroutine PlayerShootingHandler::shellDropAfter(float delay, SoundIds id) {
    co_await waitForSeconds(delay);
    if (AudioSource* source = BulletShellsAudioSourceToUse.get()) {
        PlayRandomAudioClip(source, id == SoundIds::SOUND_NONE ? SoundIds::SOUND_PLAYER_SHELL_DROP : id,
                            Random::range(0.2f, 1.0f), -1.0f);
    } else if (AudioManager* audio = AudioManager::Instance()) {
        audio->playSoundAtPosition(SoundIds::SOUND_PLAYER_SHELL_DROP, transform()->position(),
                                   HealthHandler::kSoundMaxVolumeDistance, HealthHandler::kSoundMinVolumeDistance);
    }
}

// ---- the machine gun ----

void PlayerShootingHandler::MachineGunInit() {
    // From here on lateUpdate runs the spin and reset closes fire; before this both leave the gun
    // alone.
    _machineGunMode = true;
    if (game::AmmoHandler* ammo = getAmmoHandler()) ammo->ShowBar(false);
    // The health bar widget serves as the warm-up gauge, 0 to 100. Its colour is kept because a
    // reload paints it red.
    if (HealthBar* bar = machineGunWarmUpBar.get()) {
        bar->gameObject()->setActive(true);
        if (Image* fill = bar->fillImage.get()) _machineGunFillColor = fill->color();
        bar->SetMaxHealth(100.0f);
    }
    isPlayerAmmoSystemAvailable = false;
    preventAttacks = true;
    GameData* gd = GameData::Instance();
    const DrovanSkills* skills = skillsOf(gd);
    const float t = skills ? skillValue(gd, skills->MachineGunUpgrade) : 0.0f;
    if (t > 0.0f) _machineGunWarmUpTime = _machineGunCooldownTime = t;
    const WeaponSpecs* row = GetSpecs();
    _ammo = row ? row->clipSize : 0;
}

void PlayerShootingHandler::machineGunStop() {
    machineGunIsFiring = false;
    // A stop time above 0 sends machineGunStep into the spin-down branch, and it stays there until
    // the progress is 0 or the gun is started again.
    _machineGunStopTime = Time::time();
    preventAttacks = true;
    if (TargetAimJoystickHandler* stick = TargetAimJoystickHandler::Instance()) stick->CancelFiring();
    _attackStamp = -1.0f;
    if (AudioSource* source = MachineGunGattlingAudioSource.get(); source && MachineGunGattlingStopAudioClip)
        source->playOneShot(MachineGunGattlingStopAudioClip.get());
    if (_gattlingGunPitchTween && _gattlingGunPitchTween->IsActive()) _gattlingGunPitchTween->Complete(true);
    _gattlingGunPitchTween.reset();
    if (AudioSource* loop = MachineGunGattlingLoopAudioSource.get()) loop->stop();
}

void PlayerShootingHandler::machineGunStart() {
    machineGunIsFiring = true;
    _machineGunStartTime = Time::time();
    // Clearing the stop time is what switches machineGunStep back to spinning up; progress is
    // kept, so a short release costs only part of the warm-up.
    _machineGunStopTime = -1.0f;
    preventAttacks = true;
    if (_gattlingGunPitchTween && _gattlingGunPitchTween->IsActive()) _gattlingGunPitchTween->Complete(true);
    _gattlingGunPitchTween.reset();
    if (AudioSource* loop = MachineGunGattlingLoopAudioSource.get()) {
        // Starts at the pitch that fits the progress: with limits of 0.5 and 1.5, half warmed up
        // gives 1.
        loop->setPitch(_gattlingGunMinPitch + (_gattlingGunMaxPitch - _gattlingGunMinPitch) * _machineGunWarmUpProgress);
        if (MachineGunGattlingLoopAudioClip) loop->setClip(MachineGunGattlingLoopAudioClip.get());
        loop->loop = true;
        loop->play();
        // The tween may outlive the audio source, so it reaches it through a Ref and is guarded by
        // it as well.
        Ref<AudioSource> source(loop);
        auto rise = tween::Tweens::to<float>([source] { return source ? source->pitch() : 0.0f; },
                                            [source](const float& p) {
                                                if (AudioSource* s = source.get()) s->setPitch(p);
                                            },
                                            _gattlingGunMaxPitch, _machineGunWarmUpTime);
        rise->guard = Ref<Object>(loop);
        rise->SetTarget(this)->SetEase(tween::Ease::InQuad);
        _gattlingGunPitchTween = rise;
    }
}

void PlayerShootingHandler::lateUpdate() {
    // The gun has no turning node of its own: the hero turns, so the attack component's facing
    // step is left out and the machine gun's spin takes its place.
    if (weaponId == WeaponIds::MACHINE_GUN && _machineGunMode) machineGunStep();
}

void PlayerShootingHandler::machineGunStep() {
    TargetAimJoystickHandler* stick = TargetAimJoystickHandler::Instance();
    const bool holding = stick && stick->GetIsHolding();
    const bool dead = heroDead();
    // Letting go, reloading or dying stops the spin; it starts again only when none of them holds,
    // so each change is handled once.
    if (machineGunIsFiring && (!holding || _isReloading || dead)) machineGunStop();
    else if (!machineGunIsFiring && holding && !_isReloading && !dead) machineGunStart();

    const float dt = Time::deltaTime();
    // Eases the barrel's turn: progress 0 gives 0, 0.5 gives about 0.29 and 1 gives full speed.
    const float s = 1.0f - std::cos(_machineGunWarmUpProgress * Mathf::PI / 2.0f);
    if (_machineGunStopTime > 0.0f || _isReloading || dead) {
        if (_machineGunWarmUpProgress > 0.0f) {
            _machineGunRotationAngle += s * (-kBarrelDegreesPerSecond * dt);
            // From full speed a reload spins down in the reload time; from a lower progress it
            // reaches 0 sooner. A time of 0 takes the whole progress off in one step.
            const float over = _isReloading ? getReloadTime() : _machineGunCooldownTime;
            _machineGunWarmUpProgress -= over > 0.0f ? dt / over : 1.0f;
        }
        if (_machineGunWarmUpProgress <= 0.0f) {
            // With both times below 0 neither of them selects a branch until the gun is started
            // again.
            _machineGunStartTime = -1.0f;
            _machineGunStopTime = -1.0f;
            _machineGunWarmUpProgress = 0.0f;
            if (HealthBar* bar = machineGunWarmUpBar.get())
                if (Text* text = bar->healthText.get()) {
                    tween::Tweens::complete(text->transform());
                    tween::DOPunchScale(text->transform(), Vector3::one() * 1.5f, 0.25f, 2, 1.0f);
                }
            const WeaponSpecs* row = GetSpecs();
            if (row && _ammo < row->clipSize) {
                if (game::AmmoHandler* ammo = getAmmoHandler() ? getAmmoHandler() : getComponent<game::AmmoHandler>())
                    ammo->PlayWeaponReloadAudioClip();
                _ammo = row->clipSize;
                // A spin-down refills the clip even when the reload has not run its course.
                _isReloading = false;
            }
        }
    } else if (_machineGunStartTime > 0.0f) {
        if (_machineGunWarmUpProgress < 1.0f) {
            _machineGunRotationAngle += s * kBarrelDegreesPerSecond * dt;
            _machineGunWarmUpProgress += _machineGunWarmUpTime > 0.0f ? dt / _machineGunWarmUpTime : 1.0f;
        } else {
            _machineGunRotationAngle += kBarrelDegreesPerSecond * dt;
            // Fire opens only here, at full progress. As this runs after update, the first shot
            // can come on the next frame.
            preventAttacks = false;
        }
    }
    if (Transform* barrel = machineGunRotator.get())
        barrel->setLocalRotation(Quaternion::euler(_machineGunRotationAngle, 0.0f, 0.0f));

    // The last warm-up step can overshoot, say to 1.01; the clamp keeps the gauge and the easing
    // within range.
    _machineGunWarmUpProgress = Mathf::clamp(_machineGunWarmUpProgress, 0.0f, 1.0f);
    if (HealthBar* bar = machineGunWarmUpBar.get()) {
        bar->SetActualHealth(_machineGunWarmUpProgress * 100.0f);
        const Color colour = _isReloading ? Color(1, 0, 0, 1) : _machineGunFillColor;
        if (Text* text = bar->healthText.get()) {
            // The text shows the rounds left, not the progress. A count below 0 would index
            // outside the string pool.
            text->setText(NumberToStringPool::Get()[std::max(0, _ammo)]);
            text->setColor(colour);
        }
        if (Image* fill = bar->fillImage.get()) fill->setColor(colour);
    }
}

} // namespace hm::game
