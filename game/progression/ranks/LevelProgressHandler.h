#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DrovanLevels.h"
#include "game/progression/ranks/RankMatchedSector.h"

namespace hm::game {

// One rank tile of the ranks strip: the experience at which the rank starts, its reward, a bar up
// to the next tile, and whether the player has reached it.
class LevelProgressHandler : public Behaviour {
    HM_COMPONENT(LevelProgressHandler)

public:
    static constexpr float kSmallScale = 0.8f;

    Ref<GameObject> ProgressBarBg;
    Ref<Image> ProgressBarFill;
    Ref<GameObject> EndLineImage;
    Ref<GameObject> EndArrowImage;
    Ref<Transform> RankInfoContainer;
    Ref<Image> RankRewardIcon;
    Ref<Text> RankRewardName;
    Ref<Image> RankRewardSuffixIcon;
    Ref<GameObject> RewardTextLayoutGroup;
    Ref<GameObject> RewardContainer;
    Ref<GameObject> ClaimedCheckmark;
    Ref<Text> RankName;
    Ref<GameObject> ReadyToClaimShadow;
    Ref<GameObject> SelectedSplash;
    Ref<Text> LevelExperienceTargetValueTextRef;
    // The reward's button (RankRewardClicked), which the ranks walk points at.
    Ref<Button> ClaimRewardButton;
    // The screen (a RanksProgressionPanelHandler), kept as its base: the screen holds the tiles.
    Ref<Behaviour> RanksProgressionPanelHandlerRef;

    Event<int> RankInfoButtonClicked;
    Event<LevelProgressHandler*> RankRewardButtonClicked;

    // The tile at position k of a sector (the reward by the strip's rule).
    void SetDisplayedRank(const RankMatchedSector& sector, int elementIndex);
    void DisableProgressionElements();
    void Select();
    void Deselect();
    void RankInfoClicked();
    void RankRewardClicked();

    PlayerReward* DisplayedRank() const { return _reward; }
    bool hasRank() const { return _hasRank; }
    int displayedRankNumber() const { return _rankNumber; }
    bool isSelected() const { return _selected; }
    // The reward a tile shows: the main list in sector 0, the endless list in later sectors.
    static PlayerReward* rewardOfTile(const RankMatchedSector& sector, int elementIndex);

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void refreshAppearance();

    PlayerReward* _reward = nullptr;
    bool _hasRank = false;
    int _rankNumber = 0;
    bool _selected = false;
};

} // namespace hm::game
