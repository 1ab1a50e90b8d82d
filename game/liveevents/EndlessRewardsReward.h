#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/topbar/RewardProgressBar.h"

namespace hm::game {

// One slot of the endless rewards bar: the reward's icon and amount, its reached look (background
// and shine) and its won look, and the fill toward the next slot.
class EndlessRewardsReward : public Behaviour {
    HM_COMPONENT(EndlessRewardsReward)

public:
    Ref<GameObject> rewardGO;
    Ref<Image> rewardBG;
    Ref<Image> rewardIcon;
    Ref<Text> rewardAmount;
    std::vector<Ref<GameObject>> doneStateGO;
    Ref<Image> progressbar;
    Ref<Image> emptyProgressbar;
    std::shared_ptr<Sprite> rewardIconCoins, rewardIconGems, rewardIconRankPoints, rewardIconKeyA, rewardIconKeyB,
        rewardIconKeyC;
    // Optional.
    Ref<Text> rankingPointsAmount;

    void SetReward(const RewardProgressBar::RewardItem& reward, bool unlocked);
    void RewardGiven();
    RewardType Type() const { return _type; }
    int Amount() const { return _amount; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void takeShineMaterial();

    std::shared_ptr<Material> _shineMaterial;
    bool _shineMaterialInitialized = false;
    RewardType _type = RewardType::REWARD_NONE;
    int _amount = 0;
};

} // namespace hm::game
