/*
 * Moves the firing of shots out of the attack loop and into two named messages, one per barrel.
 * Each message emits a shell and then runs turretAttack, which checks ammunition, plays the sound
 * and creates the bullet. The loop's own sound and delayed attack are overridden to do nothing, so
 * a shot is not made twice.
 */
#include "game/combat/TurretShootingHandler.h"

#include "game/combat/SoundRowClips.h"

namespace hm::game {

void TurretShootingHandler::awake() {
    ShootingHandler::awake();
    registerMessage("SpawnLeftBullet", [this](const std::string&) { SpawnLeftBullet(); });
    registerMessage("SpawnRightBullet", [this](const std::string&) { SpawnRightBullet(); });
}

// The animation's shot sounds replace the attack loop's.
void TurretShootingHandler::playAttackSound(bool /*Attenuation*/, float /*AttenuationPercentage*/) {}

// Finishes at once without waiting; the co_return is what makes this a coroutine.
Coroutine TurretShootingHandler::noContact() { co_return; }

Coroutine TurretShootingHandler::delayedAttack() { return noContact(); }

void TurretShootingHandler::SpawnLeftBullet() {
    SpawnShell(0);
    turretAttack();
}

void TurretShootingHandler::SpawnRightBullet() {
    SpawnShell(1);
    turretAttack();
}

void TurretShootingHandler::SpawnShell(int index) {
    // A turret with fewer emitters than barrels still fires, just without that shell.
    if (index < 0 || index >= static_cast<int>(ShellEmiters.size())) return;
    if (ParticleSystem* shells = ShellEmiters[static_cast<std::size_t>(index)].get()) shells->emit(1);
}

// With the player's ammunition system an empty magazine simply blocks the shot. Otherwise running
// out starts a reload, unless one is already under way; a missing specs row or a clip size of 0
// skips that check, so the turret fires without reloading.
void TurretShootingHandler::turretAttack() {
    if (isPlayerAmmoSystemAvailable) {
        if (isMagEmpty()) return;
    } else if (const WeaponSpecs* row = GetSpecs(); _ammo <= 0 && row && row->clipSize > 0) {
        if (!_isReloading) startReload(false);
        return;
    }
    setForwardTargetIfNull();
    PlayTurretShotSound();
    createBullet();
    ++_shots;
    if (!_isAttackStarted) attackStarted();
}

void TurretShootingHandler::PlayTurretShotSound() {
    if (AudioSource* source = OneShotAudioSourceRef.get()) PlayRandomAudioClip(source, attackSound, -1.0f, -1.0f);
}

void TurretShootingHandler::PlayRandomAudioClip(AudioSource* audioSource, SoundIds id, float volume, float pitch) {
    playRandomSoundRowClip(audioSource, id, volume, pitch, lastAudioClipIndex);
}

} // namespace hm::game
