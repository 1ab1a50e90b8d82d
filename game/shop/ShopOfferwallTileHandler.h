#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/shop/FreeCoinsRewardScalling.h"

namespace hm::game {

// A shop tile that gives the free coins pack of the player's level once a day and counts down to
// the next one in between. It shares the free-coins day with the coins video tile.
class ShopOfferwallTileHandler : public Behaviour {
    HM_COMPONENT(ShopOfferwallTileHandler)

public:
    static constexpr std::int64_t FreeCurrencyInterval = 86400;

    Ref<GameObject> MoreText;
    Ref<GameObject> ClaimText;
    Ref<GameObject> FreeCoinsTimerFade;
    Ref<Text> FreeCoinsTimerText;
    Ref<Text> CurrencyAmountText;
    std::vector<FreeCoinsRewardScalling> RewardsScalling;

    // The tile's button.
    void ClaimButtonClicked();
    void updateVariables();
    int getScallingIndex();
    int coinsAmount();

protected:
    void onEnable() override;
    void onDestroy() override;
    void update() override;
    bool usesFrameUpdates() const override { return true; }

private:
    void onActiveSceneChanged(Scene, Scene) { updateVariables(); }

    FreeCoinsRowCache _rows;
    bool _sceneRegistered = false;
};

} // namespace hm::game
