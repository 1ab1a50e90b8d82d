/*
 * Builds the live events part of the main menu out of UI objects and wires its components
 * together: the event map with its tile template, the event popup, the info and best-players
 * screens, and the badge on the navigation button. buildLiveEventsScreens is the entry point and
 * calls the other builders. The popup is made before the tile template because the template stores
 * a pointer to it, and the popup in turn points back to the panel. No event data is filled in
 * here: texts start empty, icons start with placeholder sprites, and views that depend on an
 * event's state start hidden. Hierarchy and creation order matter, since overlapping views share
 * the same space and are switched by activating objects.
 */
#include "content/scenes/MainMenuLiveEvents.h"

#include <string>

#include "content/scenes/LiveEventEndScreens.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/liveevents/BestPlayersLeaderboard.h"
#include "game/liveevents/DotsNavigationHandler.h"
#include "game/liveevents/LeaderboardPanel.h"
#include "game/liveevents/LiveEventPopup.h"
#include "game/liveevents/LiveEventPopupInfoPanel.h"
#include "game/liveevents/LiveEventRenderPanel.h"
#include "game/liveevents/LiveEventTile.h"
#include "game/liveevents/LiveEventsPanel.h"
#include "game/liveevents/LiveEventsTimerHandler.h"
#include "game/liveevents/TournamentRewardHandler.h"
#include "game/menus/scroll/ScrollRectAutoSnap.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/presentation/ButtonSound.h"
#include "game/progression/maps/NavigationDot.h"

