/*
 * Runs the hero's health on top of HealthHandler: character skills set the maximum, regeneration
 * and life leech, while hits and low health drive blood, sounds and the red screen tint.
 * Regeneration ticks and life leech both heal by calling getHit with negative damage and
 * TYPE_HEAL. The awake step has to come first, as it turns the skill values into the fractions
 * that update and activateLifeLeech multiply by the maximum health. After that update works frame
 * by frame, using the vignette state left by the frame before.
 */
#include "game/combat/PlayerHealthHandler.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/GameData.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/devtools/ConsoleManager.h"
#include "game/mission/LevelController.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

constexpr float kHitBloodTime = 0.2f;
constexpr float kPuddleDelay = 1.5f;

// Reads one skill of the selected character, picked by a pointer to the DrovanSkills member.
// Without game data, a skill table or that skill it returns 0, which the callers take as no
// upgrade.
float characterValue(GameData* gd, const AssetRef<SkillUpgradeType> DrovanSkills::*type) {
    const DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    if (!skills || !(skills->*type)) return 0.0f;
    return gd->getSelectedCharacterSkillValue((skills->*type).get());
}

} // namespace

// ---- life cycle ----

void PlayerHealthHandler::awake() {
    HealthHandler::awake();
    fatalDamage = 2.0f * static_cast<float>(getMaxHealth());
    _healTimestamp = Time::time();
    _soundPlayed = false;
    _hitCameraEffectColor = Color(1, 0, 0, 0);
    findVignette();
    GameData* gd = GameData::Instance();
    // Skill values are in percent and kept as fractions: a value of 5 becomes 0.05.
    _passiveHealthRegenPercentage = characterValue(gd, &DrovanSkills::HealthRegenerationUpgrade) / 100.0f;
    _passiveLifeLeechValue = characterValue(gd, &DrovanSkills::LifeLeechUpgrade) / 100.0f;
    _passiveDamageReturnPercentage = 0.0f;
    // The flag keeps a second pass from adding the callback twice, which would heal twice for one
    // kill.
    if (_passiveLifeLeechValue > 0.0f && !_leechSubscribed)
        if (LevelController* level = LevelController::Instance()) {
            // Tracked: a hero copy that is destroyed (a withdrawn ghost) is dropped from the list.
            level->onEnemyDeath.add(TrackedCallback<GameObject*, GameObject*, const std::string&, bool>(
                this, &PlayerHealthHandler::activateLifeLeech));
            _leechSubscribed = true;
        }
}

void PlayerHealthHandler::start() {
    HealthHandler::start();
    if (const ConsoleManager* console = ConsoleManager::Instance())
        SetGodMode(console->godMode, kConsoleGodModeId, kGodModeUnlimited);
}

void PlayerHealthHandler::findVignette() {
    if (GameObject* named = GameObject::find("VignetteEffect")) {
        _gameHitCameraEffect = named->getComponent<Image>();
        if (!_gameHitCameraEffect) _cameraVignette = named->getComponent<VignetteCameraEffect>();
    }
    // The mission camera's own screen tint serves when the scene has no vignette image.
    if (!_gameHitCameraEffect && !_cameraVignette)
        if (LevelController* level = LevelController::Instance())
            if (Camera* camera = level->mainCamera.get())
                _cameraVignette = camera->gameObject()->getComponent<VignetteCameraEffect>();
}

void PlayerHealthHandler::reset() {
    HealthHandler::reset();
    // A puddle still waiting from the last death must not appear after the reset. The handle and
    // the flag are both cleared, since update starts a new puddle only when neither is set.
    if (_puddleRoutine) stopCoroutine(_puddleRoutine);
    _puddleRoutine = CoroutineHandle();
    _setBloodOnce = false;
    if (ParticleSystem* p = deathBloodEffect.get()) {
        p->stop();
        p->gameObject()->setActive(false);
    }
    if (ParticleSystem* p = deathBloodPuddle.get()) {
        p->stop();
        p->gameObject()->setActive(false);
    }
    if (ParticleSystem* p = hitBloodEffect.get()) p->stop();
}

