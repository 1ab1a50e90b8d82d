/*
 * Shows the badge whenever the offer's tile says so, and separately records when the player has
 * had the current offer in view. Two profile timestamps drive the second part: while the noted one
 * differs from the offer's, a countdown runs, and at its end the offer's stamp is copied over and
 * the profile saved.
 */
#include "game/menus/topbar/SpecialOfferNotificationHandler.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"

namespace hm::game {

bool SpecialOfferNotificationHandler::IsNotificationActive() {
    ShopTileOffer* tile = offerTile.get();
    return tile && tile->IsNotificationActive();
}

void SpecialOfferNotificationHandler::update() {
    NotificationHandler::update();
    GameData* data = GameData::Instance();
    if (!data) return;
    timeStampNotification = customOffer ? data->CustomOfferNotificationTimestamp() : data->SpecialOfferNotificationTimestamp();
    timeStampOffer = customOffer ? data->CustomOfferTimestamp() : data->SpecialOfferTimestamp();
    if (timeStampNotification == timeStampOffer) return;
    if (displayTimeRemaining > 0) {
        RectTransform* content = ScrollContent.get();
        // Time counts only while the content's x is above -20; scrolled further left, the
        // countdown pauses and keeps what is left.
        if (content && content->position().x > -20) displayTimeRemaining -= Time::deltaTime();
        return;
    }
    // Refilled before the stamp is copied, so the next offer gets its full 3 seconds.
    displayTimeRemaining = 3;
    if (customOffer)
        data->CustomOfferNotificationTimestamp(timeStampOffer);
    else
        data->SpecialOfferNotificationTimestamp(timeStampOffer);
    data->savePlayerData();
}

} // namespace hm::game
