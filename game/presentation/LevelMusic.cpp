/*
 * Runs a calm and a combat track side by side and mixes them by volume alone. start creates an
 * audio source for each clip that the game data holds, and update moves the volumes a little each
 * frame, depending on whether the mission runs and how long ago the hero was last in combat. A
 * track without a clip has no source and is skipped.
 */
#include "game/presentation/LevelMusic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

// Without an audio manager the source is played directly, so source must not be null.
void startMusic(AudioSource* source) {
    if (AudioManager* audio = AudioManager::Instance()) audio->playMusic(source);
    else source->play();
}

} // namespace

void LevelMusic::start() {
    _controller = getComponent<LevelController>();
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (AudioClip* calm = gd->calmMusic.get()) {
        _calmAudio = Utils::add2DAudioSource(gameObject(), explorationGroup.get(), calm, true);
        _calmAudio->setVolume(1);
        startMusic(_calmAudio.get());
    }
    if (AudioClip* combat = gd->combatMusic.get()) {
        combatAudio = Utils::add2DAudioSource(gameObject(), combatGroup.get(), combat, true);
        // Muted before it starts, so the combat track is not heard until updateCombatVolume raises
        // it.
        combatAudio->setVolume(0);
        startMusic(combatAudio.get());
    }
}

void LevelMusic::update() {
    const LevelController* controller = _controller.get();
    // A missing controller counts as not running, so both tracks fade out.
    const bool running = controller && controller->gameRunning;
    if (AudioSource* calm = _calmAudio.get()) {
        if (running && calm->volume() < 1) calm->setVolume(std::min(1.0f, calm->volume() + kCalmFadeRate * Time::deltaTime()));
        else if (!running && calm->volume() > 0)
            calm->setVolume(std::max(0.0f, calm->volume() - kCalmFadeRate * Time::unscaledDeltaTime()));
    }
    updateCombatVolume(running);
}

void LevelMusic::updateCombatVolume(bool running) {
    AudioSource* combat = combatAudio.get();
    if (!combat) return;
    if (!running) {
        // Paused or over: the fight music leaves with the calm music, on real time.
        if (combat->volume() > 0)
            combat->setVolume(std::max(0.0f, combat->volume() - kCalmFadeRate * Time::unscaledDeltaTime()));
        return;
    }
    const LevelInfo* info = LevelInfo::Instance();
    // Each frame in combat renews the time stamp. If combat ends at 40 s, the music holds until 43
    // s and then falls by 0.4 a second, from full volume to silence at about 45.5 s. The initial
    // -1000 keeps a mission from starting as if a fight had just ended.
    if (info && info->isInCombat()) _lastCombatTime = Time::time();
    const bool fighting = Time::time() - _lastCombatTime < kCombatHoldTime;
    if (fighting && combat->volume() < 1)
        combat->setVolume(std::min(1.0f, combat->volume() + kCombatRiseRate * Time::deltaTime()));
    else if (!fighting && combat->volume() > 0)
        combat->setVolume(std::max(0.0f, combat->volume() - kCombatFallRate * Time::deltaTime()));
}

} // namespace hm::game
