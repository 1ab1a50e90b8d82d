#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CustomReward.h"

namespace hm::game {

// One reward block: a tournament reward text ("CHEST_EVENT_1,50 GEMS,3 KEYS") shown as a chest icon
// and the amounts of gems, coins, keys and trophies, optionally with a promotion badge in the next
// league's colour. The boards' rewards column and the claim views use it; it keeps what it parsed.
class TournamentRewardHandler : public Behaviour {
    HM_COMPONENT(TournamentRewardHandler)

public:
    Ref<Text> headerText;
    // Each icon's and label's parent object is its element.
    Ref<Image> chestIcon;
    Ref<Image> keyIcon;
    Ref<Text> keysValue;
    Ref<Text> trophiesValue;
    Ref<Text> coinsValue;
    Ref<Text> gemsValue;
    Ref<GameObject> promotionReward;

    // Clamped into the schedule's key kinds; callers pass the tile order - 1.
    void SetKeyIndex(int index);
    int keyIndex() const { return _keyIndex; }
    void SetRewards(const std::string& rewardsText);
    const std::vector<CustomReward>& GetRewards() const { return _rewards; }
    void SetKeyReward(std::int32_t amount);
    void SetPromotionReward(int promotionLeagueIndex);

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    std::vector<CustomReward> _rewards;
    int _keyIndex = 0;
};

} // namespace hm::game