int PlayerHealthHandler::getInitialHealth() {
    GameData* gd = GameData::Instance();
    const float value = characterValue(gd, &DrovanSkills::IncreasedHealthUpgrade);
    if (value <= 0.0f) {
        // Without a character skill (a test scene, a broken row) the template's health stands in.
        if (gd) Debug::logWarning("PlayerHealthHandler: the selected character has no health upgrade; using the template's");
        return HealthHandler::getInitialHealth();
    }
    // The boost is a fraction and the cast drops the decimals: 125 with a boost of 0.5 gives
    // 187.5, kept as 187.
    return static_cast<int>(value * (1.0f + gd->playerHPBoost));
}

bool PlayerHealthHandler::bloodVisible() const {
    GameData* gd = GameData::Instance();
    return gd && gd->GetPlayerBloodVisible();
}

// ---- hits ----

void PlayerHealthHandler::getHit(Vector3 force, float damage, DamageType damageType, GameObject* attacker,
                                 bool /*isDamageFromGear*/, const std::string& /*sourceId*/, WeaponIds /*weaponId*/) {
    if (!isActiveAndEnabled()) return;
    // The heals of this class carry negative damage and no attacker, so they skip the melee sound
    // and the blood.
    if (damage > 0.0f && attacker)
        if (auto* ai = attacker->getComponent<AIAttackHandler>(); ai && ai->WasMeleeAttack()) PlayBodyHitSoundFromMelee();
    if (damage > 0.0f && getHealth() > 0.0f && bloodVisible())
        if (ParticleSystem* blood = hitBloodEffect.get()) blood->play();
    startCoroutine(stopHitBloodAfter(kHitBloodTime));
    HealthHandler::getHit(force, damage, damageType, attacker, false, std::string(), WeaponIds::NOT_SET);
}

Coroutine PlayerHealthHandler::stopHitBloodAfter(float seconds) {
    co_await waitForSecondsRealtime(seconds);
    if (ParticleSystem* blood = hitBloodEffect.get()) blood->stop();
}

void PlayerHealthHandler::activateLifeLeech(GameObject* /*enemy*/, GameObject* attacker, const std::string& /*sourceId*/,
                                            bool isDamageFromGear) {
    // Only kills made by this very object count, so a kill by gear or by another hero copy heals
    // nothing here.
    if (isDamageFromGear || attacker != gameObject() || _passiveLifeLeechValue <= 0.0f) return;
    getHit(Vector3::zero(), -_passiveLifeLeechValue * static_cast<float>(getMaxHealth()), DamageType::TYPE_HEAL, nullptr);
}

// ---- the frame step ----

