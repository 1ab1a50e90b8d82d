#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopOffer.h"
#include "game/menus/previews/RenderedToTextureObjectHandler.h"
#include "game/shop/Shop3DOfferUIHandler.h"
#include "game/shop/ShopPurchaser.h"

namespace hm::game {

// The full-screen offer popup the menu's popup queue opens over the menu: the offer with its 3D
// scene and texts, its price and a buy button; the offer is granted when its purchase completes.
// Every offer set here is remembered as a seen offer popup.
class ShopOfferPopupHandler : public Behaviour {
    HM_COMPONENT(ShopOfferPopupHandler)

public:
    Ref<GameObject> MainObject;
    Ref<Text> BuyNowForText;
    Ref<ShopPurchaser> ActivePurchaser;
    Ref<RenderedToTextureObjectHandler> RenderedToTexture;
    Ref<Shop3DOfferUIHandler> Offer3DUIHandler;
    Ref<GameObject> LoadingIndicator;
    std::optional<ShopOffer> displayedOffer;

    void SetDisplayedOffer(const ShopOffer& shopOffer);
    void SetHeaderText(const std::string& headerText);
    void ButtonBuyClicked();
    void PurchaseCompleted();
    void ClosePopup();
    void OnLoading3DObjectCompleted(GameObject* loadedObject);

protected:
    void start() override;
    void onEnable() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void initialize();
    void startPriceRoutine();

    bool _initRegistered = false;
    bool _hasScale = false;
    Vector3 _scale{1, 1, 1};
    CoroutineHandle _price;
};

} // namespace hm::game
