#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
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
    // The ranks walk, switched on once the rank-up panel has granted what waited and the strip's
    // second rank is claimed, as long as the walk was never played.
    Ref<GameObject> TutorialRankAchieved;

    void SetDisplayedRank(int targetRankNumber, bool animate);
    void UpdateXpProgressMarker();
    void showRewardHelp(LevelProgressHandler* tile);
    bool initialized() const { return _initialized; }
    bool shouldStartRankTutorial() const;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void showCurrentRank();
    Coroutine rankTutorialWhenDue();
    bool _initialized = false;
};

} // namespace hm::game
