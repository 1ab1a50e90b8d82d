/*
 * Plays a footstep sound for each accepted animation message and drops messages that come too soon
 * after the last accepted one.
 */
#include "game/mission/PlayerMovementAudioHandler.h"

#include "engine/time/Time.h"

namespace hm::game {

void PlayerMovementAudioHandler::awake() {
    registerMessage("AnimationEvent", [this](const std::string& text) { AnimationEvent(text); });
}

void PlayerMovementAudioHandler::AnimationEvent(const std::string& text) {
    if (text != "FOOTSTEP") return;
    const float now = Time::time();
    // The negative start value lets the first step through, and a dropped step leaves the stamp as
    // it was.
    if (lastFootsteptime >= 0.0f && now - lastFootsteptime < kMinGap) return;
    lastFootsteptime = now;
    ++_played;
    if (FootstepsAudioSourceAndClips.usable())
        AudioSourceAndClips::PlaySound(FootstepsAudioSourceAndClips, _footstepAudioClipIndexToPlay, _lastFootstepAudioClipIndex);
}

} // namespace hm::game
