#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace hm::game {

// The caption of the options panel's privacy button: a localised text, then the engine's name,
// since the page it opens is the engine maker's data-privacy page.
class EngineDataPrivacyText : public Behaviour {
    HM_COMPONENT(EngineDataPrivacyText)

public:
    std::string textID;

    bool usesFrameUpdates() const override { return false; }

protected:
    void onEnable() override;
};

} // namespace hm::game
