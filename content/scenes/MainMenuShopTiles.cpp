// The fixed tiles of the shop strip in the main menu and the subscription claim popup.
#include "content/scenes/MainMenuShopTiles.h"

#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/topbar/NotificationCounter.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/progression/KeysToLeftbarTransportHandler.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestContentPopupHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/shop/Shop3DOfferUIHandler.h"
#include "game/shop/ShopCardHandler.h"
#include "game/shop/ShopCardsTileHandler.h"
#include "game/shop/ShopCoinsForGemsTileHandler.h"
#include "game/shop/ShopGemsTileHandler.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopKeysForGemsTileHandler.h"
#include "game/shop/ShopKeysTilesHandler.h"
#include "game/shop/ShopNotificationHandler.h"
#include "game/shop/ShopOfferCurrencyAmount.h"
#include "game/shop/ShopPurchaser.h"
#include "game/shop/ShopRewardedVideoTileHandler.h"
#include "game/shop/ShopSpecialChestTileHandler.h"
#include "game/shop/SubscriptionPopupHandler.h"
#include "game/shop/SubscriptionTileHandler.h"

namespace hm::content {

namespace {

const Color kGold{1.0f, 0.82f, 0.25f, 1};
const Color kGem{0.31f, 0.76f, 0.97f, 1};
const Color kDim{0.75f, 0.77f, 0.8f, 1};
const Color kFace{0.12f, 0.13f, 0.17f, 1};
const Color kGreen{0.24f, 0.62f, 0.3f, 1};
const Color kBadge{0.9f, 0.15f, 0.15f, 1};
// The cover is mostly opaque but not fully (alpha 0.82), so the tile beneath a lock or a countdown
// still shows through faintly.
const Color kCover{0.03f, 0.03f, 0.05f, 0.82f};

// Turns an existing rect into plain decoration. The raycast target is switched off so that a
// picture lying on a button or a tile does not take the click meant for what is behind it.
Image* picture(RectTransform* rect, const std::string& sprite, Color tint = Color::white()) {
    Image* image = ui::panel(rect, tint);
    image->setSprite(SpriteAtlas::get(sprite));
    image->raycastTarget = false;
    return image;
}

// With the defaults this makes a blank label for a handler to fill in later. When `localise` is
// true, `id` is a localisation key such as SHOP_KEYS and not the text itself.
Text* text(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, int fontSize,
           Color color = ui::kText, const std::string& id = {}, bool localise = false) {
    return ui::label(ui::place(name, parent, anchor, position, size), id, fontSize, TextAnchor::MiddleCenter, localise, color);
}

// Finds a tile by its child name under the strip's Content. Null comes back both for a missing
// child, which is logged, and for a child that is not a RectTransform, so every caller has to test
// the result before building on it.
RectTransform* tileAt(Transform* shopPanel, const std::string& name) {
    Transform* t = shopPanel->find("ShopScrollView/Content/" + name);
    if (!t) Debug::logError("The shop strip has no tile " + name);
    return t ? dynamic_cast<RectTransform*>(t) : nullptr;
}

// A heap of `count` sprites, the pack's size read at a glance: more gems, a bigger pile.
void pile(RectTransform* parent, const std::string& sprite, Color tint, int count, float size) {
    // Offsets are in multiples of the piece size, measured from the centre of the parent. With a
    // size of 52 the second spot (-0.55, -0.25) lands at about (-28.6, -13).
    static const Vector2 spots[] = {{0, 0}, {-0.55f, -0.25f}, {0.55f, -0.25f}, {-0.3f, 0.35f}, {0.3f, 0.35f},
                                    {0, -0.5f}, {-0.8f, 0.2f}, {0.8f, 0.2f}};
    // Runs backwards so that piece 0, the full-size one in the centre, is created last, after the
    // smaller ones around it.
    for (int i = count - 1; i >= 0; --i) {
        // The modulo keeps the index inside the table for larger counts, but a ninth piece would
        // land on the centre spot again. The largest count used here is 8, which fills each spot
        // once.
        const Vector2 s = spots[i % 8];
        // The centre piece keeps the full size and the others shrink to 0.8 of it, so at size 52
        // they are 41.6 wide.
        const float scale = i == 0 ? 1.0f : 0.8f;
        picture(ui::place("Piece" + std::to_string(i), parent, Vector2(0.5f, 0.5f), Vector2(s.x * size, s.y * size),
                          Vector2(size * scale, size * scale)),
                sprite, tint);
    }
}

// The tiles' countdowns, gold unless told.
game::LightweightMaskTimer* shopCountdown(RectTransform* rect, const std::string& mask, int fontSize, Color color = kGold) {
    return ui::maskTimer(rect, mask, fontSize, color);
}

// A buy button at the foot of a tile with a currency icon before its price.
Button* priceButton(RectTransform* tile, const std::string& name, const std::string& icon, Color tint, Text** priceOut,
                    float width = 0, Vector2 position = {0, 34}) {
    // A width of zero or less means "fit the tile": 20 units stay free on each side, so a tile 260
    // wide gets a button of 220. This reads sizeDelta as the width, which is right for a tile
    // whose anchors are not stretched.
    const float w = width > 0 ? width : tile->sizeDelta().x - 40;
    // The label starts blank and is handed back through `priceOut`, so that the caller can give it
    // to whichever component writes the price.
    Button* button = ui::button(ui::place(name, tile, Vector2(0.5f, 0), position, Vector2(w, 50)), "", false, kGreen, priceOut);
    if (!icon.empty()) {
        picture(ui::place("Icon", button->transform(), Vector2(0, 0.5f), Vector2(24, 0), Vector2(30, 30)), icon, tint);
        // Moves the left edge of the price label to 34 and keeps its bottom offset, so the centred
        // price sits to the right, away from the icon. Without an icon the label keeps the whole
        // button.
        if (priceOut && *priceOut) {
            auto* r = dynamic_cast<RectTransform*>((*priceOut)->transform());
            if (r) r->setOffsetMin(Vector2(34, r->offsetMin().y));
        }
    }
    return button;
}

// Binds a click to a handler method without capturing a raw pointer. The listener keeps a Ref and
// tests it on each click, so an empty Ref turns the click into nothing instead of a call through
// null.
template <class Handler>
void onClick(Button* button, Handler* handler, void (Handler::*method)()) {
    Ref<Handler> ref(handler);
    button->onClick.addListener([ref, method] {
        if (ref) (ref.get()->*method)();
    });
}

// Logs a missing asset and still returns null. The callers that build a tile or a line around the
// item leave that part out in this case.
game::ShopItem* item(const std::string& assetName) {
    game::ShopItem* i = game::ShopItem::load(assetName);
    if (!i) Debug::logError("The shop has no item " + assetName);
    return i;
}

// ---------------------------------------------------------------- real-money gem packs

struct Pack {
    // The child name of the tile under the strip's Content, as `tileAt` looks it up.
    const char* tile;
    const char* asset;
    // Selects the store product. `gemPack` also derives the full product id from it, so the key
    // and the id cannot drift apart.
    game::ShopPurchaser::ProductList key;
    // How many gems the picture shows, not how many the pack grants; the granted amount belongs to
    // the ShopItem. Values from 1 to 8 give each piece its own spot.
    int pieces;
};

// Both lookups come before anything is built, so a missing tile or item leaves the tile as it was
// and not half filled. Afterwards the tile carries two components: the handler, which knows the
// item and its amount label, and the purchaser, which knows the product and its price label.
void gemPack(Transform* shopPanel, const Pack& pack) {
    RectTransform* tile = tileAt(shopPanel, pack.tile);
    game::ShopItem* gems = item(pack.asset);
    if (!tile || !gems) return;
    text(tile, "Header", Vector2(0.5f, 1), Vector2(0, -26), Vector2(220, 34), 22, kGem, gems->Name, true);
    RectTransform* art = ui::place("Pile", tile, Vector2(0.5f, 0.5f), Vector2(0, 34), Vector2(110, 110));
    pile(art, "Gem", Color::white(), pack.pieces, 52);
    auto* handler = tile->gameObject()->addComponent<game::ShopGemsTileHandler>();
    handler->ShopItem = gems;
    handler->CurrencyAmountText = text(tile, "Amount", Vector2(0.5f, 0), Vector2(0, 92), Vector2(220, 40), 30, kGem);
    Text* price = nullptr;
    // The empty icon name leaves out the picture and the label shift, because this price is real
    // money and has no currency sprite.
    Button* buy = priceButton(tile, "BuyButton", "", kGem, &price);
    auto* purchaser = tile->gameObject()->addComponent<game::ShopPurchaser>();
    purchaser->packageKey = pack.key;
    purchaser->ChangeProductID(game::ShopPurchaser::fullIdOf(pack.key));
    purchaser->priceText = price;
    Ref<game::ShopGemsTileHandler> ref(handler);
    Ref<game::ShopPurchaser> buyer(purchaser);
    // The handler hears of the click before the purchase starts. With the two calls swapped, a
    // purchase that completes at once would reach PurchaseComplete before ButtonBuyClicked had
    // run.
    buy->onClick.addListener([ref, buyer] {
        if (ref) ref->ButtonBuyClicked();
        if (buyer) buyer->BuyProduct();
    });
    // PurchaseComplete hangs on the purchaser's event and not on the click, so a purchase that
    // does not complete does not reach it. The product argument is ignored because this tile sells
    // a single pack.
    purchaser->OnPurchaseComplete.add([ref](const game::ShopPurchaser::Product&) {
        if (ref) ref->PurchaseComplete();
    });
}

// ---------------------------------------------------------------- coins for gems

void coinsForGems(Transform* shopPanel, const char* tileName, const char* asset, int pieces) {
    // The same layout as `gemPack`, but the price is in gems. There is no ShopPurchaser and no
    // completion event here: the click goes straight to ExchangeCurrency on the handler, which
    // holds the item and both labels.
    RectTransform* tile = tileAt(shopPanel, tileName);
    game::ShopItem* coins = item(asset);
    if (!tile || !coins) return;
    text(tile, "Header", Vector2(0.5f, 1), Vector2(0, -26), Vector2(220, 34), 22, kGold, coins->Name, true);
    RectTransform* art = ui::place("Pile", tile, Vector2(0.5f, 0.5f), Vector2(0, 34), Vector2(110, 110));
    pile(art, "Coin", Color::white(), pieces, 50);
    auto* handler = tile->gameObject()->addComponent<game::ShopCoinsForGemsTileHandler>();
    handler->ShopItem = coins;
    handler->CoinsText = text(tile, "Amount", Vector2(0.5f, 0), Vector2(0, 92), Vector2(220, 40), 30, kGold);
    Text* cost = nullptr;
    Button* buy = priceButton(tile, "BuyButton", "Gem", Color::white(), &cost);
    handler->GemsText = cost;
    onClick(buy, handler, &game::ShopCoinsForGemsTileHandler::ExchangeCurrency);
}

// ---------------------------------------------------------------- keys: counters and exchanges

game::ShopKeysTilesHandler* keysTile(Transform* shopPanel, RectTransform* content, const std::vector<Ref<RectTransform>>& right) {
    // Builds the balances, the hint and the four exchanges on one tile. The returned counters
    // component is stored on the shop panel by `buildShopTiles`; it is null when the tile is
    // missing.
    RectTransform* tile = tileAt(shopPanel, "KeysTile");
    if (!tile) return nullptr;
    const float w = tile->sizeDelta().x;
    text(tile, "Header", Vector2(0.5f, 1), Vector2(-20, -24), Vector2(w - 100, 32), 22, kGold, "SHOP_KEYS", true);
    // The group sits on the tile itself, so its alpha and its interactable flag act on the
    // balances, the hint and the exchanges together.
    auto* group = tile->gameObject()->addComponent<CanvasGroup>();
    auto* counters = tile->gameObject()->addComponent<game::ShopKeysTilesHandler>();
    counters->CanvasGroupRef = group;
    counters->ScrollContent = content;
    counters->ElementsToMove = right;
    // The three balances in a row under the header.
    const char* icons[] = {"KeyBronze", "KeySilver", "KeyGold"};
    // Pointers to the three fields let one loop fill them. The order has to match `icons`: A is
    // bronze, B is silver, C is gold. Reordering one array alone would put a balance beside the
    // wrong key.
    Ref<Text>* values[] = {&counters->KeyAValueTextRef, &counters->KeyBValueTextRef, &counters->KeyCValueTextRef};
    for (int i = 0; i < 3; ++i) {
        // Gives the names CounterA, CounterB and CounterC, at x = -150, 0 and 150 from the tile's
        // centre. The names matter: CounterB is looked up further down as the target for the
        // flying keys.
        RectTransform* pill = ui::place(std::string("Counter") + static_cast<char>('A' + i), tile, Vector2(0.5f, 1),
                                        Vector2(-150.0f + 150.0f * static_cast<float>(i), -68), Vector2(130, 40));
        ui::panel(pill, kFace)->raycastTarget = false;
        picture(ui::place("Icon", pill, Vector2(0, 0.5f), Vector2(22, 0), Vector2(32, 32)), icons[i]);
        *values[i] = ui::label(ui::place("Value", pill, Vector2(1, 0.5f), Vector2(-46, 0), Vector2(80, 34)), "0", 24,
                               TextAnchor::MiddleRight, false);
    }
    // The hint: what keys are for.
    Button* hintButton = ui::button(ui::place("HintButton", tile, Vector2(1, 1), Vector2(-28, -26), Vector2(36, 36)), "?", false,
                                    ui::kButton);
    RectTransform* hint = ui::place("Hint", tile, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(w - 40, 200));
    ui::panel(hint, ui::kPanel);
    ui::label(ui::stretch("Text", hint, 12), "SHOP_KEYS_HINT", 20, TextAnchor::MiddleCenter, true);
    // The whole hint panel acts as its own close button, with its background Image as the target
    // graphic, so a tap anywhere on it closes it. The small "?" button opens it through the
    // counters component.
    Button* closeHint = hint->gameObject()->addComponent<Button>();
    closeHint->setTargetGraphic(hint->gameObject()->getComponent<Image>());
    Ref<GameObject> hintRef(hint->gameObject());
    closeHint->onClick.addListener([hintRef] {
        if (hintRef) hintRef->setActive(false);
    });
    // Hidden once its contents are in place, so the tile starts without the hint covering it.
    hint->gameObject()->setActive(false);
    counters->Hint = hint->gameObject();
    onClick(hintButton, counters, &game::ShopKeysTilesHandler::OpenHint);
    // The exchanges: each kind, and all three at once.
    struct Exchange {
        const char* asset;
        const char* icon;
        // This count picks the art: 3 draws the fan of all three keys, any other value draws the
        // single icon. The number of keys handed over is not taken from here.
        int keys;
    };
    const Exchange exchanges[] = {{"KeysA", "KeyBronze", 1}, {"KeysB", "KeySilver", 1}, {"KeysC", "KeyGold", 1}, {"KeysAll", "Key", 3}};
    // Four equal cells share the tile's width less a margin of 20 at each end. For w = 640 a cell
    // is 150, the centres fall at 95, 245, 395 and 545, and each box is 140 wide, which leaves
    // gaps of 10.
    const float cell = (w - 40) / 4.0f;
    std::vector<Ref<GameObject>> flying;
    for (const char* kind : {"A", "B", "C"})
        if (GameObject* t = Resources::loadTemplate(std::string("Prefabs/UI/KeyIcon") + kind)) flying.emplace_back(t);
    // Bought keys fly from the exchange into the balances above it.
    auto* transport = tile->gameObject()->addComponent<game::KeysToLeftbarTransportHandler>();
    // One target serves all four exchanges: the middle balance, found by the name given to it
    // above. The counters therefore have to be built before this line, or the target stays unset.
    if (Transform* target = tile->find("CounterB")) transport->TransportTargetPosition = target;
    for (int i = 0; i < 4; ++i) {
        game::ShopItem* keys = item(exchanges[i].asset);
        // A missing item skips its cell but does not close the gap, because the position comes
        // from `i`. The other exchanges stay where they are.
        if (!keys) continue;
        RectTransform* cellRect = ui::place(std::string("Exchange") + exchanges[i].asset, tile, Vector2(0, 0),
                                            Vector2(20 + cell * (static_cast<float>(i) + 0.5f), 106), Vector2(cell - 10, 190));
        ui::panel(cellRect, kFace)->raycastTarget = false;
        RectTransform* art = ui::place("Art", cellRect, Vector2(0.5f, 1), Vector2(0, -52), Vector2(70, 70));
        if (exchanges[i].keys == 3) {
            // Fans the three keys out: x is -18, 0 and 18, and the middle key sits at 8 while its
            // neighbours sit at -4.
            for (int k = 0; k < 3; ++k)
                picture(ui::place("Key" + std::to_string(k), art, Vector2(0.5f, 0.5f),
                                  Vector2(-18.0f + 18.0f * static_cast<float>(k), k == 1 ? 8.0f : -4.0f), Vector2(44, 44)),
                        icons[k]);
        } else {
            picture(ui::stretch("Key", art), exchanges[i].icon);
        }
        auto* handler = cellRect->gameObject()->addComponent<game::ShopKeysForGemsTileHandler>();
        handler->ShopItem = keys;
        handler->KeysText = text(cellRect, "Amount", Vector2(0.5f, 0.5f), Vector2(0, -16), Vector2(cell - 20, 30), 24);
        Text* cost = nullptr;
        Button* buy = priceButton(cellRect, "BuyButton", "Gem", Color::white(), &cost, cell - 20, Vector2(0, 30));
        handler->GemsText = cost;
        // Each handler receives the same list of key templates. A template that failed to load was
        // left out of it, so the list can hold fewer than three entries and may be empty.
        handler->FlyigKeyPrefabs = flying;
        handler->TransportHandler = transport;
        onClick(buy, handler, &game::ShopKeysForGemsTileHandler::ExchangeCurrency);
    }
    return counters;
}

// ---------------------------------------------------------------- the special chest

void chestTile(Transform* shopPanel) {
    RectTransform* tile = tileAt(shopPanel, "ChestTile");
    auto* chest = Resources::load<game::TokenCurrencyChest>("Config/TokenCurrencyChests/EPIC_CHEST");
    // Without the tile or the chest's config nothing is added, so the handler does not exist
    // without a ChestConfig.
    if (!tile || !chest) return;
    auto* handler = tile->gameObject()->addComponent<game::ShopSpecialChestTileHandler>();
    handler->ChestConfig = chest;
    handler->ChestContentPopup = game::ChestContentPopupHandler::Instance();
    handler->HeaderText = text(tile, "Header", Vector2(0.5f, 1), Vector2(0, -26), Vector2(220, 34), 22, kGold);
    picture(ui::place("Chest", tile, Vector2(0.5f, 0.5f), Vector2(0, 30), Vector2(130, 130)),
            chest->ChestIcon.empty() ? "ChestEpic" : chest->ChestIcon);
    Text* cost = nullptr;
    Button* buy = priceButton(tile, "BuyButton", "Gem", Color::white(), &cost);
    handler->GemCostText = cost;
    onClick(buy, handler, &game::ShopSpecialChestTileHandler::OpenChestContentPopup);
    // A second button covers the rest of the tile, so a tap beside the price opens the same popup.
    // Its target graphic is the Image that the tile already carries; this function adds none to
    // it.
    auto* whole = tile->gameObject()->addComponent<Button>();
    whole->setTargetGraphic(tile->gameObject()->getComponent<Image>());
    onClick(whole, handler, &game::ShopSpecialChestTileHandler::OpenChestContentPopup);
}

// ---------------------------------------------------------------- skill cards

void cardsTile(Transform* shopPanel, RectTransform* content, const std::vector<Ref<RectTransform>>& right,
               Transform* inactiveParent) {
    RectTransform* tile = tileAt(shopPanel, "CardsTile");
    if (!tile) return;
    const float w = tile->sizeDelta().x;
    // The header is aligned to the left edge, unlike the centred ones of the other tiles, because
    // the countdown and the reroll button take the right end of the same row.
    ui::label(ui::place("Header", tile, Vector2(0, 1), Vector2(130, -24), Vector2(220, 32)), "SHOP_CARDS", 22,
              TextAnchor::MiddleLeft, true, kGold);
    auto* handler = tile->gameObject()->addComponent<game::ShopCardsTileHandler>();
    handler->ScrollContent = content;
    handler->ElementsToMove = right;
    handler->ParentForInactiveState = inactiveParent;
    // The next automatic reroll and the paid one.
    RectTransform* timerRect = ui::place("RerollTimer", tile, Vector2(1, 1), Vector2(-230, -24), Vector2(120, 30));
    handler->LightweightMaskTimer = shopCountdown(timerRect, "[mm]:[SS]", 20, kDim);
    Text* rerollCost = nullptr;
    Button* reroll = ui::button(ui::place("RerollButton", tile, Vector2(1, 1), Vector2(-80, -26), Vector2(130, 40)), "", false,
                                kGreen, &rerollCost);
    picture(ui::place("Icon", reroll->transform(), Vector2(0, 0.5f), Vector2(20, 0), Vector2(26, 26)), "Gem");
    handler->RerollCostText = rerollCost;
    onClick(reroll, handler, &game::ShopCardsTileHandler::RerollButtonClicked);
    // Three equal slots share the width less a margin of 20 at each end. For w = 940 a slot is
    // 300, the centres fall at 170, 470 and 770, and each box is 288 wide.
    const float slotWidth = (w - 40) / 3.0f;
    // Each slot opens once this many cards were bought here.
    const int unlockAt[] = {0, 0, 30};
    for (int i = 0; i < 3; ++i) {
        RectTransform* slotRect = ui::place("CardSlot" + std::to_string(i), tile, Vector2(0, 0),
                                            Vector2(20 + slotWidth * (static_cast<float>(i) + 0.5f), 136), Vector2(slotWidth - 12, 236));
        GameObject* slotObject = slotRect->gameObject();
        const bool wasActive = slotObject->activeSelf();
        // The slot is switched off before its component is added and gets its earlier state back
        // once everything is set. ShopCardHandler is thus not active while its index, template and
        // labels are still missing. Fields added later belong between these two steps.
        slotObject->setActive(false);
        auto* slot = slotObject->addComponent<game::ShopCardHandler>();
        slot->CardIndex = i;
        slot->amountOfCardsToUnlock = unlockAt[i];
        slot->CardScale = 0.72f;
        slot->CardOffset = Vector3(0, 12, 0);
        // Uses the path constant of the chest opening panel, so a card in the shop and a card from
        // a chest come from the same template.
        slot->SkillCardPrefab = Resources::loadTemplate(game::ChestOpeningPanelHandler::kCardTemplatePath);
        Text* price = nullptr;
        Button* buy = priceButton(slotRect, "BuyButton", "Coin", Color::white(), &price, slotWidth - 24, Vector2(0, 28));
        slot->BuyCardButton = buy->gameObject();
        slot->PriceText = price;
        onClick(buy, slot, &game::ShopCardHandler::BuyCardClicked);
        RectTransform* locked = ui::stretch("Locked", slotRect, 4);
        ui::panel(locked, kCover)->raycastTarget = false;
        picture(ui::place("Lock", locked, Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(60, 60)), "Lock");
        slot->AmountOfCardsToUlockText = text(locked, "Progress", Vector2(0.5f, 0.5f), Vector2(0, -36), Vector2(slotWidth - 20, 30), 22);
        // The cover starts hidden for each slot, also for the one with a threshold. Nothing in
        // this function shows it; the handler receives it as LockedCardContainer.
        locked->gameObject()->setActive(false);
        slot->LockedCardContainer = locked->gameObject();
        // Restores the remembered state and does not force the slot on, so a slot that was off
        // before stays off.
        slotObject->setActive(wasActive);
        // Added in loop order, so entry i of the list is the slot whose CardIndex is i.
        handler->ShopCardHandlers.emplace_back(slot);
    }
}

// ---------------------------------------------------------------- free coins and gems

std::vector<game::FreeCoinsRewardScalling> freeCoinsTable() {
    std::vector<game::FreeCoinsRewardScalling> table;
    const auto raw = Resources::readContentFile("resources/Config/FreeCoins.json");
    // The order of the tests matters: `raw` is checked before it is dereferenced. An absent file,
    // a failed parse and an empty list all end in the same fallback.
    if (!raw || !Json::fromJson(*raw, table) || table.empty()) {
        Debug::logError("resources/Config/FreeCoins.json is missing or unreadable; free coins give 500");
        // Replaces the whole table, including rows that a failed parse may have left behind. The
        // function therefore returns at least one row in every case.
        table = {{1, 500}};
    }
    return table;
}

void freeCurrencyTile(Transform* shopPanel, const char* tileName, bool gems) {
    // One builder for both free tiles. `gems` selects the tint, the header, the sprite and the
    // source of the reward: a ShopItem for gems, the scaling table for coins. Just one of the two
    // sources is set on the handler.
    RectTransform* tile = tileAt(shopPanel, tileName);
    if (!tile) return;
    const Color tint = gems ? kGem : kGold;
    text(tile, "Header", Vector2(0.5f, 1), Vector2(0, -26), Vector2(220, 34), 22, tint, gems ? "SHOP_FREE_GEMS" : "SHOP_FREE_COINS",
         true);
    RectTransform* art = ui::place("Pile", tile, Vector2(0.5f, 0.5f), Vector2(0, 34), Vector2(110, 110));
    pile(art, gems ? "Gem" : "Coin", Color::white(), 2, 56);
    auto* handler = tile->gameObject()->addComponent<game::ShopRewardedVideoTileHandler>();
    handler->IsFreeGems = gems;
    if (gems) handler->ShopItem = item("FreeGems");
    else handler->RewardsScalling = freeCoinsTable();
    handler->CurrencyAmountText = text(tile, "Amount", Vector2(0.5f, 0), Vector2(0, 92), Vector2(220, 40), 30, tint);
    Text* line = nullptr;
    Button* button = ui::button(ui::place("ClaimButton", tile, Vector2(0.5f, 0), Vector2(0, 34), Vector2(200, 50)), "", false,
                                kGreen, &line);
    handler->WatchAdText = line;
    // Sits on the upper left corner of the button, not beside the text: 20 above the middle of a
    // button 50 high, and slightly past its left edge.
    RectTransform* video = ui::place("VideoIcon", button->transform(), Vector2(0, 0.5f), Vector2(-4, 20), Vector2(44, 30));
    picture(video, "Ad");
    handler->VideoImage = video->gameObject();
    onClick(button, handler, &game::ShopRewardedVideoTileHandler::ClaimButtonClicked);
    // Covers the tile while the next pack waits, with the time left.
    RectTransform* fade = ui::stretch("TileFade", tile, 0);
    // Unlike the decorative panels, this one does not have its raycast target switched off, so
    // that the cover can take the clicks meant for the claim button beneath it.
    ui::panel(fade, kCover);
    text(fade, "Next", Vector2(0.5f, 0), Vector2(0, 78), Vector2(220, 28), 18, kDim, "AVAILABLE_IN", true);
    handler->LightweightMaskTimer = shopCountdown(ui::place("Timer", fade, Vector2(0.5f, 0), Vector2(0, 46), Vector2(180, 32)),
                                              "[HH]:[MM]:[SS]", 24);
    // Switched off after the caption and the timer are inside it. The timer is a child of the
    // cover, so the two show and hide together.
    fade->gameObject()->setActive(false);
    handler->TileFade = fade->gameObject();
}

// ---------------------------------------------------------------- the subscription

std::vector<std::string> subscriptionItems() {
    // Collects the ShopItems names of each offer whose suffix is exactly "subscription", in file
    // order and with duplicates kept. A missing file, unreadable JSON or an absent ShopOffersList
    // gives an empty list without a log line, and the perks box then has no lines.
    std::vector<std::string> names;
    const auto raw = Resources::readContentFile("resources/Config/ShopOffers.json");
    const auto json = raw ? Json::parse(*raw) : std::nullopt;
    if (!json || !json->contains("ShopOffersList")) return names;
    for (const JsonValue& offer : (*json)["ShopOffersList"])
        if (offer.value("productTransactionIdSuffix", std::string()) == "subscription" && offer.contains("ShopItems"))
            for (const JsonValue& n : offer["ShopItems"]) names.push_back(n.get<std::string>());
    return names;
}

// The subscription's daily items as lines with their icons.
void perkLines(RectTransform* parent, float width) {
    const std::vector<std::string> names = subscriptionItems();
    // The row comes from the position in the list, so an unknown item leaves its row blank. Rows
    // are centred at -18, -52 and -86; three of them fit the box of 110 that `subscriptionTile`
    // provides, while a fourth at -120 would fall below it.
    for (std::size_t i = 0; i < names.size(); ++i) {
        game::ShopItem* perk = item(names[i]);
        if (!perk) continue;
        RectTransform* line = ui::place("Perk" + std::to_string(i), parent, Vector2(0.5f, 1),
                                        Vector2(0, -18.0f - 34.0f * static_cast<float>(i)), Vector2(width, 32));
        std::string icon = "Gift";
        std::string amount;
        // The first match wins, in the order gems, coins, revives, chest. An item with 50 gems and
        // a chest shows the gem icon and "50 " before its name. An item with none of them keeps
        // the gift icon, and a chest or a gift shows no amount.
        if (perk->GemsAmount > 0) {
            icon = "Gem";
            amount = std::to_string(perk->GemsAmount) + " ";
        } else if (perk->CoinsAmount > 0) {
            icon = "Coin";
            amount = std::to_string(perk->CoinsAmount) + " ";
        } else if (perk->ReviveAmount > 0) {
            icon = "Revive";
            amount = std::to_string(perk->ReviveAmount) + " ";
        } else if (!perk->Chest.empty()) {
            icon = "ChestRare";
        }
        picture(ui::place("Icon", line, Vector2(0, 0.5f), Vector2(16, 0), Vector2(28, 28)), icon);
        Text* label = ui::label(ui::place("Text", line, Vector2(0, 0.5f), Vector2(width / 2 + 20, 0), Vector2(width - 40, 30)), "",
                                19, TextAnchor::MiddleLeft, false);
        // The label is not a localised one, because its text joins a number to a name that is
        // already translated.
        label->setText(amount + perk->GetLocalizedName());
    }
}

void subscriptionTile(Transform* shopPanel, RectTransform* content, const std::vector<Ref<RectTransform>>& right,
                      Transform* inactiveParent, game::NotificationCounter* counter) {
    RectTransform* tile = tileAt(shopPanel, "SubscriptionTile");
    if (!tile) return;
    const float w = tile->sizeDelta().x;
    GameObject* go = tile->gameObject();
    const bool wasActive = go->activeSelf();
    // Kept off while it is built, like the card slots, so that the handler does not become active
    // before its labels, purchaser and buttons are assigned. The last line of the function brings
    // back the earlier state.
    go->setActive(false);
    auto* handler = go->addComponent<game::SubscriptionTileHandler>();
    handler->HeaderText = text(tile, "Header", Vector2(0.5f, 1), Vector2(0, -24), Vector2(w - 40, 34), 26, kGold);
    picture(ui::place("Crown", tile, Vector2(0, 1), Vector2(36, -26), Vector2(40, 40)), "Star", kGold);
    RectTransform* perks = ui::place("Perks", tile, Vector2(0.5f, 1), Vector2(0, -108), Vector2(w - 60, 110));
    ui::panel(perks, kFace)->raycastTarget = false;
    perkLines(perks, w - 80);
    RectTransform* termsBox = ui::place("Terms", tile, Vector2(0.5f, 0), Vector2(0, 106), Vector2(w - 40, 66));
    handler->subscriptionInformation = ui::label(ui::stretch("Text", termsBox), "", 11, TextAnchor::MiddleCenter, false, kDim);
    handler->LoadingIndicator = text(tile, "Loading", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 30), 18, kDim, "LOADING", true)
                                    ->gameObject();
    handler->LoadingIndicator->setActive(false);
    // Buy and claim share the foot of the tile; only one shows at a time.
    Text* price = nullptr;
    RectTransform* buyRect = ui::place("BuyButton", tile, Vector2(0.5f, 0), Vector2(0, 40), Vector2(w - 80, 56));
    Button* buy = ui::button(buyRect, "", false, ui::kAccent, &price);
    buyRect->gameObject()->addComponent<CanvasGroup>();
    auto* purchaser = buyRect->gameObject()->addComponent<game::ShopPurchaser>();
    buyRect->gameObject()->addComponent<game::DisableableButton>();
    handler->BuyNowForText = price;
    // No product key or id is set on this purchaser here, unlike in `gemPack`. The handler
    // receives it as activePurchaser.
    handler->activePurchaser = purchaser;
    // Has the same place and size as the buy button, so the two lie exactly on top of each other.
    // Any change to one rectangle has to be made to the other.
    RectTransform* claimRect = ui::place("ClaimButton", tile, Vector2(0.5f, 0), Vector2(0, 40), Vector2(w - 80, 56));
    ui::panel(claimRect, kGreen);
    // Built by hand because the button component has to be a DelayedButton, which `ui::button`
    // does not give. The green panel made just before supplies the Image it needs as its target
    // graphic.
    auto* claimButton = claimRect->gameObject()->addComponent<game::DelayedButton>();
    claimButton->setTargetGraphic(claimRect->gameObject()->getComponent<Image>());
    auto* claimGroup = claimRect->gameObject()->addComponent<CanvasGroup>();
    claimGroup->setAlpha(0);
    // Claim starts invisible and also inert. Alpha alone would not be enough: a transparent group
    // that still blocked raycasts would take the clicks meant for the buy button underneath.
    claimGroup->interactable = claimGroup->blocksRaycasts = false;
    claimRect->gameObject()->addComponent<game::DisableableButton>();
    handler->claimButton = claimButton;
    handler->claimText = text(claimRect, "Claim", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(w - 100, 40), 24, ui::kText, "CLAIM", true);
    // The waiting caption and its timer form one row on the claim button, in the same area as the
    // word "Claim". All three labels go to the handler and none is hidden here.
    handler->AvailableInText =
        text(claimRect, "AvailableIn", Vector2(0.5f, 0.5f), Vector2(-60, 0), Vector2(180, 40), 20, ui::kText, "AVAILABLE_IN", true);
    handler->LightweightMaskTimer =
        shopCountdown(ui::place("Timer", claimRect, Vector2(0.5f, 0.5f), Vector2(90, 0), Vector2(130, 40)), "[HH]:[MM]:[SS]", 22);
    handler->ScrollContent = content;
    handler->ElementsToMove = right;
    handler->ParentForInactiveState = inactiveParent;
    handler->NotificationCounter = counter;
    Ref<game::SubscriptionTileHandler> ref(handler);
    Ref<game::ShopPurchaser> buyer(purchaser);
    // The same sequence as in `gemPack`: the handler first, then the purchase. Completion goes to
    // SpecialOfferPurchaseCompleted, while claiming the reward is a separate click on the other
    // button.
    buy->onClick.addListener([ref, buyer] {
        if (ref) ref->ButtonBuyClicked();
        if (buyer) buyer->BuyProduct();
    });
    purchaser->OnPurchaseComplete.add([ref](const game::ShopPurchaser::Product&) {
        if (ref) ref->SpecialOfferPurchaseCompleted();
    });
    onClick(claimButton, handler, &game::SubscriptionTileHandler::ClaimSubscriptionReward);
    go->setActive(wasActive);
}

void subscriptionPopup(Transform* dialogs) {
    RectTransform* root = ui::stretch("SubscriptionClaimPopup", dialogs);
    // Switched off before the components are added, and unlike the tiles it is not switched back
    // on here. The popup stays closed until something else opens it.
    root->gameObject()->setActive(false);
    ui::panel(root, ui::kBackdrop);
    auto* popup = root->gameObject()->addComponent<game::SubscriptionPopupHandler>();
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(620, 420));
    ui::panel(window, ui::kPanel);
    Text* header = text(window, "Header", Vector2(0.5f, 1), Vector2(0, -40), Vector2(560, 46), 32, kGold);
    text(window, "Subtitle", Vector2(0.5f, 1), Vector2(0, -80), Vector2(560, 30), 20, kDim, "SUBSCRIPTION_DAILY", true);
    auto* lines = window->gameObject()->addComponent<game::Shop3DOfferUIHandler>();
    lines->CanMergSameItems = true;
    lines->PlainLineWidth = 460;
    lines->HeaderText = header;
    // Four lines, centred at -130, -174, -218 and -262 from the top. The last one ends at -282,
    // above the claim button, whose top edge is at -332 in a window 420 high.
    for (int i = 0; i < 4; ++i) {
        RectTransform* slot = ui::place("Line" + std::to_string(i), window, Vector2(0.5f, 1),
                                        Vector2(0, -130.0f - 44.0f * static_cast<float>(i)), Vector2(480, 40));
        Text* line = ui::label(ui::place("Text", slot, Vector2(0.5f, 0.5f), Vector2(20, 0), Vector2(440, 40)), "", 22,
                               TextAnchor::MiddleLeft, false);
        // The icon is a child of the label and sits just left of its text. DescriptionTexts
        // receives the label alone, so the icon is reached through it.
        RectTransform* icon = ui::place("Icon", line->transform(), Vector2(0, 0.5f), Vector2(-20, 0), Vector2(32, 32));
        picture(icon, "Coin");
        // Hidden at first, so a line without content does not show the provisional coin.
        icon->gameObject()->setActive(false);
        lines->DescriptionTexts.emplace_back(line);
    }
    popup->TextHandler = lines;
    Button* claimButton = ui::button(ui::place("ClaimButton", window, Vector2(0.5f, 0), Vector2(0, 56), Vector2(300, 64)), "CLAIM",
                                     true, kGreen);
    onClick(claimButton, popup, &game::SubscriptionPopupHandler::ClaimItems);
    Button* close = ui::button(ui::place("CloseButton", window, Vector2(1, 1), Vector2(-30, -30), Vector2(44, 44)), "X", false,
                               ui::kButton);
    onClick(close, popup, &game::SubscriptionPopupHandler::ClosePopup);
}

