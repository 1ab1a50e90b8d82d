#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RewardType.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

// A horizontal progress bar with reward markers spread along it. A marker counts as gained once
// the progress reaches it: its background lights, its icon shines and a checkmark and particles
// appear. The fill jumps by one marker's width as each is reached, so the last one is reached only
// at full progress.
class RewardProgressBar : public Behaviour {
    HM_COMPONENT(RewardProgressBar)

public:
    // One reward on the bar (also the reward record of the endless-mode strip).
    struct RewardItem {
        RewardType rewardType = RewardType::REWARD_NONE;
        int rewardAmount = 0;
        // The chest of a chest reward; shared, not owned.
        Ref<TokenCurrencyChest> chest;
        int rewardRankPoints = 0;

        RewardItem(RewardType rewardType, int rewardAmount, TokenCurrencyChest* chest, int rewardRankPoints)
            : rewardType(rewardType), rewardAmount(rewardAmount), chest(chest), rewardRankPoints(rewardRankPoints) {}
    };

    // One marker, set on the template.
    struct RewardContainer {
        Ref<GameObject> rewardContainer;
        Ref<Image> rewardBG;
        Ref<Image> rewardIcon;
        Ref<Text> rewardAmount;
        Ref<GameObject> archievedParticle;  // optional
        Ref<GameObject> checkmark;          // optional
        bool ShowRankPoints = false;
        Ref<Text> RankPointsTextRef;  // optional
    };

    std::shared_ptr<Sprite> rewardIconCoins;
    std::shared_ptr<Sprite> rewardIconGems;
    std::shared_ptr<Sprite> rewardIconRankPoints;
    Ref<Image> fillbar;
    std::vector<RewardContainer> rewardContainers;

    void addReward(RewardType rewardType, int rewardAmount, TokenCurrencyChest* chest, int RankPoints);
    void clearRewards();
    virtual void updateRewardList();
    // Stored as given; drawn clamped to 0..1.
    virtual void setProgress(float progress);
    float getProgress() const { return _progress; }
    int getNumberOfGainedRewards() const { return _numberOfGainedRewards; }

    // The sum of the amounts of that kind among the gained rewards from numberOfRewardsAlreadyWon on.
    int getRewardAmount(RewardType rewardType, int numberOfRewardsAlreadyWon) const;
    int getCoinsReward(int numberOfRewardsAlreadyWon) const {
        return getRewardAmount(RewardType::REWARD_COINS, numberOfRewardsAlreadyWon);
    }
    int getGemsReward(int numberOfRewardsAlreadyWon) const {
        return getRewardAmount(RewardType::REWARD_GEMS, numberOfRewardsAlreadyWon);
    }
    int getRankPointsReward(int numberOfRewardsAlreadyWon) const {
        return getRewardAmount(RewardType::REWARD_TROPHIES, numberOfRewardsAlreadyWon);
    }
    // The chest of the first gained chest reward from numberOfRewardsAlreadyWon on, or null.
    TokenCurrencyChest* getChestReward(int numberOfRewardsAlreadyWon) const;

    void checkmarkReward(int rewardIndex);
    // Hides the marker's icon, then after `delay` of real time springs it in from three times its
    // size with a star sound and shows its particles 0.2 s later.
    void scaleInReward(int rewardIndex, float delay);

    const std::vector<RewardItem>& rewards() const { return _rewards; }
    float progressBarWidth() const { return _progressBarWidth; }
    float rewardWidth() const { return _rewardWidth; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

    Coroutine scaleInRoutine(int rewardIndex, float delay);
    Coroutine showParticleRoutine(int rewardIndex);

    std::vector<RewardItem> _rewards;
    float _progressBarWidth = 0;
    float _rewardWidth = 0;
    float _progress = 0;
    int _numberOfGainedRewards = 0;
    std::shared_ptr<Material> _shineMaterial;
    bool _shineMaterialInitialized = false;

private:
    const RewardContainer* container(int index) const;
};

} // namespace hm::game
