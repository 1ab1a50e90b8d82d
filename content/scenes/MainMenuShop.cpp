// The shop's real-money offers in the main menu: the offer tiles of the strip, the double-offer
// popup and the offer popup.
#include "content/scenes/MainMenuShop.h"

#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/previews/ObjectInputRotator.h"
#include "game/menus/previews/RenderedToTextureObjectHandler.h"
#include "game/menus/scroll/ScrollToObjectHandler.h"
#include "game/menus/topbar/NotificationCounter.h"
#include "game/progression/chests/ChestDetailsPanelHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/shop/Shop3DOfferUIHandler.h"
#include "game/shop/ShopAchievementOfferTileHandler.h"
#include "game/shop/ShopAchievementTileEnabler.h"
#include "game/shop/ShopCustomOfferTileHandler.h"
#include "game/shop/ShopDoubleOfferPopup.h"
#include "game/shop/ShopOfferPopupHandler.h"
#include "game/shop/ShopPanelHandler.h"
#include "game/shop/ShopPurchaser.h"
#include "game/shop/ShopSpecialOfferItemHandler.h"
#include "game/shop/ShopSpecialOfferTileHandler.h"

namespace hm::content {

namespace {

const Color kGold{1.0f, 0.82f, 0.25f, 1};
const Color kGem{0.31f, 0.76f, 0.97f, 1};
const Color kSale{0.85f, 0.15f, 0.2f, 1};
const Color kDim{0.75f, 0.77f, 0.8f, 1};
const Color kFace{0.12f, 0.13f, 0.17f, 1};

// Where each offer view films its scene, apart from the others and from the home tile's model.
const Vector3 kSpecialStage{40, -500, 0};
// The stages are 40 apart along x, with the home tile's at 0. A new view needs a place of its own,
// or its camera may catch a neighbour's model.
const Vector3 kCustomStage{80, -500, 0};
const Vector3 kAchievementStage{120, -500, 0};
const Vector3 kPopupStage{160, -500, 0};

// An icon that only shows something: with raycasts off, a click on it goes to whatever lies behind
// it.
Image* picture(RectTransform* rect, const std::string& sprite, Color tint) {
    Image* image = ui::panel(rect, tint);
    image->setSprite(SpriteAtlas::get(sprite));
    image->raycastTarget = false;
    return image;
}

// A label that starts empty, to be filled by the handler that gets the pointer. The false marks
// the text as literal; labels that pass a text key such as "LOADING" pass true.
Text* text(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, int fontSize,
           Color color = ui::kText, TextAnchor alignment = TextAnchor::MiddleCenter) {
    return ui::label(ui::place(name, parent, anchor, position, size), "", fontSize, alignment, false, color);
}

// The offer's 3D scene filmed into a raw image, and the lines of its items beside it.
struct ThreeDLayout {
    // Plain pointers into the scene, meant for handing the parts on to a handler straight after
    // building. The struct owns nothing.
    GameObject* root = nullptr;
    game::RenderedToTextureObjectHandler* renderer = nullptr;
    game::Shop3DOfferUIHandler* texts = nullptr;
};

// Splits the area into the filmed view on the left, 52 percent of the width, and the text lines on
// the right. For the popup's 720 by 280 with four lines the view is 374.4 wide and the lines are
// 337.6 wide and 70 high. The header belongs to the caller and is only passed on to the text
// handler.
ThreeDLayout threeDLayout(Transform* parent, Vector2 position, Vector2 size, Vector3 stage, Text* header, int lines) {
    ThreeDLayout out;
    RectTransform* root = ui::place("WelcomeOfferUI", parent, Vector2(0.5f, 0.5f), position, size);
    out.root = root->gameObject();
    const float viewWidth = size.x * 0.52f;
    RectTransform* view = ui::place("OfferView", root, Vector2(0, 0.5f), Vector2(viewWidth / 2, 0), Vector2(viewWidth, size.y));
    auto* image = view->gameObject()->addComponent<RawImage>();
    // A drag on the view turns the offer's models about their pedestal.
    auto* rotator = view->gameObject()->addComponent<game::ObjectInputRotator>();
    rotator->lockY = true;
    out.renderer = root->gameObject()->addComponent<game::RenderedToTextureObjectHandler>();
    // The render handler receives the rotator directly here, while the home panel's tile wires its
    // own in a callback after loading.
    out.renderer->InputRotator = rotator;
    // Found by name, so the staging object of the menu scenery has to be built before this runs.
    out.renderer->RenderedObjectsParent = GameObject::find("RenderedObjects");
    out.renderer->RenderedObjectPosition = stage;
    out.renderer->TargetRawImage = image;
    out.texts = root->gameObject()->addComponent<game::Shop3DOfferUIHandler>();
    out.texts->CanMergSameItems = true;
    // Eight less than the width of a line's slot, which leaves plain lines a small margin.
    out.texts->PlainLineWidth = size.x - viewWidth - 16;
    out.texts->HeaderText = header;
    const float linesWidth = size.x - viewWidth - 8;
    const float lineHeight = size.y / static_cast<float>(lines);
    // The slots hang from the top right corner and are placed by their centres. With a line height
    // of 70 these lie at -35, -105, -175 and -245, so the lines fill the height exactly.
    for (int i = 0; i < lines; ++i) {
        RectTransform* slot = ui::place("Line" + std::to_string(i), root, Vector2(1, 1),
                                        Vector2(-linesWidth / 2, -lineHeight * (static_cast<float>(i) + 0.5f)),
                                        Vector2(linesWidth, lineHeight));
        // Lines with an icon sit 10 to the left, making room for it; plain lines fill the slot.
        Text* line = ui::label(ui::place("Text", slot, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(linesWidth - 36, lineHeight)),
                               "", 17, TextAnchor::MiddleLeft, false);
        // The icon is a child of the text, not of the slot, so it keeps its place before the first
        // letter when the line is moved.
        RectTransform* icon = ui::place("Icon", line->transform(), Vector2(0, 0.5f), Vector2(-16, 0), Vector2(24, 24));
        picture(icon, "Coin", Color::white());
        // Hidden at first, so that a line without an icon shows no stray coin.
        icon->gameObject()->setActive(false);
        // Added from top to bottom, so an index in the list is also the row on screen.
        out.texts->DescriptionTexts.emplace_back(line);
    }
    return out;
}

// One item column of a flat offer layout.
game::ShopSpecialOfferItemHandler* itemColumn(Transform* parent, int index, float x, float width,
                                             game::ChestDetailsPanelHandler* details) {
    // Builds one column and hands its widgets to the item handler on the same object. The sprites
    // chosen here are placeholders until the handler has an item to show. The details panel is
    // shared by the columns and belongs to the caller.
    RectTransform* root = ui::place("Item" + std::to_string(index), parent, Vector2(0.5f, 0.5f), Vector2(x, 0),
                                    Vector2(width, 170));
    ui::panel(root, kFace);
    auto* item = root->gameObject()->addComponent<game::ShopSpecialOfferItemHandler>();
    item->HeaderText = text(root, "Name", Vector2(0.5f, 1), Vector2(0, -18), Vector2(width - 8, 30), 16);
    item->MainIcon = picture(ui::place("MainIcon", root, Vector2(0.5f, 0.5f), Vector2(0, 4), Vector2(76, 76)), "Gift",
                             Color::white());
    // The coin and gem icons take the same place to the left of the amount, so showing both at
    // once would draw one over the other.
    item->CoinsIcon = picture(ui::place("CoinsIcon", root, Vector2(0.5f, 0), Vector2(-width / 2 + 22, 22), Vector2(24, 24)),
                              "Coin", kGold);
    item->GemsIcon = picture(ui::place("GemsIcon", root, Vector2(0.5f, 0), Vector2(-width / 2 + 22, 22), Vector2(24, 24)),
                             "Gem", kGem);
    item->CurrencyAmountText = text(root, "Amount", Vector2(0.5f, 0), Vector2(10, 22), Vector2(width - 40, 28), 20, kGold);
    RectTransform* info = ui::place("InfoIcon", root, Vector2(1, 1), Vector2(-16, -16), Vector2(26, 26));
    Image* infoImage = ui::panel(info, ui::kButton);
    infoImage->setSprite(SpriteAtlas::get("Circle"));
    ui::label(ui::stretch("I", info), "i", 18, TextAnchor::MiddleCenter, false);
    item->InfoIcon = infoImage;
    auto* button = root->gameObject()->addComponent<Button>();
    // A fully transparent sheet over the whole column, added after the other widgets so that it
    // lies on top. It makes the entire column clickable, not just the small info icon.
    button->setTargetGraphic(ui::panel(ui::stretch("Hit", root), Color(0, 0, 0, 0)));
    // Button and handler sit on the same object, so the listener's target lives as long as the
    // button does.
    button->onClick.addListener(item, &game::ShopSpecialOfferItemHandler::ShowChestInfo);
    item->InfoButton = button;
    item->ChestDetailsPanel = details;
    return item;
}

// The parts every offer tile has: header, countdown, discount, buy button with its price line, a
// loading note and the purchaser.
struct TileFace {
    // These point at widgets inside one tile and exist only to carry them from tileFace to the
    // wiring code. The tile's objects own them.
    Text* header = nullptr;
    Text* timer = nullptr;
    Text* discount = nullptr;
    Text* price = nullptr;
    Button* buy = nullptr;
    GameObject* loading = nullptr;
    game::ShopPurchaser* purchaser = nullptr;
};

// Widths follow the tile's sizeDelta, which is its real width only when its anchors don't stretch
// it. A tile 460 wide gets a 340 header, a 420 countdown and a 380 button.
TileFace tileFace(RectTransform* tile) {
    TileFace f;
    const float w = tile->sizeDelta().x;
    f.header = text(tile, "Header", Vector2(0.5f, 1), Vector2(0, -22), Vector2(w - 120, 34), 24, kGold);
    f.timer = text(tile, "TimeLeft", Vector2(0.5f, 1), Vector2(0, -50), Vector2(w - 40, 22), 16, kDim);
    RectTransform* sale = ui::place("Discount", tile, Vector2(0, 1), Vector2(56, -26), Vector2(104, 40));
    ui::panel(sale, kSale)->raycastTarget = false;
    f.discount = ui::label(ui::stretch("Text", sale), "", 17, TextAnchor::MiddleCenter, false);
    // The button writes its label into f.price, so the price line is the text on the button
    // itself. It stays empty until the offer's handler fills it.
    f.buy = ui::button(ui::place("BuyButton", tile, Vector2(0.5f, 0), Vector2(0, 34), Vector2(w - 80, 50)), "", false,
                       ui::kAccent, &f.price);
    f.loading = ui::label(ui::place("Loading", tile, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 30)), "LOADING", 18,
                          TextAnchor::MiddleCenter, true, kDim)
                    ->gameObject();
    // Each tile has its own purchaser, so a completed purchase is reported to that tile's handler
    // alone.
    f.purchaser = tile->gameObject()->addComponent<game::ShopPurchaser>();
    return f;
}

// Fills the fields that the special and the custom offer tile share through ShopTileOffer. The
// achievement tile is wired by hand in buildShopOffers, so a new common widget has to be added
// there as well.
void wireBase(game::ShopTileOffer* tile, const TileFace& face, const ThreeDLayout& layout, game::ChestOpeningPanelHandler* opening,
              game::ShopDoubleOfferPopup* doublePopup, Transform* inactiveParent) {
    tile->HeaderText = face.header;
    tile->TimeLeftText = face.timer;
    tile->TotalValueText = face.discount;
    tile->BuyNowForText = face.price;
    tile->activePurchaser = face.purchaser;
    tile->ChestOpeningPanel = opening;
    tile->doublePopup = doublePopup;
    tile->WelcomeOfferUIObject = layout.root;
    tile->RenderedToTexture = layout.renderer;
    tile->Offer3DUIHandler = layout.texts;
    tile->LoadingIndicator = face.loading;
    // A tile moved under this parent disappears, because the holder itself is inactive.
    tile->ParentForInactiveState = inactiveParent;
}

// The flat layout of a tile: one column per item.
GameObject* flatLayout(Transform* tile, game::ShopTileOffer* handler, game::ChestDetailsPanelHandler* details, const char* name) {
    // The columns are sized from the tile's width; 460 is the fallback for a parent that is not a
    // RectTransform.
    auto* rect = dynamic_cast<RectTransform*>(tile);
    const float w = rect ? rect->sizeDelta().x : 460;
    RectTransform* root = ui::place(name, tile, Vector2(0.5f, 0.5f), Vector2(0, 10), Vector2(w - 24, 180));
    // Three columns with gaps of 6 between them. A width of 460 gives columns of 137.3 and a row
    // of 424, inside the root's 436.
    const float column = (w - 48) / 3.0f;
    // The items are appended, not replaced. The custom tile calls this twice with one handler, so
    // its first three entries belong to FlatLayout and the next three to ItemsOffer; swapping the
    // calls would swap them.
    for (int i = 0; i < 3; ++i)
        handler->ItemHandlers.emplace_back(
            itemColumn(root, i, (static_cast<float>(i) - 1.0f) * (column + 6), column, details));
    return root->gameObject();
}

// The size used by the strip's tiles: 12 in from each side and 190 high, so each of the four lines
// gets 47.5.
ThreeDLayout offerLayout(RectTransform* tile, Vector3 stage, Text* header) {
    return threeDLayout(tile, Vector2(0, 8), Vector2(tile->sizeDelta().x - 24, 190), stage, header, 4);
}

// Connects a buy button, its purchaser and the offer's handler. Handler is deduced from the object
// and from both method pointers, and these must agree: a method inherited from a base class has
// the base's type and would not compile here.
template <class Handler>
void bindBuy(Button* buy, game::ShopPurchaser* purchaser, Handler* tile, void (Handler::*buyClicked)(),
             void (Handler::*completed)()) {
    // Both callbacks may fire after the popup or tile is gone, above all the purchase result, so
    // they hold Refs and test them before use.
    Ref<Handler> ref(tile);
    Ref<game::ShopPurchaser> buyer(purchaser);
    buy->onClick.addListener([ref, buyer, buyClicked] {
        // The handler hears of the click before the purchase starts, so it can prepare for the
        // result. Keep this order.
        if (ref) (ref.get()->*buyClicked)();
        if (buyer) buyer->BuyProduct();
    });
    // The product in the message is not passed on; the handler has to know which offer it was
    // showing.
    purchaser->OnPurchaseComplete.add([ref, completed](const game::ShopPurchaser::Product&) {
        if (ref) (ref.get()->*completed)();
    });
}

// Builds the popup with three columns for coins, gems and a chest, and returns it switched off.
// The tiles keep the pointer, so one popup serves them all.
game::ShopDoubleOfferPopup* buildDoubleOfferPopup(Transform* dialogs) {
    RectTransform* root = ui::stretch("DoubleOfferPopup", dialogs);
    Image* backdrop = ui::panel(root, ui::kBackdrop);
    auto* popup = root->gameObject()->addComponent<game::ShopDoubleOfferPopup>();
    popup->BackgroundImage = backdrop;
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(720, 460));
    ui::panel(window, ui::kPanel);
    popup->HeaderText = text(window, "Header", Vector2(0.5f, 1), Vector2(0, -40), Vector2(640, 50), 34, ui::kAccent);
    popup->PopupText = text(window, "Text", Vector2(0.5f, 1), Vector2(0, -92), Vector2(640, 50), 22);
    // Column centres: at 190 wide and 220 apart they leave gaps of 30 and span 630 of the window's
    // 720.
    const float xs[3] = {-220, 0, 220};
    RectTransform* coins = ui::place("Coins", window, Vector2(0.5f, 0.5f), Vector2(xs[0], 0), Vector2(190, 170));
    ui::panel(coins, kFace);
    picture(ui::place("Icon", coins, Vector2(0.5f, 0.5f), Vector2(0, 22), Vector2(80, 80)), "Coin", kGold);
    popup->coinsAmount = text(coins, "Amount", Vector2(0.5f, 0), Vector2(0, 26), Vector2(180, 34), 28, kGold);
    RectTransform* gems = ui::place("Gems", window, Vector2(0.5f, 0.5f), Vector2(xs[1], 0), Vector2(190, 170));
    ui::panel(gems, kFace);
    picture(ui::place("Icon", gems, Vector2(0.5f, 0.5f), Vector2(0, 22), Vector2(80, 80)), "Gem", kGem);
    popup->gemsAmount = text(gems, "Amount", Vector2(0.5f, 0), Vector2(0, 26), Vector2(180, 34), 28, kGem);
    RectTransform* chest = ui::place("Chest", window, Vector2(0.5f, 0.5f), Vector2(xs[2], 0), Vector2(190, 170));
    ui::panel(chest, kFace);
    popup->chestImg = picture(ui::place("Icon", chest, Vector2(0.5f, 0.5f), Vector2(0, 28), Vector2(90, 90)), "ChestRare",
                              Color::white());
    popup->chestName = text(chest, "Name", Vector2(0.5f, 0), Vector2(0, 30), Vector2(180, 50), 18);
    Text* okLabel = nullptr;
    popup->OkButton = ui::button(ui::place("OkButton", window, Vector2(0.5f, 0), Vector2(0, 55), Vector2(320, 64)), "", false,
                                 ui::kAccent, &okLabel);
    popup->OkButtonText = okLabel;
    // OnOkClick belongs to the base class PopupHandler, and the cast gives the object the same
    // type as the method pointer.
    popup->OkButton->onClick.addListener(static_cast<game::PopupHandler*>(popup), &game::PopupHandler::OnOkClick);
    Text* backLabel = nullptr;
    // This popup has no step back, so the button is tiny, lies outside the window and is switched
    // off. It still gives the BackButton and BackButtonText fields real widgets to point at.
    popup->BackButton = ui::button(ui::place("BackButton", window, Vector2(0, 0), Vector2(-400, 55), Vector2(10, 10)), "",
                                   false, ui::kButton, &backLabel);
    popup->BackButtonText = backLabel;
    popup->BackButton->gameObject()->setActive(false);
    Button* close = ui::button(ui::place("CloseButton", window, Vector2(1, 1), Vector2(-30, -30), Vector2(44, 44)), "X", false,
                               ui::kButton);
    close->onClick.addListener(static_cast<game::PopupHandler*>(popup), &game::PopupHandler::ClosePopup);
    popup->CloseButton = close->gameObject();
    auto* purchaser = root->gameObject()->addComponent<game::ShopPurchaser>();
    // No button here calls BuyProduct. The popup gets the purchaser itself, and only the completed
    // purchase is wired below.
    popup->activePurchaser = purchaser;
    Ref<game::ShopDoubleOfferPopup> ref(popup);
    purchaser->OnPurchaseComplete.add([ref](const game::ShopPurchaser::Product&) {
        if (ref) ref->SpecialOfferPurchaseCompleted();
    });
    // Switched off last, after the widgets and listeners are in place. Opening the popup then only
    // has to turn the root on.
    root->gameObject()->setActive(false);
    return popup;
}

