#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/presentation/AudioSourceAndClips.h"

namespace hm::game {

// The hero's footsteps: the run animation's "FOOTSTEP" events each play a clip (never the same
// one twice running), at most one every 0.1 s of game time so blended clips do not double them.
class PlayerMovementAudioHandler : public Behaviour {
    HM_COMPONENT(PlayerMovementAudioHandler)

public:
    static constexpr float kMinGap = 0.1f;

    AudioSourceAndClips FootstepsAudioSourceAndClips;

    // The animation event "AnimationEvent" with its text parameter.
    void AnimationEvent(const std::string& text);
    int footstepsPlayed() const { return _played; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    int _lastFootstepAudioClipIndex = -1;
    int _footstepAudioClipIndexToPlay = 0;
    float lastFootsteptime = -1.0f;
    int _played = 0;
};

} // namespace hm::game
