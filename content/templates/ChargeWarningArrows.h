#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/enemies/ChargeIndicatorArrows.h"

namespace hm::content {

// Shows a charger's row of warning arrows toward the hero while its object is on (the charge
// switches it on for the wind-up and off again when the charge ends).
class ChargeWarningArrows : public Behaviour {
    HM_COMPONENT(ChargeWarningArrows)

public:
    Ref<game::ChargeIndicatorArrows> arrows;

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::content