// The single-offer popup, with the same 3D layout as the tiles but larger and filmed on its own
// stage. Unlike the double-offer popup it connects its buy button through bindBuy.
game::ShopOfferPopupHandler* buildOfferPopup(Transform* dialogs) {
    RectTransform* root = ui::stretch("ShopOfferPopup", dialogs);
    ui::panel(root, ui::kBackdrop);
    auto* popup = root->gameObject()->addComponent<game::ShopOfferPopupHandler>();
    popup->MainObject = root->gameObject();
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(780, 480));
    ui::panel(window, ui::kPanel);
    Text* header = text(window, "Header", Vector2(0.5f, 1), Vector2(0, -36), Vector2(640, 46), 32, kGold);
    // The header is filled through the layout's text handler; the popup itself gets no pointer to
    // it.
    ThreeDLayout layout = threeDLayout(window, Vector2(0, 10), Vector2(720, 280), kPopupStage, header, 4);
    layout.renderer->IsOnPopup = true;
    popup->RenderedToTexture = layout.renderer;
    popup->Offer3DUIHandler = layout.texts;
    // The x of -180 puts the note over the filmed view and not over the lines: the view's centre
    // is at about -173, half of 374.4 in from the left edge at -360.
    popup->LoadingIndicator = ui::label(ui::place("Loading", window, Vector2(0.5f, 0.5f), Vector2(-180, 10), Vector2(200, 30)),
                                        "LOADING", 18, TextAnchor::MiddleCenter, true, kDim)
                                  ->gameObject();
    Text* price = nullptr;
    Button* buy = ui::button(ui::place("BuyButton", window, Vector2(0.5f, 0), Vector2(0, 50), Vector2(360, 64)), "", false,
                             ui::kAccent, &price);
    popup->BuyNowForText = price;
    auto* purchaser = root->gameObject()->addComponent<game::ShopPurchaser>();
    popup->ActivePurchaser = purchaser;
    bindBuy(buy, purchaser, popup, &game::ShopOfferPopupHandler::ButtonBuyClicked, &game::ShopOfferPopupHandler::PurchaseCompleted);
    Button* close = ui::button(ui::place("CloseButton", window, Vector2(1, 1), Vector2(-30, -30), Vector2(44, 44)), "X", false,
                               ui::kButton);
    close->onClick.addListener(popup, &game::ShopOfferPopupHandler::ClosePopup);
    root->gameObject()->setActive(false);
    return popup;
}

