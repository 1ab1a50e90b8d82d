#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/ranks/RankRewardHelpBoxHandler.h"
#include "game/progression/ranks/RankUpPanelHandler.h"
#include "game/progression/ranks/RanksProgressionScrollHandler.h"

namespace hm::game {

// The ranks screen: the strip of the player's sector, the marker at his experience and the rank-up
// panel, which is switched on with the screen to grant any pending rank rewards.
class RanksProgressionPanelHandler : public Behaviour {
    HM_COMPONENT(RanksProgressionPanelHandler)

public:
    Ref<RanksProgressionScrollHandler> ProgressionScrollHandler;
    Ref<RankRewardHelpBoxHandler> RewardHelpBoxHandler;
    Ref<RankUpPanelHandler> RankUpPanelHandlerRef;
    Ref<Text> CurrentPlayerLevelValueTextRef;
    Ref<RectTransform> CurrentPlayerExperienceMarker;
    Ref<Text> CurrentPlayerExperienceFlyerTextRef;

    void SetDisplayedRank(int targetRankNumber, bool animate);
    void UpdateXpProgressMarker();
    void showRewardHelp(LevelProgressHandler* tile);
    bool initialized() const { return _initialized; }

protected:
    void start() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void showCurrentRank();
    bool _initialized = false;
};

} // namespace hm::game