// The shop button's badge: how many of the strip's tiles have something waiting.
void shopButtonBadge(Transform* shopButton, game::NotificationCounter* counter) {
    // Needs both the button and the counter; without either there is no badge. The list of counted
    // notifications is filled once, from those that are switched on at this moment by their own
    // flag, so the call has to come after the strip's counter has been filled.
    if (!shopButton || !counter) return;
    // Prefers the button's Face child so that the badge belongs to the visible face, and falls
    // back to the button itself when there is none.
    Transform* face = shopButton->find("Face");
    Transform* holder = face ? face : shopButton;
    RectTransform* root = ui::stretch("ShopNotificationHandler", holder);
    auto* handler = root->gameObject()->addComponent<game::ShopNotificationHandler>();
    RectTransform* dot = ui::place("Badge", root, Vector2(1, 1), Vector2(-36, -12), Vector2(34, 34));
    picture(dot, "Circle", kBadge);
    handler->NotificationsAmountText = ui::label(ui::stretch("Count", dot), "", 22, TextAnchor::MiddleCenter, false);
    // The handler is on the root and not on the dot, so hiding the dot does not switch the handler
    // off with it.
    dot->gameObject()->setActive(false);
    handler->NotificationObject = dot->gameObject();
    // Tiles with nothing to wait for keep a switched-off badge in the strip's list: not counted.
    for (const Ref<game::NotificationHandler>& n : counter->Notifications)
        if (n && n->gameObject()->activeSelf()) handler->NotificationHandlers.push_back(n);
}

} // namespace