// Looks up a strip tile by name. A missing one is logged and gives null, so the callers can leave
// that offer out and still build the rest. A tile that exists but is not a RectTransform gives
// null without a message.
RectTransform* tileAt(Transform* shopPanel, const std::string& name) {
    Transform* t = shopPanel->find("ShopScrollView/Content/" + name);
    if (!t) Debug::logError("The shop strip has no tile " + name);
    return t ? dynamic_cast<RectTransform*>(t) : nullptr;
}

} // namespace

// Expects a shop panel whose strip already holds its tiles, and adds the offer parts to them. The
// popups are built first because the tiles are given the double-offer popup.
void buildShopOffers(Transform* shopPanel, Transform* dialogs, game::ChestOpeningPanelHandler* chestOpening,
                     game::ChestDetailsPanelHandler* chestDetails, game::MenuStateManager* menu) {
    game::ShopDoubleOfferPopup* doublePopup = buildDoubleOfferPopup(dialogs);
    game::ShopOfferPopupHandler* offerPopup = buildOfferPopup(dialogs);
    // The popup works without a state manager; it is then just not registered with one.
    if (menu) menu->ShopOfferPopup = offerPopup;

    Transform* contentT = shopPanel->find("ShopScrollView/Content");
    auto* content = contentT ? dynamic_cast<RectTransform*>(contentT) : nullptr;
    Transform* counterT = shopPanel->find("ShopNotificationCounter");
    game::NotificationCounter* counter = counterT ? counterT->gameObject()->getComponent<game::NotificationCounter>() : nullptr;
    // A hidden holder next to the strip, where offer tiles are kept while they have nothing to
    // offer. It has to be a RectTransform because UI tiles become its children, and being inactive
    // it hides them whatever their own state.
    GameObject* away = GameObject::create("InactiveOfferTiles", shopPanel);
    RectTransform::require(away);
    away->setActive(false);
    // The tiles right of an offer tile, which close up when it leaves the strip.
    auto tilesRightOf = [&](RectTransform* tile) {
        std::vector<Ref<RectTransform>> right;
        // Without a strip there is nothing to close up, and the empty list says so.
        if (!content || !tile) return right;
        // The flag is tested before it is set, so the tile itself is left out: for children A,
        // tile, B, C the result is B, C.
        bool after = false;
        for (int i = 0; i < content->childCount(); ++i) {
            auto* child = dynamic_cast<RectTransform*>(content->getChild(i));
            if (after && child) right.emplace_back(child);
            if (child == tile) after = true;
        }
        return right;
    };

    // The handler is already on this tile and is only looked up, while the achievement tile
    // further down gets its handler added here. The face is built before the layout, which needs
    // its header.
    if (RectTransform* tile = tileAt(shopPanel, "SpecialOfferTile")) {
        auto* handler = tile->gameObject()->getComponent<game::ShopSpecialOfferTileHandler>();
        TileFace face = tileFace(tile);
        ThreeDLayout layout = offerLayout(tile, kSpecialStage, face.header);
        wireBase(handler, face, layout, chestOpening, doublePopup, away->transform());
        handler->TileWhenNo3DScene = flatLayout(tile, handler, chestDetails, "FlatLayout");
        handler->NotificationCounter = counter;
        handler->ScrollContent = content;
        // A snapshot of the strip's order at this moment; tiles added or rearranged later are not
        // reflected in it.
        handler->ElementsToMove = tilesRightOf(tile);
        bindBuy(face.buy, face.purchaser, handler, &game::ShopSpecialOfferTileHandler::ButtonBuyClicked,
                &game::ShopSpecialOfferTileHandler::SpecialOfferPurchaseCompleted);
    }
    // Like the special tile, plus a panel for card bundles. Both layouts sit in the same area of
    // the tile and are told apart by which objects are switched on.
    if (RectTransform* tile = tileAt(shopPanel, "CustomOfferTile")) {
        auto* handler = tile->gameObject()->getComponent<game::ShopCustomOfferTileHandler>();
        TileFace face = tileFace(tile);
        ThreeDLayout layout = offerLayout(tile, kCustomStage, face.header);
        wireBase(handler, face, layout, chestOpening, doublePopup, away->transform());
        handler->TileWhenNo3DScene = flatLayout(tile, handler, chestDetails, "FlatLayout");
        // The card bundle's own panel: three cards and the bonus coins, or the item columns.
        RectTransform* cards = ui::place("CardsPanel", tile, Vector2(0.5f, 0.5f), Vector2(0, 8), Vector2(436, 200));
        handler->CardsPanel = cards->gameObject();
        RectTransform* cardRow = ui::place("CardsOffer", cards, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(436, 200));
        handler->CardsOfferUIObject = cardRow->gameObject();
        // The slots are centred at -140, -28 and 84, which leaves 12 between cards and keeps the
        // right end of the row for the bonus coins.
        for (int i = 0; i < 3; ++i)
            handler->CardsParents.emplace_back(ui::place("CardSlot" + std::to_string(i), cardRow, Vector2(0.5f, 0.5f),
                                                         Vector2(-140.0f + 112.0f * static_cast<float>(i), 10), Vector2(100, 140)));
        // The same card template that the chest opening panel uses, taken from its constant so
        // that the two stay alike.
        handler->CardPrefab = Resources::loadTemplate(game::ChestOpeningPanelHandler::kCardTemplatePath);
        handler->CardsOfferCoinsAmount = text(cardRow, "BonusCoins", Vector2(1, 0.5f), Vector2(-44, 0), Vector2(90, 40), 22, kGold);
        // The columns take their width from the cards panel's 436, not from the tile, and come out
        // at 129.3 each.
        handler->ItemsOfferUIObject = flatLayout(cards, handler, chestDetails, "ItemsOffer");
        // Hidden at first, so it doesn't cover the other layouts before an offer has been chosen.
        cards->gameObject()->setActive(false);
        handler->NotificationCounter = counter;
        bindBuy(face.buy, face.purchaser, handler, &game::ShopCustomOfferTileHandler::ButtonBuyClicked,
                &game::ShopCustomOfferTileHandler::CustomOfferPurchaseCompleted);
    }
    if (RectTransform* tile = tileAt(shopPanel, "AchievementOfferTile")) {
        auto* handler = tile->gameObject()->addComponent<game::ShopAchievementOfferTileHandler>();
        TileFace face = tileFace(tile);
        ThreeDLayout layout = offerLayout(tile, kAchievementStage, face.header);
        // This offer shows no discount. The text's parent is the red badge, so switching that off
        // hides both.
        face.discount->transform()->parent()->gameObject()->setActive(false);
        handler->HeaderText = face.header;
        handler->TimeLeftText = face.timer;
        handler->ScrollContent = content;
        handler->ElementsToMove = tilesRightOf(tile);
        handler->NotificationCounter = counter;
        handler->RenderedToTexture = layout.renderer;
        handler->Offer3DUIHandler = layout.texts;
        handler->BuyNowForText = face.price;
        // The handler gets both places the tile can be in: the strip while the offer is on, the
        // hidden holder while it is not.
        handler->ParentForActiveState = content;
        handler->ParentForInactiveState = away->transform();
        handler->LoadingIndicator = face.loading;
        handler->activePurchaser = face.purchaser;
        bindBuy(face.buy, face.purchaser, handler, &game::ShopAchievementOfferTileHandler::ButtonBuyClicked,
                &game::ShopAchievementOfferTileHandler::AchievementOfferPurchaseCompleted);
        // The enabler sits on the shop panel and not on the tile, because a component on the tile
        // would be inactive along with it under the hidden holder.
        auto* enabler = shopPanel->gameObject()->addComponent<game::ShopAchievementTileEnabler>();
        enabler->ShopAchievementTile = handler;
    }

    // Added whether or not the offer tiles were found, so the panel still works for its plain coin
    // and gem packs.
    auto* panel = shopPanel->gameObject()->addComponent<game::ShopPanelHandler>();
    Transform* view = shopPanel->find("ShopScrollView");
    // Null when the panel has no scroll view, while a missing pack tile below is also logged by
    // tileAt.
    panel->scrollHandler = view ? view->gameObject()->getComponent<game::ScrollToObjectHandler>() : nullptr;
    panel->coinsTile = tileAt(shopPanel, "CoinsPackTile");
    panel->hcTile = tileAt(shopPanel, "GemsPackTile");
    panel->chestDetailsPanel = chestDetails;
    panel->chestOpeningPanel = chestOpening;
    RectTransform* note = ui::place("InterstitialInfo", shopPanel, Vector2(0.5f, 1), Vector2(0, -168), Vector2(700, 26));
    ui::label(note, "SHOP_NO_ADS_INFO", 16, TextAnchor::MiddleCenter, true, kDim);
    // The handler gets the note's whole object, so it can show or hide the line without touching
    // the text.
    panel->interstitialDisablingInfo = note->gameObject();
}

} // namespace hm::content
