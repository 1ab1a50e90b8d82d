#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameCurrency.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/chests/ChestDetailsPanelHandler.h"
#include "game/menus/scroll/ScrollToObjectHandler.h"

namespace hm::game {

// The root of the shop screen: reports the visit, hides the note about interstitial ads from
// players who paid (or whose gem videos are off) and scrolls the strip to a requested tile.
class ShopPanelHandler : public Behaviour {
    HM_COMPONENT(ShopPanelHandler)

public:
    using StoreEvents = Event<>;

    Ref<ScrollToObjectHandler> scrollHandler;
    Ref<RectTransform> coinsTile;
    Ref<RectTransform> hcTile;
    Ref<ChestDetailsPanelHandler> chestDetailsPanel;
    Ref<ChestOpeningPanelHandler> chestOpeningPanel;
    Ref<GameObject> interstitialDisablingInfo;
    StoreEvents StoreShown;

    void OpenShop(RectTransform* rectToScroll);
    void OpenShop(GameCurrency currencyToScroll);
    void CloseChestDetailsIfOpened();
    void SendEventEnterStore();
    void ShouldHideInterstitialClosingInfo();

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    bool _registered = false;
};

} // namespace hm::game
