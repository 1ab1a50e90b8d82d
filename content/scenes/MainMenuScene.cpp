/*
 * Builds the whole main menu in code: the panels, the navigation bar, the popups and the services
 * behind them. One table, `panelSpecs()`, drives the layout: each row becomes a panel and a
 * navigation button, kept at the same index in `Menu`, and the later steps pick them by that
 * index. A navigation click runs a console command, passes through the live-events handler first,
 * or switches panel and button directly. `buildMainMenuScene` is the entry point, and its order
 * matters, because most steps take pointers that earlier ones returned. Callbacks that can outlive
 * the build hold a `Ref` or a component rather than the local `Menu`.
 */
#include <string>
#include <vector>

#include "content/scenes/ChestPanels.h"
#include "content/scenes/MainMenuCampaign.h"
#include "content/scenes/MainMenuKit.h"
#include "content/scenes/MainMenuLiveEvents.h"
#include "content/scenes/MainMenuOptions.h"
#include "content/scenes/MainMenuPanelTutorials.h"
#include "content/scenes/MainMenuPanels.h"
#include "content/scenes/MainMenuPopups.h"
#include "content/scenes/MainMenuRanks.h"
#include "content/scenes/MainMenuScenery.h"
#include "content/scenes/MainMenuShop.h"
#include "content/scenes/MainMenuShopTiles.h"
#include "content/scenes/MainMenuTutorials.h"
#include "content/scenes/MainMenuTopBar.h"
#include "content/scenes/LiveEventKeyChest.h"
#include "content/scenes/SceneUi.h"
#include "content/scenes/Scenes.h"
#include "content/templates/Templates.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/CheckInternetConnection.h"
#include "game/core/PoolConfig.h"
#include "game/core/TransitionManager.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/ConsoleManager.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventConfig.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/navigation/LiveEventsNavigationButtonHandler.h"
#include "game/menus/navigation/MenuNavigationBar.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/navigation/MenuPanelsManager.h"
#include "game/menus/navigation/NavigationButton.h"
#include "game/menus/popups/AppsFlyerRewardPopupHandler.h"
#include "game/menus/widgets/ButtonTween.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/menus/widgets/HelpBoxHandler.h"
#include "game/presentation/ButtonSound.h"
#include "game/progression/FreeChestsHandler.h"
#include "game/progression/chests/ChestContentPopupHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersManager.h"
#include "game/services/Deeplink.h"
#include "game/services/InternetConnectionManager.h"

