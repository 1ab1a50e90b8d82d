/*
 * Runs an offer tile whose period is counted from a start time kept in the profile. While time is
 * left, update() writes the countdown; when it runs out, the period is rolled, the offer is marked
 * as seen, the index moves on and ChangeDisplayedOffer lays out the next one as a 3D scene, skill
 * cards or plain items. Buying takes two steps: ButtonBuyClicked records a pending purchase, and
 * CustomOfferPurchaseCompleted grants it if the product ids match. The start time, seen ids and
 * index are shared through GameData.
 */
#include "game/shop/ShopCustomOfferTileHandler.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/Strings.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/menus/previews/RenderedToTextureObjectHandler.h"
#include "game/progression/chests/SkillCardHandler.h"
#include "game/services/InternetConnectionManager.h"
#include "game/shop/Shop3DOfferUIHandler.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersManager.h"
#include "game/shop/ShopPurchaser.h"
#include "game/shop/ShopSpecialOfferItemHandler.h"

namespace hm::game {

// Zero means that no period has begun. A start that is already set stays, so repeated calls don't
// lengthen the running offer.
void ShopCustomOfferTileHandler::SetTimestampIfZero() {
    GameData* gd = GameData::Instance();
    if (gd && gd->CustomOfferTimestamp() == 0) gd->CustomOfferTimestamp(Utils::getSystemTimestamp());
}

void ShopCustomOfferTileHandler::SetDuration() { Duration = remoteDuration("CustomOffer", "CustomOfferDurationSeconds", Duration); }

std::int64_t ShopCustomOfferTileHandler::RemainingTime() const {
    const GameData* gd = GameData::Instance();
    // Start plus length minus now: a start of 1000 and a Duration of 600 leave 400 at 1200 and
    // -100 at 1700. Without a profile the start counts as 0.
    return (gd ? gd->CustomOfferTimestamp() : 0) + Duration - Utils::getSystemTimestamp();
}

void ShopCustomOfferTileHandler::rollPeriod() {
    if (GameData* gd = GameData::Instance())
        gd->CustomOfferTimestamp(rolledTimestamp(gd->CustomOfferTimestamp(), Duration, Utils::getSystemTimestamp()));
}

bool ShopCustomOfferTileHandler::IsNotificationActive() {
    const GameData* gd = GameData::Instance();
    if (!gd) return false;
    // True once the period is over, or while its start differs from the one stored for the
    // notification, so a newly begun period counts until that stored value matches it.
    return RemainingTime() <= 0 || gd->CustomOfferTimestamp() != gd->CustomOfferNotificationTimestamp();
}

void ShopCustomOfferTileHandler::OnEnableAction() {
    GameData* gd = GameData::Instance();
    if (gd && gd->ShouldMakeNewCustomOfferForRestore()) {
        ChangeDisplayedOffer();
        gd->TurnOffNewOfferForRestore(true);
    } else {
        StartUpdateOfferCost();
    }
}

// Answers the same profile flag as OnEnableAction but leaves the displayed offer alone.
void ShopCustomOfferTileHandler::initializeSetRestoreOff() {
    GameData* gd = GameData::Instance();
    if (gd && gd->ShouldMakeNewCustomOfferForRestore()) gd->TurnOffNewOfferForRestore(true);
}

void ShopCustomOfferTileHandler::update() {
    // A Duration of -1 stands for an offer without a timer, so it neither counts down nor rotates
    // here.
    if (Duration == -1 || !displayedOffer) return;
    const std::int64_t remaining = RemainingTime();
    if (remaining > 0) {
        if (Text* timer = TimeLeftText.get())
            timer->setText(formatText("ENDS_IN", Utils::timeInSecondsToHMS(remaining, false)));
        return;
    }
    rollPeriod();
    if (GameData* gd = GameData::Instance()) {
        // This has to come before ChangeDisplayedOffer, which replaces displayedOffer; afterwards
        // the id of the expired offer would be lost and the new one marked as seen.
        gd->AddSeenSpecialOfferId(displayedOffer->TransactionIdSuffix());
        gd->DisplayedCustomOfferIndex(gd->DisplayedCustomOfferIndex() + 1);
        gd->savePlayerData();
    }
    if (ShopOffersManager* offers = ShopOffersManager::Instance()) offers->ClearShopCardsOffer();
    ChangeDisplayedOffer();
}

// Does the expiry steps of update() without changing what the tile shows. The start time is filled
// in first, since a start of 0 would make the period look long expired.
void ShopCustomOfferTileHandler::DiscardOldOffer() {
    SetTimestampIfZero();
    ShopOffersManager* offers = ShopOffersManager::Instance();
    std::optional<ShopOffer> offer = offers ? offers->GenerateNewSpecialOffer(true) : std::nullopt;
    if (!offer || Duration == -1 || RemainingTime() > 0) return;
    rollPeriod();
    if (GameData* gd = GameData::Instance()) {
        gd->AddSeenSpecialOfferId(offer->TransactionIdSuffix());
        gd->DisplayedCustomOfferIndex(gd->DisplayedCustomOfferIndex() + 1);
    }
    offers->ClearShopCardsOffer();
}

bool ShopCustomOfferTileHandler::usesCardLayout(const ShopOffer& offer) {
    if (offer.ShopItems.size() < 3) return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (!offer.ShopItems[i] || offer.ShopItems[i]->SkillCards.empty()) return false;
    return true;
}

// One item with cards is enough here, while usesCardLayout needs cards in each of the first three.
// Two items, one of them with cards, make a card offer that is laid out as plain items.
bool ShopCustomOfferTileHandler::IsShopCardOffer() {
    ShopManager* shop = ShopManager::Instance();
    const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr;
    if (!pending) return false;
    for (const ShopOffer::Item& item : pending->Offer.ShopItems)
        if (item && !item->SkillCards.empty()) return true;
    return false;
}

void ShopCustomOfferTileHandler::ChangeDisplayedOffer() {
    ShowLoadingIndicator();
    ShopOffersManager* offers = ShopOffersManager::Instance();
    std::optional<ShopOffer> offer = offers ? offers->GenerateCustomOffer() : std::nullopt;
    if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get()) texts->SetOfferPermDisableStatus(false);
    // No custom offer and the big welcome offer take the same path; an empty optional makes the
    // callee generate a special offer instead.
    if (!offer || offer->productTransactionIdSuffix == TransactionIDSuffix::welcome_offer_big) {
        ChangeDisplayedOfferToSpecialOffer(offer);
        if (GameObject* cards = CardsPanel.get()) cards->setActive(false);
        return;
    }
    displayedOffer = offer;
    if (Text* value = TotalValueText.get())
        value->setText(formatText("OFFER_VALUE_OFF", std::to_string(offer->DiscountPercentage) + "%"));
    StartUpdateOfferCost();
    if (ShopPurchaser* purchaser = activePurchaser.get()) {
        purchaser->GenerateListOfProducts();
        purchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + offer->TransactionIdSuffix());
    }
    if (Text* header = HeaderText.get()) header->setText(Localizer::text(offer->Name));
    if (!offer->Rendered3DPrefabName.empty()) {
        if (GameObject* scene = WelcomeOfferUIObject.get()) scene->setActive(true);
        if (GameObject* cards = CardsPanel.get()) cards->setActive(false);
        if (game::RenderedToTextureObjectHandler* renderer = RenderedToTexture.get()) {
            // Loading can finish later, so the callback keeps a Ref and tests it in case the tile
            // is gone by then. It is set before ShowOfferObject so that a load that completes at
            // once still finds it.
            Ref<ShopTileOffer> self(this);
            renderer->OnOfferObjectAsyncLoadingCompleted = [self](GameObject* loaded) {
                if (self) self->OnLoading3DObjectCompleted(loaded);
            };
            renderer->ShowOfferObject(offer->Rendered3DPrefabName);
        }
        if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get()) texts->SetDisplayedOffer(*offer);
        return;
    }
    if (GameObject* scene = WelcomeOfferUIObject.get()) scene->setActive(false);
    if (GameObject* flat = TileWhenNo3DScene.get()) flat->setActive(false);
    if (GameObject* cards = CardsPanel.get()) cards->setActive(true);
    if (GameObject* indicator = LoadingIndicator.get()) indicator->setActive(false);
    const bool cardLayout = usesCardLayout(*offer);
    if (GameObject* cards = CardsOfferUIObject.get()) cards->setActive(cardLayout);
    if (GameObject* items = ItemsOfferUIObject.get()) items->setActive(!cardLayout);
    if (!cardLayout) {
        for (std::size_t i = 0; i < offer->ShopItems.size() && i < ItemHandlers.size(); ++i)
            if (ShopSpecialOfferItemHandler* handler = ItemHandlers[i].get()) handler->SetShopItem(offer->ShopItems[i]);
        return;
    }
    showCards(*offer);
}

