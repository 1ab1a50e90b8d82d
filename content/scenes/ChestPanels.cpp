// The chest views of both scenes: the opening panel with its chest models, the content popup and
// the shop's free-chest slots.
#include "content/scenes/ChestPanels.h"

#include <memory>
#include <string>

#include "content/scenes/SceneUi.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/menus/topbar/FreeChestNotificationHandler.h"
#include "game/progression/FreeChestsHandler.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestContentPopupHandler.h"
#include "game/progression/chests/ChestDetailsPanelHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/chests/Chests3DHandler.h"
#include "game/progression/chests/FreeChest.h"
#include "game/progression/chests/SkillCardDropRateHandler.h"
#include "game/progression/chests/DrovanChests.h"

namespace hm::content {

namespace {

const Color kGold{1.0f, 0.84f, 0.31f, 1};
const Color kGem{0.31f, 0.76f, 0.97f, 1};
const Color kDim{0.02f, 0.03f, 0.05f, 0.88f};

// Turns off raycasts on the image, so decoration laid over a button does not swallow its taps. Use
// ui::panel directly for a surface that has to receive them.
Image* sprite(RectTransform* rect, const char* name, Color tint) {
    Image* image = ui::panel(rect, tint);
    image->setSprite(SpriteAtlas::get(name));
    image->raycastTarget = false;
    return image;
}

// How a chest looks: its size, wood, metal trim and the glow that leaks from under the lid.
struct ChestLook {
    // The other measures of the model derive from this width; chestModel takes the height as 0.62
    // of it, so 190 gives 117.8 and 250 gives 155.
    float width;
    Color body;
    Color trim;
    Color glow;
};

// Tests run from the grandest look down and the first match wins, so a name holding two of the
// words takes the higher one. The words are matched anywhere and are case-sensitive, while event
// chests must match in full. FREE_CHEST_BIG gets the blue 210 look through BIG; FREE_CHEST_SMALL
// matches nothing and falls to the plain 190 one.
ChestLook lookFor(const std::string& chestName) {
    if (chestName.find("GALACTIC") != std::string::npos || chestName == "EventChestC")
        return {250, Color(0.20f, 0.12f, 0.32f, 1), Color(1.0f, 0.78f, 0.25f, 1), Color(1.0f, 0.85f, 0.4f, 0.75f)};
    if (chestName.find("EPIC") != std::string::npos || chestName == "EventChestB")
        return {230, Color(0.32f, 0.16f, 0.40f, 1), Color(0.75f, 0.55f, 0.95f, 1), Color(0.8f, 0.5f, 1.0f, 0.6f)};
    if (chestName.find("RARE") != std::string::npos || chestName.find("BIG") != std::string::npos ||
        chestName == "EventChestA")
        return {210, Color(0.16f, 0.26f, 0.45f, 1), Color(0.55f, 0.75f, 0.95f, 1), Color(0.45f, 0.75f, 1.0f, 0.5f)};
    return {190, Color(0.42f, 0.27f, 0.14f, 1), Color(0.62f, 0.64f, 0.68f, 1), Color(1.0f, 0.9f, 0.6f, 0.35f)};
}

// A chest drawn in the interface: glow, body with metal bands and a lock plate, and a lid that
// swings open along its clip.
GameObject* chestModel(Transform* parent, const std::string& chestName) {
    ChestLook look = lookFor(chestName);
    // Softens the glow for this drawing only, since look is a local copy: the strongest alpha,
    // 0.75, becomes 0.45.
    look.glow.a *= 0.6f;
    const float w = look.width;
    const float h = w * 0.62f;
    RectTransform* root = ui::place(chestName, parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(w, h));
    // Created before the body and lid so that it lies behind them. The opening clip finds it by
    // the name "Glow".
    Image* glow = sprite(ui::place("Glow", root, Vector2(0.5f, 0.5f), Vector2(0, h * 0.25f), Vector2(w * 1.5f, w * 1.5f)),
                         "Circle", look.glow);
    (void)glow;
    RectTransform* body = ui::place("Body", root, Vector2(0.5f, 0.5f), Vector2(0, -h * 0.12f), Vector2(w, h * 0.7f));
    sprite(body, "UISprite", look.body);
    // The bands sit 0.36 of the width to each side of the middle; the lid repeats the same offsets
    // and band width, so the metal lines up while the chest is closed. Change both loops together.
    for (float x : {-0.36f, 0.36f})
        sprite(ui::place("Band", body, Vector2(0.5f, 0.5f), Vector2(x * w, 0), Vector2(w * 0.08f, h * 0.7f)), "White",
               look.trim);
    sprite(ui::place("Rim", body, Vector2(0.5f, 1), Vector2(0, -4), Vector2(w, 8)), "White", look.trim);
    sprite(ui::place("Lock", body, Vector2(0.5f, 1), Vector2(0, -h * 0.16f), Vector2(w * 0.14f, h * 0.2f)), "UISprite",
           look.trim);
    sprite(ui::place("Keyhole", body, Vector2(0.5f, 1), Vector2(0, -h * 0.17f), Vector2(w * 0.03f, h * 0.08f)), "White",
           Color(0.05f, 0.05f, 0.06f, 1));
    // The height h * 0.34 is also the first value of the lid's Y curve below. If only one of them
    // changes, the lid jumps when the clip starts.
    RectTransform* lid = ui::place("Lid", root, Vector2(0.5f, 0.5f), Vector2(0, h * 0.34f), Vector2(w * 1.04f, h * 0.34f));
    sprite(lid, "UISprite", look.body);
    sprite(ui::place("LidTrim", lid, Vector2(0.5f, 0), Vector2(0, 3), Vector2(w * 1.04f, 6)), "White", look.trim);
    for (float x : {-0.36f, 0.36f})
        sprite(ui::place("LidBand", lid, Vector2(0.5f, 0.5f), Vector2(x * w, 0), Vector2(w * 0.08f, h * 0.34f)), "White",
               look.trim);

    // The opening: the lid rises and tips back, the glow swells.
    auto clip = std::make_shared<AnimationClip>("Open");
    // Holds the last pose after the clip ends, so the lid stays open instead of returning to its
    // start.
    clip->wrapMode = WrapMode::ClampForever;
    // The curves address children by name, relative to the root that carries the Animation, so
    // renaming "Lid" or "Glow" above would disconnect them. For a chest 190 wide, the lid rises
    // from about 40 to 93 and slides 22.8 to the left in 0.6 seconds while it turns by 24 degrees.
    clip->setCurve("Lid", AnimatedProperty::LocalPositionY, AnimationCurve::easeInOut(0, h * 0.34f, 0.6f, h * 0.34f + h * 0.45f));
    clip->setCurve("Lid", AnimatedProperty::LocalPositionX, AnimationCurve::easeInOut(0, 0, 0.6f, -w * 0.12f));
    clip->setCurve("Lid", AnimatedProperty::LocalEulerAnglesZ, AnimationCurve::easeInOut(0, 0, 0.6f, 24));
    clip->setCurve("Glow", AnimatedProperty::LocalScaleX, AnimationCurve::easeInOut(0, 1, 0.6f, 1.6f));
    clip->setCurve("Glow", AnimatedProperty::LocalScaleY, AnimationCurve::easeInOut(0, 1, 0.6f, 1.6f));
    clip->setLength(0.6f);
    auto* animation = root->gameObject()->addComponent<Animation>();
    // Without this, activating the model could start the opening at once. Showing a chest and
    // opening it must stay two separate steps.
    animation->playAutomatically = false;
    animation->addClip(clip);
    animation->setClip("Open");
    // Each model starts hidden because several are stacked at the same spot under one parent;
    // whoever shows a chest activates just the one it needs.
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// Builds a button anchored to the bottom centre of its parent and sizes its contents from the
// button's height. For 320 x 76, the icon is a 45.6 square centred 41.8 from the left, and the
// label is 244 wide, shifted 22.8 to the right to make room. The width must be larger than the
// height, or the label has no room left. Pass captionOut when the caption will change later; it
// receives the label, and may be null.
Button* iconButton(Transform* parent, const std::string& name, Vector2 position, Vector2 size, const char* icon,
                   Color iconTint, const std::string& caption, bool localise, Color color, Text** captionOut = nullptr) {
    RectTransform* rect = ui::place(name, parent, Vector2(0.5f, 0), position, size);
    Image* background = ui::panel(rect, color);
    auto* button = rect->gameObject()->addComponent<Button>();
    button->setTargetGraphic(background);
    sprite(ui::place("Icon", rect, Vector2(0, 0.5f), Vector2(size.y * 0.55f, 0), Vector2(size.y * 0.6f, size.y * 0.6f)),
           icon, iconTint);
    Text* text = ui::label(ui::place("Label", rect, Vector2(0.5f, 0.5f), Vector2(size.y * 0.3f, 0), Vector2(size.x - size.y, size.y)),
                           caption, 24, TextAnchor::MiddleCenter, localise);
    if (captionOut) *captionOut = text;
    return button;
}

} // namespace

// Makes one hidden model for each chest in the resource list and returns the viewer switched off.
// If the list does not load, the viewer is still returned, with no models in it.
game::Chests3DHandler* buildChestsViewer(Transform* parent) {
    auto* viewer = ui::stretch("Chests3D", parent)->gameObject()->addComponent<game::Chests3DHandler>();
    if (game::DrovanChests* list = Resources::load<game::DrovanChests>(game::DrovanChests::kResourcePath)) {
        // Models keep the order of the list, but a reference that yields nothing is skipped, so a
        // position in viewer->chests need not equal the one in list->Chests. The asset's name is
        // both the model's object name and the key to its look.
        for (const game::AssetRef<game::TokenCurrencyChest>& chest : list->Chests)
            if (game::TokenCurrencyChest* c = chest.get()) viewer->chests.emplace_back(chestModel(viewer->transform(), c->name()));
    }
    viewer->gameObject()->setActive(false);
    return viewer;
}

// Assembles the panel and stores each part the handler works with in one of its fields; the
// handler then decides what shows at which stage. Sibling order matters, because later children
// lie on top: the chests come before the tap overlay, and the buttons come last so that the
// overlays do not cover them. The panel is returned hidden.
game::ChestOpeningPanelHandler* buildChestOpeningPanel(Transform* canvas) {
    RectTransform* root = ui::stretch("ChestOpeningPanel", canvas);
    ui::panel(root, kDim);
    GameObject* fade = ui::stretch("FadeButton", root)->gameObject();
    auto* panel = root->gameObject()->addComponent<game::ChestOpeningPanelHandler>();
    panel->FadeButton = fade;

    // Skipping: a tap anywhere while the chest opens or the cards fall.
    RectTransform* skip = ui::stretch("SkipAnimationButton", root);
    // Fully transparent, yet needed: a button is hit through its graphic, and this one gives it a
    // surface as large as the panel.
    Image* skipArea = ui::panel(skip, Color(0, 0, 0, 0));
    auto* skipButton = skip->gameObject()->addComponent<Button>();
    skipButton->setTargetGraphic(skipArea);
    skipButton->onClick.addListener(panel, &game::ChestOpeningPanelHandler::SkipAnimationClicked);
    ui::label(ui::place("Hint", skip, Vector2(0.5f, 0), Vector2(0, 40), Vector2(400, 30)), "CHEST_TAP_TO_SKIP", 20,
              TextAnchor::MiddleCenter, true, Color(0.7f, 0.72f, 0.76f, 1));
    panel->SkipAnimationButton = skip->gameObject();

    RectTransform* chests = ui::place("ChestsParent", root, Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(420, 320));
    panel->ChestsParent = chests;
    GameObject* splendor = GameObject::create("SplendorParticles", chests);
    auto* particles = splendor->addComponent<ParticleSystem>();
    particles->main.startLifetime = 1.2f;
    particles->main.startSpeed = 2.0f;
    particles->main.startSize = 0.3f;
    particles->main.startColor = kGold;
    // At 14 particles a second, each living 1.2 seconds, about 17 are alive at a time once the
    // effect is running.
    particles->emission.rateOverTime = 14.0f;
    panel->SplendorParticles = particles;
    if (game::DrovanChests* list = Resources::load<game::DrovanChests>(game::DrovanChests::kResourcePath)) {
        // These are separate models from those of the chest viewers, so opening a chest here does
        // not disturb a model shown elsewhere.
        for (const game::AssetRef<game::TokenCurrencyChest>& chest : list->Chests)
            if (game::TokenCurrencyChest* c = chest.get()) panel->ChestsForAnimation.emplace_back(chestModel(chests, c->name()));
    }
    // The chest itself is the tap target.
    RectTransform* tap = ui::stretch("TapToOpen", root);
    Image* tapArea = ui::panel(tap, Color(0, 0, 0, 0));
    auto* tapButton = tap->gameObject()->addComponent<Button>();
    tapButton->setTargetGraphic(tapArea);
    tapButton->onClick.addListener(panel, &game::ChestOpeningPanelHandler::TapToOpenClicked);
    ui::label(ui::place("Prompt", tap, Vector2(0.5f, 0), Vector2(0, 150), Vector2(500, 50)), "TAP_TO_OPEN", 34,
              TextAnchor::MiddleCenter, true, kGold);
    panel->TapToOpen = tap->gameObject();

    RectTransform* grid = ui::place("CardsGrid", root, Vector2(0.5f, 0.5f), Vector2(0, 40), Vector2(900, 460));
    auto* layout = grid->gameObject()->addComponent<GridLayoutGroup>();
    // With 150-wide cells and gaps of 18, five columns take 822 of the 900 available and a sixth
    // would need 990. Two rows take 438 of the 460, so ten cards fit inside the grid's rectangle.
    layout->cellSize = Vector2(150, 210);
    layout->spacing = Vector2(18, 18);
    // While disabled, the layout does not arrange its children, which leaves other code free to
    // move the cards. The handler gets the layout itself, so it can switch it on.
    layout->setEnabled(false);
    panel->TokensGridLayoutGroup = layout;
    panel->CardsGrid = grid;
    // The coin tile, a card of its own after the skill cards.
    RectTransform* coins = ui::place("CurrencyObject", grid, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(150, 210));
    sprite(coins, "Card", kGold);
    // Covers the gold card except for 6 units at each side, which turns the card below into a
    // border. It must come after that sprite and before the icon and amount.
    ui::panel(ui::stretch("Face", coins, 6), Color(0.08f, 0.09f, 0.12f, 1))->raycastTarget = false;
    sprite(ui::place("Icon", coins, Vector2(0.5f, 0.5f), Vector2(0, 24), Vector2(90, 90)), "Coin", kGold);
    panel->CurrencyText = ui::label(ui::place("Amount", coins, Vector2(0.5f, 0), Vector2(0, 40), Vector2(140, 40)), "", 28,
                                    TextAnchor::MiddleCenter, false, kGold);
    coins->gameObject()->setActive(false);
    panel->CurrencyObject = coins->gameObject();

    RectTransform* bonus = ui::place("BonusGems", root, Vector2(0.5f, 0), Vector2(0, 150), Vector2(420, 44));
    ui::panel(bonus, Color(0.06f, 0.07f, 0.09f, 0.9f))->raycastTarget = false;
    ui::label(ui::place("Caption", bonus, Vector2(0, 0.5f), Vector2(140, 0), Vector2(260, 40)), "CHEST_BONUS_GEMS", 22,
              TextAnchor::MiddleLeft, true);
    sprite(ui::place("Icon", bonus, Vector2(1, 0.5f), Vector2(-110, 0), Vector2(32, 32)), "Gem", kGem);
    panel->BonusGemsAmountText = ui::label(ui::place("Amount", bonus, Vector2(1, 0.5f), Vector2(-50, 0), Vector2(70, 40)),
                                           "", 24, TextAnchor::MiddleLeft, false, kGem);
    // Hidden from the start, as the coin tile is: the amounts are still blank, and the handler
    // holds both the object and its text.
    bonus->gameObject()->setActive(false);
    panel->BonusGemsParent = bonus->gameObject();

    Button* continueButton = ui::button(ui::place("ContinueButton", root, Vector2(0.5f, 0), Vector2(0, 80), Vector2(300, 76)),
                                        "CONTINUE", true, ui::kAccent);
    continueButton->onClick.addListener(panel, &game::ChestOpeningPanelHandler::OnContinueClicked);
    continueButton->gameObject()->setActive(false);
    panel->ContinueButton = continueButton;
    // This button and the gem one after it share the same position and size, so at most one may be
    // visible at a time. Both start hidden.
    Button* another = iconButton(root, "DoubleChestButton", Vector2(360, 80), Vector2(320, 76), "Ad", Color::white(),
                                 "ANOTHER_CHEST", true, Color(0.2f, 0.55f, 0.25f, 1));
    another->onClick.addListener(panel, &game::ChestOpeningPanelHandler::AnotherChestClicked);
    another->gameObject()->setActive(false);
    panel->DoubleChestButton = another;
    Text* price = nullptr;
    // The "1" is plain text rather than a localisation key. The label comes back through price, so
    // the handler can write the real cost into it.
    Button* byGems = iconButton(root, "DoubleChestButtonByGems", Vector2(360, 80), Vector2(320, 76), "Gem", kGem, "1", false,
                                Color(0.2f, 0.4f, 0.6f, 1), &price);
    byGems->onClick.addListener(panel, &game::ChestOpeningPanelHandler::AnotherChestClickedByGems);
    byGems->gameObject()->setActive(false);
    panel->DoubleChestButtonByGems = byGems;
    panel->GemsAmountLabel = price;

    root->gameObject()->setActive(false);
    return panel;
}

} // namespace hm::content

// ---------------------------------------------------------------------------------------------
// The menu's chest views

namespace hm::content {

namespace {

// Indexed by rarity from 0 to 3, by the drop-rate cards and by the rows of the details panel. Keep
// the order and at least four entries, as both loops read exactly that many.
const Color kRarityFrames[] = {Color(0.62f, 0.66f, 0.70f, 1), Color(0.22f, 0.55f, 0.95f, 1), Color(0.62f, 0.30f, 0.90f, 1),
                               Color(1.0f, 0.72f, 0.18f, 1)};

// Builds one card with blank texts for the rarity given by index. The index is cast straight to
// the enum, so it has to follow the enum's numbering and stay within it.
game::SkillCardDropRateHandler* dropRateCard(Transform* parent, int index, float x) {
    RectTransform* root = ui::place(std::string("DropRate") + std::to_string(index), parent, Vector2(0.5f, 0.5f),
                                    Vector2(x, 0), Vector2(110, 150));
    auto* card = root->gameObject()->addComponent<game::SkillCardDropRateHandler>();
    card->Rarity = static_cast<game::RarityIds>(index);
    // Pointers to the handler's own fields, so the loop below fills all four by assigning through
    // them. Their order must match kRarityFrames.
    Ref<GameObject>* frames[] = {&card->FrameCommon, &card->FrameRare, &card->FrameEpic, &card->FrameLegendary};
    // All four frames are stacked in the same place and left active; the card holds each one
    // separately, so it can show the one for its rarity. The face added next hides all but a
    // 5-unit border.
    for (int i = 0; i < 4; ++i) *frames[i] = sprite(ui::stretch("Frame", root), "Card", kRarityFrames[i])->gameObject();
    ui::panel(ui::stretch("Face", root, 5), Color(0.08f, 0.09f, 0.12f, 1))->raycastTarget = false;
    card->RarityTextRef = ui::label(ui::place("Rarity", root, Vector2(0.5f, 1), Vector2(0, -28), Vector2(104, 30)), "", 17,
                                    TextAnchor::MiddleCenter, false);
    card->FrequencyTextRef = ui::label(ui::place("Frequency", root, Vector2(0.5f, 0.5f), Vector2(0, -12), Vector2(104, 50)),
                                       "", 34, TextAnchor::MiddleCenter, false);
    return card;
}

} // namespace

// Builds the popup around a content object kept apart from the root that carries the handler, so
// the contents can be hidden while the handler's own object stays active. Unlike the opening and
// details panels, nothing is switched off before returning. The opening panel must be built first,
// because its pointer is stored here.
game::ChestContentPopupHandler* buildChestContentPopup(Transform* canvas, game::ChestOpeningPanelHandler* opening) {
    RectTransform* root = ui::stretch("ChestContentPopup", canvas);
    auto* popup = root->gameObject()->addComponent<game::ChestContentPopupHandler>();
    popup->ChestOpeningPanel = opening;
    RectTransform* content = ui::stretch("Content", root);
    ui::panel(content, Color(0.02f, 0.03f, 0.05f, 0.8f));
    popup->ContentWrapperRef = content->gameObject();
    RectTransform* window = ui::place("Window", content, Vector2(0.5f, 0.5f), Vector2(0, -10), Vector2(760, 560));
    ui::panel(window, ui::kPanel);
    ui::panel(ui::place("Accent", window, Vector2(0.5f, 1), Vector2(0, -4), Vector2(760, 8)), kGold)->raycastTarget = false;
    popup->ChestNameTextRef = ui::label(ui::place("Name", window, Vector2(0.5f, 1), Vector2(0, -44), Vector2(700, 50)), "",
                                        34, TextAnchor::MiddleCenter, false, kGold);
    Button* close = ui::button(ui::place("CloseButton", window, Vector2(1, 1), Vector2(-34, -34), Vector2(52, 52)), "X",
                               false, ui::kButton);
    close->onClick.addListener(popup, &game::ChestContentPopupHandler::Close);

    // The chest on the left, what it holds on the right.
    RectTransform* stage = ui::place("Chest", window, Vector2(0, 1), Vector2(170, -190), Vector2(280, 220));
    // The popup gets its own viewer and models inside the stage, filled by the same rules as
    // buildChestsViewer.
    auto* viewer = ui::stretch("Chests3D", stage)->gameObject()->addComponent<game::Chests3DHandler>();
    if (game::DrovanChests* list = Resources::load<game::DrovanChests>(game::DrovanChests::kResourcePath)) {
        for (const game::AssetRef<game::TokenCurrencyChest>& chest : list->Chests)
            if (game::TokenCurrencyChest* c = chest.get()) viewer->chests.emplace_back(chestModel(viewer->transform(), c->name()));
    }
    viewer->gameObject()->setActive(false);
    popup->Chests3DHandlerRef = viewer;
    // The flat picture shares the stage with the models, and the popup receives both, so either
    // one can represent the chest.
    Image* picture = sprite(ui::place("Picture", stage, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 140)), "Chest",
                            Color::white());
    popup->Chest3DImage = picture;