void PlayerHealthHandler::update() {
    HealthHandler::update();
    const float now = Time::time();
    // The clock restarts from the current time even without the upgrade, and the time past the
    // tick is not carried over. At 0.02 and a maximum of 100 a tick passes -2.
    if (now - _healTimestamp > static_cast<float>(autoHealTickRate)) {
        _healTimestamp = now;
        if (_passiveHealthRegenPercentage > 0.0f)
            getHit(Vector3::zero(), -_passiveHealthRegenPercentage * static_cast<float>(getMaxHealth()),
                   DamageType::TYPE_HEAL, nullptr);
    }

    if (isDead()) {
        if (GameObject* root = healthBarRoot.get()) root->setActive(false);
        // Runs on every frame of death, so the blood stays on the body as it moves, while the
        // puddle is started once.
        if (isBloodDeathEffectVisible && bloodVisible()) {
            if (ParticleSystem* blood = deathBloodEffect.get()) {
                blood->gameObject()->setActive(true);
                if (Collider* body = bodyPosition.get()) blood->transform()->setPosition(body->bounds().center);
            }
            // The handle covers the wait and the flag the time after it; without both a new puddle
            // routine would start each frame.
            if (!_setBloodOnce && !_puddleRoutine) _puddleRoutine = startCoroutine(placePuddle());
        }
    }

    if (_showLowHPEffect) {
        _healthPercentage = getHealthPercentage();
        // An intensity set from outside wins while it is above 0. Otherwise the tint grows as
        // health falls: 0.2 of health gives 0.3, and 0 gives 0.5.
        const float intensity = _hitEffectIntensity > 0.0f ? _hitEffectIntensity
                                : _healthPercentage < kLowHealthVignetteFraction ? 0.5f - _healthPercentage
                                                                                 : 0.0f;
        applyVignette(intensity);
        if (_healthPercentage < kLowHealthVoiceFraction && !_soundPlayed) {
            if (AudioManager* audio = AudioManager::Instance())
                audio->playSoundAtPosition(SoundIds::SOUND_VOICE_LOW_HP, transform()->position(), kSoundMaxVolumeDistance,
                                           kSoundMinVolumeDistance);
            _soundPlayed = true;
        }
    }
    CheckLowestHP();
}

void PlayerHealthHandler::applyVignette(float alpha) {
    // Shown from the intensity of the frame before, as the screen has drawn it by now.
    const bool show = _hitCameraEffectColor.a != 0.0f;
    if (Image* image = _gameHitCameraEffect.get()) {
        if (image->gameObject()->activeSelf() != show) image->gameObject()->setActive(show);
        image->setColor(Color(_hitCameraEffectColor.r, _hitCameraEffectColor.g, _hitCameraEffectColor.b, alpha));
    } else if (VignetteCameraEffect* vignette = _cameraVignette.get()) {
        // The camera carries the tint, so it is switched on and off rather than its object.
        if (vignette->enabled() != show) vignette->setEnabled(show);
        vignette->intensity = alpha;
    }
    // The next frame decides from this value whether to show the tint, so it must be stored after
    // the test above.
    _hitCameraEffectColor.a = alpha;
}

Coroutine PlayerHealthHandler::placePuddle() {
    // Real time, so a slowed game clock does not hold the puddle back.
    co_await waitForSecondsRealtime(kPuddleDelay);
    ParticleSystem* puddle = deathBloodPuddle.get();
    if (puddle && !_setBloodOnce) {
        puddle->gameObject()->setActive(true);
        puddle->play();
        Vector3 at = transform()->position();
        if (Collider* body = bodyPosition.get()) at = body->bounds().center;
        // Laid at height 0 below the body, whatever the height of the body's centre.
        puddle->transform()->setPosition(Vector3(at.x, 0.0f, at.z));
    }
    // Set even without a puddle effect, or update would start this routine again and again.
    _setBloodOnce = true;
    _puddleRoutine = CoroutineHandle();
}

void PlayerHealthHandler::CheckLowestHP() {
    GameData* gd = GameData::Instance();
    if (!gd || getMaxHealth() <= 0) return;
    const float fraction = getHealth() / static_cast<float>(getMaxHealth());
    if (fraction < gd->getLowestHealthPercentage()) gd->setLowestHealthPercentage(fraction);
}

// ---- sounds ----

void PlayerHealthHandler::PlayBodyHitSound() {
    // Each sound set keeps its own next and last index, so ordinary and melee hits do not disturb
    // each other's clip order.
    if (BodyHitAudioSourceAndClips.usable()) AudioSourceAndClips::PlaySound(BodyHitAudioSourceAndClips, _bodyHitNext, _bodyHitLast);
}

void PlayerHealthHandler::PlayBodyHitSoundFromMelee() {
    if (BodyHitFromMeleeAudioSourceAndClips.usable())
        AudioSourceAndClips::PlaySound(BodyHitFromMeleeAudioSourceAndClips, _meleeHitNext, _meleeHitLast);
}

} // namespace hm::game