namespace hm::content {

namespace {

// The bar's width is also the left inset of the panels and is passed to the top bar, so a change
// here moves all three together.
constexpr float kBarWidth = 160;
// Distance between the centres of neighbouring buttons. They are 78 high, so 84 leaves a gap of 6.
// Eight rows span 7 * 84 + 78 = 666, which fits the bar's height of 720; a ninth would need 750.
constexpr float kButtonStep = 84;
const Color kBarColor{0.07f, 0.08f, 0.10f, 1};
const Color kIconIdle{0.45f, 0.47f, 0.52f, 1};

// Icons do not take part in raycasts, so a picture laid over a button does not catch the press
// meant for the button's own background.
Image* sprite(RectTransform* rect, const std::string& name, Color tint) {
    Image* image = ui::panel(rect, tint);
    image->setSprite(SpriteAtlas::get(name));
    image->raycastTarget = false;
    return image;
}

// A menu button: the click comes after its press sound and a press animation of `pressed`.
game::DelayedButton* delayedButton(RectTransform* rect, Color color, GameObject* pressed = nullptr) {
    Image* background = ui::panel(rect, color);
    GameObject* go = rect->gameObject();
    go->addComponent<game::ButtonSound>();
    auto* tween = go->addComponent<game::ButtonTween>();
    // Without a `pressed` object the tween works on the button itself, background included. With
    // one, only that child is animated and the button's rect stays as it is.
    tween->tweenTarget = pressed ? pressed : go;
    auto* button = go->addComponent<game::DelayedButton>();
    button->setTargetGraphic(background);
    return button;
}

// The label sits on a stretched child, "Face", which is what the press animation moves; the
// coloured background stays on the outer rect. `textId` is a text id, not the words to show:
// labels that are filled at run time are made with an empty text and `false` for the last flag
// instead.
game::DelayedButton* textButton(RectTransform* rect, const std::string& textId, Color color) {
    RectTransform* face = ui::stretch("Face", rect);
    game::DelayedButton* button = delayedButton(rect, color, face->gameObject());
    ui::label(face, textId, 30, TextAnchor::MiddleCenter, true);
    return button;
}

// Every menu button that has a deep-link command goes through it, as the game's other screens do.
void runLine(game::DelayedButton* button, const std::string& line) {
    // The lambda keeps its own copy of the string, so the caller's line may be a temporary.
    button->onClick.addListener([line] { game::ConsoleCommandManager::CallConsoleCommand(line); });
}

// One row of the menu. The fields point at string literals, so rows can be copied freely, and
// `deeplink` must not be null because `wireButtons` reads its first character.
struct PanelSpec {
    const char* panelName;
    const char* buttonName;
    const char* titleId;
    const char* icon;
    const char* deeplink;  // empty: the bar switches directly
};

// The order is a contract. Rows run from top to bottom in the bar, and the scene addresses them by
// number: 0 home, 1 campaign, 2 characters, 3 gear, 4 skills, 5 shop, 6 live events, 7 options.
// Inserting or moving a row means changing each of those indices in `buildMainMenuScene`.
const std::vector<PanelSpec>& panelSpecs() {
    static const std::vector<PanelSpec> specs = {
        {"HomePanel", "NavHome", "MENU_HOME", "NavHome", ""},
        {"CampaignPanel", "NavCampaign", "MENU_CAMPAIGN", "Map", "deeplink menucampaign"},
        {"CharactersPanel", "NavCharacters", "MENU_CHARACTERS", "NavCharacters", "deeplink menucharacters"},
        {"GearPanel", "NavGear", "MENU_GEAR", "NavGear", "deeplink menugear"},
        {"SkillsPanel", "NavSkills", "MENU_SKILLS", "Skills", "deeplink menuskills"},
        {"ShopPanel", "NavShop", "MENU_SHOP", "Shop", "deeplink menushop"},
        {"LiveEventsPanel", "NavLiveEvents", "MENU_LIVE_EVENTS", "Trophy", "deeplink menuliveevents"},
        {"OptionsPanel", "NavOptions", "MENU_OPTIONS", "Settings", ""},
    };
    return specs;
}

// Working state for one build. `panels[i]` and `buttons[i]` both belong to row i of
// `panelSpecs()`. It is a local of `buildMainMenuScene`, so a listener must copy what it needs out
// of it and never capture it by reference.
struct Menu {
    std::vector<game::MenuPanel*> panels;
    std::vector<game::NavigationButton*> buttons;
    game::MenuPanelsManager* panelsManager = nullptr;
    game::MenuNavigationBar* bar = nullptr;
    game::LiveEventsNavigationButtonHandler* liveEvents = nullptr;
};

// `opaque` adds the backdrop and the heading, while the panel's name decides whether it starts
// active. The name is compared as a `std::string` because comparing two `const char*` would
// compare addresses.
game::MenuPanel* buildPanel(Transform* parent, const PanelSpec& spec, bool opaque) {
    RectTransform* rect = ui::stretch(spec.panelName, parent);
    // The home panel leaves the base in view and carries the game's title instead of its own.
    if (opaque) {
        ui::panel(rect, ui::kPanel);
        ui::label(ui::place("Title", rect, Vector2(0.5f, 1), Vector2(0, -110), Vector2(900, 70)), spec.titleId, 48,
                  TextAnchor::MiddleCenter, true, ui::kAccent);
    }
    auto* panel = rect->gameObject()->addComponent<game::MenuPanel>();
    // The home panel is up from the first frame; the switcher shows it properly when it starts.
    rect->gameObject()->setActive(std::string(spec.panelName) == "HomePanel");
    return panel;
}

void buildHome(game::MenuPanel* home) {
    Transform* t = home->transform();
    ui::label(ui::place("GameTitle", t, Vector2(0.5f, 0.5f), Vector2(0, 215), Vector2(470, 80)), "GAME_TITLE", 46,
              TextAnchor::MiddleCenter, true, ui::kText);
    // Its press opens the galaxy map (wired with the campaign screens).
    textButton(ui::place("PlayButton", t, Vector2(0.5f, 0), Vector2(0, 130), Vector2(340, 96)), "PLAY", ui::kAccent);
}

// `y` is measured from the middle of the bar. The button's background is fully transparent, so the
// ribbon behind it shows through; the visible parts hang on "Face" and move with the press
// animation.
game::NavigationButton* buildNavButton(Transform* bar, const PanelSpec& spec, float y) {
    RectTransform* rect = ui::place(spec.buttonName, bar, Vector2(0.5f, 0.5f), Vector2(0, y), Vector2(140, 78));
    RectTransform* face = ui::stretch("Face", rect);
    delayedButton(rect, Color(0, 0, 0, 0), face->gameObject());
    sprite(ui::place("Icon", face, Vector2(0.5f, 0.5f), Vector2(0, 10), Vector2(44, 44)), spec.icon, kIconIdle);
    // The coloured icon lies exactly over the idle one and uses the same picture. It starts both
    // transparent and disabled, so the grey icon is what shows until the button's own code brings
    // up `ColoredIconImage`.
    Image* colored = sprite(ui::place("ColoredIcon", face, Vector2(0.5f, 0.5f), Vector2(0, 10), Vector2(44, 44)),
                            spec.icon, Color(1, 1, 1, 0));
    colored->setEnabled(false);
    ui::label(ui::place("Label", face, Vector2(0.5f, 0), Vector2(0, 14), Vector2(140, 24)), spec.titleId, 17,
              TextAnchor::MiddleCenter, true);
    auto* navigation = rect->gameObject()->addComponent<game::NavigationButton>();
    navigation->ColoredIconImage = colored;
    return navigation;
}

// The lock on the live-events button, and the bubble that says which level opens the events.
void lockLiveEvents(Menu& menu, game::NavigationButton* button) {
    auto* handler = button->gameObject()->addComponent<game::LiveEventsNavigationButtonHandler>();
    handler->MenuPanelsManager = menu.panelsManager;
    // Relies on the child name that `buildNavButton` gives. The lock goes on the face so that it
    // moves with the icon when pressed, whereas the bubble below hangs on the button itself and
    // stays still.
    Transform* face = button->transform()->find("Face");
    RectTransform* lock = ui::place("Lock", face, Vector2(1, 1), Vector2(-22, -18), Vector2(34, 34));
    sprite(lock, "Lock", Color(0.95f, 0.75f, 0.3f, 1));
    handler->RankRequirementIconTextRef = ui::label(ui::place("LevelNumber", lock, Vector2(0.5f, 0), Vector2(0, -8),
                                                              Vector2(40, 20)),
                                                    "", 16, TextAnchor::MiddleCenter, false, ui::kText);
    handler->lockIcon = lock->gameObject();

    // Anchored to the button's right edge. With a centred pivot, an offset of 170 less half the
    // width of 300 starts the bubble 20 past the button, clear of the bar, whose edge is 10 past
    // it.
    RectTransform* bubble = ui::place("LockedEventsHelpBox", button->transform(), Vector2(1, 0.5f), Vector2(170, 0),
                                      Vector2(300, 96));
    ui::panel(bubble, Color(0.96f, 0.93f, 0.85f, 1))->raycastTarget = false;
    handler->RankRequirementDescription =
        ui::label(ui::stretch("Text", bubble, 12), "", 22, TextAnchor::MiddleCenter, false, Color(0.12f, 0.12f, 0.14f, 1));
    handler->LockedSectionHelpBox = bubble->gameObject()->addComponent<game::HelpBoxHandler>();
    bubble->gameObject()->setActive(false);
    // `wireButtons` reads this pointer to recognise the live-events button, so the lock has to be
    // in place before the wiring.
    menu.liveEvents = handler;
}

// Fills `menu.buttons` and `menu.bar`, which the steps after it depend on. The ribbon is created
// before the buttons so that it comes first among the bar's children and lies behind them.
void buildNavigation(Menu& menu, Transform* canvas) {
    RectTransform* barRect = ui::place("NavigationBar", canvas, Vector2(0, 0.5f), Vector2(kBarWidth / 2, 0),
                                       Vector2(kBarWidth, 720));
    ui::panel(barRect, kBarColor);
    RectTransform* ribbon = ui::place("Ribbon", barRect, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(kBarWidth, 80));
    ui::panel(ribbon, Color(ui::kAccent.r, ui::kAccent.g, ui::kAccent.b, 0.35f))->raycastTarget = false;
    ui::panel(ui::place("Edge", ribbon, Vector2(0, 0.5f), Vector2(3, 0), Vector2(6, 80)), ui::kAccent)->raycastTarget =
        false;
    auto* bar = barRect->gameObject()->addComponent<game::MenuNavigationBar>();
    bar->Ribbon = ribbon;
    const auto& specs = panelSpecs();
    // Centres the column around the middle of the bar. With eight rows, top = 84 * 7 / 2 = 294, so
    // the buttons go from 294 down to 294 - 7 * 84 = -294.
    const float top = kButtonStep * static_cast<float>(specs.size() - 1) / 2;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        game::NavigationButton* button = buildNavButton(barRect, specs[i], top - kButtonStep * static_cast<float>(i));
        bar->NavigationButtons.push_back(button);
        menu.buttons.push_back(button);
    }
    // The ribbon begins behind the first button, matching the home panel that the scene sets as
    // the initial one.
    ribbon->setAnchoredPosition(Vector2(0, top));
    menu.bar = bar;
}

// Gives each button one of three routes. It needs `menu.buttons`, `menu.bar` and `menu.liveEvents`
// to be set, and `menu.panels` to be as long as the table.
void wireButtons(Menu& menu) {
    const auto& specs = panelSpecs();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        auto* button = menu.buttons[i]->getComponent<game::DelayedButton>();
        // The handler is a component on the button's own object, so comparing game objects finds
        // the right row without another fixed index. Its click goes to the handler, and the
        // command hangs on the handler's `m_OnClick`: for row 6, "deeplink menuliveevents" runs
        // when the handler raises that event, not on the click itself.
        if (menu.buttons[i]->gameObject() == menu.liveEvents->gameObject()) {
            button->onClick.addListener(menu.liveEvents, &game::LiveEventsNavigationButtonHandler::OnNavigationButtonClick);
            const std::string line = specs[i].deeplink;
            menu.liveEvents->m_OnClick.addListener([line] { game::ConsoleCommandManager::CallConsoleCommand(line); });
        } else if (*specs[i].deeplink) {
            // The ordinary route: a click on row 5 runs "deeplink menushop".
            runLine(button, specs[i].deeplink);
        } else {
            Ref<game::MenuPanel> panel(menu.panels[i]);
            Ref<game::NavigationButton> nav(menu.buttons[i]);
            Ref<game::MenuPanelsManager> panels(menu.panelsManager);
            Ref<game::MenuNavigationBar> bar(menu.bar);
            // The captures are copies of the `Ref`s, since `menu` is gone by the time of a click.
            // Panel and bar are switched separately, so both calls are needed to keep the shown
            // panel and the highlighted button in step.
            button->onClick.addListener([panel, nav, panels, bar] {
                if (panels && panel) panels->ChangeActivePanel(panel.get());
                if (bar && nav) bar->ChangeActiveButton(nav.get());
            });
        }
    }
}

