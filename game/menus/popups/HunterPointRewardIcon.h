#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/campaign/HunterPointsSettings.h"

namespace hm::game {

// One reward of a hunter-point goal: the children of `icons` are one picture per reward type,
// named like the type ("Coins", "Gems", "Chest", "Card"); "Card" holds one child per rarity.
class HunterPointRewardIcon : public Behaviour {
    HM_COMPONENT(HunterPointRewardIcon)

public:
    Ref<Transform> icons;
    Ref<Image> highlight;
    Ref<Text> text;

    void Init(const HunterPointsReward& reward);
    void SetHighlight(bool value);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
