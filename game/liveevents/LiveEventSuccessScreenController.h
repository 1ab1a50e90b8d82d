#pragma once

#include <cstdint>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveevents/ChestSpritesContainer.h"
#include "game/liveevents/LiveEventMode.h"
#include "game/liveevents/TournamentGameMode.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/presentation/XpLevelProgressHandler.h"

namespace hm::game {

// The reward step of the success screen: what the run pays, the claim, the coin doubling, the
// revive offers and the way on to the boards.
struct LiveEventRewardsPanel {
    Ref<GameObject> Panel;
    Ref<Button> ClaimRewardsButton;
    Ref<Button> ReviveForAdButton;
    Ref<Button> ReviveForGemsButton;
    Ref<Button> ContinueButton;
    Ref<Button> DoubleRewardButton;
    Ref<Button> DoubleRewardButtonByGems;
    Ref<Text> ReviveForGemsButtonAmountText;
    Ref<Text> GemsAmountLabel;
    // The gems price of the doubling (remote).
    int GemsAmount = 1;
    Ref<GameObject> RankPointsBase;
    Ref<Text> RankPointsText;
    Ref<GameObject> CoinsBase;
    Ref<Text> CoinsText;
    Ref<GameObject> GemsBase;
    Ref<Text> GemsText;
    Ref<GameObject> KeysBase;
    Ref<Text> KeysText;
    Ref<GameObject> KeyA;
    Ref<GameObject> KeyB;
    Ref<GameObject> KeyC;
    Ref<Text> ScoreText;
    // The new-best marker.
    Ref<GameObject> HighScoreText;
    Ref<Text> HighScoreValueText;
    // Its parent is the next-reward box.
    Ref<Image> NextRewardImage;
    Ref<Text> NextRewardDescription;
    Ref<Text> RewardsHeaderText;
    Ref<Text> RewardsFooterText;
    Ref<ParticleSystem> ExplosionParticleSystem;
    Ref<GameObject> ChestSplendorParticles;
    Ref<GameObject> ChestGlow;
};

// The leaderboard step: the results board popup rides on Panel and enables the continue button
// when the score is on the boards.
struct LiveEventLeaderboardPanel {
    Ref<GameObject> Panel;
    Ref<Button> ContinueButton;
    Ref<DisableableButton> ContinueButtonState;
};

// The end of a won (or, outside the horde, a scored) live-event run. A victory banner (skippable
// after its first 4.35 s), then the reward step: the run's score beside the tournament's best (the
// better one is kept), the reward set the run reached with its claim, a coin doubling for a
// rewarded video or gems, a revive when the hero fell before the mode ended, and Continue, which
// pays the set and opens the leaderboard step; that step's continue goes back to "MainMenu".
class LiveEventSuccessScreenController : public Behaviour {
    HM_COMPONENT(LiveEventSuccessScreenController)

public:
    static constexpr float kVictoryDelay = 3.0f;
    static constexpr float kPopInSeconds = 0.35f;
    static constexpr float kPopInFromScale = 2.5f;
    static constexpr int kDefaultDoubleCoinsGemsCost = 1;
    static constexpr int kDefaultGemsForRevive = 5;

    Ref<GameObject> resultsBase;
    Ref<XpLevelProgressHandler> xpLevelProgressHandler;
    // The victory banner; pressing it skips to the reward step.
    Ref<Button> skipVictoryButton;
    // The banner's line: the mode's own "cleared" text, or the fall when a revive is still open.
    Ref<Text> victoryTitleText;
    // What the score means in this mode ("Your time", "Kills", ...).
    Ref<Text> scoreCaptionText;
    LiveEventRewardsPanel liveEventRewardsPanel;
    LiveEventLeaderboardPanel liveEventLeaderboardPanel;
    ChestSpritesContainer chestSpritesContainer;

    void Initialize();
    void ShowSuccessScreen(bool canPlayerStillRevive);

    void skipVictoryCallback();
    void claimRewardsCallback();
    void reviveForAdButtonCallback();
    void reviveForGemsButtonCallback();
    void doubleRewardCallback();
    void doubleRewardCallbackByGems();
    void rewardsContinueCallback();
    static void leaderboardContinueCallback();

    // The localisation keys of a mode's banner line and score caption.
    static const char* victoryTextId(TournamentGameMode mode);
    static const char* scoreCaptionId(TournamentGameMode mode);

    bool isShown() const { return _shown; }
    bool isNewBest() const { return _newBest; }
    bool isClaimed() const { return _claimed; }
    bool isDoubled() const { return _doubled; }
    bool isContinued() const { return _continued; }
    std::int32_t rewardIndex() const { return _rewardIndex; }
    const LiveEventMode::Rewards& shownRewards() const { return rewards; }
    int reviveForHCAmount() const { return _reviveForHCAmount; }
    // The run's experience already added to the player by earlier showings.
    int xpGranted() const { return _xpGranted; }

protected:
    bool usesFrameUpdates() const override { return false; }
    void onDestroy() override;

private:
    void prepareRewards(LiveEventMode* mode);
    void prepareBestScore();
    void prepareReviveButtons(bool canPlayerStillRevive);
    void buildVictorySequence();
    void startResultsSequence();
    void decideDoublingOffer();
    void doubleCoins();
    void hideDoublingButtons();
    void hideAfterRevive();
    void giveActualRewards();
    void sendRunEnd();
    void killSequences();

    LiveEventMode::Rewards rewards;
    tween::SequencePtr showVictoryPanelSequence;
    tween::SequencePtr claimSequence;
    int _reviveForHCAmount = kDefaultGemsForRevive;
    std::int32_t _rewardIndex = -1;
    int _xpGranted = 0;
    bool _shown = false;
    bool _newBest = false;
    bool _claimed = false;
    bool _doubled = false;
    bool _continued = false;
    bool _endSent = false;
    bool _initialized = false;
};

} // namespace hm::game