    RectTransform* holds = ui::place("Holds", window, Vector2(1, 1), Vector2(-220, -150), Vector2(400, 120));
    RectTransform* tokens = ui::place("Tokens", holds, Vector2(0.5f, 1), Vector2(0, -25), Vector2(400, 46));
    sprite(ui::place("Icon", tokens, Vector2(0, 0.5f), Vector2(24, 0), Vector2(36, 46)), "Card", Color(0.5f, 0.7f, 1, 1));
    popup->XTokensTextRef = ui::label(ui::place("Text", tokens, Vector2(0, 0.5f), Vector2(220, 0), Vector2(340, 46)),
                                      "CHEST_X_CARDS", 28, TextAnchor::MiddleLeft, false);
    RectTransform* bonus = ui::place("Bonus", holds, Vector2(0.5f, 0), Vector2(0, 25), Vector2(400, 46));
    sprite(ui::place("Icon", bonus, Vector2(0, 0.5f), Vector2(24, 0), Vector2(40, 40)), "Coin", kGold);
    ui::label(ui::place("Caption", bonus, Vector2(0, 0.5f), Vector2(160, 0), Vector2(220, 46)), "CHEST_BONUS_COINS", 24,
              TextAnchor::MiddleLeft, true);
    popup->BonusAmountTextRef = ui::label(ui::place("Amount", bonus, Vector2(1, 0.5f), Vector2(-60, 0), Vector2(120, 46)), "",
                                          28, TextAnchor::MiddleRight, false, kGold);
    popup->BonusWrapper = bonus->gameObject();
    popup->CanBeFoundInTextRef = ui::label(ui::place("FoundIn", window, Vector2(1, 1), Vector2(-220, -240), Vector2(400, 40)),
                                           "", 20, TextAnchor::MiddleLeft, false);
    Button* goTo = ui::button(ui::place("GoToButton", window, Vector2(1, 1), Vector2(-120, -282), Vector2(200, 44)), "CHEST_GO_TO",
                              true, ui::kButton);
    goTo->onClick.addListener(popup, &game::ChestContentPopupHandler::GotoClicked);
    popup->GoToButtonRef = goTo;

