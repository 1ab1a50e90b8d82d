/*
 * Declares a shop tile that keeps one generated offer along with the scene objects it drives. Show
 * and Hide work as a pair around isHidden, which records whether the tile's width is currently
 * taken out of the layout, so code that moves the tile has to go through them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopOffer.h"
#include "game/menus/previews/RenderedToTextureObjectHandler.h"
#include "game/shop/Shop3DOfferUIHandler.h"
#include "game/shop/ShopPurchaser.h"
#include "game/menus/topbar/NotificationCounter.h"

namespace hm::game {

// A timed offer unlocked by an achievement ("AchievementOfferChapter3"), made from remote values;
// shown on its own tile until bought or run out, then never offered again.
class ShopAchievementOfferTileHandler : public Behaviour {
    HM_COMPONENT(ShopAchievementOfferTileHandler)

public:
    // The name under which the pending purchase's items are saved.
    static constexpr const char* kPendingOfferName = "ACHIEVEMENT_OFFER";

    Ref<Text> HeaderText;
    Ref<Text> TimeLeftText;
    Ref<RectTransform> ScrollContent;
    // Elements that slide sideways when the tile enters or leaves the row.
    std::vector<Ref<RectTransform>> ElementsToMove;
    Ref<game::NotificationCounter> NotificationCounter;
    // In seconds; start() replaces it with the remote value.
    std::int64_t AchievementOfferDuration = 86400;
    Ref<RenderedToTextureObjectHandler> RenderedToTexture;
    Ref<Shop3DOfferUIHandler> Offer3DUIHandler;
    Ref<Text> BuyNowForText;
    Ref<Transform> ParentForActiveState;
    Ref<Transform> ParentForInactiveState;
    Ref<GameObject> LoadingIndicator;
    Ref<ShopPurchaser> activePurchaser;
    // Empty until UpdateDisplayedOffer has built an offer; buying does nothing before that.
    std::optional<ShopOffer> displayedOffer;
    // Starts false, so the scene's layout must include the tile's space; the first Hide removes
    // it.
    bool isHidden = false;

    void Show(const std::string& offerName);
    void Hide();
    void UpdateDisplayedOffer(const std::string& offerName);
    void ButtonBuyClicked();
    void AchievementOfferPurchaseCompleted();
    void OnLoading3DObjectCompleted(GameObject* loadedObject);

protected:
    void start() override;
    void update() override;
    bool usesFrameUpdates() const override { return true; }

private:
    float width() const;
    void startPriceRoutine();
    void shift(float dx);

    bool _started = false;
    // The running price routine, kept so that a new one can replace it.
    CoroutineHandle _price;
};

} // namespace hm::game