namespace hm::content {

namespace {

// Gold is for what the player should read first: countdowns, places, required levels and league
// names. The muted grey below is for the captions and prefixes beside them.
const Color kGold{1.0f, 0.84f, 0.31f, 1};
const Color kMuted{0.62f, 0.64f, 0.68f, 1};
// Slightly see-through, so the surface behind still shows faintly under the inset boxes.
const Color kInset{0.07f, 0.08f, 0.10f, 0.92f};
// Kept for claiming and promotion: both claim buttons, the promotion line in the popup and the
// claim text on the badge.
const Color kGreen{0.30f, 0.72f, 0.38f, 1};
// Where the popup's 3D previews stand, far from the menu's own scenery.
const Vector3 kPreviewStage{0, -400, 0};

// A button that can be shown disabled: its object carries the canvas group the state dims.
game::DisableableButton* disableableButton(Transform* parent, const std::string& name, const std::string& labelId,
                                           Vector2 anchor, Vector2 position, Vector2 size, Color color, Button** out) {
    // Two components end up on one object: the plain Button, which takes click listeners, and the
    // DisableableButton, which is returned for the owner to store. A caller that needs to add a
    // listener passes `out` to receive the first; a null `out` is allowed and skipped.
    RectTransform* rect = ui::place(name, parent, anchor, position, size);
    rect->gameObject()->addComponent<CanvasGroup>();
    // The true flag marks the label as a text id to look up. Literal labels such as "X" or "<"
    // pass false instead.
    Button* button = ui::button(rect, labelId, true, color);
    rect->gameObject()->addComponent<game::ButtonSound>();
    if (out) *out = button;
    return rect->gameObject()->addComponent<game::DisableableButton>();
}

// The panel's countdowns read from their left edge.
game::LightweightMaskTimer* liveCountdown(RectTransform* rect, const std::string& mask, int fontSize, Color color) {
    // A countdown sits to the right of a right-aligned prefix. With left alignment the two meet at
    // a fixed seam, so the gap between them stays the same however long the prefix or the
    // remaining time is; centred digits would drift away from it.
    return ui::maskTimer(rect, mask, fontSize, color, TextAnchor::MiddleLeft);
}

// Sprite names count from 1 but the list counts from 0, so "LeagueEmblem_3" lands at index 2. The
// plain and the promoted lists both come from this loop, so one index picks the same league in
// each. Adding a sixth league means raising the bound here as well as adding both sprites.
std::vector<std::shared_ptr<Sprite>> emblems(const char* prefix) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (int i = 1; i <= 5; ++i) out.push_back(SpriteAtlas::get(prefix + std::to_string(i)));
    return out;
}

// A reward block: chest, gems, coins, trophies and keys in one row.
game::TournamentRewardHandler* rewardRow(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position,
                                         Vector2 size) {
    // The handler receives the inner icons and value texts, while the object switched off is their
    // parent. Showing a reward therefore means activating the parent of the stored child; setting
    // the text or sprite alone leaves it invisible.
    RectTransform* rect = ui::place(name, parent, anchor, position, size);
    auto* block = rect->gameObject()->addComponent<game::TournamentRewardHandler>();
    // Builds one icon-and-number pair and returns its text. The x values passed below step by 64,
    // the width of an element: gems at -72, coins at -8 and trophies at 56, with the keys
    // following at 120, so neighbours touch without overlapping.
    auto element = [&](const std::string& n, const char* sprite, float x) {
        RectTransform* e = ui::place(n, rect, Vector2(0.5f, 0.5f), Vector2(x, 0), Vector2(64, 30));
        ui::picture(e, "Icon", sprite, Vector2(0, 0.5f), Vector2(12, 0), Vector2(24, 24));
        Text* t = ui::text(e, "Value", "", false, Vector2(0, 0.5f), Vector2(46, 0), Vector2(44, 28), 18, TextAnchor::MiddleLeft);
        e->gameObject()->setActive(false);
        return t;
    };
    RectTransform* chest = ui::place("Chest", rect, Vector2(0.5f, 0.5f), Vector2(-128, 0), Vector2(40, 34));
    block->chestIcon = ui::picture(chest, "Icon", "Chest", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(34, 34));
    chest->gameObject()->setActive(false);
    block->gemsValue = element("Gems", "Gem", -72);
    block->coinsValue = element("Coins", "Coin", -8);
    block->trophiesValue = element("Trophies", "Trophy", 56);
    // Built by hand instead of through the lambda because the key's icon must be kept too: the
    // handler needs it to show a key other than the bronze placeholder, and the lambda hands back
    // just the text.
    RectTransform* keys = ui::place("Keys", rect, Vector2(0.5f, 0.5f), Vector2(120, 0), Vector2(64, 30));
    block->keyIcon = ui::picture(keys, "Icon", "KeyBronze", Vector2(0, 0.5f), Vector2(12, 0), Vector2(24, 24));
    block->keysValue = ui::text(keys, "Value", "", false, Vector2(0, 0.5f), Vector2(46, 0), Vector2(44, 28), 18,
                            TextAnchor::MiddleLeft);
    keys->gameObject()->setActive(false);
    return block;
}

game::LiveEventTile* buildTileTemplate(Transform* panel, game::LiveEventPopup* popup,
                                       game::ChestOpeningPanelHandler* chestOpening) {
    // Everything on the tile is laid out in 384 by 360 units and then shrunk as a whole, to about
    // 238 by 223, which fits the 300-high event map. Change the scale to resize tiles; changing
    // the size would mean moving every child. The parent is the menu panel and not the scroll
    // content, so the hidden template does not count among the tiles there.
    RectTransform* rect = ui::place("EventTile", panel, Vector2(0, 0.5f), Vector2(0, 0), Vector2(384, 360));
    rect->setLocalScale(Vector3(0.62f, 0.62f, 1));
    auto* tile = rect->gameObject()->addComponent<game::LiveEventTile>();
    tile->mainBackground = ui::panel(ui::stretch("Background", rect), Color::white());
    tile->mainBackground->raycastTarget = false;
    tile->eventName = ui::text(rect, "EventName", "", false, Vector2(0.5f, 1), Vector2(0, -38), Vector2(360, 50), 36);
    tile->keyIcon = ui::picture(rect, "KeyIcon", "KeyBronze", Vector2(1, 1), Vector2(-36, -36), Vector2(44, 44));

    // The strip at the bottom: left, middle or right piece by the tile's place on the page.
    RectTransform* bottom = ui::place("Bottom", rect, Vector2(0.5f, 0), Vector2(0, 60), Vector2(384, 120));
    tile->bottomBackground = ui::panel(bottom, Color::white());
    tile->bottomBackground->raycastTarget = false;
    // All three pieces are loaded up front, since one template serves every place on the page and
    // which piece applies is known only once a tile has its position.
    tile->bottomBackgroundLeft = SpriteAtlas::get("EventTileBottomLeft");
    tile->bottomBackgroundMiddle = SpriteAtlas::get("EventTileBottomMiddle");
    tile->bottomBackgroundRight = SpriteAtlas::get("EventTileBottomRight");

    RectTransform* play = ui::stretch("PlayPanel", bottom);
    tile->playPanel = play->gameObject();
    // Assembled from parts because ui::button creates a plain Button, and this one must be a
    // DelayedButton. That is why the face, the sound and the label are added separately and the
    // face is set as the target graphic by hand.
    RectTransform* enter = ui::place("EnterButton", play, Vector2(0.5f, 0.5f), Vector2(0, -10), Vector2(240, 70));
    Image* face = ui::panel(enter, ui::kAccent);
    enter->gameObject()->addComponent<game::ButtonSound>();
    auto* enterButton = enter->gameObject()->addComponent<game::DelayedButton>();
    enterButton->setTargetGraphic(face);
    ui::label(ui::stretch("Label", enter), "LE_ENTER", 30, TextAnchor::MiddleCenter, true);
    // The tile is a template, and its two buttons bind by method name through persistent
    // listeners, unlike the one-off screens, which use member pointers. The compiler does not
    // check the string, so renaming ShowLiveEventPopup or ClaimRewards in LiveEventTile means
    // changing it here too.
    enterButton->onClick.addPersistentListener(tile, "ShowLiveEventPopup");
    tile->enterButton = enterButton;

    // Stays clear of the bottom strip: the tile's centre is 180 above its lower edge, so this box
    // covers heights 135 to 245, while the strip ends at 120. The requirement and the strip can be
    // visible together.
    RectTransform* req = ui::place("RequirementPanel", rect, Vector2(0.5f, 0.5f), Vector2(0, 10), Vector2(340, 110));
    ui::panel(req, kInset)->raycastTarget = false;
    ui::text(req, "Title", "LE_REQUIRES", true, Vector2(0.5f, 1), Vector2(0, -18), Vector2(320, 30), 22, TextAnchor::MiddleCenter,
         kMuted);
    tile->skillImage = ui::picture(req, "SkillIcon", "Skills", Vector2(0, 0.5f), Vector2(50, -12), Vector2(60, 60));
    tile->requirementSkillText = ui::text(req, "Skill", "", false, Vector2(0, 0.5f), Vector2(200, 2), Vector2(220, 30), 22,
                                      TextAnchor::MiddleLeft);
    tile->requirementLevelText = ui::text(req, "Level", "", false, Vector2(0, 0.5f), Vector2(200, -28), Vector2(220, 30), 22,
                                      TextAnchor::MiddleLeft, kGold);
    req->gameObject()->setActive(false);
    tile->requirementPanel = req->gameObject();

    // The claim view over the whole tile.
    RectTransform* fade = ui::stretch("ClaimFade", rect);
    ui::panel(fade, Color(0, 0, 0, 0.45f))->raycastTarget = false;
    fade->gameObject()->setActive(false);
    tile->claimPanelFade = fade->gameObject();
    RectTransform* claim = ui::stretch("ClaimPanel", rect);
    tile->claimPanel = claim->gameObject();
    RectTransform* daily = ui::place("DailyResults", claim, Vector2(0.5f, 1), Vector2(0, -150), Vector2(360, 160));
    tile->emblemImage = ui::picture(daily, "Emblem", "LeagueEmblem_1", Vector2(0, 0.5f), Vector2(70, 10), Vector2(96, 96));
    tile->tournamentDailyPosition = ui::text(daily, "Position", "", false, Vector2(0, 0.5f), Vector2(230, 30), Vector2(200, 60),
                                         52, TextAnchor::MiddleCenter, kGold);
    tile->dailyLeagueInfo = ui::text(daily, "LeagueInfo", "", false, Vector2(0.5f, 0), Vector2(0, 10), Vector2(360, 40), 22);
    tile->dailyResultsContainer = daily->gameObject();
    // Takes exactly the same rectangle as the daily results, so the two must not be active
    // together. Daily is the one left on by default; the whole claim view is hidden anyway until
    // there is something to claim.
    RectTransform* global = ui::place("GlobalResults", claim, Vector2(0.5f, 1), Vector2(0, -150), Vector2(360, 160));
    ui::picture(global, "Globe", "Trophy", Vector2(0, 0.5f), Vector2(70, 10), Vector2(90, 90));
    tile->tournamentGlobalPosition = ui::text(global, "Position", "", false, Vector2(0, 0.5f), Vector2(230, 30),
                                          Vector2(200, 60), 52, TextAnchor::MiddleCenter, kGold);
    tile->globalLeagueInfo = ui::text(global, "LeagueInfo", "", false, Vector2(0.5f, 0), Vector2(0, 10), Vector2(360, 40), 22);
    global->gameObject()->setActive(false);
    tile->globalResultsContainer = global->gameObject();
    tile->tournamentRewards = rewardRow(claim, "Rewards", Vector2(0.5f, 0), Vector2(0, 150), Vector2(360, 40));
    Button* claimButton = nullptr;
    tile->claimButton = disableableButton(claim, "ClaimButton", "LE_CLAIM", Vector2(0.5f, 0), Vector2(0, 60),
                                          Vector2(240, 70), kGreen, &claimButton);
    claimButton->onClick.addPersistentListener(tile, "ClaimRewards");
    claim->gameObject()->setActive(false);

    tile->promotedEmblemIcons = emblems("LeagueEmblemUp_");
    tile->emblemIcons = emblems("LeagueEmblem_");
    // Each row ties a game mode to the name of its tile art and a light tint. A mode without a row
    // has no look defined here, so a new tournament mode needs one.
    tile->eventConfigs = {
        {game::TournamentGameMode::HORDE, "EventTile_Horde", Color(1.0f, 0.78f, 0.70f, 1)},
        {game::TournamentGameMode::KILLING_FEAST, "EventTile_KillingFeast", Color(1.0f, 0.88f, 0.55f, 1)},
        {game::TournamentGameMode::CHALLENGE_RUSH, "EventTile_ChallengeRush", Color(0.70f, 0.92f, 1.0f, 1)},
    };
    tile->liveEventPopup = popup;
    tile->chestOpeningPanel = chestOpening;
    rect->gameObject()->setActive(false);
    return tile;
}

game::DotsNavigationHandler* dotsRow(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position) {
    RectTransform* root = ui::place(name, parent, anchor, position, Vector2(300, 30));
    auto* dots = root->gameObject()->addComponent<game::DotsNavigationHandler>();
    // One dot serves as the pattern for the row. It stays inactive, and the handler holds its
    // NavigationDot component, so the number of dots can follow the number of pages.
    RectTransform* dot = ui::place("Dot", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(18, 18));
    auto* nav = dot->gameObject()->addComponent<game::NavigationDot>();
    nav->CircleIcon = ui::picture(dot, "Circle", "Dot", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(18, 18));
    dot->gameObject()->setActive(false);
    dots->dotTemplate = nav;
    return dots;
}

game::LiveEventPopup* buildPopup(Transform* dialogs, game::ChestOpeningPanelHandler* chestOpening) {
    // The root covers the whole dialogs area with the backdrop and carries the component, while
    // the visible window is a child. Hiding the root therefore removes backdrop, window and input
    // blocker in one step.
    RectTransform* root = ui::stretch("LiveEventPopup", dialogs);
    ui::panel(root, ui::kBackdrop);
    auto* popup = root->gameObject()->addComponent<game::LiveEventPopup>();
    RectTransform* w = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(1040, 640));
    ui::panel(w, ui::kPanel);
    popup->popupHeaderText = ui::text(w, "Header", "", false, Vector2(0.5f, 1), Vector2(0, -40), Vector2(600, 50), 38,
                                  TextAnchor::MiddleCenter, ui::kAccent);
    Button* close = ui::button(ui::place("CloseButton", w, Vector2(1, 1), Vector2(-40, -40), Vector2(56, 56)), "X", false,
                               ui::kButton);
    close->onClick.addListener(popup, &game::LiveEventPopup::ClosePopup);
    RectTransform* timerRow = ui::place("Timer", w, Vector2(0.5f, 1), Vector2(0, -88), Vector2(600, 34));
    // The prefix box ends 10 units left of the row's centre (-140 + 130) and the countdown box
    // begins 10 units right of it (130 - 120), which leaves a 20-unit gap between the words and
    // the digits.
    popup->timerText = ui::text(timerRow, "Prefix", "", false, Vector2(0.5f, 0.5f), Vector2(-140, 0), Vector2(260, 34), 24,
                            TextAnchor::MiddleRight, kMuted);
    popup->leightweightMaskTimer =
        liveCountdown(ui::place("Countdown", timerRow, Vector2(0.5f, 0.5f), Vector2(130, 0), Vector2(240, 34)),
                  "[d]d [HH]:[MM]:[SS]", 24, kGold);

