/*
 * Turns one offer item into a tile look. SetShopItem chooses between a currency look and a model
 * or picture look, switching off the parts of the other one because tiles are reused, and
 * remembers the item. ShowChestInfo later reads that remembered item.
 */
#include "game/shop/ShopSpecialOfferItemHandler.h"

#include <string>

#include "engine/render/SpriteAtlas.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestDetailsPanelHandler.h"

namespace hm::game {

namespace {

// Accepts null, so a layout may leave parts out.
void show(Component* c, bool shown) {
    if (c) c->gameObject()->setActive(shown);
}

} // namespace

void ShopSpecialOfferItemHandler::SetShopItem(const ShopOffer::Item& shopItem) {
    // Stored before the null check: after an empty item the old look stays, but ShowChestInfo has
    // no chest to show.
    shownItem = shopItem;
    const ShopItem* item = shopItem.get();
    if (!item) return;
    if (Text* header = HeaderText.get()) header->setText(item->GetLocalizedName());
    const int coins = item->CoinsAmount;
    const int gems = item->GemsAmount;
    if (coins > 0 || gems > 0) {
        // Coins win when an item has both.
        show(CoinsIcon.get(), coins > 0);
        // With 500 coins and 20 gems, coins <= 0 is false, so the gem icon is hidden and the
        // amount reads 500.
        show(GemsIcon.get(), coins <= 0);
        if (Text* amount = CurrencyAmountText.get()) {
            amount->gameObject()->setActive(true);
            amount->setText(std::to_string(coins > 0 ? coins : gems) + " ");
        }
        if (GameObject* models = RenderObjectsParent.get()) models->setActive(false);
        show(RenderImage.get(), false);
        if (Image* icon = MainIcon.get()) {
            icon->gameObject()->setActive(true);
            if (!item->ShopTileSprite.empty()) icon->setSprite(SpriteAtlas::get(item->ShopTileSprite));
        }
    } else {
        if (GameObject* models = RenderObjectsParent.get()) {
            models->setActive(true);
            show(RenderImage.get(), true);
            show(MainIcon.get(), false);
            Transform* parent = models->transform();
            for (int c = 0; c < parent->childCount(); ++c) {
                GameObject* child = parent->getChild(c)->gameObject();
                // Models are matched by object name: the one named like the item is shown and its
                // siblings are hidden. If no name matches, none is visible.
                child->setActive(child->name() == item->name());
            }
        } else if (Image* icon = MainIcon.get()) {
            // A tile without item models shows the item's own picture.
            icon->gameObject()->setActive(true);
            if (!item->ShopTileSprite.empty()) icon->setSprite(SpriteAtlas::get(item->ShopTileSprite));
        }
        show(CurrencyAmountText.get(), false);
    }
    const bool chest = !item->Chest.empty();
    if (Button* button = InfoButton.get()) button->setInteractable(chest);
    show(InfoIcon.get(), chest);
}

void ShopSpecialOfferItemHandler::ShowChestInfo() {
    ChestDetailsPanelHandler* panel = ChestDetailsPanel.get();
    TokenCurrencyChest* chest = shownItem ? shownItem->chest() : nullptr;
    if (!panel || !chest) return;
    // Both fields are set before the panel is activated, so it already has them when it is
    // enabled. The buy button is hidden because the chest comes as part of the offer.
    panel->ChestConfig = chest;
    panel->IsBuyButtonVisible = false;
    panel->gameObject()->setActive(true);
}

} // namespace hm::game