void ShopCustomOfferTileHandler::showCards(const ShopOffer& offer) {
    // The cards are built on the first card offer and reused after that. Empty slots are skipped,
    // so a card's index follows the filled slots and not CardsParents.
    if (skillCards.empty() && CardPrefab)
        for (const Ref<Transform>& slot : CardsParents) {
            if (!slot) continue;
            GameObject* card = instantiate(CardPrefab.get(), slot.get());
            card->setActive(true);
            skillCards.emplace_back(card->getComponent<SkillCardHandler>());
        }
    GameData* gd = GameData::Instance();
    DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    for (std::size_t i = 0; i < skillCards.size() && i < offer.ShopItems.size(); ++i) {
        const ShopItem* item = offer.ShopItems[i].get();
        // An entry holds a skill id and a count parted by blanks: "AXE 5" gives the parts AXE and
        // 5. A missing item or entry gives no parts, which ends the method below before the
        // remaining cards and the coin label are set.
        const std::vector<std::string> parts =
            item && !item->SkillCards.empty() ? Strings::splitBlanks(item->SkillCards.front()) : std::vector<std::string>();
        if (parts.size() < 2) {
            Debug::logError("Error parsing skill cards data in ShopItem");
            return;
        }
        SkillCardHandler* card = skillCards[i].get();
        if (!card) continue;
        int amount = 0;
        try {
            amount = std::stoi(parts[1]);
        } catch (...) {
            Debug::logError("Error parsing skill cards data in ShopItem");
            return;
        }
        card->SetMultipleAmount(amount);
        if (Skill* skill = skills ? skills->findSkill(parts[0]) : nullptr) card->setSkill(skill);
    }
    // The coins are read from the last item of the offer, so the order of ShopItems matters.
    if (Text* coins = CardsOfferCoinsAmount.get(); coins && !offer.ShopItems.empty() && offer.ShopItems.back())
        coins->setText("+" + std::to_string(offer.ShopItems.back()->CoinsAmount));
}