    // Left: the info pages.
    RectTransform* infoRect = ui::place("InfoPanel", w, Vector2(0, 0.5f), Vector2(250, 10), Vector2(440, 380));
    ui::panel(infoRect, kInset)->raycastTarget = false;
    auto* info = infoRect->gameObject()->addComponent<game::LiveEventPopupInfoPanel>();
    RectTransform* descriptionPage = ui::stretch("DescriptionPage", infoRect);
    info->modeDescriptionText = ui::text(descriptionPage, "Description", "", false, Vector2(0.5f, 1), Vector2(0, -100),
                                     Vector2(400, 160), 24);
    RectTransform* chestRect = ui::place("ChestIcon", descriptionPage, Vector2(0.5f, 0), Vector2(0, 60), Vector2(96, 96));
    // The caption goes with the icon: no chest, no line about it.
    ui::text(chestRect, "FirstPrize", "LE_FIRST_PRIZE", true, Vector2(0.5f, 1), Vector2(0, 22), Vector2(400, 30), 22,
         TextAnchor::MiddleCenter, kMuted);
    // The chest picture is its own button: the same image is the icon that gets swapped and the
    // graphic that reacts to presses. It starts as a blank white panel, so it needs a sprite
    // before the page is shown.
    info->rewardsChestIcon = ui::panel(chestRect, Color::white());
    Button* chestButton = chestRect->gameObject()->addComponent<Button>();
    chestButton->setTargetGraphic(info->rewardsChestIcon.get());
    chestButton->onClick.addListener(info, &game::LiveEventPopupInfoPanel::ShowChestContentPopup);
    // Fills the same area as the description page and starts hidden. It belongs to the popup as
    // requirementPanel and is left out of the dots' page list below, so paging does not reach it.
    RectTransform* reqPage = ui::stretch("RequirementPage", infoRect);
    ui::text(reqPage, "Title", "LE_REQUIRES", true, Vector2(0.5f, 1), Vector2(0, -60), Vector2(400, 40), 28,
         TextAnchor::MiddleCenter, kGold);
    popup->skillImage = ui::picture(reqPage, "SkillIcon", "Skills", Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(110, 110));
    popup->requirementSkillText = ui::text(reqPage, "Skill", "", false, Vector2(0.5f, 0), Vector2(0, 110), Vector2(400, 34), 26);
    popup->requirementLevelText = ui::text(reqPage, "Level", "", false, Vector2(0.5f, 0), Vector2(0, 70), Vector2(400, 34), 26,
                                       TextAnchor::MiddleCenter, kGold);
    reqPage->gameObject()->setActive(false);
    popup->requirementPanel = reqPage->gameObject();
    game::DotsNavigationHandler* pages = dotsRow(infoRect, "PageDots", Vector2(0.5f, 0), Vector2(0, 18));
    // The description is the sole page registered here. Any further page has to be added to this
    // list, or the arrows and dots will not know about it.
    pages->panels = {Ref<GameObject>(descriptionPage->gameObject())};
    Button* left = ui::button(ui::place("Left", infoRect, Vector2(0, 0), Vector2(30, 18), Vector2(44, 30)), "<", false,
                              ui::kButton);
    Button* right = ui::button(ui::place("Right", infoRect, Vector2(1, 0), Vector2(-30, 18), Vector2(44, 30)), ">", false,
                               ui::kButton);
    left->onClick.addListener(pages, &game::DotsNavigationHandler::ScrollLeft);
    right->onClick.addListener(pages, &game::DotsNavigationHandler::ScrollRight);
    pages->leftArrow = left->gameObject();
    pages->rightArrow = right->gameObject();
    // The info panel and the popup share this one handler, so a page change made through either is
    // seen by both.
    info->dotsNavigation = pages;
    popup->infoPanel = info;
    popup->dotsNavigation = pages;