// Builds one hidden reward window and returns its handler. The scene calls it twice, for the
// installation reward and the campaign reward, so the two differ in name and in the field that
// holds them, not in layout.
game::AppsFlyerRewardPopupHandler* rewardPopup(Transform* dialogs, const std::string& name,
                                               game::MenuStateManager* menu,
                                               game::ChestOpeningPanelHandler* chestOpening) {
    RectTransform* root = ui::stretch(name, dialogs);
    ui::panel(root, ui::kBackdrop);
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(680, 440));
    ui::panel(window, ui::kPanel);
    ui::label(ui::place("Header", window, Vector2(0.5f, 1), Vector2(0, -45), Vector2(620, 50)), "CAMPAIGN_REWARD_TITLE",
              34, TextAnchor::MiddleCenter, true, ui::kAccent);
    auto* popup = root->gameObject()->addComponent<game::AppsFlyerRewardPopupHandler>();
    popup->menuStateManager = menu;
    popup->chestOpeningPanelHandler = chestOpening;
    // Makes an icon with an empty amount beside it and returns the text, which the handler keeps
    // to fill in later. Capturing by reference is fine here because the lambda is used only inside
    // this function.
    auto row = [&](const char* rowName, const char* icon, float y) {
        RectTransform* r = ui::place(rowName, window, Vector2(0.5f, 0.5f), Vector2(-120, y), Vector2(280, 56));
        sprite(ui::place("Icon", r, Vector2(0, 0.5f), Vector2(30, 0), Vector2(48, 48)), icon, Color(1, 1, 1, 1));
        return ui::label(ui::place("Amount", r, Vector2(0, 0.5f), Vector2(170, 0), Vector2(220, 50)), "", 32,
                         TextAnchor::MiddleLeft, false);
    };
    popup->coinsText = row("CoinsRow", "Coin", 60);
    popup->gemsText = row("GemsRow", "Gem", 0);
    // A chest or a skill shows as a picture with its name, right of the amounts.
    auto picture = [&](const char* pictureName, float x, Text** nameOut) {
        RectTransform* r = ui::place(pictureName, window, Vector2(0.5f, 0.5f), Vector2(x, 30), Vector2(120, 120));
        // Both pictures start with the chest sprite, the skill one too; it is a placeholder for
        // the image the handler holds.
        Image* image = sprite(r, "Chest", Color(1, 1, 1, 1));
        *nameOut = ui::label(ui::place("Name", r, Vector2(0.5f, 0), Vector2(0, -22), Vector2(200, 32)), "", 22,
                             TextAnchor::MiddleCenter, false);
        return image;
    };
    Text* chestName = nullptr;
    Text* skillName = nullptr;
    popup->chestImage = picture("ChestImage", 110, &chestName);
    popup->chestText = chestName;
    popup->skillImage = picture("SkillImage", 240, &skillName);
    popup->skillText = skillName;
    game::DelayedButton* claim = textButton(
        ui::place("ClaimButton", window, Vector2(0.5f, 0), Vector2(0, 55), Vector2(240, 70)), "CLAIM", ui::kAccent);
    claim->onClick.addListener(popup, &game::AppsFlyerRewardPopupHandler::ClaimRewards);
    // Hidden last, once all the handler's fields are set.
    root->gameObject()->setActive(false);
    return popup;
}