// Fills the tiles that already stand in the strip; it creates none, so the strip has to be built
// first. A missing tile costs just that tile, since each builder checks its own. Without a panel
// nothing at all is built, not even the claim popup.
void buildShopTiles(game::MenuPanel* shopPanel, Transform* dialogs, Transform* shopButton) {
    if (!shopPanel) return;
    Transform* panel = shopPanel->transform();
    Transform* contentT = panel->find("ShopScrollView/Content");
    auto* content = contentT ? dynamic_cast<RectTransform*>(contentT) : nullptr;
    Transform* counterT = panel->find("ShopNotificationCounter");
    game::NotificationCounter* counter = counterT ? counterT->gameObject()->getComponent<game::NotificationCounter>() : nullptr;
    Transform* away = panel->find("InactiveOfferTiles");
    // Lists the siblings that follow the named tile, in child order, which the handlers receive as
    // ElementsToMove. The result is a snapshot: a tile added to Content later is not in it. It is
    // empty when Content or the named tile is missing.
    auto tilesRightOf = [&](const char* name) {
        std::vector<Ref<RectTransform>> right;
        if (!content) return right;
        bool after = false;
        for (int i = 0; i < content->childCount(); ++i) {
            auto* child = dynamic_cast<RectTransform*>(content->getChild(i));
            // Tested before the name is compared, so the named tile is not part of its own list.
            // For children A, CardsTile, B, C the result for CardsTile is B and C.
            if (after && child) right.emplace_back(child);
            if (child && child->gameObject()->name() == name) after = true;
        }
        return right;
    };
    subscriptionTile(panel, content, tilesRightOf("SubscriptionTile"), away, counter);
    freeCurrencyTile(panel, "FreeCoinsTile", false);
    freeCurrencyTile(panel, "FreeGemsTile", true);
    // The pieces grow with the pack, 1, 2, 3, 5 and 8, and the last value uses up every spot that
    // `pile` has.
    const Pack packs[] = {{"GemsPackTile", "GemsPackSmall", game::ShopPurchaser::ProductList::SMALL_HC, 1},
                          {"GemsPackMediumTile", "GemsPackMedium", game::ShopPurchaser::ProductList::MEDIUM_HC, 2},
                          {"GemsPackLargeTile", "GemsPackLarge", game::ShopPurchaser::ProductList::LARGE_HC, 3},
                          {"GemsPackHugeTile", "GemsPackHuge", game::ShopPurchaser::ProductList::HUGE_HC, 5},
                          {"GemsPackColossalTile", "GemsPackColossal", game::ShopPurchaser::ProductList::COLLOSAL_HC, 8}};
    for (const Pack& pack : packs) gemPack(panel, pack);
    coinsForGems(panel, "CoinsPackTile", "CoinsS", 1);
    coinsForGems(panel, "CoinsPackMediumTile", "CoinsM", 3);
    coinsForGems(panel, "CoinsPackLargeTile", "CoinsL", 6);
    chestTile(panel);
    cardsTile(panel, content, tilesRightOf("CardsTile"), away);
    shopPanel->ShopKeysTilesHandlerRef = keysTile(panel, content, tilesRightOf("KeysTile"));
    subscriptionPopup(dialogs);
    // Runs last, because it copies the counter's list as it stands now. A notification switched on
    // or off by one of the builders above is then already in its final state.
    shopButtonBadge(shopButton, counter);
}

} // namespace hm::content