    // Right: the daily board, or the 3D preview while the player is not on it.
    RectTransform* boardArea = ui::place("BoardArea", w, Vector2(1, 0.5f), Vector2(-300, 10), Vector2(540, 380));
    auto* boards = boardArea->gameObject()->addComponent<game::LeaderboardPanel>();
    boards->leagueName = ui::text(boardArea, "League", "", false, Vector2(0.5f, 1), Vector2(0, -16), Vector2(500, 30), 24,
                              TextAnchor::MiddleCenter, kGold);
    boards->dailyBoard = buildBoard(boardArea, "DailyBoard", Vector2(0, -18), Vector2(540, 340));
    // Both boards occupy the same rectangle, so the global one starts hidden and showing it
    // requires hiding the daily one.
    boards->globalBoard = buildBoard(boardArea, "GlobalBoard", Vector2(0, -18), Vector2(540, 340));
    boards->globalBoard->gameObject()->setActive(false);
    popup->leaderboardPanel = boards;
    // Stretched over the whole board area and created after the boards, so when active it covers
    // them. Its dark fill is opaque to keep the rows from showing through around the preview.
    RectTransform* renderRect = ui::stretch("RenderPanel", boardArea);
    ui::panel(renderRect, Color(0.05f, 0.06f, 0.08f, 1))->raycastTarget = false;
    auto* render = renderRect->gameObject()->addComponent<game::LiveEventRenderPanel>();
    RectTransform* view = ui::stretch("PreviewView", renderRect, 6);
    // A RawImage, because the preview is a rendered texture and not an atlas sprite. No texture is
    // set here; the render panel gets the image and the stage and has to connect them.
    auto* image = view->gameObject()->addComponent<RawImage>();
    image->raycastTarget = false;
    render->previewImage = image;
    // Created on its own and not under the popup, because it holds 3D content placed in world
    // space. Closing the popup therefore does not switch the stage off by itself.
    GameObject* stage = GameObject::create("LiveEventPreviewStage");
    stage->transform()->setPosition(kPreviewStage);
    render->sceneContainer = stage;
    // This strip, which tells the player to play in order to join, is what the popup's
    // tournamentResultsPanel refers to; the actual results are in the claim panel. As a child of
    // the render panel it can appear only while the preview does.
    RectTransform* caption = ui::place("NotOnTheBoard", renderRect, Vector2(0.5f, 0), Vector2(0, 26), Vector2(520, 40));
    ui::panel(caption, Color(0, 0, 0, 0.6f))->raycastTarget = false;
    ui::label(ui::stretch("Text", caption), "LE_PLAY_TO_JOIN", 22, TextAnchor::MiddleCenter, true);
    caption->gameObject()->setActive(false);
    popup->tournamentResultsPanel = caption->gameObject();
    renderRect->gameObject()->setActive(false);
    popup->renderPanel = render;

