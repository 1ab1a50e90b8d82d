#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/DrovanLevels.h"
#include "game/menus/widgets/HelpBoxHandler.h"

namespace hm::game {

// The help box of a rank reward: its description, and a go button that leads where it is used.
class RankRewardHelpBoxHandler : public Behaviour {
    HM_COMPONENT(RankRewardHelpBoxHandler)

public:
    Ref<Text> DescriptionText;
    Ref<HelpBoxHandler> helpBoxHandler;

    void Show(PlayerReward* reward);
    void OnGoButtonClicked();
    PlayerReward* displayedReward() const { return _reward; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    PlayerReward* _reward = nullptr;
};

} // namespace hm::game
