/*
 * Assembles four pieces of the main menu's interface in code: the bar with level, experience and
 * currency, a notification dot on a navigation button, the scrolling strip of shop tiles, and the
 * popup about a live event's chests. Small helpers make tinted sprites, fill bars, particle
 * systems and badges; the builders place them and hand the references to handler components that
 * drive them at run time. Handlers that need several references are mostly added to an inactive
 * object, which is activated once its fields are filled, so that order matters in any edit.
 */
#include "content/scenes/MainMenuTopBar.h"

#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menus/scroll/ScrollToObjectHandler.h"
#include "game/menus/topbar/CurrencyDisplayHandler.h"
#include "game/menus/topbar/FreeCoinsNotificationHandler.h"
#include "game/menus/topbar/FreeGemsNotificationHandler.h"
#include "game/menus/topbar/NotificationCounter.h"
#include "game/menus/topbar/SpecialOfferNotificationHandler.h"
#include "game/menus/topbar/TopBarHandler.h"
#include "game/menus/topbar/XpToTopbarTransportHandler.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/liveevents/LiveEventEndTimer.h"
#include "game/progression/LiveEventChestPopupHandler.h"
#include "game/shop/ShopCustomOfferTileHandler.h"
#include "game/shop/ShopSpecialOfferTileHandler.h"
#include "game/shop/ShopTileOffer.h"