    // Bottom: play, or the results view with the claim.
    RectTransform* play = ui::place("PlayPanel", w, Vector2(0.5f, 0), Vector2(0, 60), Vector2(1000, 100));
    Button* playButton = nullptr;
    popup->playButton = disableableButton(play, "PlayButton", "PLAY", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 76),
                                          ui::kAccent, &playButton);
    playButton->onClick.addListener(popup, &game::LiveEventPopup::PlayEvent);
    popup->playPanel = play->gameObject();

    // Lies over the info box, the board area and the play button. At 520 high and 40 below centre
    // it leaves the top 100 units of the 640-high window free, so the header and the close button
    // stay visible and usable while results are shown.
    RectTransform* claim = ui::place("ClaimPanel", w, Vector2(0.5f, 0.5f), Vector2(0, -40), Vector2(1000, 520));
    ui::panel(claim, ui::kPanel);
    RectTransform* daily = ui::place("DailyResults", claim, Vector2(0.5f, 1), Vector2(0, -120), Vector2(600, 200));
    popup->emblemImage = ui::picture(daily, "Emblem", "LeagueEmblem_1", Vector2(0, 0.5f), Vector2(90, 0), Vector2(140, 140));
    ui::text(daily, "PlaceCaption", "LE_YOUR_PLACE", true, Vector2(0.5f, 1), Vector2(60, -30), Vector2(300, 30), 22,
         TextAnchor::MiddleCenter, kMuted);
    popup->tournamentDailyPosition = ui::text(daily, "Position", "", false, Vector2(0.5f, 0.5f), Vector2(60, -10),
                                          Vector2(300, 80), 64, TextAnchor::MiddleCenter, kGold);
    popup->dailyResultsContainer = daily->gameObject();
    // Shares its rectangle with the daily results, as on the tile, so one must be hidden when the
    // other is shown.
    RectTransform* global = ui::place("GlobalResults", claim, Vector2(0.5f, 1), Vector2(0, -120), Vector2(600, 200));
    ui::picture(global, "Globe", "Trophy", Vector2(0, 0.5f), Vector2(90, 0), Vector2(130, 130));
    ui::text(global, "PlaceCaption", "LE_YOUR_PLACE", true, Vector2(0.5f, 1), Vector2(60, -30), Vector2(300, 30), 22,
         TextAnchor::MiddleCenter, kMuted);
    popup->tournamentGlobalPosition = ui::text(global, "Position", "", false, Vector2(0.5f, 0.5f), Vector2(60, -10),
                                           Vector2(300, 80), 64, TextAnchor::MiddleCenter, kGold);
    global->gameObject()->setActive(false);
    popup->globalResultsContainer = global->gameObject();
    popup->tournamentScore = ui::text(claim, "Score", "", false, Vector2(0.5f, 1), Vector2(0, -240), Vector2(400, 36), 28);
    RectTransform* bar = ui::place("LeagueColorBar", claim, Vector2(0.5f, 1), Vector2(0, -282), Vector2(600, 8));
    // White, so that whatever league colour is assigned later appears unaltered.
    popup->leagueColorBar = ui::panel(bar, Color::white());
    popup->leagueColorBar->raycastTarget = false;
    RectTransform* leagueInfo = ui::place("LeagueInfo", claim, Vector2(0.5f, 1), Vector2(0, -316), Vector2(600, 40));
    popup->leagueNameText = ui::label(leagueInfo, "", 26, TextAnchor::MiddleCenter, false);
    popup->leagueInfo = leagueInfo->gameObject();
    // Sits on the same line as the league name, 316 below the top of the claim panel. The two are
    // alternatives: showing the promotion text means hiding leagueInfo, otherwise they print over
    // each other.
    RectTransform* promotion = ui::place("PromotionInfo", claim, Vector2(0.5f, 1), Vector2(0, -316), Vector2(600, 40));
    popup->promotionText = ui::label(promotion, "", 26, TextAnchor::MiddleCenter, false, kGreen);
    promotion->gameObject()->setActive(false);
    popup->promotionInfo = promotion->gameObject();
    popup->tournamentRewards = rewardRow(claim, "Rewards", Vector2(0.5f, 0), Vector2(0, 150), Vector2(700, 44));
    Button* claimButton = nullptr;
    popup->claimButton = disableableButton(claim, "ClaimButton", "LE_CLAIM", Vector2(0.5f, 0), Vector2(0, 60),
                                           Vector2(300, 76), kGreen, &claimButton);
    claimButton->onClick.addListener(popup, &game::LiveEventPopup::ClaimRewards);
    claim->gameObject()->setActive(false);
    popup->claimPanel = claim->gameObject();
    popup->promotedEmblemIcons = emblems("LeagueEmblemUp_");
    popup->emblemIcons = emblems("LeagueEmblem_");
    popup->chestOpeningPanel = chestOpening;

    // Created last so that it lies above the window and every button in it. It is fully
    // transparent but, unlike the decorative panels, keeps its raycast target, so while active it
    // swallows clicks without changing the picture. Anything added to the root after it would
    // escape the block.
    RectTransform* blocker = ui::stretch("InputBlocker", root);
    ui::panel(blocker, Color(0, 0, 0, 0));
    blocker->gameObject()->setActive(false);
    popup->inputBlocker = blocker->gameObject();
    root->gameObject()->setActive(false);
    return popup;
}

