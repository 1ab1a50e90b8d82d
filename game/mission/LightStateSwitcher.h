#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "game/presentation/AudioSourceAndClips.h"

namespace hm::game {

// One lightning flash with thunder each time it is shown, then it switches its parent off (a
// pooled strike goes back to its pool).
class LightStateSwitcher : public Behaviour {
    HM_COMPONENT(LightStateSwitcher)

public:
    AudioSourceAndClips ThunderAudioSourceAndCLips;
    Ref<Light> lightComponent;
    // Shared by every switcher, so two strikes in a row never play the same thunder.
    static inline int LastThunderAudioClipIndex = -1;

    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine flash();
    void setLight(bool on);
    int _nextThunder = -1;
};

} // namespace hm::game