namespace hm::content {

namespace {

const Color kBar{0.07f, 0.08f, 0.10f, 1};
// Shared by the currency pills, the character frame, the shop tiles and the popup's key rows, so a
// change here recolours all of them.
const Color kPill{0.16f, 0.17f, 0.21f, 1};
const Color kGold{1.0f, 0.82f, 0.25f, 1};
const Color kXpFill{0.35f, 0.75f, 1.0f, 1};
const Color kBadge{0.9f, 0.15f, 0.15f, 1};
const Color kBubble{0.96f, 0.93f, 0.85f, 1};
const Color kBubbleText{0.12f, 0.12f, 0.14f, 1};

// Turns raycastTarget off, so these images stay decoration and do not take taps meant for what
// lies beneath them.
Image* sprite(RectTransform* rect, const std::string& name, Color tint) {
    Image* image = ui::panel(rect, tint);
    image->setSprite(SpriteAtlas::get(name));
    image->raycastTarget = false;
    return image;
}

// A bar that grows horizontally with its fill amount and starts empty. The code that holds the
// returned image has to raise the amount before anything shows.
Image* filled(RectTransform* rect, Color tint) {
    Image* image = ui::panel(rect, tint);
    image->raycastTarget = false;
    image->setType(Image::Type::Filled);
    image->setFillMethod(Image::FillMethod::Horizontal);
    image->setFillAmount(0);
    return image;
}

ParticleSystem* counterParticles(Transform* parent, const std::string& name, Color color, bool continuous) {
    GameObject* go = GameObject::create(name, parent);
    auto* particles = go->addComponent<ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->main.startLifetime = 0.5f;
    particles->main.startSpeed = 60.0f;
    particles->main.startSize = 5.0f;
    particles->main.startColor = color;
    // The two modes start out opposite. A continuous system has a rate of 30 per second but
    // emission off, so it releases nothing until emission is enabled; the others have emission on
    // at a rate of 0, so the rate alone never produces a particle.
    particles->emission.enabled = !continuous;
    particles->emission.rateOverTime = continuous ? 30.0f : 0.0f;
    return particles;
}

// A pill with the currency's icon and its amount; the handler animates the pill itself.
void currencyCounter(Transform* bar, const std::string& name, const std::string& icon, bool isGems, float x) {
    // Anchored to the bar's right edge, so x is negative. With a width of 180, the pill at -310
    // spans -400 to -220 and the one at -112 spans -202 to -22, which leaves 18 units between
    // them.
    RectTransform* pill = ui::place(name, bar, Vector2(1, 0.5f), Vector2(x, 0), Vector2(180, 50));
    ui::panel(pill, kPill)->raycastTarget = false;
    sprite(ui::place("Icon", pill, Vector2(0, 0.5f), Vector2(26, 0), Vector2(40, 40)), icon, Color(1, 1, 1, 1));
    Text* amount = ui::label(ui::place("Amount", pill, Vector2(1, 0.5f), Vector2(-68, 0), Vector2(118, 40)), "0", 26,
                             TextAnchor::MiddleRight, false);
    GameObject* go = pill->gameObject();
    // Switched off until the text and all three particle systems are assigned, so the handler does
    // not become active with half its references.
    go->setActive(false);
    auto* counter = go->addComponent<game::CurrencyDisplayHandler>();
    counter->isGems = isGems;
    counter->CurrencyText = amount;
    counter->CurrencyGainedParticles = counterParticles(pill, "GainedParticles", isGems ? Color(0.4f, 1, 0.5f, 1) : kGold, true);
    counter->CurrencySpentParticles = counterParticles(pill, "SpentParticles", Color(1, 1, 1, 1), false);
    counter->NotEnoughCurrencyParticles = counterParticles(pill, "NotEnoughParticles", Color(1, 0.3f, 0.2f, 1), false);
    go->setActive(true);
}

// A red dot with an exclamation mark, at a corner of what it marks.
Image* badgeImage(Transform* parent, Vector2 anchor, Vector2 position) {
    RectTransform* rect = ui::place("Badge", parent, anchor, position, Vector2(34, 34));
    Image* dot = sprite(rect, "Circle", kBadge);
    ui::label(ui::stretch("Mark", rect), "!", 24, TextAnchor::MiddleCenter, false);
    return dot;
}

// Adds a notification handler of type B on a layer stretched over the holder, so the anchor refers
// to the holder's own corners. B must offer staticTypeName and a NotificationImage field. The
// object is returned inactive: the caller fills in whatever else B needs and then decides whether
// to activate it.
template <class B>
B* badge(Transform* holder, Vector2 anchor, Vector2 position) {
    GameObject* go = ui::stretch(std::string(B::staticTypeName()), holder)->gameObject();
    go->setActive(false);
    auto* b = go->addComponent<B>();
    // The handler gets the dot's own child object rather than the one it sits on, so hiding the
    // dot leaves the handler's object active.
    b->NotificationImage = badgeImage(go->transform(), anchor, position)->gameObject();
    return b;
}

} // namespace

// Left is the width kept free at the canvas's left side. On a canvas 1280 wide, a left of 100
// gives a bar 1180 wide whose centre is shifted right by 50, so it runs from 100 to 1280.
void buildTopBar(Transform* canvas, float left) {
    RectTransform* rect = ui::place("TopBar", canvas, Vector2(0.5f, 1), Vector2(left / 2, -40), Vector2(1280 - left, 80));
    ui::panel(rect, kBar)->raycastTarget = false;
    ui::panel(ui::place("Edge", rect, Vector2(0.5f, 0), Vector2(0, 1.5f), Vector2(1280 - left, 3)), ui::kAccent)
        ->raycastTarget = false;
    GameObject* go = rect->gameObject();
    go->setActive(false);
    auto* bar = go->addComponent<game::TopBarHandler>();

    RectTransform* frame = ui::place("CharacterFrame", rect, Vector2(0, 0.5f), Vector2(46, 0), Vector2(64, 64));
    sprite(frame, "Circle", kPill);
    bar->selectedCharacterIcon =
        sprite(ui::place("CharacterIcon", frame, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(48, 48)), "NavCharacters",
               Color(1, 1, 1, 1));

    // Also serves as the target of the flying experience tokens set up at the end of this
    // function.
    RectTransform* levelBadge = ui::place("LevelBadge", rect, Vector2(0, 0.5f), Vector2(114, 0), Vector2(54, 54));
    sprite(levelBadge, "Circle", ui::kAccent);
    bar->levelText = ui::label(ui::stretch("Level", levelBadge), "1", 26, TextAnchor::MiddleCenter, false);

    bar->playerNameText = ui::label(ui::place("PlayerName", rect, Vector2(0, 0.5f), Vector2(310, 16), Vector2(300, 28)),
                                    "", 22, TextAnchor::MiddleLeft, false);
    RectTransform* xpBar = ui::place("XpBar", rect, Vector2(0, 0.5f), Vector2(310, -13), Vector2(300, 16));
    ui::panel(xpBar, Color(0.03f, 0.03f, 0.05f, 1))->raycastTarget = false;
    // The four fills share one rectangle and are created from back to front: upgrade fill, its
    // flasher, progress fill, its flasher. Reordering them changes which one covers the others.
    bar->levelUpgradeFill = filled(ui::stretch("UpgradeFill", xpBar), Color(0.55f, 0.9f, 0.55f, 1));
    bar->levelUpgradeFillFlasher = filled(ui::stretch("UpgradeFillFlasher", xpBar), Color(1, 1, 1, 1));
    bar->levelProgressFill = filled(ui::stretch("ProgressFill", xpBar), kXpFill);
    // This flasher stays active but starts with zero alpha, whereas the upgrade pair is opaque and
    // is hidden by deactivating its objects.
    bar->levelProgressFillFlasher = filled(ui::stretch("ProgressFillFlasher", xpBar), Color(1, 1, 1, 0));
    bar->levelUpgradeFill->gameObject()->setActive(false);
    bar->levelUpgradeFillFlasher->gameObject()->setActive(false);
    ui::label(ui::place("XpLabel", rect, Vector2(0, 0.5f), Vector2(484, -13), Vector2(40, 22)), "XP", 16,
              TextAnchor::MiddleCenter, false, kXpFill);
    bar->xpText = ui::label(ui::place("XpTotal", rect, Vector2(0, 0.5f), Vector2(556, -13), Vector2(100, 22)), "0", 18,
                            TextAnchor::MiddleLeft, false);

    // Anchored to the bar's bottom edge and centred 34 below it with a height of 40, so the bubble
    // hangs from 14 to 54 units under the bar. It starts hidden and with no text.
    RectTransform* hint = ui::place("LoginHint", rect, Vector2(0, 0), Vector2(310, -34), Vector2(300, 40));
    Image* hintImage = ui::panel(hint, kBubble);
    hintImage->raycastTarget = false;
    ui::label(ui::stretch("Text", hint, 6), "", 18, TextAnchor::MiddleCenter, false, kBubbleText);
    hint->gameObject()->setActive(false);
    bar->loginToFacebookHint = hintImage;

    currencyCounter(rect, "CoinsCounter", "Coin", false, -310);
    currencyCounter(rect, "GemsCounter", "Gem", true, -112);

    // Experience granted on a panel flies from the middle of the screen into the level badge.
    auto* transport = go->addComponent<game::XpToTopbarTransportHandler>();
    // The transport handler shares the bar's object, which is still inactive here, so both
    // handlers become active together once everything is wired.
    transport->tokenTemplate = Resources::load<GameObject>("Prefabs/UI/XpToken");
    transport->XpTransportTargetPosition = levelBadge;
    // A child of the canvas, not of the bar. The offsets left / 2 and -40 put it in the middle of
    // the area that remains beside the left margin and below the 80-unit bar.
    transport->XpTransportSourcePosition = ui::place("XpTokensSource", canvas, Vector2(0.5f, 0.5f), Vector2(left / 2, -40),
                                                     Vector2(10, 10));
    transport->TopBar = bar;
    go->setActive(true);
}

// The badge goes on the button's "Face" child when there is one and on the button itself
// otherwise. No further fields are needed, so it is activated at once.
void addFreeCoinsBadge(Transform* navigationButton) {
    Transform* face = navigationButton->find("Face");
    auto* b = badge<game::FreeCoinsNotificationHandler>(face ? face : navigationButton, Vector2(1, 1), Vector2(-36, -12));
    b->gameObject()->setActive(true);
}

// Builds the masked viewport, the content with its tiles, and the counter that reports badges
// lying off to either side. Tiles are created under the names in the table, and code that adds
// their faces has to run afterwards.
void buildShopStrip(Transform* shopPanel) {
    // Pivot at the left edge: the strip's x is 0 when scrolled to its start, as the badge
    // counter reads it.
    RectTransform* view = ui::place("ShopScrollView", shopPanel, Vector2(0.5f, 0.5f), Vector2(-480, -40), Vector2(960, 380));
    // With this pivot the x of -480 is the view's left edge, so its 960 units run from -480 to 480
    // around the panel's centre.
    view->setPivot(Vector2(0, 0.5f));
    ui::panel(view, Color(0.07f, 0.08f, 0.10f, 1));
    view->gameObject()->addComponent<RectMask2D>();
    // The name becomes the tile's object name and also selects its handler and badge in the loop
    // below. A tile renamed only in the table would fall through to the last branch and lose its
    // working badge.
    struct TileSpec {
        const char* name;
        float width;
    };
    // In the order a player meets them: the real-money offers, the subscription, what is free,
    // then what currency buys. The offer and subscription tiles are wider: a view beside their
    // lines; the card and key tiles hold several slots.
    const std::vector<TileSpec> tiles = {
        {"SpecialOfferTile", 460},   {"CustomOfferTile", 460},   {"AchievementOfferTile", 460},
        {"SubscriptionTile", 420},   {"FreeCoinsTile", 240},     {"FreeGemsTile", 240},
        {"GemsPackTile", 240},       {"GemsPackMediumTile", 240}, {"GemsPackLargeTile", 240},
        {"GemsPackHugeTile", 240},   {"GemsPackColossalTile", 240}, {"CoinsPackTile", 240},
        {"CoinsPackMediumTile", 240}, {"CoinsPackLargeTile", 240}, {"ChestTile", 240},
        {"CardsTile", 620},          {"KeysTile", 580},
    };
    constexpr float kGap = 24;
    // Starts with one gap and adds a gap after each tile, so both ends have a margin. The 17 tiles
    // total 5640 units and the 18 gaps 432, which makes a strip of 6072.
    float stripWidth = kGap;
    for (const TileSpec& spec : tiles) stripWidth += spec.width + kGap;
    RectTransform* content = RectTransform::create("Content", view);
    content->setAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    content->setPivot(Vector2(0, 0.5f));
    content->setSizeDelta(Vector2(stripWidth, 380));
    content->setAnchoredPosition(Vector2(0, 0));
    auto* scroll = view->gameObject()->addComponent<ScrollRect>();
    scroll->setContent(content);
    scroll->setViewport(view);
    scroll->vertical = false;
    view->gameObject()->addComponent<game::ScrollToObjectHandler>();

    GameObject* counterObject = GameObject::create("ShopNotificationCounter", shopPanel);
    // The counter's object needs a RectTransform because the two bubbles are laid out as its
    // children.
    RectTransform::require(counterObject);
    counterObject->setActive(false);
    auto* counter = counterObject->addComponent<game::NotificationCounter>();
    counter->Viewport = view;
    counter->ScrollContent = content;
    float left = kGap;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const TileSpec& spec = tiles[i];
        // Copied into a std::string so that the comparisons below compare characters; == on two
        // const char* values would compare addresses.
        const std::string name = spec.name;
        const float width = spec.width;
        RectTransform* tile = RectTransform::create(spec.name, content);
        tile->setAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        tile->setSizeDelta(Vector2(width, 320));
        // Left is the tile's left edge, so half the width is added to reach its centre. The first
        // tile, 460 wide, is centred at 24 + 230 = 254; left then moves to 508 and the second is
        // centred at 738.
        tile->setAnchoredPosition(Vector2(left + width / 2, 0));
        left += width + kGap;
        ui::panel(tile, kPill);
        // The faces are built with the shop's offers (MainMenuShop) and tiles (MainMenuShopTiles).
        game::NotificationHandler* tileBadge = nullptr;
        if (name == "SpecialOfferTile" || name == "CustomOfferTile") {
            // Held through the base type so that one badge setup serves both kinds of offer. The
            // achievement offer is not handled here and takes the last branch.
            game::ShopTileOffer* offerTile = nullptr;
            if (name == "SpecialOfferTile") offerTile = tile->gameObject()->addComponent<game::ShopSpecialOfferTileHandler>();
            else offerTile = tile->gameObject()->addComponent<game::ShopCustomOfferTileHandler>();
            auto* b = badge<game::SpecialOfferNotificationHandler>(tile, Vector2(1, 1), Vector2(-14, -14));
            b->offerTile = offerTile;
            b->customOffer = name == "CustomOfferTile";
            b->ScrollContent = content;
            b->Viewport = view;
            tileBadge = b;
        } else if (name == "FreeCoinsTile") {
            tileBadge = badge<game::FreeCoinsNotificationHandler>(tile, Vector2(1, 1), Vector2(-14, -14));
        } else if (name == "FreeGemsTile") {
            tileBadge = badge<game::FreeGemsNotificationHandler>(tile, Vector2(1, 1), Vector2(-14, -14));
        } else {
            // A tile with nothing to wait for keeps a switched-off badge, so the two lists stay parallel.
            tileBadge = badge<game::FreeGemsNotificationHandler>(tile, Vector2(1, 1), Vector2(-14, -14));
        }
        // Only four of the tiles get a live badge. The list must agree with the branches above: a
        // new tile with its own badge also has to be named here, or that badge stays off.
        const bool waits =
            name == "SpecialOfferTile" || name == "CustomOfferTile" || name == "FreeCoinsTile" || name == "FreeGemsTile";
        tileBadge->gameObject()->setActive(waits);
        // Both lists are appended in the same pass, so index i in one refers to the same tile as
        // index i in the other.
        counter->Notifications.push_back(tileBadge);
        counter->ShopTiles.push_back(tile);
    }
    // Makes one round tap target with a count, stores the text through the label reference and
    // returns the object. The lambda captures locals by reference, which works because it is
    // called only within this function.
    auto bubble = [&](const char* bubbleName, float x, Ref<Text>& label, bool isLeft) {
        RectTransform* b = ui::place(bubbleName, counterObject->transform(), Vector2(0.5f, 0.5f), Vector2(x, -40),
                                     Vector2(48, 48));
        Image* bg = ui::panel(b, kBadge);
        bg->setSprite(SpriteAtlas::get("Circle"));
        label = ui::label(ui::stretch("Count", b), "", 24, TextAnchor::MiddleCenter, false);
        auto* tap = b->gameObject()->addComponent<Button>();
        tap->setTargetGraphic(bg);
        // The click listener outlives this function, so it captures a Ref and isLeft by value and
        // tests the Ref before calling.
        Ref<game::NotificationCounter> ref(counter);
        tap->onClick.addListener([ref, isLeft] {
            if (ref) ref->CenteringOnNotification(isLeft);
        });
        return b->gameObject();
    };
    // The bubbles sit at -500 and 500, just past the view's edges at -480 and 480. Being 48 wide,
    // each overlaps the view by 4 units.
    counter->LeftCounter = bubble("LeftCounter", -500, counter->LeftCounterText, true);
    counter->RightCounter = bubble("RightCounter", 500, counter->RightCounterText, false);
    counterObject->setActive(true);
}

