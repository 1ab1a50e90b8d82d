#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/EnableDisableSoundConfig.h"

namespace hm::game {

// Plays the configured sound when its object is switched on and the other one when switched off.
class EnableDisableSoundPlayer : public Behaviour {
    HM_COMPONENT(EnableDisableSoundPlayer)

public:
    Ref<game::EnableDisableSoundConfig> EnableDisableSoundConfig;

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
