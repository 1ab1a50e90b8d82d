#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopOffer.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/menus/previews/RenderedToTextureObjectHandler.h"
#include "game/shop/Shop3DOfferUIHandler.h"
#include "game/shop/ShopDoubleOfferPopup.h"
#include "game/shop/ShopPurchaser.h"
#include "game/shop/ShopSpecialOfferItemHandler.h"

namespace hm::game {

// The base of the shop's timed real-money offer tiles: it binds the tile's purchaser, keeps the
// full-screen fade in step with the purchase, fills the price line (retrying while the store has
// no price), shows the offer's 3D scene and queues the double-offer popup after a purchase.
//
// The base on its own is a tile without an offer of its own: it only answers the shop badge from
// the special (or, with customOffer, the custom) offer's period.
class ShopTileOffer : public Behaviour {
    HM_COMPONENT(ShopTileOffer)

public:
    // Price attempts and the real time between them while the store has no price.
    static constexpr int kPriceAttempts = 6;
    // Puts the price of the product with that suffix on `line` ("BUY_NOW_FOR"); while the store
    // has none it shows "BUY_BUTTON" and asks again every kPriceRetrySeconds of real time,
    // kPriceAttempts times in all. Nothing for an empty suffix; ends once the line is gone.
    static Coroutine showPriceWithRetries(std::string suffix, Ref<ShopPurchaser> purchaser, Ref<Text> line);
    // An offer period in seconds from the remote resource attribute, `fallback` when it is missing;
    // -1 means no end. 0 or below -1 is no period: logged, and one day is used.
    // The store could not take a purchase: with a connection monitor, the not-initialised popup
    // when online, else the purchase is broken off (the monitor shows its offline popup);
    // without one, the popup.
    static void reportStoreNotReady(Ref<ShopPurchaser> purchaser);
    static std::int64_t remoteDuration(const char* resource, const char* attribute, std::int64_t fallback);
    static constexpr float kPriceRetrySeconds = 0.5f;

    Ref<Text> HeaderText;
    std::vector<Ref<ShopSpecialOfferItemHandler>> ItemHandlers;
    Ref<Text> TimeLeftText;
    Ref<Text> TotalValueText;
    Ref<Text> BuyNowForText;
    Ref<ShopPurchaser> activePurchaser;
    Ref<ChestOpeningPanelHandler> ChestOpeningPanel;
    Ref<ShopDoubleOfferPopup> doublePopup;
    Ref<GameObject> WelcomeOfferUIObject;
    Ref<RenderedToTextureObjectHandler> RenderedToTexture;
    Ref<Shop3DOfferUIHandler> Offer3DUIHandler;
    Ref<GameObject> LoadingIndicator;
    Ref<Transform> ParentForInactiveState;
    Ref<GameObject> TileWhenNo3DScene;

    std::optional<ShopOffer> displayedOffer;
    bool isInitialized = false;
    std::optional<ShopOffer> offerToDouble;
    // Seconds an offer stays on its tile; -1: no countdown.
    std::int64_t Duration = 86400;
    // Which profile timestamps the plain base reads for the badge.
    bool customOffer = false;

    virtual void ChangeDisplayedOffer() {}
    // True when the offer has run out or differs from the one last acknowledged.
    virtual bool IsNotificationActive();

    void activateFade();
    void deactivateFade();
    void ShowLoadingIndicator();
    void InformAboutAccountIssue();
    void OnLoading3DObjectCompleted(GameObject* loadedObject);
    void AddEventShowDoubleOffer();
    void ShowDoubleOfferPopup();
    // Restarts the price routine.
    void StartUpdateOfferCost();

    // The localised text of `id` with {0} replaced by the argument.
    static std::string formatText(const std::string& id, const std::string& argument);
    // Whether a price text is a usable price ("0", empty and the localised "BUY_BUTTON" are not).
    static bool isUsablePrice(const std::string& price);
    // The start of the current period: the last whole multiple of the duration after the old start.
    static std::int64_t rolledTimestamp(std::int64_t oldTimestamp, std::int64_t duration, std::int64_t now);

protected:
    void start() override;
    void onEnable() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

    virtual void OnEnableAction() {}
    virtual void DiscardOldOffer() {}
    virtual void initializeSetRestoreOff() {}
    virtual Coroutine UpdateOfferCost();
    virtual void SetTimestampIfZero() {}
    virtual void SetDuration() {}
    // Whether the tile sells and rotates an offer (the plain base does not).
    virtual bool isOfferTile() const { return false; }

    void initialize();
    // Shows the offer's items, discount, price, product and layout (the special-offer look).
    void showOfferLook(const ShopOffer& offer);
    void SetOfferPercentageDiscountAfterShopInitialization();
    void ShowOfferTileInactive(bool moveNeighbours);


private:
    bool _started = false;
    bool _discardRegistered = false;
    bool _initRegistered = false;
    bool _discountRegistered = false;
    bool _loadRegistered = false;
    CoroutineHandle _price;
};

} // namespace hm::game