// Returns the bare object instead of the component, since opening this screen takes no more than
// activating it. Closing goes through the component's own Close.
GameObject* buildBestPlayers(Transform* dialogs) {
    RectTransform* root = ui::stretch("BestPlayersScreen", dialogs);
    ui::panel(root, ui::kBackdrop);
    RectTransform* w = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(900, 620));
    ui::panel(w, ui::kPanel);
    ui::text(w, "Header", "LE_BEST_PLAYERS", true, Vector2(0.5f, 1), Vector2(0, -40), Vector2(600, 50), 36,
         TextAnchor::MiddleCenter, kGold);
    ui::text(w, "Caption", "LE_BEST_PLAYERS_CAPTION", true, Vector2(0.5f, 1), Vector2(0, -82), Vector2(800, 30), 20,
         TextAnchor::MiddleCenter, kMuted);
    auto* screen = root->gameObject()->addComponent<game::BestPlayersLeaderboard>();
    screen->boardHandler = buildBoard(w, "Board", Vector2(0, -40), Vector2(840, 460));
    Button* close = ui::button(ui::place("CloseButton", w, Vector2(1, 1), Vector2(-40, -40), Vector2(56, 56)), "X", false,
                               ui::kButton);
    close->onClick.addListener(screen, &game::BestPlayersLeaderboard::Close);
    root->gameObject()->setActive(false);
    return root->gameObject();
}