    RectTransform* rates = ui::place("DropRates", window, Vector2(0.5f, 0), Vector2(0, 210), Vector2(700, 160));
    ui::label(ui::place("Caption", rates, Vector2(0.5f, 1), Vector2(0, 6), Vector2(600, 30)), "CHEST_DROP_RATES", 20,
              TextAnchor::MiddleCenter, true, Color(0.7f, 0.72f, 0.76f, 1));
    // The cards land at x = -186, -62, 62 and 186, centred as a group. With 110-wide cards the
    // step of 124 leaves gaps of 14.
    for (int i = 0; i < 4; ++i) popup->SkillCards.emplace_back(dropRateCard(rates, i, -186.0f + 124.0f * static_cast<float>(i)));

    GameObject* optional = ui::place("OptionalSection", window, Vector2(0.5f, 0), Vector2(0, 120), Vector2(10, 10))->gameObject();
    popup->OptionalSection = optional;
    Text* price = nullptr;
    // The buy button, the countdown row and the claim button all sit 60 above the window's bottom
    // edge, on the same spot. They are built active, so the popup has to choose which one to show.
    Button* buy = iconButton(window, "BuyButton", Vector2(0, 60), Vector2(280, 70), "Gem", kGem, "0", false, ui::kAccent, &price);
    buy->onClick.addListener(popup, &game::ChestContentPopupHandler::BuyButtonClicked);
    popup->BuyButton = buy;
    popup->GemsCostText = price;