// Shown when the store has a newer version than this one: the only way on is the update.
GameObject* updatePopup(Transform* dialogs, game::MenuStateManager* menu) {
    RectTransform* root = ui::stretch("UpdateGamePopup", dialogs);
    ui::panel(root, ui::kBackdrop);
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(640, 360));
    ui::panel(window, ui::kPanel);
    ui::label(ui::place("Header", window, Vector2(0.5f, 1), Vector2(0, -45), Vector2(580, 50)), "UPDATE_GAME_TITLE", 34,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    ui::label(ui::place("Text", window, Vector2(0.5f, 0.5f), Vector2(0, 15), Vector2(560, 140)), "UPDATE_GAME_MESSAGE",
              26, TextAnchor::MiddleCenter, true);
    // The window has this one button and no way to close it. The click goes straight to the menu's
    // state manager, so the popup needs no handler of its own and a plain `GameObject` is
    // returned.
    game::DelayedButton* update = textButton(
        ui::place("UpdateButton", window, Vector2(0.5f, 0), Vector2(0, 55), Vector2(260, 70)), "UPDATE_GAME", ui::kAccent);
    update->onClick.addListener(menu, &game::MenuStateManager::OnUpdateGameClick);
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// The boards and the live-event schedule; both keep their first copy across menu loads.
void liveEventServices() {
    GameObject::create("LeaderboardController")->addComponent<game::LeaderboardController>();
    auto* live = GameObject::create("LiveEventsController")->addComponent<game::LiveEventsController>();
    // If the settings asset is missing, the controller still exists but has no settings applied,
    // and the error is logged.
    if (const auto* settings = Resources::load<game::LiveEventsSettings>(game::LiveEventsSettings::kResourcePath))
        live->applySettings(*settings);
    else
        Debug::logError(std::string("Missing asset '") + game::LiveEventsSettings::kResourcePath + "'");
}

// The store front and the offers; both keep their first copy across menu loads, and the store
// front only exists once the first mission has been played through.
void buildShopServices(game::ChestOpeningPanelHandler* chestOpening, game::PopupHandler* dialog) {
    GameObject::create("ShopOffersManager")->addComponent<game::ShopOffersManager>();
    GameObject* shopObject = GameObject::create("ShopManager");
    // The object is inactive while the component is added and filled, and is switched on only when
    // the panel, the dialog, the gem pack and the chests are all in place. Set any new field
    // before that last line.
    shopObject->setActive(false);
    auto* shop = shopObject->addComponent<game::ShopManager>();
    shop->ChestOpeningPanel = chestOpening;
    shop->popupHandlerRef = dialog;
    // In the loop after this, a chest asset that does not load is left out, so `Chests` may hold
    // fewer than four entries and should not be read by a fixed index.
    shop->MediumHCPack = game::ShopItem::load("GemsPackMedium");
    // The chests the shop's grants may name by their name.
    for (const char* name : {"COMMON_CHEST", "RARE_CHEST", "EPIC_CHEST", "GALACTIC_CHEST"})
        if (auto* chest = Resources::load<game::TokenCurrencyChest>(std::string("Config/TokenCurrencyChests/") + name))
            shop->Chests.emplace_back(chest);
    shopObject->setActive(true);
}

} // namespace