void buildBadge(Transform* navButton, game::MenuPanelsManager* panels, game::MenuPanel* livePanel) {
    // Tucked under the button's label, clear of the options icon below.
    RectTransform* root = ui::place("LiveEventBadge", navButton, Vector2(0.5f, 0), Vector2(0, -5), Vector2(128, 18));
    auto* badge = root->gameObject()->addComponent<game::LiveEventsTimerHandler>();
    RectTransform* timerRoot = ui::stretch("TimerRoot", root);
    ui::panel(timerRoot, Color(0.05f, 0.05f, 0.06f, 0.85f))->raycastTarget = false;
    badge->TimerRoot = timerRoot->gameObject();
    badge->LightweightMaskTimerRef =
        liveCountdown(ui::place("Countdown", timerRoot, Vector2(0.5f, 0.5f), Vector2(8, 0), Vector2(116, 18)),
                  "[d]d [hh]:[MM]:[SS]", 14, kGold);
    // Centred on the same strip as the countdown and hidden at first; the two take turns, as there
    // is no room for both.
    badge->AdditionalText = ui::text(timerRoot, "ClaimText", "", false, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(128, 18), 14,
                                 TextAnchor::MiddleCenter, kGreen);
    badge->AdditionalText->gameObject()->setActive(false);
    // Attached to the badge root and not to TimerRoot, so hiding the countdown strip does not take
    // the notification count with it. The 60-unit rise lifts it off the 18-high strip towards the
    // top of the navigation button.
    RectTransform* bubble = ui::place("Notification", root, Vector2(1, 1), Vector2(-6, 60), Vector2(30, 30));
    Image* dot = ui::panel(bubble, Color(0.9f, 0.2f, 0.2f, 1));
    dot->setSprite(SpriteAtlas::get("Circle"));
    dot->raycastTarget = false;
    badge->NotificationText = ui::label(ui::stretch("Count", bubble), "", 18, TextAnchor::MiddleCenter, false);
    badge->NotificationRoot = bubble->gameObject();
    badge->HideInsideThisMenuPanels = {Ref<game::MenuPanel>(livePanel)};
    badge->MenuPanelsManagerRef = panels;
}

} // namespace

