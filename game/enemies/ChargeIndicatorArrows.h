#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/ChargeIndicatorArrow.h"

namespace hm::game {

// A row of arrows on the ground that point at a target and fade in one after another: the warning
// before a charge.
class ChargeIndicatorArrows : public Behaviour {
    HM_COMPONENT(ChargeIndicatorArrows)

public:
    std::vector<Ref<ChargeIndicatorArrow>> Arrows;
    float PositionOffset = 0.85f;
    float ShowDelay = 0.15f;
    float ShowTime = 0.7f;

    void Show(GameObject* target);
    void Hide();
    bool isActive() const { return IsActive; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    bool IsActive = false;
};

} // namespace hm::game
