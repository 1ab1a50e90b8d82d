#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The credits over the options panel: while shown it owns the back key, which closes it.
class CreditsPanel : public Behaviour {
    HM_COMPONENT(CreditsPanel)

public:
    bool usesFrameUpdates() const override { return false; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void close();
};

} // namespace hm::game
