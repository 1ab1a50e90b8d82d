#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

class LevelController;

// The mission's music, on the mission coordinator's object. The calm music plays for the whole
// mission and fades out within 0.5 s whenever the mission stops running (paused or ended, on real
// time) and back in within 0.5 s of game time when it runs again. The combat music starts silent
// beside it and swells while the hero is in combat (a hostile enemy that has him as its target
// within the combat distance), then ebbs away once the fight has been over for a while.
class LevelMusic : public Behaviour {
    HM_COMPONENT(LevelMusic)

public:
    // Volume per second of the calm music's fades.
    static constexpr float kCalmFadeRate = 2.0f;
    // Volume per second with which the combat music comes in, and goes out.
    static constexpr float kCombatRiseRate = 1.0f;
    static constexpr float kCombatFallRate = 0.4f;
    // Seconds of game time out of combat before the combat music starts to ebb.
    static constexpr float kCombatHoldTime = 3.0f;

    Ref<AudioSource> combatAudio;
    Ref<AudioMixerGroup> explorationGroup;
    Ref<AudioMixerGroup> combatGroup;

    AudioSource* calmAudio() const { return _calmAudio.get(); }

protected:
    void start() override;
    void update() override;

private:
    void updateCombatVolume(bool running);

    Ref<AudioSource> _calmAudio;
    Ref<LevelController> _controller;
    float _lastCombatTime = -1000.0f;
};

} // namespace hm::game