// Builds the popup under dialogs and its opening button on the live events panel. The popup is
// left inactive on return; pressing that button activates it.
void buildLiveEventChestPopup(Transform* dialogs, Transform* liveEventsPanel) {
    RectTransform* root = ui::stretch("LiveEventChestPopup", dialogs);
    ui::panel(root, ui::kBackdrop);
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(640, 460));
    ui::panel(window, ui::kPanel);
    GameObject* go = root->gameObject();
    go->setActive(false);
    auto* popup = go->addComponent<game::LiveEventChestPopupHandler>();
    popup->HeaderTextRef = ui::label(ui::place("Header", window, Vector2(0.5f, 1), Vector2(0, -36), Vector2(580, 44)), "",
                                     32, TextAnchor::MiddleCenter, false, ui::kAccent);
    // How long the event still runs.
    RectTransform* ends = ui::place("EventEnds", window, Vector2(0.5f, 1), Vector2(0, -74), Vector2(580, 30));
    ui::label(ui::place("Label", ends, Vector2(0.5f, 0.5f), Vector2(-90, 0), Vector2(260, 30)), "LE_EVENT_ENDS_IN", 20,
              TextAnchor::MiddleRight, true);
    game::LightweightMaskTimer* timer =
        ui::maskTimer(ui::place("Timer", ends, Vector2(0.5f, 0.5f), Vector2(130, 0), Vector2(180, 30)), "[d]d [HH]:[MM]:[SS]", 20, kGold,
                      TextAnchor::MiddleLeft);
    // The timer component sits on the window, outside the row it is told to hide, so hiding the
    // row does not deactivate the component too.
    auto* endTimer = window->gameObject()->addComponent<game::LiveEventEndTimer>();
    endTimer->timer = timer;
    endTimer->hideWithoutEvent = ends->gameObject();
    // Chest, count and key rows go under this one object so they can be hidden together. The
    // header, end time, loading label and close button are its siblings and are unaffected.
    RectTransform* content = ui::stretch("Content", window, 0);
    popup->Content = content->gameObject();
    sprite(ui::place("Chest", content, Vector2(0.5f, 1), Vector2(-200, -160), Vector2(130, 130)), "ChestLegendary",
           Color(1, 1, 1, 1));
    ui::label(ui::place("ChestsLeftTitle", content, Vector2(0.5f, 1), Vector2(70, -130), Vector2(360, 36)),
              "LE_CHESTS_LEFT", 22, TextAnchor::MiddleLeft, true);
    Text* left = ui::label(ui::place("ChestsLeft", content, Vector2(0.5f, 1), Vector2(70, -170), Vector2(360, 40)), "",
                           30, TextAnchor::MiddleLeft, false);
    // Allows markup in the assigned string to style the text instead of appearing as plain
    // characters.
    left->setSupportRichText(true);
    popup->FakeNumberOfChestsLeftTextRef = left;
    ui::label(ui::place("KeysTitle", content, Vector2(0.5f, 1), Vector2(0, -232), Vector2(560, 32)), "LE_KEYS_FROM", 22,
              TextAnchor::MiddleCenter, true);
    // The order fixes the meaning of the handler's arrays: index 0 is bronze, 1 silver and 2 gold,
    // for the texts and the row wrappers alike.
    const char* keys[] = {"KeyBronze", "KeySilver", "KeyGold"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows are 46 apart and 40 high, so they are centred at -280, -326 and -372 with 6 units
        // between them.
        RectTransform* row = ui::place("KeyRow" + std::to_string(i), content, Vector2(0.5f, 1),
                                       Vector2(0, -280 - 46 * static_cast<float>(i)), Vector2(440, 40));
        ui::panel(row, kPill)->raycastTarget = false;
        sprite(ui::place("Key", row, Vector2(0, 0.5f), Vector2(26, 0), Vector2(34, 34)), keys[i], Color(1, 1, 1, 1));
        popup->KeysTextRefs[i] = ui::label(ui::place("Mode", row, Vector2(0, 0.5f), Vector2(240, 0), Vector2(360, 34)),
                                           "", 22, TextAnchor::MiddleLeft, false);
        popup->KeyWrappers[i] = row->gameObject();
    }
    RectTransform* loading = ui::place("Loading", window, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(400, 60));
    ui::label(loading, "LOADING", 28, TextAnchor::MiddleCenter, true);
    loading->gameObject()->setActive(false);
    popup->LoadingIndicator = loading->gameObject();
    Button* close = ui::button(ui::place("CloseButton", window, Vector2(1, 1), Vector2(-34, -34), Vector2(48, 48)), "X",
                               false, ui::kButton);
    close->onClick.addListener(popup, &game::LiveEventChestPopupHandler::CloseButtonClick);

    // The button lives on another panel than the popup, so its listener keeps a Ref and tests it
    // before activating the object.
    Ref<GameObject> popupObject(go);
    Button* open = ui::button(ui::place("LiveEventChestButton", liveEventsPanel, Vector2(0.5f, 0), Vector2(0, 120),
                                        Vector2(320, 80)),
                              "LE_CHEST_BUTTON", true, ui::kAccent);
    open->onClick.addListener([popupObject] {
        if (popupObject) popupObject->setActive(true);
    });
}

} // namespace hm::content