    // The free-chest part: a countdown until it is ready, then a claim (with a video where asked).
    RectTransform* watch = ui::place("WatchAd", window, Vector2(0.5f, 0), Vector2(0, 60), Vector2(600, 70));
    popup->WatchAdWrapper = watch->gameObject();
    RectTransform* header = ui::place("Header", watch, Vector2(0.5f, 0.5f), Vector2(-60, 0), Vector2(300, 40));
    ui::label(header, "AVAILABLE_IN", 24, TextAnchor::MiddleRight, true);
    // The heading is kept as an object of its own, next to the timer and the ad icon, so each can
    // be hidden without touching the others.
    popup->WatchAdHeader = header->gameObject();
    popup->LightweightMaskTimer = ui::maskTimer(ui::place("Timer", watch, Vector2(0.5f, 0.5f), Vector2(160, 0), Vector2(160, 40)),
                                            "[HH]:[MM]:[SS]", 26, kGold);
    popup->WatchAdIcon = sprite(ui::place("AdIcon", watch, Vector2(0, 0.5f), Vector2(40, 0), Vector2(44, 44)), "Ad",
                                Color::white())->gameObject();
    Text* claimText = nullptr;
    // The caption is passed with localisation off, and its label is handed to the popup, which can
    // then change the text to suit the claim.
    Button* claim = iconButton(window, "ClaimButton", Vector2(0, 60), Vector2(280, 70), "Ad", Color::white(), "SHOP_CLAIM", false,
                               Color(0.2f, 0.55f, 0.25f, 1), &claimText);
    claim->onClick.addListener(popup, &game::ChestContentPopupHandler::ClaimButtonClicked);
    popup->ClaimButton = claim;
    popup->ClaimButtonTextRef = claimText;
    // Depends on iconButton naming its picture "Icon". The result of find is used without a check,
    // so renaming that child would make this dereference null.
    popup->ClaimButtonWatchAdIcon = claim->transform()->find("Icon")->gameObject();
    return popup;
}

// Adds two free-chest slots to the shop and registers them with the handler. A null handler means
// that nothing is built. The opening panel and popup are only stored, so they must exist before
// this call if the slots are to use them.
void buildFreeChestSlots(Transform* shopPanel, game::FreeChestsHandler* handler, game::ChestOpeningPanelHandler* opening,
                         game::ChestContentPopupHandler* popup) {
    if (!handler) return;
    handler->ChestContentPopup = popup;
    RectTransform* row = ui::place("FreeChests", shopPanel, Vector2(0.5f, 0), Vector2(0, 66), Vector2(960, 118));
    // The position in this array is also the slot index, the badge's data index and the choice of
    // video: slot 0 is the small chest without one, slot 1 the big chest with one.
    const char* chestNames[] = {"FREE_CHEST_SMALL", "FREE_CHEST_BIG"};
    for (int i = 0; i < 2; ++i) {
        // Two slots of 470 centred at -245 and 245 leave a gap of 20 and fill the row's 960
        // exactly.
        RectTransform* rect = ui::place(std::string("FreeChestSlot") + std::to_string(i), row, Vector2(0.5f, 0.5f),
                                        Vector2(i == 0 ? -245.0f : 245.0f, 0), Vector2(470, 118));
        Image* background = ui::panel(rect, Color(0.09f, 0.10f, 0.13f, 1));
        auto* slot = rect->gameObject()->addComponent<game::FreeChest>();
        auto* button = rect->gameObject()->addComponent<Button>();
        button->setTargetGraphic(background);
        button->onClick.addListener(slot, &game::FreeChest::OnClick);
        slot->SlotButton = button;
        slot->SlotIndex = i;
        slot->FreeChestsHandler = handler;
        slot->ChestOpeningPanel = opening;
        slot->ChestContentPopup = popup;
        // For slot 0 this loads Config/TokenCurrencyChests/FREE_CHEST_SMALL.
        slot->ChestConfig = Resources::load<game::TokenCurrencyChest>(std::string("Config/TokenCurrencyChests/") + chestNames[i]);
        slot->WatchAd = i == 1;
        // Falls back to the "Chest" sprite when the configuration did not load. The name is kept
        // in a local string so that the c_str() pointer stays valid during the call below.
        const std::string icon = slot->ChestConfig ? slot->ChestConfig->ChestIcon : std::string("Chest");
        slot->ChestImage = sprite(ui::place("Chest", rect, Vector2(0, 0.5f), Vector2(70, 0), Vector2(110, 84)), icon.c_str(),
                                  Color::white());
        slot->HeaderTitleText = ui::label(ui::place("Header", rect, Vector2(0, 1), Vector2(265, -22), Vector2(280, 34)), "", 24,
                                          TextAnchor::MiddleLeft, false, kGold);
        slot->TopText = ui::label(ui::place("Top", rect, Vector2(0, 0.5f), Vector2(225, -4), Vector2(200, 30)), "", 20,
                                  TextAnchor::MiddleLeft, false);
        slot->LightweightMaskTimer =
            ui::maskTimer(ui::place("Timer", rect, Vector2(0, 0.5f), Vector2(390, -4), Vector2(130, 30)), "[HH]:[MM]:[SS]", 22, kGold);
        slot->BottomText = ui::label(ui::place("Bottom", rect, Vector2(0, 0), Vector2(265, 24), Vector2(280, 30)), "", 22,
                                     TextAnchor::MiddleLeft, false, Color(0.5f, 0.95f, 0.55f, 1));
        RectTransform* byAd = ui::place("ByAd", rect, Vector2(1, 0.5f), Vector2(-40, -24), Vector2(40, 40));
        slot->buyByAdParent = byAd->gameObject();
        slot->WatchAdIcon = sprite(ui::stretch("AdIcon", byAd), "Ad", Color::white())->gameObject();
        RectTransform* byGems = ui::place("ByGems", rect, Vector2(1, 0.5f), Vector2(-70, -24), Vector2(110, 40));
        sprite(ui::place("Icon", byGems, Vector2(0, 0.5f), Vector2(16, 0), Vector2(30, 30)), "Gem", kGem);
        slot->gemsAmountLabel = ui::label(ui::place("Price", byGems, Vector2(0.5f, 0.5f), Vector2(16, 0), Vector2(70, 36)), "", 22,
                                          TextAnchor::MiddleLeft, false, kGem);
        // The ad mark and the gem price overlap in the slot's lower right corner, so only one may
        // show. The ad mark is the one left active at the start.
        byGems->gameObject()->setActive(false);
        slot->buyByGemsParent = byGems->gameObject();
        // Created on top of the slot, which is a button itself, so a tap on this corner opens the
        // details instead of acting on the chest.
        Button* info = ui::button(ui::place("DetailsButton", rect, Vector2(1, 1), Vector2(-26, -26), Vector2(40, 40)), "i", false,
                                  ui::kButton);
        info->onClick.addListener(slot, &game::FreeChest::ShowDetailsButtonClicked);
        // The ready badge, lit while the chest can be opened.
        RectTransform* badgeRect = ui::place("ReadyBadge", rect, Vector2(0, 1), Vector2(14, -14), Vector2(26, 26));
        GameObject* dot = sprite(ui::stretch("Dot", badgeRect), "Notification", Color(0.95f, 0.25f, 0.2f, 1))->gameObject();
        // The component sits on the parent and the dot is a child, so hiding the dot does not
        // deactivate the object that runs the badge.
        auto* badge = badgeRect->gameObject()->addComponent<game::FreeChestNotificationHandler>();
        badge->FreeChestDataIndex = i;
        badge->NotificationImage = dot;
        slot->ReadyBadge = badge;
        // Appended in slot order, so with a list that was empty before, a slot's position equals
        // its SlotIndex. A second call would add two more entries.
        handler->FreeChests.emplace_back(slot);
    }
}

// Builds the shop's details window, with its texts blank and no chest chosen, and returns it
// hidden. ChestConfig is not set here; the click handler made by wireShopChestTile supplies it
// before showing the panel.
game::ChestDetailsPanelHandler* buildChestDetailsPanel(Transform* canvas, game::ChestOpeningPanelHandler* opening) {
    RectTransform* root = ui::stretch("ChestDetailsPanel", canvas);
    ui::panel(root, Color(0.02f, 0.03f, 0.05f, 0.8f));
    auto* details = root->gameObject()->addComponent<game::ChestDetailsPanelHandler>();
    details->ChestOpeningPanel = opening;
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, -10), Vector2(700, 520));
    ui::panel(window, ui::kPanel);
    ui::panel(ui::place("Accent", window, Vector2(0.5f, 1), Vector2(0, -4), Vector2(700, 8)), kGold)->raycastTarget = false;
    details->HeaderText = ui::label(ui::place("Header", window, Vector2(0.5f, 1), Vector2(0, -44), Vector2(640, 50)), "", 34,
                                    TextAnchor::MiddleCenter, false, kGold);
    Button* close = ui::button(ui::place("CloseButton", window, Vector2(1, 1), Vector2(-34, -34), Vector2(52, 52)), "X", false,
                               ui::kButton);
    close->onClick.addListener(details, &game::ChestDetailsPanelHandler::ClosePanel);
    // This window gets just a flat picture; no chest models are made for it.
    details->Chest3DImage = sprite(ui::place("Picture", window, Vector2(0, 1), Vector2(170, -180), Vector2(220, 160)), "Chest",
                                   Color::white());
    details->TokensAmountText = ui::label(ui::place("Tokens", window, Vector2(1, 1), Vector2(-200, -130), Vector2(340, 70)), "",
                                          26, TextAnchor::MiddleLeft, false);
    details->CoinsAmountText = ui::label(ui::place("Coins", window, Vector2(1, 1), Vector2(-200, -200), Vector2(340, 60)), "", 24,
                                         TextAnchor::MiddleLeft, false, kGold);
    RectTransform* rates = ui::place("DropRates", window, Vector2(0.5f, 0), Vector2(0, 200), Vector2(640, 120));
    const char* names[] = {"RARITY_COMMON", "RARITY_RARE", "RARITY_EPIC", "RARITY_GALACTIC"};
    // The names, these field pointers and kRarityFrames are read with the same index, so a new or
    // moved rarity has to change in all three. The fourth entry is the galactic one and uses the
    // frame colour that dropRateCard gives to FrameLegendary.
    Ref<Text>* lines[] = {&details->CommonCardsDropRateText, &details->RareCardsDropRateText, &details->EpicCardsDropRateText,
                          &details->GalacticCardsDropRateText};
    for (int i = 0; i < 4; ++i) {
        // The rows stand side by side at x = -240, -80, 80 and 240. At 150 wide they leave gaps of
        // 10 and take 630 of the 640 available.
        RectTransform* row = ui::place(std::string("Row") + std::to_string(i), rates, Vector2(0.5f, 0.5f),
                                       Vector2(-240.0f + 160.0f * static_cast<float>(i), 0), Vector2(150, 110));
        sprite(row, "Card", kRarityFrames[i]);
        ui::panel(ui::stretch("Face", row, 5), Color(0.08f, 0.09f, 0.12f, 1))->raycastTarget = false;
        ui::label(ui::place("Rarity", row, Vector2(0.5f, 1), Vector2(0, -22), Vector2(140, 28)), names[i], 18,
                  TextAnchor::MiddleCenter, true, kRarityFrames[i]);
        *lines[i] = ui::label(ui::place("Rate", row, Vector2(0.5f, 0.5f), Vector2(0, -12), Vector2(140, 50)), "", 32,
                              TextAnchor::MiddleCenter, false);
    }
    Text* price = nullptr;
    // The "0" is a placeholder; the label goes to GemsCostText so that the price can be written
    // later.
    Button* buy = iconButton(window, "BuyButton", Vector2(0, 60), Vector2(280, 70), "Gem", kGem, "0", false, ui::kAccent, &price);
    buy->onClick.addListener(details, &game::ChestDetailsPanelHandler::BuyButtonClicked);
    details->BuyButton = buy;
    details->GemsCostText = price;
    root->gameObject()->setActive(false);
    return details;
}

