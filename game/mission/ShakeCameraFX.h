#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// On an effect object: shakes the follow camera of the mission when the effect is shown (or,
// with shakeOnDisable, when it is hidden).
class ShakeCameraFX : public Behaviour {
    HM_COMPONENT(ShakeCameraFX)

public:
    float shakeTime = 0.25f;
    float shakeAmount = 2.0f;
    bool shakeOnDisable = false;

    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void shakeNow();
};

} // namespace hm::game