// `menuPanel` must not be null, as it is used at once and the live events component is added to
// its own object. `panels` and `chestOpening` are merely stored in the components built here, so
// they have to outlive those screens. Call it once per menu, since each call builds a complete new
// set of objects.
game::LiveEventsPanel* buildLiveEventsScreens(game::MenuPanel* menuPanel, Transform* dialogs, Transform* navButton,
                                              game::MenuPanelsManager* panels,
                                              game::ChestOpeningPanelHandler* chestOpening) {
    Transform* panel = menuPanel->transform();
    auto* live = menuPanel->gameObject()->addComponent<game::LiveEventsPanel>();
    game::LiveEventPopup* popup = buildPopup(dialogs, chestOpening);
    // The link back can be set only now, after buildPopup has returned; the popup is still closed,
    // so nothing has used the field yet.
    popup->liveEventPanel = live;

    RectTransform* timerRow = ui::place("EventCountdown", panel, Vector2(0.5f, 1), Vector2(0, -160), Vector2(700, 36));
    // The prefix box ends 20 units right of the row's centre (-150 + 170), and the countdown
    // starts at 30 (160 - 130).
    live->timerPrefix = ui::text(timerRow, "Prefix", "", false, Vector2(0.5f, 0.5f), Vector2(-150, 0), Vector2(340, 36), 26,
                             TextAnchor::MiddleRight, kMuted);
    // A word's gap after the prefix, whose text carries no trailing blank.
    live->maskTimer = liveCountdown(ui::place("Countdown", timerRow, Vector2(0.5f, 0.5f), Vector2(160, 0), Vector2(260, 36)),
                                "[d]d [HH]:[MM]:[SS]", 26, kGold);

    RectTransform* view = ui::place("EventMap", panel, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(1080, 300));
    live->panelView = view->gameObject();
    RectTransform* viewport = ui::stretch("Viewport", view);
    viewport->gameObject()->addComponent<Mask>();
    ui::panel(viewport, Color(0, 0, 0, 0.01f));
    RectTransform* content = RectTransform::create("Content", viewport);
    // Anchored along the viewport's left edge from bottom to top, so a zero height delta means
    // exactly as tall as the viewport. The pivot on the left edge makes the content grow to the
    // right when it is widened for more pages. The starting width of 1080 equals the map's width,
    // which is one page with nothing to scroll.
    content->setAnchors(Vector2(0, 0), Vector2(0, 1));
    content->setPivot(Vector2(0, 0.5f));
    content->setSizeDelta(Vector2(1080, 0));
    auto* scroll = viewport->gameObject()->addComponent<ScrollRect>();
    scroll->setContent(content);
    scroll->vertical = false;
    // Snapping shares the object with the ScrollRect and works on the same content and viewport.
    // The panel below receives these same objects, so replacing one means updating the scroll, the
    // snap and the panel together.
    auto* snap = viewport->gameObject()->addComponent<game::ScrollRectAutoSnap>();
    snap->scrollRect = scroll;
    snap->scrollContent = content;
    snap->scrollViewport = viewport;
    live->scrollViewport = viewport;
    live->scrollContent = content;
    live->scrollRectAutoSnap = snap;
    live->dotsNavigation = dotsRow(panel, "MapDots", Vector2(0.5f, 0.5f), Vector2(0, -170));
    // Hidden until the panel knows how many pages there are; a single page needs no dots.
    live->dotsNavigation->gameObject()->setActive(false);

    // The loading and no-events messages lie at the centre of the panel, right where the map is.
    // Both start hidden, and the panel keeps each one, along with the map view, to switch between
    // them.
    GameObject* loading = ui::text(panel, "RequestIndicator", "LOADING", true, Vector2(0.5f, 0.5f), Vector2(0, 0),
                               Vector2(400, 40), 28)
                              ->gameObject();
    loading->setActive(false);
    live->requestInProgressIndicator = loading;
    GameObject* empty = ui::text(panel, "NoTournaments", "LIVE_EVENTS_NONE", true, Vector2(0.5f, 0.5f), Vector2(0, 0),
                             Vector2(800, 80), 28, TextAnchor::MiddleCenter, kMuted)
                            ->gameObject();
    empty->setActive(false);
    live->emptyState = empty;

    // The information panel and the best-players screen, opened from the panel's corner buttons.
    RectTransform* infoRoot = ui::stretch("LiveEventsInfo", dialogs);
    ui::panel(infoRoot, ui::kBackdrop);
    RectTransform* infoWindow = ui::place("Window", infoRoot, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(760, 420));
    ui::panel(infoWindow, ui::kPanel);
    ui::text(infoWindow, "Header", "LIVE_EVENTS", true, Vector2(0.5f, 1), Vector2(0, -40), Vector2(600, 50), 36,
         TextAnchor::MiddleCenter, kGold);
    ui::text(infoWindow, "Text", "LIVE_EVENTS_INFO", true, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(680, 240), 24);
    Button* infoClose = ui::button(ui::place("OkButton", infoWindow, Vector2(0.5f, 0), Vector2(0, 50), Vector2(200, 60)), "OK",
                                   true, ui::kAccent);
    // The listener captures a Ref by value and tests it, so a click after the screen has been
    // destroyed does nothing instead of touching a dead object. The best-players button below does
    // the same.
    Ref<GameObject> infoRef(infoRoot->gameObject());
    infoClose->onClick.addListener([infoRef] {
        if (infoRef) infoRef->setActive(false);
    });
    infoRoot->gameObject()->setActive(false);
    live->informationPanel = infoRoot->gameObject();
    Button* infoButton = ui::button(ui::place("InfoButton", panel, Vector2(1, 1), Vector2(-60, -110), Vector2(60, 60)), "?",
                                    false, ui::kButton);
    infoButton->onClick.addListener(live, &game::LiveEventsPanel::ShowInfo);
    GameObject* best = buildBestPlayers(dialogs);
    Button* bestButton = ui::button(ui::place("BestPlayersButton", panel, Vector2(0, 0), Vector2(170, 120), Vector2(260, 64)),
                                    "LE_BEST_PLAYERS", true, ui::kButton);
    Ref<GameObject> bestRef(best);
    bestButton->onClick.addListener([bestRef] {
        if (bestRef) bestRef->setActive(true);
    });

    // The popup is already complete here, so copies of the template can open it through the
    // pointer they carry.
    live->tileTemplate = buildTileTemplate(panel, popup, chestOpening);
    buildBadge(navButton, panels, menuPanel);
    return live;
}

} // namespace hm::content
