#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CustomReward.h"
#include "game/liveevents/EndlessRewardsReward.h"
#include "game/menus/topbar/RewardProgressBar.h"

namespace hm::game {

// A conveyor of reward slots: its owner adds the rewards in the order they are won, feeds it
// progress toward the next one and tells it when one is won; the bar then marks that slot won,
// queues the run's reward banner and slides every slot one place to the left over 2 s before it
// fills them again. Before the first reward slot 0 shows its empty fill and the next reward sits
// in slot 1.
class EndlessRewardsBar : public Behaviour {
    HM_COMPONENT(EndlessRewardsBar)

public:
    static constexpr float kSlideSeconds = 2.0f;

    std::int32_t generateRewards = 5;
    Ref<EndlessRewardsReward> templateToSpawn;
    Ref<Transform> container;
    Ref<Image> currentProgressbar;
    float rewardsObjectsSize = 0.0f;

    void AddReward(RewardType rewardType, std::int32_t rewardAmount, TokenCurrencyChest* chest, std::int32_t rankPoints);
    void InitializePanel();
    virtual void UpdateRewardList();
    virtual void setProgress(float progress);
    CustomReward RewardGiven();

    const std::vector<Ref<EndlessRewardsReward>>& slots() const { return rewardsObjects; }
    bool isFirstReward() const { return _isFirstReward; }
    int runningSlides() const { return _runningSlides; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine slide();
    void placeSlots(float offset);

    std::vector<Ref<EndlessRewardsReward>> rewardsObjects;
    std::vector<RewardProgressBar::RewardItem> _rewards;
    std::int32_t _currentRewardProgress = 0;
    std::int32_t _currentRewardIndex = 0;
    bool _isFirstReward = true;
    Ref<Image> firstProgressbar;
    float _currentProgress = 0.0f;
    int _runningSlides = 0;
};

} // namespace hm::game
