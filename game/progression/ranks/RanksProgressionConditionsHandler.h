#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/progression/ranks/RankConditionHandler.h"

namespace hm::game {

// A block of three condition rows: the authored first row and two copies below it.
class RanksProgressionConditionsHandler : public Behaviour {
    HM_COMPONENT(RanksProgressionConditionsHandler)

public:
    static constexpr int kRows = 3;
    static constexpr float kRowSpacing = 45.0f;

    Ref<RankConditionHandler> ProgressionConditionTemplate;

    const std::vector<Ref<RankConditionHandler>>& rankConditionsHandlers() const { return _rows; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    std::vector<Ref<RankConditionHandler>> _rows;
};

} // namespace hm::game