void ShopCustomOfferTileHandler::ChangeDisplayedOfferToSpecialOffer(const std::optional<ShopOffer>& offerToShow) {
    ShowLoadingIndicator();
    ShopOffersManager* offers = ShopOffersManager::Instance();
    displayedOffer = offerToShow ? offerToShow : (offers ? offers->GenerateNewSpecialOffer(true) : std::nullopt);
    if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get()) texts->SetOfferPermDisableStatus(false);
    if (!displayedOffer) {
        ShowOfferTileInactive(false);
        return;
    }
    showOfferLook(*displayedOffer);
}

void ShopCustomOfferTileHandler::ButtonBuyClicked() {
    ShopManager* shop = ShopManager::Instance();
    ShopPurchaser* purchaser = activePurchaser.get();
    if (!shop || !displayedOffer || !purchaser) return;
    shop->IsPurchase = true;
    // Nothing is granted here. The pending purchase must exist before the completion runs, because
    // CustomOfferPurchaseCompleted compares its id with the product that was bought.
    shop->GeneratePotencialPurchaseOffer(displayedOffer->TransactionIdSuffix(), purchaser->ProductID(), &*displayedOffer);
    shop->SavePotencialPurchaseOffer("CUSTOM_OFFER", displayedOffer->ShopItems);
}

void ShopCustomOfferTileHandler::CustomOfferPurchaseCompleted() {
    ShopManager* shop = ShopManager::Instance();
    GameData* gd = GameData::Instance();
    const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr;
    if (shop && pending && shop->GetPurchaseArgs() && shop->GetPurchaseArgs()->id == pending->Id) {
        // Read now because ChangeDisplayedOffer below replaces displayedOffer. If the tile holds
        // no offer, the pending one supplies the suffix.
        const std::string suffix = displayedOffer ? displayedOffer->TransactionIdSuffix() : pending->Offer.TransactionIdSuffix();
        const bool cards = IsShopCardOffer();
        if (!cards && suffix != "welcome_offer_big") AddEventShowDoubleOffer();
        // A copy of the list, so the grant doesn't depend on the pending offer staying unchanged
        // while ConsumeItems runs.
        const std::vector<ShopOffer::Item> items = pending->Offer.ShopItems;
        shop->ConsumeItems(*shop->GetPurchaseArgs(), items, "IAP");
        if (gd) {
            // The next offer gets a full period from now: with a Duration of 600 and 200 left at
            // the purchase, the countdown starts again at 600.
            gd->CustomOfferTimestamp(Utils::getSystemTimestamp());
            gd->AddSeenSpecialOfferId(suffix);
            gd->DisplayedCustomOfferIndex(gd->DisplayedCustomOfferIndex() + 1);
        }
        if (cards)
            if (ShopOffersManager* offers = ShopOffersManager::Instance()) offers->ClearShopCardsOffer();
        ChangeDisplayedOffer();
        if (gd) gd->setAndroidBackButtonAction(Callback<>());
        return;
    }
    // Reached when nothing is pending or the bought product is another one, so no item is granted.
    // The check can outlast the tile, hence the Refs that its callbacks test.
    Ref<ShopCustomOfferTileHandler> self(this);
    Ref<ShopPurchaser> purchaser = activePurchaser;
    if (InternetConnectionManager* connection = InternetConnectionManager::Instance())
        startCoroutine(connection->checkConnection(
            [self] {
                if (self) self->InformAboutAccountIssue();
            },
            [purchaser] {
                if (purchaser) purchaser->BreakBuying();
            }));
    else
        InformAboutAccountIssue();
    if (gd) gd->setAndroidBackButtonAction(Callback<>());
}

} // namespace hm::game