void buildMainMenuScene() {
    game::ConsoleManager::create();
    // Started directly (the developer's --scene MainMenu, the menu's tests), the tables the loading
    // scene makes do not exist yet, and without the rarity rows no card can be upgraded.
    if (!game::PoolConfig::hasInstance()) {
        // Templates are registered before the tables are made. Coming from the loading scene,
        // `PoolConfig` already has its instance and both calls are skipped, so nothing is
        // registered twice.
        registerTemplates();
        createConfigTables();
    }
    ui::eventSystem();

    Menu menu;
    Transform* canvas = ui::canvas("MainMenuCanvas", 0);
    GameObject* controller = GameObject::create("MenuStateManager");
    // The panels manager is added early because the lock and the button wiring take it.
    // `MenuStateManager` joins the same object further down, when the panels, buttons and dialog
    // it points to exist.
    menu.panelsManager = controller->addComponent<game::MenuPanelsManager>();
    RectTransform* panelsRoot = ui::stretch("Panels", canvas);
    // Moves only the left edge in, by 160, so the panels fill the canvas to the right of the bar.
    panelsRoot->setOffsetMin(Vector2(kBarWidth, 0));
    // Fills `menu.panels` in table order and registers the same panels with the manager. Row 0,
    // home, is the one without a backdrop.
    for (std::size_t i = 0; i < panelSpecs().size(); ++i) {
        game::MenuPanel* panel = buildPanel(panelsRoot, panelSpecs()[i], i != 0);
        menu.panels.push_back(panel);
        menu.panelsManager->MenuPanels.push_back(panel);
    }
    buildHome(menu.panels[0]);
    buildMainMenuScenery(canvas, menu.panels[0]->transform());
    addTitleLabels(menu.panels[0]->transform());
    addSkillSelection(menu.panels[2]->transform());
    menu.panelsManager->InitialMenuPanel = menu.panels[0];
    // These three calls must stay in this order: the first creates the buttons and the bar, the
    // second sets `menu.liveEvents` on button 6, and the third reads all of them.
    buildNavigation(menu, canvas);
    lockLiveEvents(menu, menu.buttons[6]);
    wireButtons(menu);
    buildTopBar(canvas, kBarWidth);
    buildShopStrip(menu.panels[5]->transform());

    // Popups get a canvas of their own, with order 100 against the menu's 0, so they lie over the
    // panels and the bar.
    Transform* dialogs = ui::canvas("PopupCanvas", 100);
    // One shared dialog: the connection watcher, the state manager, the shop and the tutorials all
    // receive this same object.
    game::PopupHandler* dialog = ui::popup(dialogs);
    buildLiveEventChestPopup(dialogs, menu.panels[6]->transform());
    auto* watcher = GameObject::create("CheckInternetConnection")->addComponent<game::CheckInternetConnection>();
    watcher->noConnectionPopup = dialog;
    // The monitor of the loading scene survives; this copy only sets the menu's check period.
    GameObject::create("InternetConnectionManager")->addComponent<game::InternetConnectionManager>();

    // From here on the builders may be given `state`. The panel and button fields are pairs and
    // must use the same index, such as 5 for the shop and 6 for live events.
    auto* state = controller->addComponent<game::MenuStateManager>();
    state->PopupScreen = dialog;
    state->mainPanel = menu.panels[0];
    state->navigationBar = menu.bar;
    state->playButton = menu.buttons[0];
    state->ShopButton = menu.buttons[5];
    state->shopPanel = menu.panels[5];
    state->liveEventsButton = menu.buttons[6];
    state->liveEventsPanel = menu.panels[6];
    state->checkInternetConnection = watcher;
    // Has to exist before `buildFreeChestSlots`, which is handed this component.
    state->FreeChestsHandler = controller->addComponent<game::FreeChestsHandler>();
    state->FreeChestsHandler->menuNavigationBar = menu.bar;
    // The content popup is built before the opening panel, so it first gets null and is linked two
    // lines later. Nothing may open a chest from it in between.
    game::ChestContentPopupHandler* chestContent = buildChestContentPopup(dialogs, nullptr);
    // Nearly every builder below takes this panel, so it must come before them; all chests opened
    // from the menu's screens share it.
    game::ChestOpeningPanelHandler* chestOpening = buildChestOpeningPanel(dialogs);
    chestContent->ChestOpeningPanel = chestOpening;
    buildLiveEventKeyChest(menu.panels[6]->transform(), dialogs, chestOpening);
    game::LiveEventsPanel* livePanel =
        buildLiveEventsScreens(menu.panels[6], dialogs, menu.buttons[6]->transform(), menu.panelsManager, chestOpening);
    buildCampaignScreens(menu.panels[1]->transform(), menu.panels[0]->transform(), dialogs, chestOpening);
    buildFreeChestSlots(menu.panels[5]->transform(), state->FreeChestsHandler.get(), chestOpening, chestContent);
    // Built ahead of the shop offers, which take it as an argument.
    game::ChestDetailsPanelHandler* chestDetails = buildChestDetailsPanel(dialogs, chestOpening);
    buildShopServices(chestOpening, dialog);
    buildShopOffers(menu.panels[5]->transform(), dialogs, chestOpening, chestDetails, state);
    buildShopTiles(menu.panels[5], dialogs, menu.buttons[5]->transform());
    // Goes under `panelsRoot` like the others but is not added to `menu.panels`, which would break
    // the match with the table. The rank button, the kit panels and the panel tutorials all need
    // the returned pointer, so it is built before them.
    game::MenuPanel* ranksPanel = buildRanksPanel(panelsRoot, canvas, menu.panelsManager, chestOpening);
    addRankButton(menu.panels[0]->transform(), menu.panelsManager, ranksPanel);
    buildKitPanels(menu.panels[2]->transform(), menu.panels[3]->transform(), menu.panels[4]->transform(), dialogs,
                   menu.panelsManager, ranksPanel);
    state->InstallationRewardPopupHandler = rewardPopup(dialogs, "InstallRewardPopup", state, chestOpening);
    state->AppsFlyerRewardPopupHandler = rewardPopup(dialogs, "CampaignRewardPopup", state, chestOpening);
    buildMenuPopups(dialogs, menu.panels[0]->transform(), state, chestOpening);
    // The console's offer commands open the offer popup the way the menu's popup queue does.
    Ref<game::MenuStateManager> stateRef(state);
    // These two callbacks are static members of the console and can outlive this menu. They
    // therefore hold a `Ref`, test it on each call, and look up the offers manager at call time.
    // Building the menu again replaces them.
    game::ConsoleManager::showOfferPopup = [stateRef](int index) {
        game::ShopOffersManager* offers = game::ShopOffersManager::Instance();
        game::MenuStateManager* m = stateRef.get();
        // The size is cast to `int` so that the comparison stays signed. With three offers, 0 to 2
        // are accepted, while -1 and 3 return false before the list is touched.
        if (!m || !offers || index < 0 || index >= static_cast<int>(offers->ShopOffersList.size())) return false;
        return m->ShowShopOfferPopup(offers->ShopOffersList[static_cast<std::size_t>(index)]);
    };
    game::ConsoleManager::showWelcomeOfferPopup = [stateRef] {
        game::ShopOffersManager* offers = game::ShopOffersManager::Instance();
        game::MenuStateManager* m = stateRef.get();
        if (!m || !offers) return;
        // Shows the first match and leaves, so a second welcome offer would be ignored. The
        // warning is reached only when the whole list was searched without a match; a missing menu
        // or manager returns silently above.
        for (const game::ShopOffer& offer : offers->ShopOffersList)
            if (offer.productTransactionIdSuffix == game::TransactionIDSuffix::welcome_offer) {
                m->ShowShopOfferPopup(offer);
                return;
            }
        Debug::logWarning("showWelcOffer: the shop lists no welcome offer");
    };
    state->UpdateGamePopup = updatePopup(dialogs, state);
    buildOptionsPanel(menu.panels[7]->transform(), dialogs, state);

    // Receives the panel and button of rows 1 to 6, the rows that carry a "deeplink" command. Each
    // pair must share one index, or a link would show one panel and highlight another button.
    auto* deeplink = GameObject::create("Deeplink")->addComponent<game::Deeplink>();
    deeplink->panelsManager = menu.panelsManager;
    deeplink->navigationBar = menu.bar;
    deeplink->campaignPanel = menu.panels[1];
    deeplink->campaignButton = menu.buttons[1];
    deeplink->charactersPanel = menu.panels[2];
    deeplink->charactersButton = menu.buttons[2];
    deeplink->gearPanel = menu.panels[3];
    deeplink->gearButton = menu.buttons[3];
    deeplink->skillsPanel = menu.panels[4];
    deeplink->skillsButton = menu.buttons[4];
    deeplink->shopPanel = menu.panels[5];
    deeplink->shopButton = menu.buttons[5];
    deeplink->liveEventsPanel = menu.panels[6];
    deeplink->liveEventsButton = menu.buttons[6];
    deeplink->contentUnlockedPanelHandler = buildContentUnlockedPanel(dialogs);

    // The tutorials get the buttons' game objects rather than their components, and the main
    // canvas as root. Only the four buttons listed here are passed.
    MainMenuNavigation nav;
    nav.campaign = menu.buttons[1]->gameObject();
    nav.characters = menu.buttons[2]->gameObject();
    nav.gear = menu.buttons[3]->gameObject();
    nav.shop = menu.buttons[5]->gameObject();
    nav.root = canvas;
    buildMainMenuTutorials(state, nav, menu.panels[5]->transform(), dialog, chestOpening);
    // Gathers pointers returned by earlier steps, `livePanel` and `ranksPanel` among them, so this
    // can only run after both screens are built.
    MainMenuPanelTutorialTargets walks;
    walks.menu = state;
    walks.liveEventsNavigationButton = menu.buttons[6]->gameObject();
    walks.liveEventsPanel = livePanel;
    walks.chestOpening = chestOpening;
    walks.ranksPanel = ranksPanel;
    buildMainMenuPanelTutorials(walks);

    liveEventServices();
    // Stays at the end, when all the overlays built above exist.
    ui::fadeOverlays();
}

} // namespace hm::content
