#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// One reward line of the ultra boss's rewards panel.
class UltraBossRewardsPanelReward : public Behaviour {
    HM_COMPONENT(UltraBossRewardsPanelReward)

public:
    Ref<Text> RewardText;

    void SetRewardText(const std::string& text) {
        if (RewardText) RewardText->setText(text);
    }
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
