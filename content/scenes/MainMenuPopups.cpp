/*
 * Builds the menu's popups as inactive or on-demand UI trees and connects them to the game's
 * handlers. Small helpers make the shared pieces, such as a window with a backdrop and a bar that
 * only shows progress. One builder for each popup creates the objects, fills the fields of its
 * handler and attaches the button listeners. The public entry point first registers the templates,
 * then builds the popups under the dialogs root and stores most of them in the menu controller.
 * The hunter-points popup and its home button are given the same settings object.
 */
#include "content/scenes/MainMenuPopups.h"

#include <string>

#include "content/scenes/SceneUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/popups/EndlessModePopupHandler.h"
#include "game/menus/popups/GalaxyResetPopupHandler.h"
#include "game/menus/popups/HunterPointRewardIcon.h"
#include "game/menus/popups/HunterPointsPopup.h"
#include "game/menus/popups/HunterPopupButton.h"
#include "game/menus/popups/NotEnoughCurrencyPopup.h"
#include "game/menus/popups/PreregistrationPopupHandler.h"
#include "game/menus/popups/RateUsPopupHandler.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/campaign/HunterPointsSettings.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"

namespace hm::content {

namespace {

// Used both for the registration check and for the registration itself, so the two must keep
// sharing this constant or the check would stop matching.
constexpr const char* kCampaignResetPath = "Prefabs/Popups/CampaignResetPopup";
const Color kGold{1.0f, 0.82f, 0.25f, 1};
const Color kTrack{0.06f, 0.07f, 0.09f, 1};
const Color kHighlight{1.0f, 0.82f, 0.25f, 0.35f};

// Pictures made here do not take clicks, so one laid over a button leaves the button fully
// clickable.
Image* sprite(RectTransform* rect, const std::string& name, Color tint = Color::white()) {
    Image* image = ui::panel(rect, tint);
    image->setSprite(SpriteAtlas::get(name));
    image->raycastTarget = false;
    return image;
}

// Covers the whole root with a backdrop and puts a centred child named Window on it. The return
// value is that child, not the root: callers put content on it, while handlers and the on/off
// state belong to the root. The header is 60 narrower than the window, so a width of 640 gives
// 580, with 30 free on each side.
RectTransform* window(RectTransform* root, Vector2 size, const std::string& titleId) {
    ui::panel(root, ui::kBackdrop);
    RectTransform* w = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
    ui::panel(w, ui::kPanel);
    ui::label(ui::place("Header", w, Vector2(0.5f, 1), Vector2(0, -45), Vector2(size.x - 60, 50)), titleId, 34,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    return w;
}

// A bar that only shows progress: a dark track and a gold fill.
Slider* progressSlider(RectTransform* rect) {
    // Neither the track nor the fill takes clicks, and the slider is not interactable. The home
    // button relies on this, because its bar lies on top of the clickable face.
    ui::panel(rect, kTrack)->raycastTarget = false;
    RectTransform* fillArea = ui::stretch("FillArea", rect, 4);
    RectTransform* fill = ui::stretch("Fill", fillArea);
    ui::panel(fill, kGold)->raycastTarget = false;
    auto* slider = rect->gameObject()->addComponent<Slider>();
    slider->setFillRect(fill);
    slider->setInteractable(false);
    return slider;
}

// The window comes from the shared popup helper, and this function only adds the row with the
// missing amount.
game::NotEnoughCurrencyPopup* notEnoughPopup(Transform* dialogs) {
    RectTransform* root = ui::stretch("NotEnoughCashPopup", dialogs);
    auto* popup = root->gameObject()->addComponent<game::NotEnoughCurrencyPopup>();
    // Has to run before the lines below, which look up the Window child and move the label held in
    // PopupText.
    ui::popupWindow(popup);
    Transform* w = root->find("Window");
    // The body ("buy more?") moves down to make room for the missing amount and its icon.
    if (auto* body = dynamic_cast<RectTransform*>(popup->PopupText->transform())) {
        body->setAnchoredPosition(Vector2(0, -35));
        body->setSizeDelta(Vector2(680, 90));
    }
    // Icon and amount share the height 70. The icon ends at x = -265 + 32 = -233 and the amount
    // starts at 40 - 240 = -200, so the pair reads as one line with a gap of 33.
    popup->currencyImg = sprite(ui::place("CurrencyIcon", w, Vector2(0.5f, 0.5f), Vector2(-265, 70), Vector2(64, 64)), "Coin");
    popup->moneyLack = ui::label(ui::place("MoneyLack", w, Vector2(0.5f, 0.5f), Vector2(40, 70), Vector2(480, 64)), "", 30,
                                 TextAnchor::MiddleLeft, false, ui::kText);
    popup->coins = SpriteAtlas::get("Coin");
    popup->hc = SpriteAtlas::get("Gem");
    // Both sprites are handed over, so the coin set on the icon above is just its first picture.
    popup->timeToDeactivate = 3.0f;
    return popup;
}

// The handler sits on the root and also gets the root as its container, so backdrop and window
// belong to the same object that is switched off at the end.
GameObject* rateUsPopup(Transform* dialogs) {
    RectTransform* root = ui::stretch("RateUsPopup", dialogs);
    RectTransform* w = window(root, Vector2(640, 380), "RATE_US_TITLE");
    ui::label(ui::place("Text", w, Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(560, 140)), "RATE_US_MESSAGE", 26,
              TextAnchor::MiddleCenter, true);
    // The stars are decoration, not five buttons. Their centres run -120, -60, 0, 60, 120, and
    // with a size of 48 that leaves 12 between neighbours.
    for (int i = 0; i < 5; ++i)
        sprite(ui::place("Star" + std::to_string(i), w, Vector2(0.5f, 0.5f), Vector2(-120.0f + 60.0f * i, -45), Vector2(48, 48)),
               "Star", kGold);
    auto* handler = root->gameObject()->addComponent<game::RateUsPopupHandler>();
    handler->PopupContainer = root->gameObject();
    Button* rate = ui::button(ui::place("RateButton", w, Vector2(0.5f, 0), Vector2(130, 55), Vector2(220, 64)), "RATE_US",
                              true, ui::kAccent);
    rate->onClick.addListener(handler, &game::RateUsPopupHandler::RateUsButtonClicked);
    Button* later = ui::button(ui::place("LaterButton", w, Vector2(0.5f, 0), Vector2(-130, 55), Vector2(220, 64)),
                               "RATE_US_LATER", true, ui::kButton);
    later->onClick.addListener(handler, &game::RateUsPopupHandler::CloseButtonClicked);
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// The amounts are labels without text here; the handler receives them together with the reward
// values.
GameObject* preregistrationPopup(Transform* dialogs) {
    RectTransform* root = ui::stretch("PreregistrationRewardPopup", dialogs);
    RectTransform* w = window(root, Vector2(620, 400), "PREREGISTRATION_REWARDS");
    ui::label(ui::place("Text", w, Vector2(0.5f, 0.5f), Vector2(0, 80), Vector2(560, 60)), "PREREGISTRATION_THANKS", 24,
              TextAnchor::MiddleCenter, true);
    auto* handler = root->gameObject()->addComponent<game::PreregistrationPopupHandler>();
    // Returns the amount label and not the row. The label is a direct child of the row, and the
    // coins check further down depends on that when it goes from the label to its parent.
    auto row = [&](const char* name, const char* icon, float y) {
        RectTransform* r = ui::place(name, w, Vector2(0.5f, 0.5f), Vector2(0, y), Vector2(300, 56));
        sprite(ui::place("Icon", r, Vector2(0, 0.5f), Vector2(30, 0), Vector2(48, 48)), icon);
        return ui::label(ui::place("Amount", r, Vector2(0, 0.5f), Vector2(180, 0), Vector2(220, 50)), "", 32,
                         TextAnchor::MiddleLeft, false);
    };
    handler->coinsValueText = row("CoinsRow", "Coin", 15);
    handler->gemsValueText = row("GemsRow", "Gem", -45);
    // The values must be set before the visibility check that follows, since it reads the coins
    // value. With 0 coins and 100 gems the coins row goes off and the gems row stays where it is,
    // at -45.
    handler->coinsRewardValue = 0;
    handler->gemsRewardValue = 100;
    // Without coins the row would read "0": only the gems show.
    handler->coinsValueText->transform()->parent()->gameObject()->setActive(handler->coinsRewardValue > 0);
    Button* claim = ui::button(ui::place("ClaimButton", w, Vector2(0.5f, 0), Vector2(0, 55), Vector2(240, 70)), "CLAIM",
                               true, ui::kAccent);
    claim->onClick.addListener(handler, &game::PreregistrationPopupHandler::ClaimReward);
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// A template that stays inactive. Coins, Gems, Chest and the four card tints lie on top of each
// other in the same place, and nothing here picks one, so a copy has to be told which picture to
// show.
game::HunterPointRewardIcon* hunterIconTemplate(Transform* parent) {
    RectTransform* rect = ui::place("RewardIcon", parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(120, 120));
    auto* icon = rect->gameObject()->addComponent<game::HunterPointRewardIcon>();
    // Made before the pictures so that it is drawn behind them. The negative margin lets it reach
    // past the icon's edge.
    Image* glow = ui::panel(ui::stretch("Highlight", rect, -6), kHighlight);
    glow->raycastTarget = false;
    icon->highlight = glow;
    RectTransform* icons = ui::stretch("Icons", rect, 12);
    icon->icons = icons;
    sprite(ui::stretch("Coins", icons), "Coin");
    sprite(ui::stretch("Gems", icons), "Gem");
    sprite(ui::stretch("Chest", icons), "Chest");
    RectTransform* card = ui::stretch("Card", icons);
    const std::pair<const char*, Color> rarities[] = {{"COMMON", Color(0.75f, 0.77f, 0.80f, 1)},
                                                      {"RARE", Color(0.30f, 0.60f, 1.0f, 1)},
                                                      {"EPIC", Color(0.70f, 0.35f, 0.95f, 1)},
                                                      {"GALACTIC", kGold}};
    // The children are named after the rarities and differ only in tint, since they share one card
    // sprite. Renaming one changes the name by which it can be found under Card.
    for (const auto& [name, tint] : rarities) sprite(ui::stretch(name, card), "Card", tint);
    icon->text = ui::label(ui::place("Quantity", rect, Vector2(0.5f, 0), Vector2(0, 4), Vector2(120, 34)), "", 26,
                           TextAnchor::MiddleCenter, false, ui::kText);
    rect->gameObject()->setActive(false);
    return icon;
}

// The root is switched off only at the end, after the handler has its settings, reward container,
// icon template, slider and buttons.
game::HunterPointsPopup* hunterPopup(Transform* dialogs, game::HunterPointsSettings* settings,
                                     game::ChestOpeningPanelHandler* chestOpening) {
    RectTransform* root = ui::stretch("HunterPointsPopup", dialogs);
    RectTransform* w = window(root, Vector2(720, 460), "HUNTER_POINTS_TITLE");
    ui::label(ui::place("Text", w, Vector2(0.5f, 1), Vector2(0, -95), Vector2(640, 40)), "HUNTER_POINTS_MESSAGE", 22,
              TextAnchor::MiddleCenter, true);
    auto* popup = root->gameObject()->addComponent<game::HunterPointsPopup>();
    popup->hunterPointsSettings = settings;
    popup->chestOpeningPanelHandler = chestOpening;
    RectTransform* container = ui::place("Rewards", w, Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(560, 130));
    // Icons of 120 with gaps of 24 fill the container of 560 quickly: four need 4 * 120 + 3 * 24 =
    // 552 and fit, while five need 696 and would stick out at the sides.
    auto* layout = container->gameObject()->addComponent<HorizontalLayoutGroup>();
    layout->spacing = 24;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The icons keep their own size.
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childControlWidth = layout->childControlHeight = false;
    popup->rewardContainer = container;
    // The template hangs on the window, not on the reward container, so it never counts as one of
    // the icons the layout group arranges.
    popup->iconTemplate = hunterIconTemplate(w);
    RectTransform* progress = ui::place("Progress", w, Vector2(0.5f, 0), Vector2(0, 80), Vector2(460, 34));
    popup->rewardProgressSlider = progressSlider(progress);
    popup->rewardProgressText = ui::label(ui::stretch("Text", progress), "", 22, TextAnchor::MiddleCenter, false, ui::kText);
    // Claim button and progress bar are both centred at (0, 80) from the bottom. The button is
    // larger and made later, so while both are on it covers the middle of the bar.
    Button* claim = ui::button(ui::place("ClaimButton", w, Vector2(0.5f, 0), Vector2(0, 80), Vector2(240, 70)), "CLAIM",
                               true, ui::kAccent);
    claim->onClick.addListener(popup, &game::HunterPointsPopup::OnClaimRewards);
    popup->rewardClaimButton = claim->gameObject();
    Button* close = ui::button(ui::place("CloseButton", w, Vector2(1, 1), Vector2(-30, -30), Vector2(44, 44)), "X", false,
                               ui::kButton);
    close->onClick.addListener(popup, &game::HunterPointsPopup::Hide);
    root->gameObject()->setActive(false);
    return popup;
}

// Child order matters here: the pulse is made first and lies over the face but behind the skull,
// the title and the bar. The progress text comes after the bar at the same place, so that it is
// drawn on top of it.
void hunterButton(Transform* homePanel, game::HunterPointsSettings* settings, game::MenuStateManager* menu) {
    RectTransform* rect = ui::place("HunterPointsButton", homePanel, Vector2(0, 1), Vector2(150, -150), Vector2(240, 84));
    Image* background = ui::panel(rect, ui::kPanel);
    auto* button = rect->gameObject()->addComponent<Button>();
    button->setTargetGraphic(background);
    button->onClick.addListener(menu, &game::MenuStateManager::ShowHunterPopup);
    auto* view = rect->gameObject()->addComponent<game::HunterPopupButton>();
    Image* pulse = ui::panel(ui::stretch("ClaimAnimation", rect, -4), Color(1.0f, 0.6f, 0.15f, 0.85f));
    pulse->raycastTarget = false;
    view->claimAnimation = pulse;
    view->animationTime = 0.6f;
    sprite(ui::place("Icon", rect, Vector2(0, 0.5f), Vector2(40, 4), Vector2(52, 52)), "Skull");
    ui::label(ui::place("Title", rect, Vector2(0, 1), Vector2(150, -18), Vector2(170, 26)), "HUNTER_POINTS", 18,
              TextAnchor::MiddleCenter, true, kGold);
    view->progressBar = progressSlider(ui::place("Progress", rect, Vector2(0, 0), Vector2(150, 26), Vector2(160, 24)));
    view->progressText = ui::label(ui::place("ProgressText", rect, Vector2(0, 0), Vector2(150, 26), Vector2(160, 24)), "",
                                   17, TextAnchor::MiddleCenter, false, ui::kText);
    // Set before the update below, so that the view has its settings by the time it is refreshed.
    view->hunterPointsSettings = settings;
    // Built while the home panel is up: show the numbers the player has now.
    if (rect->gameObject()->activeInHierarchy()) view->UpdateView();
}

// Builds only the host object with its handler, without a window. The visible content is the
// template registered under the handler's default path.
game::EndlessModePopupHandler* endlessPopup(Transform* dialogs, game::ChestOpeningPanelHandler* chestOpening) {
    RectTransform* root = ui::stretch("EndlessModePopup", dialogs);
    auto* handler = root->gameObject()->addComponent<game::EndlessModePopupHandler>();
    handler->chestOpeningPanel = chestOpening;
    // If the chest config cannot be loaded, rewardChest keeps the value the handler came with and
    // is not overwritten with null.
    if (auto* chest = Resources::load<game::TokenCurrencyChest>("Config/TokenCurrencyChests/RARE_CHEST"))
        handler->rewardChest = chest;
    root->gameObject()->setActive(false);
    return handler;
}

// Made without a parent, as a template. The anchors from (0, 0) to (1, 1) let it fill whatever it
// is later placed under.
GameObject* buildCampaignResetPopup() {
    RectTransform* root = RectTransform::create("CampaignResetPopup", nullptr);
    root->setAnchors(Vector2(0, 0), Vector2(1, 1));
    RectTransform* w = window(root, Vector2(660, 400), "NEW_CAMPAIGN_TITLE");
    ui::label(ui::place("Text", w, Vector2(0.5f, 0.5f), Vector2(0, 30), Vector2(580, 160)), "NEW_CAMPAIGN_MESSAGE", 24,
              TextAnchor::MiddleCenter, true);
    auto* handler = root->gameObject()->addComponent<game::GalaxyResetPopupHandler>();
    // The button is made with an empty text that is not localised, and its label comes back
    // through the last argument, so the handler can write the caption itself. The handler also
    // gets the button, and no listener is added here.
    Text* label = nullptr;
    handler->claimButton = ui::button(ui::place("ClaimButton", w, Vector2(0.5f, 0), Vector2(0, 55), Vector2(320, 70)), "",
                                      false, ui::kAccent, &label);
    handler->ClaimButtonText = label;
    return root->gameObject();
}

// Carries no handler of its own, and CloseButton gets no listener here. The code that uses the
// content has to connect the button, so its name and place in the tree matter.
GameObject* buildEndlessModeContent() {
    RectTransform* root = RectTransform::create("EndlessModeContent", nullptr);
    root->setAnchors(Vector2(0, 0), Vector2(1, 1));
    RectTransform* w = window(root, Vector2(680, 420), "ENDLESS_MODE_TITLE");
    ui::label(ui::place("Text", w, Vector2(0.5f, 0.5f), Vector2(0, 40), Vector2(600, 170)), "ENDLESS_MODE_MESSAGE", 24,
              TextAnchor::MiddleCenter, true);
    sprite(ui::place("Chest", w, Vector2(0.5f, 0.5f), Vector2(0, -70), Vector2(80, 80)), "ChestRare");
    ui::button(ui::place("CloseButton", w, Vector2(0.5f, 0), Vector2(0, 50), Vector2(240, 64)), "OK", true, ui::kAccent);
    return root->gameObject();
}

} // namespace

// Needs a valid dialogs root and menu, as both are used without a check. Build the shop's tiles
// first if their claim popup is to be found below. The order of the calls is also the order in
// which new popups are added under dialogs.
void buildMenuPopups(Transform* dialogs, Transform* homePanel, game::MenuStateManager* menu,
                     game::ChestOpeningPanelHandler* chestOpening) {
    // The menu makes these on demand, also when it is built without the loading scene before it.
    registerMenuPopupTemplates();
    menu->NotEnoughCurrencyPopup = notEnoughPopup(dialogs);
    menu->RateUsPopup = rateUsPopup(dialogs);
    menu->preregistrationRewardPopup = preregistrationPopup(dialogs);
    // The subscription's daily claim is the shop's popup (built with the shop's tiles); an empty
    // place stands in where a menu is built without them.
    Transform* claim = dialogs->find("SubscriptionClaimPopup");
    GameObject* subscription = claim ? claim->gameObject() : ui::stretch("SubscriptionClaimPopup", dialogs)->gameObject();
    if (!claim) subscription->setActive(false);
    menu->SubscriptionClaimPopup = subscription;
    // Loaded once and given to both the popup and the home button, so the two work from the same
    // settings.
    auto* settings = Resources::load<game::HunterPointsSettings>(game::HunterPointsSettings::kResourcePath);
    menu->HunterPointsPopup = hunterPopup(dialogs, settings, chestOpening);
    hunterButton(homePanel, settings, menu);
    // The returned handler is not stored in the menu here; the popup is reachable as a child of
    // dialogs.
    endlessPopup(dialogs, chestOpening);
}

// Can be called any number of times, because a path that is already registered is skipped. The
// builders capture nothing, so they do not depend on any scene object that was alive when they
// were registered.
void registerMenuPopupTemplates() {
    if (!Resources::isRegistered(kCampaignResetPath))
        Resources::registerTemplate(kCampaignResetPath, [] { return buildCampaignResetPopup(); });
    if (!Resources::isRegistered(game::EndlessModePopupHandler::kDefaultTemplatePath))
        Resources::registerTemplate(game::EndlessModePopupHandler::kDefaultTemplatePath,
                                    [] { return buildEndlessModeContent(); });
}

} // namespace hm::content
