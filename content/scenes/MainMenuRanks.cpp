// The player's ranks in the menu: the home button, the ranks screen and the rank-up celebration.
#include "content/scenes/MainMenuRanks.h"

#include <string>

#include "content/scenes/ChestPanels.h"
#include "content/scenes/MainMenuKit.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/navigation/MenuPanelsManager.h"
#include "game/menus/widgets/HelpBoxHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/chests/Chests3DHandler.h"
#include "game/progression/ranks/DrovanLevelPreviewButtonHandler.h"
#include "game/progression/ranks/LevelProgressHandler.h"
#include "game/progression/ranks/RankRewardHelpBoxHandler.h"
#include "game/progression/ranks/RankUpPanelHandler.h"
#include "game/progression/ranks/RanksProgressionPanelHandler.h"
#include "game/progression/ranks/RanksProgressionScrollHandler.h"

namespace hm::content {

namespace {

const Color kTile{0.15f, 0.16f, 0.20f, 1};
const Color kGold{1.0f, 0.84f, 0.31f, 1};
const Color kDim{0.02f, 0.03f, 0.05f, 0.92f};

// Takes no clicks, so the badges, icons and overlays made with it can lie on a button without
// blocking it.
Image* sprite(Transform* parent, const std::string& name, const char* sprite, Vector2 anchor, Vector2 pos, Vector2 size, Color tint) {
    Image* image = ui::panel(ui::place(name, parent, anchor, pos, size), tint);
    image->setSprite(SpriteAtlas::get(sprite));
    image->raycastTarget = false;
    return image;
}

// With localise off, which is the default, the id is used as plain text. Labels for values known
// only at run time pass an empty string, and fixed captions pass a text id and true.
Text* text(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size, const std::string& id, int fontSize,
           bool localise = false, Color color = ui::kText) {
    Text* t = ui::label(ui::place(name, parent, anchor, pos, size), id, fontSize, TextAnchor::MiddleCenter, localise, color);
    t->raycastTarget = false;
    return t;
}

// Background and fill are siblings, not parent and child, so switching one off leaves the other
// visible. That is why the background can be returned separately; pass null when the caller does
// not need it. The fill is 4 smaller both ways, so a bar of 200 by 18 gets a fill of 196 by 14
// with a border of 2. Progress is set through the fill amount, not through the width.
Image* fillBar(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size, Color color, GameObject** bgOut) {
    RectTransform* bg = ui::place(name, parent, anchor, pos, size);
    ui::panel(bg, Color(0.05f, 0.05f, 0.07f, 1))->raycastTarget = false;
    if (bgOut) *bgOut = bg->gameObject();
    RectTransform* fillRect = ui::place(name + "Fill", parent, anchor, pos, Vector2(size.x - 4, size.y - 4));
    Image* fill = ui::panel(fillRect, color);
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->raycastTarget = false;
    return fill;
}

// The template tile: the rank badge with its number and experience, its reward, and the bar that
// leads to the next tile.
game::LevelProgressHandler* rankTile(Transform* line, game::RanksProgressionPanelHandler* screen) {
    RectTransform* rect = ui::place("RankProgress", line, Vector2(0, 0.5f), Vector2(0, 0), Vector2(200, 360));
    // With the pivot on the left edge, a tile's x is where it starts. The badge is centred on that
    // edge, so 48 of its 96 reach into the tile before, and the bar of 200 spans the tile's width
    // up to the next badge.
    rect->setPivot(Vector2(0, 0.5f));
    auto* tile = rect->gameObject()->addComponent<game::LevelProgressHandler>();
    tile->RanksProgressionPanelHandlerRef = screen;
    GameObject* barBg = nullptr;
    tile->ProgressBarFill = fillBar(rect, "ProgressBar", Vector2(0.5f, 0.5f), Vector2(0, -40), Vector2(200, 18), kGold, &barBg);
    tile->ProgressBarBg = barBg;
    // Line and arrow sit at the right edge, where a following tile would have its badge. Both are
    // left on here, and the tile holds them so that it can switch them.
    tile->EndLineImage = sprite(rect, "EndLine", "White", Vector2(1, 0.5f), Vector2(0, -40), Vector2(4, 40), ui::kText)->gameObject();
    tile->EndArrowImage = sprite(rect, "EndArrow", "UISprite", Vector2(1, 0.5f), Vector2(-4, -40), Vector2(14, 14), kGold)->gameObject();
    RectTransform* info = ui::place("RankInfo", rect, Vector2(0, 0.5f), Vector2(0, -40), Vector2(96, 96));
    tile->RankInfoContainer = info;
    // The badge is made after the bar, so it covers the bar's left end.
    Image* badgeImage = ui::panel(info, Color(0.49f, 0.34f, 0.76f, 1));
    badgeImage->setSprite(SpriteAtlas::get("Rank"));
    auto* infoButton = info->gameObject()->addComponent<Button>();
    infoButton->setTargetGraphic(badgeImage);
    // Persistent: the strip copies this template for every rank, and a copy keeps only these.
    infoButton->onClick.addPersistentListener(tile, "RankInfoClicked");
    tile->RankName = text(info, "RankName", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(90, 50), "", 36);
    tile->ClaimedCheckmark = sprite(info, "Check", "Checkmark", Vector2(1, 0), Vector2(-8, 8), Vector2(30, 30), Color::white())->gameObject();
    tile->SelectedSplash = sprite(info, "Selected", "Ring", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(130, 130), kGold)->gameObject();
    // Off in the template, so that a fresh copy does not start out selected.
    tile->SelectedSplash->setActive(false);
    tile->LevelExperienceTargetValueTextRef = text(rect, "Experience", Vector2(0, 0.5f), Vector2(0, -110), Vector2(180, 30), "", 20,
                                                   false, Color(0.75f, 0.78f, 0.85f, 1));
    RectTransform* reward = ui::place("Reward", rect, Vector2(0.5f, 0.5f), Vector2(0, 80), Vector2(170, 170));
    Image* rewardBg = ui::panel(reward, kTile);
    auto* rewardButton = reward->gameObject()->addComponent<Button>();
    rewardButton->setTargetGraphic(rewardBg);
    // The method is given by its name as a string, so the compiler does not notice a rename.
    // RankRewardClicked, like RankInfoClicked above, must be changed here as well when it is
    // renamed in the tile.
    rewardButton->onClick.addPersistentListener(tile, "RankRewardClicked");
    tile->ClaimRewardButton = rewardButton;
    // The container is the same object as the claim button, so hiding the container also removes
    // the button and everything on it.
    tile->RewardContainer = reward->gameObject();
    tile->RankRewardIcon = sprite(reward, "Icon", "Gift", Vector2(0.5f, 0.5f), Vector2(0, 18), Vector2(100, 100), Color::white());
    RectTransform* name = ui::place("NameRow", reward, Vector2(0.5f, 0), Vector2(0, 24), Vector2(160, 34));
    tile->RewardTextLayoutGroup = name->gameObject();
    tile->RankRewardName = text(name, "Name", Vector2(0.5f, 0.5f), Vector2(-10, 0), Vector2(130, 34), "", 20);
    tile->RankRewardSuffixIcon = sprite(name, "Suffix", "Coin", Vector2(1, 0.5f), Vector2(-14, 0), Vector2(24, 24), Color::white());
    // Lies over the whole reward as a see-through tint. It takes no clicks, so the claim button
    // beneath still works.
    tile->ReadyToClaimShadow = sprite(reward, "ReadyShadow", "White", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(170, 170),
                                      Color(1, 0.9f, 0.4f, 0.25f))->gameObject();
    return tile;
}

// Builds the full-screen celebration and returns it inactive. The handler gets its particles,
// labels, heaps, chest view and button here. Order within the root decides what covers what: the
// glow comes before the badge and so lies behind it.
game::RankUpPanelHandler* rankUpPanel(Transform* canvas, game::ChestOpeningPanelHandler* chestPanel) {
    RectTransform* root = ui::stretch("RankUpPanel", canvas);
    ui::panel(root, kDim);
    GameObject* go = root->gameObject();
    // Switched off before the handler is added, so that the handler does not wake while its
    // references are still empty.
    go->setActive(false);
    auto* panel = go->addComponent<game::RankUpPanelHandler>();
    panel->ChestOpeningPanelHandlerRef = chestPanel;
    RectTransform* header = ui::place("Header", root, Vector2(0.5f, 1), Vector2(0, -70), Vector2(800, 70));
    text(header, "Title", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(800, 70), "RANK_UP", 52, true, kGold);
    panel->Header = header->gameObject();
    // Behind the badge: a slow golden glow while the panel celebrates.
    RectTransform* glow = ui::place("RankIconGlow", root, Vector2(0.5f, 1), Vector2(0, -190), Vector2(150, 150));
    ui::ParticleLook splendor;
    splendor.color = Color(1.0f, 0.84f, 0.31f, 0.55f);
    splendor.colorB = Color(1.0f, 0.95f, 0.7f, 0.35f);
    splendor.size = 60;
    splendor.sizeMax = 110;
    splendor.speed = 10;
    splendor.speedMax = 30;
    splendor.lifetime = 1.6f;
    splendor.radius = 50;
    splendor.rate = 10;
    splendor.endSize = 1.4f;
    panel->SplendorParticles = ui::particles(glow, "SplendorParticles", Vector2(0, 0), splendor);
    RectTransform* icon = ui::place("RankIcon", root, Vector2(0.5f, 1), Vector2(0, -190), Vector2(150, 150));
    Image* iconImage = ui::panel(icon, Color(0.49f, 0.34f, 0.76f, 1));
    iconImage->setSprite(SpriteAtlas::get("Rank"));
    iconImage->raycastTarget = false;
    panel->RankIcon = icon;
    panel->ProfileLevelNumberTextRef = text(icon, "RankNumber", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(140, 80), "", 60);
    // Over the badge: violet sparks drawn into it while the old rank turns into the new one, then
    // a golden burst when the new number shows.
    ui::ParticleLook transformation;
    // The negative speeds pull the sparks inward from the rim of a circle of radius 130. In 0.5
    // seconds the fastest cover 260 * 0.5 = 130 and just reach the centre, while the slowest cover
    // 90. Change radius, speed and lifetime together, or the sparks stop short or shoot past the
    // badge.
    transformation.color = Color(0.75f, 0.55f, 1.0f, 1);
    transformation.colorB = Color(1, 1, 1, 1);
    transformation.size = 8;
    transformation.sizeMax = 16;
    transformation.speed = -260;
    transformation.speedMax = -180;
    transformation.lifetime = 0.5f;
    transformation.radius = 130;
    transformation.fromWholeDisc = false;
    transformation.rate = 90;
    transformation.endSize = 0.3f;
    panel->TransformationParticles = ui::particles(icon, "TransformationParticles", Vector2(0, 0), transformation);
    ui::ParticleLook explosion;
    explosion.color = Color(1.0f, 0.84f, 0.31f, 1);
    explosion.colorB = Color(1.0f, 0.98f, 0.85f, 1);
    explosion.size = 10;
    explosion.sizeMax = 22;
    explosion.speed = 180;
    explosion.speedMax = 460;
    explosion.lifetime = 0.9f;
    explosion.radius = 20;
    // A single burst of 70 that does not loop, unlike the other effects of this panel, which are
    // given a steady rate.
    explosion.burst = 70;
    explosion.loop = false;
    explosion.endSize = 0.2f;
    explosion.spin = 180;
    panel->ExplosionParticles = ui::particles(icon, "ExplosionParticles", Vector2(0, 0), explosion);
    panel->RewardTextRef = text(root, "RewardCaption", Vector2(0.5f, 0.5f), Vector2(0, 40), Vector2(600, 50), "RANK_REWARD", 32, true);
    RectTransform* parent = ui::place("RewardParent", root, Vector2(0.5f, 0.5f), Vector2(0, -90), Vector2(260, 240));
    panel->RewardParent = parent;
    // Around the reward while it is on show: slow white and gold twinkles.
    ui::ParticleLook magic;
    magic.color = Color(1, 1, 1, 0.9f);
    magic.colorB = Color(1.0f, 0.84f, 0.31f, 0.9f);
    magic.size = 6;
    magic.sizeMax = 14;
    magic.speed = 15;
    magic.speedMax = 45;
    magic.lifetime = 1.4f;
    magic.radius = 130;
    magic.rate = 16;
    magic.endSize = 0.4f;
    magic.spin = 90;
    panel->MagicParticles = ui::particles(parent, "MagicParticles", Vector2(0, 0), magic);
    panel->SkillPreviewTemplate = buildSkillsPreview(root);
    panel->RewardHeaderTextRef = text(root, "RewardName", Vector2(0.5f, 0), Vector2(0, 150), Vector2(700, 44), "", 32);
    panel->RewardDescriptionTextRef = text(root, "RewardDescription", Vector2(0.5f, 0), Vector2(0, 115), Vector2(800, 34), "", 20);
    // Bigger heaps for bigger amounts: 1, 3 and 6 coins or gems.
    const int heapCounts[] = {1, 3, 6};
    // The outer loop runs coins first, then gems. The inner one adds the heaps from small to
    // large, and this order has to match the level lists set after the loops.
    for (int gems = 0; gems < 2; ++gems) {
        for (int step = 0; step < 3; ++step) {
            RectTransform* heap = ui::place(std::string(gems ? "GemsHeap" : "CoinsHeap") + std::to_string(step), parent,
                                            Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(240, 200));
            for (int i = 0; i < heapCounts[step]; ++i) {
                // Integer division puts three pieces in a row, and the second row is shifted by
                // half a step and raised. For six pieces, 0 to 2 land at x = -56, 0, 56 with y =
                // -20, and 3 to 5 at x = -28, 28, 84 with y = 24.
                const float x = (i % 3 - 1) * 56.0f + (i / 3) * 28.0f;
                const float y = (i / 3) * 44.0f - 20;
                sprite(heap, "Piece", gems ? "Gem" : "Coin", Vector2(0.5f, 0.5f), Vector2(x, y), Vector2(90, 90), Color::white());
            }
            // Every heap starts hidden. They all share one place, so two shown together would be
            // drawn over each other.
            heap->gameObject()->setActive(false);
            (gems ? panel->HardCurrency3dObjects : panel->SoftCurrency3dObjects).emplace_back(heap->gameObject());
        }
    }
    // One entry for each heap, by index: coins pair 0, 1000 and 3000 with the heaps of 1, 3 and 6
    // pieces, and gems do the same with 0, 30 and 60. A further level needs a further heap in the
    // loops above.
    panel->SoftCurrencyLevels = {0, 1000, 3000};
    panel->HardCurrencyLevels = {0, 30, 60};
    // Sits at the same spot as the reward's name, 150 above the bottom, so the two would overlap
    // if both were shown with text.
    RectTransform* amount = ui::place("CurrencyAmount", root, Vector2(0.5f, 0), Vector2(0, 150), Vector2(300, 50));
    panel->CurrencyIconRef = sprite(amount, "Icon", "Coin", Vector2(0.5f, 0.5f), Vector2(-90, 0), Vector2(40, 40), Color::white());
    // The amount is the panel's own child (the panel shows and hides it alone), placed beside its
    // icon in the panel's frame: moved there keeping a world position taken before the first
    // layout, it landed on the rank badge.
    panel->CurrencyAmountRef = text(root, "CurrencyAmountText", Vector2(0.5f, 0), Vector2(20, 150), Vector2(200, 50), "", 40);
    RectTransform* chestView = ui::place("ChestView", parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(260, 240));
    panel->Chests3DHandlerRef = buildChestsViewer(chestView);
    // The same object that hosts the chest viewer, so switching it shows or hides the whole chest
    // view. It is turned off only after the viewer has been built on it.
    panel->Chest3DImage = chestView->gameObject();
    chestView->gameObject()->setActive(false);
    Button* next = ui::button(ui::place("ContinueButton", root, Vector2(0.5f, 0), Vector2(0, 55), Vector2(280, 70)), "CONTINUE", true,
                              ui::kAccent);
    next->onClick.addListener(panel, &game::RankUpPanelHandler::ContinueButtonClicked);
    panel->ContinueButton = next->gameObject();
    return panel;
}

} // namespace

// Builds the ranks screen under panelsRoot and the rank-up celebration under canvas, and returns
// the screen's panel, still inactive. The panels manager may be null: the screen is then not added
// to a list, and the back button does nothing.
game::MenuPanel* buildRanksPanel(Transform* panelsRoot, Transform* canvas, game::MenuPanelsManager* panels,
                                 game::ChestOpeningPanelHandler* chestPanel) {
    RectTransform* rect = ui::stretch("RanksPanel", panelsRoot);
    ui::panel(rect, ui::kPanel);
    GameObject* go = rect->gameObject();
    // Everything below is built under an inactive parent, so none of the screen's components wake
    // before the panel is first shown.
    go->setActive(false);
    auto* menuPanel = go->addComponent<game::MenuPanel>();
    // Added at the end, because the first entry is the one the back button opens. A panel put in
    // front of the home panel would become the target of that button.
    if (panels) panels->MenuPanels.emplace_back(menuPanel);
    auto* screen = go->addComponent<game::RanksProgressionPanelHandler>();
    text(rect, "Title", Vector2(0.5f, 1), Vector2(0, -120), Vector2(600, 50), "RANKS_TITLE", 40, true, kGold);
    screen->CurrentPlayerLevelValueTextRef = text(rect, "PlayerLevel", Vector2(0, 1), Vector2(120, -120), Vector2(160, 50), "", 40);
    Button* back = ui::button(ui::place("BackButton", rect, Vector2(1, 1), Vector2(-110, -120), Vector2(160, 56)), "BACK", true,
                              ui::kButton);
    Ref<game::MenuPanelsManager> panelsRef(panels);
    // The manager is looked up on each click through a Ref captured by value, not through the raw
    // argument. A missing manager, an empty list or an empty first entry makes the click do
    // nothing.
    back->onClick.addListener([panelsRef] {
        if (game::MenuPanelsManager* p = panelsRef.get(); p && !p->MenuPanels.empty() && p->MenuPanels[0])
            p->ChangeActivePanel(p->MenuPanels[0].get());
    });

    // The strip: built on an inactive holder so that its references are set when it wakes.
    RectTransform* strip = ui::place("RanksStrip", rect, Vector2(0.5f, 0.5f), Vector2(0, -40), Vector2(1080, 420));
    strip->gameObject()->setActive(false);
    RectTransform* viewport = ui::stretch("Viewport", strip);
    viewport->gameObject()->addComponent<Mask>();
    // Almost invisible, but it gives the mask a shape and the strip a surface to drag on between
    // the tiles. For that reason its clicks are not turned off, unlike those of the decorations.
    ui::panel(viewport, Color(1, 1, 1, 0.01f));
    RectTransform* content = RectTransform::create("Content", viewport);
    content->setAnchors(Vector2(0, 0), Vector2(0, 1));
    // Content and line both have their pivot on the left, so when they get wider they grow to the
    // right and the first tile stays in place. The content gets no width here, and the line's 100
    // is just a starting size.
    content->setPivot(Vector2(0, 0.5f));
    RectTransform* line = RectTransform::create("ProgressionLine", content);
    line->setAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    line->setPivot(Vector2(0, 0.5f));
    line->setSizeDelta(Vector2(100, 360));
    auto* scroll = strip->gameObject()->addComponent<ScrollRect>();
    scroll->setContent(content);
    scroll->vertical = false;
    auto* stripHandler = strip->gameObject()->addComponent<game::RanksProgressionScrollHandler>();
    // The handler and the screen point at each other: this sets one direction, and the assignment
    // to ProgressionScrollHandler below sets the other. Both are in place before the strip is
    // switched on.
    stripHandler->RanksProgressionPanelHandlerRef = screen;
    stripHandler->ProgressionScrollContent = content;
    stripHandler->ProgressionLine = line;
    stripHandler->RankProgressTemplate = rankTile(line, screen);
    // The arrows are children of the panel, not of the masked viewport, so they neither scroll
    // with the tiles nor get cut off at its edge.
    stripHandler->LeftArrow = ui::button(ui::place("LeftArrow", rect, Vector2(0, 0.5f), Vector2(40, -40), Vector2(50, 90)), "<", false,
                                         ui::kButton)->gameObject();
    stripHandler->RightArrow = ui::button(ui::place("RightArrow", rect, Vector2(1, 0.5f), Vector2(-40, -40), Vector2(50, 90)), ">",
                                          false, ui::kButton)->gameObject();
    // Connected after the handler has its content, line, template and arrows, so a scroll event
    // cannot reach it half filled.
    scroll->onValueChanged.addListener(stripHandler, &game::RanksProgressionScrollHandler::OnScrollValueChanged);
    screen->ProgressionScrollHandler = stripHandler;
    // A child of the line, so it scrolls along with the tiles. It is anchored to the line's left
    // end like the template tile, so x values of marker and tiles can be compared directly.
    RectTransform* marker = ui::place("ExperienceMarker", line, Vector2(0, 0.5f), Vector2(0, -120), Vector2(110, 40));
    ui::panel(marker, kGold)->raycastTarget = false;
    screen->CurrentPlayerExperienceFlyerTextRef = text(marker, "Value", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(110, 40), "", 22,
                                                       false, Color(0.1f, 0.1f, 0.12f, 1));
    marker->gameObject()->setActive(false);
    screen->CurrentPlayerExperienceMarker = marker;

    // Created after the strip, so the box is drawn over the tiles. Both of its handlers sit on the
    // box itself, and the reward handler gets a reference to the general one.
    RectTransform* help = ui::place("RewardHelpBox", rect, Vector2(0.5f, 0.5f), Vector2(0, 150), Vector2(380, 200));
    ui::panel(help, Color(0.96f, 0.93f, 0.85f, 1));
    auto* helpBox = help->gameObject()->addComponent<game::RankRewardHelpBoxHandler>();
    helpBox->helpBoxHandler = help->gameObject()->addComponent<game::HelpBoxHandler>();
    helpBox->DescriptionText = text(help, "Description", Vector2(0.5f, 0.5f), Vector2(0, 25), Vector2(360, 140), "", 18, false,
                                    Color(0.1f, 0.1f, 0.12f, 1));
    // Lets the description carry style tags, which would otherwise show up as plain characters.
    helpBox->DescriptionText->setSupportRichText(true);
    Button* go2 = ui::button(ui::place("GoButton", help, Vector2(0.5f, 0), Vector2(0, 34), Vector2(160, 48)), "BUTTON_GO", true,
                             ui::kAccent);
    go2->onClick.addListener(helpBox, &game::RankRewardHelpBoxHandler::OnGoButtonClicked);
    help->gameObject()->setActive(false);
    screen->RewardHelpBoxHandler = helpBox;
    // Placed on the canvas and not inside this screen, so the celebration can also be shown while
    // the ranks panel is closed.
    screen->RankUpPanelHandlerRef = rankUpPanel(canvas, chestPanel);
    // Comes last, when screen, strip and help box are all connected. The panel above is still off,
    // so the strip really wakes when the panel is opened for the first time.
    strip->gameObject()->setActive(true);
    return menuPanel;
}

// Needs the panel returned by buildRanksPanel, so that has to run first. The place follows from
// the hunter-points button: that one is centred at -150 and 84 high, so it ends at -192, while
// this one is centred at -250 and 90 high and starts at -205, which leaves 13 between them.
void addRankButton(Transform* home, game::MenuPanelsManager* panels, game::MenuPanel* ranksPanel) {
    // Below the hunter-points button, which holds the corner above it.
    RectTransform* rect = ui::place("RankButton", home, Vector2(0, 1), Vector2(170, -250), Vector2(280, 90));
    Image* face = ui::panel(rect, kTile);
    auto* button = rect->gameObject()->addComponent<Button>();
    button->setTargetGraphic(face);
    sprite(rect, "Badge", "Rank", Vector2(0, 0.5f), Vector2(45, 0), Vector2(70, 70), Color(0.49f, 0.34f, 0.76f, 1));
    text(rect, "Caption", Vector2(0.5f, 1), Vector2(35, -20), Vector2(190, 30), "RANKS_TITLE", 20, true, kGold);
    GameObject* handlerHost = rect->gameObject();
    auto* handler = handlerHost->addComponent<game::DrovanLevelPreviewButtonHandler>();
    // The background is not asked for, because this bar keeps its track visible and only the fill
    // changes.
    handler->LevelProgressFill = fillBar(rect, "Progress", Vector2(0.5f, 0), Vector2(35, 22), Vector2(190, 18), kGold, nullptr);
    handler->LevelProgressText = text(rect, "Experience", Vector2(0.5f, 0.5f), Vector2(35, 0), Vector2(190, 28), "", 20);
    handler->RankReadyToClaimHint = sprite(rect, "ReadyHint", "Notification", Vector2(1, 1), Vector2(-6, -6), Vector2(36, 36),
                                           Color(0.9f, 0.2f, 0.15f, 1))->gameObject();
    // Hidden before the refresh at the end. Done after it, this line would undo a hint that the
    // refresh had just switched on.
    handler->RankReadyToClaimHint->setActive(false);
    handler->MenuPanelsManager = panels;
    handler->RanksPanel = ranksPanel;
    button->onClick.addListener(handler, &game::DrovanLevelPreviewButtonHandler::OnClicked);
    // Runs last because the handler needs its bar, label, hint and panels by then. Without this
    // call the experience label would stay empty until some later refresh.
    handler->Refresh();
}

} // namespace hm::content