// Makes the shop's existing chest tile open the details panel for the named chest. A null shop
// panel, a missing tile or a null details panel leads to a warning and no button, and the rest of
// the shop is unaffected. The tile is found by its path, so renaming an object along it breaks the
// link.
void wireShopChestTile(Transform* shopPanel, game::ChestDetailsPanelHandler* details, const std::string& chestName) {
    Transform* tile = shopPanel ? shopPanel->find("ShopScrollView/Content/ChestTile") : nullptr;
    if (!tile || !details) {
        Debug::logWarning("The shop has no chest tile; its chest details are not reachable");
        return;
    }
    auto* button = tile->gameObject()->addComponent<Button>();
    button->setTargetGraphic(tile->gameObject()->getComponent<Image>());
    // The listener keeps this reference instead of the raw pointer and asks it again at each
    // click, so a click does nothing once the panel is gone.
    Ref<game::ChestDetailsPanelHandler> ref(details);
    const std::string path = "Config/TokenCurrencyChests/" + chestName;
    button->onClick.addListener([ref, path] {
        game::ChestDetailsPanelHandler* panel = ref.get();
        if (!panel) return;
        // Loaded on the click rather than while the shop is built, and assigned before activation,
        // so the panel already knows its chest when it becomes active.
        panel->ChestConfig = Resources::load<game::TokenCurrencyChest>(path);
        panel->gameObject()->setActive(true);
    });
}

} // namespace hm::content
