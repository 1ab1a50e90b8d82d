// The end of a live-event run in the "Game" scene: the success screen (victory banner, reward
// step with claim, doubling and revive, leaderboard step with the daily and global boards) and the
// failure screen with its revive offers. Also the board view the menus reuse.
#include "content/scenes/LiveEventEndScreens.h"

#include <string>

#include "content/scenes/SceneUi.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/liveevents/BoardPlayerScoreItem.h"
#include "game/liveevents/BoardRewardsHandler.h"
#include "game/liveevents/LeaderboardPanel.h"
#include "game/liveevents/LiveEventGameResultsBoardPopup.h"
#include "game/liveevents/TournamentRewardHandler.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/presentation/XpLevelProgressHandler.h"

namespace hm::content {

namespace {

const Color kGold{1.0f, 0.84f, 0.31f, 1};
const Color kFail{0.85f, 0.25f, 0.22f, 1};
const Color kMuted{0.62f, 0.64f, 0.68f, 1};
const Color kInset{0.07f, 0.08f, 0.10f, 0.9f};
// The last three colours tell the buttons apart by what they cost: kVideo marks offers paid with a
// video, kGems those paid in gems, and kGreen the plain claim and the revive item.
const Color kGreen{0.24f, 0.62f, 0.32f, 1};
const Color kVideo{0.20f, 0.45f, 0.85f, 1};
const Color kGems{0.55f, 0.30f, 0.85f, 1};
constexpr float kRowHeight = 44.0f;

// A button with an icon and an amount beside its label (the gems price of a revive or doubling).
Button* priceButton(Transform* parent, const std::string& name, const std::string& labelId, Vector2 position, Color color,
                    const char* iconSprite, Text** amountOut) {
    RectTransform* rect = ui::place(name, parent, Vector2(0.5f, 0), position, Vector2(230, 64));
    Button* b = ui::button(rect, labelId, true, color);
    // The label is looked up by name among what ui::button made, and its insets are reset. If
    // there is no child called "Label", the button keeps its default layout and nothing fails.
    if (Transform* label = rect->find("Label"))
        if (auto* lr = dynamic_cast<RectTransform*>(label)) {
            lr->setOffsetMin(Vector2(8, 0));
            // With an icon the right inset grows from 8 to 70 to make room for the price and the
            // icon. Those two are anchored to the right edge, so they stay in place when a caller
            // widens the button, as the failure screen does.
            lr->setOffsetMax(Vector2(iconSprite ? -70.0f : -8.0f, 0));
        }
    if (iconSprite) {
        ui::picture(rect, "Icon", iconSprite, Vector2(1, 0.5f), Vector2(-26, 0), Vector2(32, 32));
        Text* amount = ui::text(rect, "Amount", "", false, Vector2(1, 0.5f), Vector2(-56, 0), Vector2(40, 40), 24,
                            TextAnchor::MiddleRight);
        // Written only when there is an icon. A caller that passes none gets nothing back through
        // the pointer, so a local handed in here has to start as nullptr.
        if (amountOut) *amountOut = amount;
    }
    return b;
}

// One reward kind of the reward step: its base with an icon and the "+N" amount.
GameObject* rewardBase(Transform* parent, const std::string& name, const char* sprite, float x, Ref<Text>& amountOut) {
    // Within the 150 units of the base the icon covers 12 to 56 from the left and the amount box
    // 57 to 147, so the two do not touch.
    RectTransform* base = ui::place(name, parent, Vector2(0.5f, 0.5f), Vector2(x, 0), Vector2(150, 64));
    ui::panel(base, kInset)->raycastTarget = false;
    ui::picture(base, "Icon", sprite, Vector2(0, 0.5f), Vector2(34, 0), Vector2(44, 44));
    amountOut = ui::text(base, "Amount", "", false, Vector2(0, 0.5f), Vector2(102, 0), Vector2(90, 50), 28,
                     TextAnchor::MiddleLeft, kGold);
    // The base starts off with an empty amount. Whoever shows this reward has to fill the amount
    // and switch on the returned object; setting the text alone shows nothing.
    base->gameObject()->setActive(false);
    return base->gameObject();
}

// A strip across the whole width of a column, hanging from its top; the board places the copies
// one below the other. Its position is set outright: a new object sits at its parent's pivot,
// which for a column hanging from its left or right edge is not the middle.
RectTransform* fullWidthStrip(const std::string& name, Transform* parent, float inset, float height) {
    RectTransform* rect = RectTransform::create(name, parent);
    rect->setAnchors(Vector2(0, 1), Vector2(1, 1));
    rect->setPivot(Vector2(0.5f, 1));
    // The anchors span the parent's width, so the x size is a difference and not a width: an inset
    // of 8 under a 660 wide parent gives 652, and the middle pivot leaves 4 free on either side.
    rect->setSizeDelta(Vector2(-inset, height));
    rect->setAnchoredPosition(Vector2(0, 0));
    return rect;
}

// A reward block template of the rewards column: header, chest, amounts and promotion badge.
game::TournamentRewardHandler* rewardBlockTemplate(Transform* container) {
    // The row height is just a starting value here: the contents reach about 97 units down (the
    // chest is centred 80 below the top and is 34 high). They hang from the top edge while the
    // frame stretches with the block, so a change of height moves none of them.
    RectTransform* rect = fullWidthStrip("RewardBlockTemplate", container, 0, kRowHeight);
    auto* block = rect->gameObject()->addComponent<game::TournamentRewardHandler>();
    ui::panel(ui::stretch("Frame", rect, 2), Color(0.14f, 0.15f, 0.19f, 0.95f))->raycastTarget = false;
    RectTransform* header = ui::place("HeaderHolder", rect, Vector2(0.5f, 1), Vector2(0, -14), Vector2(200, 26));
    block->headerText = ui::label(ui::stretch("Header", header), "", 18, TextAnchor::MiddleCenter, false, kMuted);
    // Builds one icon-and-value pair in a holder that starts off and returns the text. The block
    // stores that text and no link to the holder, so the holder is reached as the text's parent.
    auto element = [&](const std::string& name, const char* sprite, float x) {
        RectTransform* e = ui::place(name, rect, Vector2(0.5f, 1), Vector2(x, -48), Vector2(60, 30));
        ui::picture(e, "Icon", sprite, Vector2(0, 0.5f), Vector2(12, 0), Vector2(24, 24));
        Text* t = ui::text(e, "Value", "", false, Vector2(0, 0.5f), Vector2(44, 0), Vector2(40, 28), 18, TextAnchor::MiddleLeft);
        e->gameObject()->setActive(false);
        return t;
    };
    block->gemsValue = element("Gems", "Gem", -72);
    block->coinsValue = element("Coins", "Coin", -8);
    block->trophiesValue = element("Trophies", "Trophy", 56);
    // Built by hand and not through the helper above, because the block also needs the key's icon,
    // which the helper keeps to itself. It takes the same column as the gems, one line lower.
    RectTransform* keys = ui::place("Keys", rect, Vector2(0.5f, 1), Vector2(-72, -80), Vector2(60, 30));
    block->keyIcon = ui::picture(keys, "Icon", "KeyBronze", Vector2(0, 0.5f), Vector2(12, 0), Vector2(24, 24));
    block->keysValue = ui::text(keys, "Value", "", false, Vector2(0, 0.5f), Vector2(44, 0), Vector2(40, 28), 18,
                            TextAnchor::MiddleLeft);
    keys->gameObject()->setActive(false);
    RectTransform* chest = ui::place("Chest", rect, Vector2(0.5f, 1), Vector2(20, -80), Vector2(40, 34));
    block->chestIcon = ui::picture(chest, "Icon", "Chest", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(34, 34));
    chest->gameObject()->setActive(false);
    RectTransform* badge = ui::place("Promotion", rect, Vector2(1, 1), Vector2(-30, -14), Vector2(46, 20));
    ui::panel(badge, Color::white())->raycastTarget = false;
    ui::text(badge, "Label", "LE_PROMOTION", true, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(46, 20), 12);
    badge->gameObject()->setActive(false);
    block->promotionReward = badge->gameObject();
    // Switched off as a whole because it is a pattern to copy and not a block to be seen. The
    // parts inside have their own switches, so a copy needs both: the block on, and each amount it
    // really has.
    rect->gameObject()->setActive(false);
    return block;
}

} // namespace

// The board is returned switched on with its references wired and no rows in it. BoardHandler and
// BoardRewardsHandler both sit on the root and share the scroll content, the first for the score
// rows and the second for the reward blocks.
game::BoardHandler* buildBoard(Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    RectTransform* root = ui::place(name, parent, Vector2(0.5f, 0.5f), position, size);
    auto* board = root->gameObject()->addComponent<game::BoardHandler>();
    // The 220 kept free on the right returns as the rows' size below and as the 210 wide rewards
    // column, so the three change together. A board 880 wide gives rows of 660, a gap of 10 and
    // the column.
    const float rowsWidth = size.x - 220.0f;

    RectTransform* viewport = ui::stretch("Viewport", root);
    viewport->gameObject()->addComponent<Mask>();
    // The panel gives the mask its shape. Unlike the decorative panels it stays a raycast target,
    // so a drag that starts between rows still reaches the scroll rect on the same object.
    ui::panel(viewport, Color(0.05f, 0.06f, 0.08f, 0.85f));
    RectTransform* content = RectTransform::create("Content", viewport);
    content->setAnchors(Vector2(0, 1), Vector2(1, 1));
    content->setPivot(Vector2(0.5f, 1));
    // The content hangs from the top edge and starts with no height. Nothing here sets one, so
    // there is nothing to scroll until a handler sizes it to the rows and blocks.
    content->setSizeDelta(Vector2(0, 0));
    auto* scroll = viewport->gameObject()->addComponent<ScrollRect>();
    scroll->setContent(content);
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    board->scrollViewport = viewport;
    board->scrollContent = content;

    RectTransform* rows = RectTransform::create("Scores", content);
    rows->setAnchors(Vector2(0, 1), Vector2(1, 1));
    // With the pivot on the left edge the 220 comes off the right side alone. A middle pivot would
    // take 110 from either side and push the rows under the rewards column.
    rows->setPivot(Vector2(0, 1));
    rows->setSizeDelta(Vector2(-220, 0));
    board->scoresContainer = rows;

    // The row template.
    RectTransform* row = fullWidthStrip("RowTemplate", rows, 8, kRowHeight);
    auto* item = row->gameObject()->addComponent<game::BoardPlayerScoreItem>();
    // The colour is read from the component, so the row's default background is changed there and
    // not here.
    item->background = ui::panel(ui::stretch("Background", row, 2), item->backgroundColor);
    item->background->raycastTarget = false;
    item->playerPosition = ui::text(row, "Position", "", false, Vector2(0, 0.5f), Vector2(40, 0), Vector2(70, 36), 22);
    // The name takes what the rank and the score leave; a long one shrinks to fit a narrow board
    // (the popup's) instead of being cut off. The box is one line high even at the smallest size,
    // so the fit shrinks the name rather than breaking it.
    const float nameWidth = rowsWidth - 222.0f;
    // The box is placed by its middle, hence the half width. On a board 880 wide the name gets 660
    // - 222 = 438 units and runs from 78 to 516; the row is 652 wide and its score box starts at
    // 517. The 222 therefore has to follow any change to the rank box, the score box or the row's
    // inset.
    item->playerName = ui::text(row, "Name", "", false, Vector2(0, 0.5f), Vector2(78 + nameWidth * 0.5f, 0),
                            Vector2(nameWidth, 26), 22, TextAnchor::MiddleLeft);
    item->playerName->setResizeTextForBestFit(true);
    item->playerName->setResizeTextMinSize(12);
    item->playerName->setResizeTextMaxSize(22);
    item->playerScore = ui::text(row, "Score", "", false, Vector2(1, 0.5f), Vector2(-70, 0), Vector2(130, 36), 22,
                             TextAnchor::MiddleRight, kGold);
    board->playerScoreItemTemplate = item;

    RectTransform* separator = fullWidthStrip("SeparatorTemplate", rows, 0, 28);
    ui::text(separator, "Dots", ". . .", false, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 28), 24, TextAnchor::MiddleCenter,
         kMuted);
    board->scoreSeparatorTemplate = separator->gameObject();

    // The rewards column, right of the rows.
    RectTransform* column = RectTransform::create("Rewards", content);
    column->setAnchors(Vector2(1, 1), Vector2(1, 1));
    column->setPivot(Vector2(1, 1));
    // The column has a width but no height. That does not collapse the blocks in it, since they
    // hang from its top edge, stretch across its width and bring their own height.
    column->setSizeDelta(Vector2(210, 0));
    // The handler sits on the root and not on the column, next to the BoardHandler that refers to
    // it. It is given the content as well, because the column and the rows scroll together in it.
    auto* rewards = root->gameObject()->addComponent<game::BoardRewardsHandler>();
    rewards->rewardsContainer = column;
    rewards->scrollContent = content;
    rewards->rewardItemTemplate = rewardBlockTemplate(column);
    board->boardRewards = rewards;

    // The hints are children of the root, not of the viewport, so they neither scroll nor get
    // clipped although they lie 14 units outside its edges. They sit 100 left of the middle to be
    // over the rows and not over the rewards.
    board->scrollUpArrow = ui::text(root, "MoreAbove", "^", false, Vector2(0.5f, 1), Vector2(-100, 14), Vector2(40, 28), 26,
                                TextAnchor::MiddleCenter, kMuted)
                               ->gameObject();
    board->scrollDownArrow = ui::text(root, "MoreBelow", "v", false, Vector2(0.5f, 0), Vector2(-100, -14), Vector2(40, 28), 24,
                                  TextAnchor::MiddleCenter, kMuted)
                                 ->gameObject();
    // The indicator and the tournament-over line lie on the same spot and are made after the
    // viewport, so they draw over the rows. Both start off; showing the two together would print
    // one across the other.
    board->requestIndicator =
        ui::text(root, "Loading", "LOADING", true, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(400, 40), 26)->gameObject();
    board->requestIndicator->setActive(false);
    board->tournamentOverInfo = ui::text(root, "TournamentOver", "LE_TOURNAMENT_OVER", true, Vector2(0.5f, 0.5f),
                                     Vector2(0, 0), Vector2(size.x - 40, 80), 26, TextAnchor::MiddleCenter, kMuted)
                                    ->gameObject();
    board->tournamentOverInfo->setActive(false);
    return board;
}

namespace game_scene {

namespace {

// The window comes back switched on. The two steps of the success screen switch it off at the end
// of their builders, while the failure screen leaves it on and relies on its base being off.
RectTransform* window(Transform* parent, const std::string& name, Vector2 size, Color accent) {
    RectTransform* w = ui::place(name, parent, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
    ui::panel(w, ui::kPanel);
    ui::panel(ui::place("Accent", w, Vector2(0.5f, 1), Vector2(0, -4), Vector2(size.x, 8)), accent)->raycastTarget = false;
    return w;
}

// Builds the reward step and stores its parts in the screen's panel record; the score caption, the
// chest sprites and the experience bar go to the screen itself. It expects the base to be switched
// off already, so that nothing wakes halfway through the wiring.
void buildRewardStep(game::LiveEventSuccessScreenController* screen, Transform* base) {
    // This has to stay a reference. The assignments below fill the screen's own record through it,
    // and a copy would be thrown away when the function returns.
    game::LiveEventRewardsPanel& p = screen->liveEventRewardsPanel;
    RectTransform* w = window(base, "RewardsPanel", Vector2(860, 600), kGold);
    p.Panel = w->gameObject();
    p.RewardsHeaderText = ui::text(w, "Header", "", false, Vector2(0.5f, 1), Vector2(0, -44), Vector2(600, 50), 36,
                               TextAnchor::MiddleCenter, kGold);

    // Left: the run's score and the best.
    RectTransform* score = ui::place("ScoreBox", w, Vector2(0.5f, 1), Vector2(-220, -190), Vector2(340, 220));
    ui::panel(score, kInset)->raycastTarget = false;
    screen->scoreCaptionText = ui::text(score, "Caption", "", false, Vector2(0.5f, 1), Vector2(0, -28), Vector2(320, 30), 22,
                                    TextAnchor::MiddleCenter, kMuted);
    p.ScoreText = ui::text(score, "Score", "", false, Vector2(0.5f, 1), Vector2(0, -82), Vector2(320, 70), 56);
    // Despite the similar names these are different things: HighScoreText is the object of the
    // whole "new best" line, there to be switched, while HighScoreValueText below is the text that
    // takes the figure.
    p.HighScoreText = ui::text(score, "NewBest", "LE_NEW_BEST", true, Vector2(0.5f, 1), Vector2(0, -134), Vector2(320, 30), 24,
                           TextAnchor::MiddleCenter, kGold)
                          ->gameObject();
    ui::text(score, "BestCaption", "LE_BEST_SCORE", true, Vector2(0.5f, 1), Vector2(-70, -182), Vector2(120, 30), 22,
         TextAnchor::MiddleRight, kMuted);
    p.HighScoreValueText = ui::text(score, "Best", "", false, Vector2(0.5f, 1), Vector2(80, -182), Vector2(150, 30), 24,
                                TextAnchor::MiddleLeft);

    // Right: the chest of the set reached, and the next one.
    RectTransform* chestBox = ui::place("ChestBox", w, Vector2(0.5f, 1), Vector2(190, -170), Vector2(180, 180));
    p.ChestGlow = ui::picture(chestBox, "Glow", "Circle", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(190, 190),
                          Color(1.0f, 0.84f, 0.31f, 0.25f))
                      ->gameObject();
    screen->chestSpritesContainer.ChestImage =
        ui::picture(chestBox, "Chest", "ChestCommon", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(150, 150));
    // The place in the list is what tells the sprites apart: index 0 is the common chest, 2 the
    // epic one, 3 the legendary one. Reordering them would change which chest a given index shows.
    for (const char* name : {"ChestCommon", "ChestRare", "ChestEpic", "ChestLegendary"})
        screen->chestSpritesContainer.ChestSprites.push_back(SpriteAtlas::get(name));
    // Gold motes rising about the chest while it waits to be claimed; a burst when it is.
    ui::ParticleLook motes;
    motes.color = Color(1.0f, 0.84f, 0.31f, 0.8f);
    motes.colorB = Color(1.0f, 0.97f, 0.8f, 0.6f);
    motes.size = 6;
    motes.sizeMax = 14;
    motes.speed = 20;
    motes.speedMax = 50;
    motes.lifetime = 1.3f;
    motes.radius = 70;
    motes.rate = 14;
    motes.endSize = 0.4f;
    ParticleSystem* splendor = ui::particles(chestBox, "ChestSplendor", Vector2(0, 0), motes);
    // The screen switches it with the chest: it plays whenever it is on.
    splendor->main.playOnAwake = true;
    // The flag above works when the object wakes, so a system that is already awake needs an
    // explicit start. Under the success screen the base is off at this point, the test fails and
    // the motes start when the chest is first shown.
    if (splendor->gameObject()->activeInHierarchy()) splendor->play();
    p.ChestSplendorParticles = splendor->gameObject();
    ui::ParticleLook blast;
    blast.color = Color(1.0f, 0.84f, 0.31f, 1);
    blast.colorB = Color(1.0f, 1.0f, 0.9f, 1);
    blast.size = 10;
    blast.sizeMax = 24;
    blast.speed = 200;
    blast.speedMax = 520;
    blast.lifetime = 0.9f;
    blast.radius = 30;
    // One burst of 80 with no loop, so it plays once each time it is started. At 200 to 520 units
    // a second over 0.9 seconds the sparks fly about 180 to 470 units, well past the chest's box.
    blast.burst = 80;
    blast.loop = false;
    blast.endSize = 0.2f;
    blast.spin = 240;
    ParticleSystem* particles = ui::particles(chestBox, "Explosion", Vector2(0, 0), blast);
    // Kept off until the claim. The panel stores the particle system and not its object, so the
    // object has to be switched on before the burst can be seen.
    particles->gameObject()->setActive(false);
    p.ExplosionParticleSystem = particles;
    RectTransform* next = ui::place("NextReward", w, Vector2(0.5f, 1), Vector2(340, -170), Vector2(130, 170));
    ui::panel(next, kInset)->raycastTarget = false;
    ui::text(next, "Caption", "NEXT_REWARD", true, Vector2(0.5f, 1), Vector2(0, -18), Vector2(124, 26), 16,
         TextAnchor::MiddleCenter, kMuted);
    p.NextRewardImage = ui::picture(next, "Chest", "ChestRare", Vector2(0.5f, 0.5f), Vector2(0, 8), Vector2(80, 80));
    p.NextRewardDescription = ui::text(next, "Description", "", false, Vector2(0.5f, 0), Vector2(0, 26), Vector2(124, 40), 16);
    // The box starts off and the panel has no field for it, just for the image and the description
    // inside. It is reached as the parent of either one.
    next->gameObject()->setActive(false);

    // The amounts of the set, popped in by the claim.
    RectTransform* amounts = ui::place("Rewards", w, Vector2(0.5f, 0.5f), Vector2(0, -90), Vector2(700, 70));
    // The four bases are 150 wide and stand 170 apart, which leaves gaps of 20. Together they
    // cover -330 to 330 of the 700 wide holder, so a fifth kind would need new spacing.
    p.CoinsBase = rewardBase(amounts, "Coins", "Coin", -255, p.CoinsText);
    p.GemsBase = rewardBase(amounts, "Gems", "Gem", -85, p.GemsText);
    p.RankPointsBase = rewardBase(amounts, "Trophies", "Trophy", 85, p.RankPointsText);
    p.KeysBase = rewardBase(amounts, "Keys", "KeyBronze", 255, p.KeysText);
    // The common icon gives way to three key icons stacked on the same spot. Those stay switched
    // on inside the switched-off base, so the code that shows the keys has to leave on just the
    // one it means.
    if (Transform* keyIcon = p.KeysBase->transform()->find("Icon")) keyIcon->gameObject()->setActive(false);
    p.KeyA = ui::picture(p.KeysBase->transform(), "KeyA", "KeyBronze", Vector2(0, 0.5f), Vector2(34, 0), Vector2(44, 44))
                 ->gameObject();
    p.KeyB = ui::picture(p.KeysBase->transform(), "KeyB", "KeySilver", Vector2(0, 0.5f), Vector2(34, 0), Vector2(44, 44))
                 ->gameObject();
    p.KeyC = ui::picture(p.KeysBase->transform(), "KeyC", "KeyGold", Vector2(0, 0.5f), Vector2(34, 0), Vector2(44, 44))
                 ->gameObject();
    // The footer lies exactly where the reward amounts are, as an alternative to them. It is on
    // from the start but empty, so it shows nothing until a text is set.
    p.RewardsFooterText = ui::text(w, "Footer", "", false, Vector2(0.5f, 0.5f), Vector2(0, -90), Vector2(700, 60), 26,
                               TextAnchor::MiddleCenter, kMuted);

    // The run's experience, counted up when the step shows.
    RectTransform* xpRect = ui::place("Experience", w, Vector2(0.5f, 0), Vector2(0, 138), Vector2(640, 40));
    auto* xp = xpRect->gameObject()->addComponent<game::XpLevelProgressHandler>();
    // The badges are centred 290 from the middle with a radius of 20, so they end 20 units short
    // of the bar, which reaches 250. The "1" is a placeholder until the handler writes the levels.
    auto levelBadge = [&](const char* name, float x) {
        Image* badge = ui::picture(xpRect, name, "Circle", Vector2(0.5f, 0.5f), Vector2(x, 0), Vector2(40, 40),
                               Color(0.45f, 0.3f, 0.85f, 1));
        return ui::label(ui::stretch("Level", badge->transform()), "1", 20, TextAnchor::MiddleCenter, false);
    };
    xp->currentLevelText = levelBadge("CurrentLevel", -290);
    xp->nextLevelText = levelBadge("NextLevel", 290);
    RectTransform* back = ui::place("Bar", xpRect, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(500, 16));
    ui::panel(back, kInset)->raycastTarget = false;
    Image* fill = ui::panel(ui::stretch("Fill", back, 2), Color(0.55f, 0.4f, 0.95f, 1));
    // The fill amount counts only for an image of the filled type. With it, 0.25 draws the left
    // quarter of the bar; without it the bar would be drawn whole whatever the amount.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0);
    fill->raycastTarget = false;
    xp->levelFillImage = fill;
    screen->xpLevelProgressHandler = xp;

    // The buttons along the bottom.
    p.ClaimRewardsButton = ui::button(ui::place("ClaimButton", w, Vector2(0.5f, 0), Vector2(0, 60), Vector2(280, 70)),
                                      "LE_CLAIM", true, kGreen);
    // The bottom row is laid out for two sets. First a revive at -290 stands beside the claim in
    // the middle; afterwards the doublings at -250 and 0 stand beside this button at 250. Claim
    // and Continue would overlap by 20 units, so they are not to be shown together.
    p.ContinueButton = ui::button(ui::place("ContinueButton", w, Vector2(0.5f, 0), Vector2(250, 60), Vector2(260, 64)),
                                  "RESULTS_CONTINUE", true, ui::kAccent);
    p.ContinueButton->gameObject()->setActive(false);
    p.ReviveForAdButton = priceButton(w, "ReviveForAdButton", "LE_REVIVE_VIDEO", Vector2(-290, 60), kVideo, nullptr, nullptr);
    Text* revivePrice = nullptr;
    // The gems revive takes the same place as the video one, so one of them can be offered at a
    // time.
    p.ReviveForGemsButton = priceButton(w, "ReviveForGemsButton", "LE_REVIVE", Vector2(-290, 60), kGems, "Gem", &revivePrice);
    p.ReviveForGemsButtonAmountText = revivePrice;
    p.DoubleRewardButton = priceButton(w, "DoubleByAdButton", "LE_DOUBLE_VIDEO", Vector2(-250, 60), kVideo, nullptr, nullptr);
    Text* doublePrice = nullptr;
    p.DoubleRewardButtonByGems = priceButton(w, "DoubleByGemsButton", "LE_DOUBLE", Vector2(0, 60), kGems, "Gem", &doublePrice);
    p.GemsAmountLabel = doublePrice;
    // The offers start off, which leaves the claim as the one visible button of the row. The
    // screen switches on those that apply to the run.
    for (Button* b : {p.ReviveForAdButton.get(), p.ReviveForGemsButton.get(), p.DoubleRewardButton.get(),
                      p.DoubleRewardButtonByGems.get()})
        b->gameObject()->setActive(false);
    w->gameObject()->setActive(false);
}

// Puts two components on the window: LeaderboardPanel runs the tabs and the two boards, and
// LiveEventGameResultsBoardPopup holds that panel, the continue button and the failure message.
// The screen itself is given the window and the button.
void buildLeaderboardStep(game::LiveEventSuccessScreenController* screen, Transform* base) {
    RectTransform* w = window(base, "LeaderboardPanel", Vector2(960, 640), kGold);
    screen->liveEventLeaderboardPanel.Panel = w->gameObject();
    auto* panel = w->gameObject()->addComponent<game::LeaderboardPanel>();
    panel->leagueName = ui::text(w, "League", "", false, Vector2(0.5f, 1), Vector2(0, -40), Vector2(600, 44), 32,
                             TextAnchor::MiddleCenter, kGold);
    // Tabs with their focus bars. The panel slides the bar of the tab not shown out to three times
    // its place, so the bars live in a strip as wide as the tabs that clips what leaves it.
    RectTransform* bars = ui::place("FocusBars", w, Vector2(0.5f, 1), Vector2(0, -118), Vector2(460, 6));
    // The strip covers -230 to 230. A bar in place at 120 covers 10 to 230; slid out to 360 it
    // covers 250 to 470 and is clipped completely. The strip's own graphic stays undrawn, so
    // nothing but the bars appears.
    bars->gameObject()->addComponent<Mask>()->showMaskGraphic = false;
    // Returns the tab's button and hands its bar back through the last argument. The window's
    // middle is also the strip's middle, so the same x puts the bar right under its tab.
    auto tab = [&](const std::string& name, const std::string& label, float x, RectTransform*& bar) {
        Button* b = ui::button(ui::place(name, w, Vector2(0.5f, 1), Vector2(x, -92), Vector2(220, 44)), label, true, ui::kButton);
        bar = ui::place(name + "Bar", bars, Vector2(0.5f, 0.5f), Vector2(x, 0), Vector2(220, 6));
        ui::panel(bar, kGold)->raycastTarget = false;
        return b;
    };
    RectTransform* dailyBar = nullptr;
    RectTransform* globalBar = nullptr;
    Button* daily = tab("DailyTab", "LE_DAILY_BOARD", -120, dailyBar);
    Button* global = tab("GlobalTab", "LE_GLOBAL_BOARD", 120, globalBar);
    panel->dailyFocusBar = dailyBar;
    panel->globalFocusBar = globalBar;
    daily->onClick.addListener(panel, &game::LeaderboardPanel::DailyLeaderboardButtonOnClick);
    global->onClick.addListener(panel, &game::LeaderboardPanel::GlobalLeaderboardButtonOnClick);
    // The two boards share one place and size, so exactly one may be on. The daily board is the
    // one shown first, and the global board is switched off below to match.
    panel->dailyBoard = buildBoard(w, "DailyBoard", Vector2(0, -30), Vector2(880, 400));
    panel->globalBoard = buildBoard(w, "GlobalBoard", Vector2(0, -30), Vector2(880, 400));
    panel->globalBoard->gameObject()->setActive(false);

    auto* popup = w->gameObject()->addComponent<game::LiveEventGameResultsBoardPopup>();
    popup->leadrboardPanel = panel;
    RectTransform* cont = ui::place("ContinueButton", w, Vector2(0.5f, 0), Vector2(0, 50), Vector2(300, 64));
    // The canvas group and the button are added before DisableableButton, so both are on the
    // object by the time it starts.
    cont->gameObject()->addComponent<CanvasGroup>();
    Button* contButton = ui::button(cont, "RESULTS_CONTINUE", true, ui::kAccent);
    auto* state = cont->gameObject()->addComponent<game::DisableableButton>();
    // The popup and the screen get the same state component, so a change made by one is seen by
    // the other.
    popup->continueButton = state;
    screen->liveEventLeaderboardPanel.ContinueButton = contButton;
    screen->liveEventLeaderboardPanel.ContinueButtonState = state;
    Text* failed = ui::text(w, "BoardsUnreachable", "LE_BOARDS_UNREACHABLE", true, Vector2(0.5f, 0), Vector2(0, 110),
                        Vector2(800, 36), 22, TextAnchor::MiddleCenter, kFail);
    failed->gameObject()->setActive(false);
    popup->submissionFailedInfo = failed->gameObject();
    // This switch matters apart from the base's. The base goes on for the banner and the reward
    // step already, and without this the popup on the window would wake and submit then, not when
    // the boards are reached.
    w->gameObject()->setActive(false);
}

} // namespace

game::LiveEventSuccessScreenController* buildLiveEventSuccessScreen(Transform* canvas) {
    RectTransform* base = ui::stretch("LiveEventSuccessScreen", canvas);
    // Built switched off: nothing of it may wake (the boards step would submit) before a run ends.
    base->gameObject()->setActive(false);
    // Darker than the shared backdrop: the run's heads-up display lies still behind it.
    ui::panel(base, Color(0, 0, 0, 0.9f));
    // The controller sits on the very object it uses as its base, so it sleeps as long as the
    // screen is hidden. The game starts it through the returned pointer, by way of switching that
    // base on.
    auto* screen = base->gameObject()->addComponent<game::LiveEventSuccessScreenController>();
    screen->resultsBase = base->gameObject();

    // The victory banner fills the screen; a tap skips it once it is interactable.
    RectTransform* banner = ui::stretch("VictoryBanner", base);
    // Fully transparent, yet still a raycast target, which is what makes the whole screen
    // tappable. The ribbon's panels give up their raycasts so that a tap on them falls through to
    // it.
    Image* tapArea = ui::panel(banner, Color(0, 0, 0, 0));
    auto* skip = banner->gameObject()->addComponent<Button>();
    skip->setTargetGraphic(tapArea);
    RectTransform* ribbon = ui::place("Ribbon", banner, Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(900, 150));
    ui::panel(ribbon, Color(0.10f, 0.11f, 0.13f, 0.92f))->raycastTarget = false;
    ui::panel(ui::place("Line", ribbon, Vector2(0.5f, 0), Vector2(0, 4), Vector2(900, 8)), kGold)->raycastTarget = false;
    screen->victoryTitleText = ui::text(ribbon, "Title", "", false, Vector2(0.5f, 0.5f), Vector2(0, 6), Vector2(860, 100), 64,
                                    TextAnchor::MiddleCenter, kGold);
    ui::text(banner, "Hint", "LE_TAP_TO_CONTINUE", true, Vector2(0.5f, 0), Vector2(0, 60), Vector2(500, 30), 20,
         TextAnchor::MiddleCenter, kMuted);
    screen->skipVictoryButton = skip;
    // The banner and both steps start off, so switching on the base alone shows just the dark
    // backdrop. The controller has to bring up the step it wants.
    banner->gameObject()->setActive(false);

    buildRewardStep(screen, base);
    buildLeaderboardStep(screen, base);
    base->gameObject()->setActive(false);
    return screen;
}

// Built switched off like the success screen, but with its window left on: switching on the base
// shows the title, the tip, play again and the menu button at once, and the revive offers stay
// hidden until chosen.
game::LiveEventFailScreenController* buildLiveEventFailScreen(Transform* canvas) {
    RectTransform* base = ui::stretch("LiveEventFailScreen", canvas);
    base->gameObject()->setActive(false);
    ui::panel(base, ui::kBackdrop);
    auto* screen = base->gameObject()->addComponent<game::LiveEventFailScreenController>();
    screen->resultsBase = base->gameObject();
    RectTransform* w = window(base, "Window", Vector2(600, 470), kFail);
    screen->failPanel = w->gameObject();
    ui::text(w, "Title", "LE_RUN_FAILED", true, Vector2(0.5f, 1), Vector2(0, -56), Vector2(560, 60), 40, TextAnchor::MiddleCenter,
         kFail);
    RectTransform* tip = ui::place("Tip", w, Vector2(0.5f, 1), Vector2(0, -130), Vector2(540, 60));
    ui::panel(tip, kInset)->raycastTarget = false;
    ui::text(tip, "Text", "LE_FAIL_TIP", true, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(520, 56), 20, TextAnchor::MiddleCenter,
         kMuted);
    screen->tip = tip->gameObject();
    // The three revive offers lie on the same spot, 220 above the bottom edge, so one of them can
    // be shown at a time.
    screen->reviveForUsableRevivesButton =
        priceButton(w, "ReviveForUsableButton", "LE_REVIVE_ITEM", Vector2(0, 220), kGreen, nullptr, nullptr);
    screen->reviveForAdButton = priceButton(w, "ReviveForAdButton", "LE_REVIVE_VIDEO", Vector2(0, 220), kVideo, nullptr, nullptr);
    Text* price = nullptr;
    screen->reviveForGemsButton = priceButton(w, "ReviveForGemsButton", "LE_REVIVE", Vector2(0, 220), kGems, "Gem", &price);
    screen->reviveForGemsButtonAmountText = price;
    for (Button* b : {screen->reviveForUsableRevivesButton.get(), screen->reviveForAdButton.get(),
                      screen->reviveForGemsButton.get()})
        if (auto* r = dynamic_cast<RectTransform*>(b->transform())) {
            // priceButton makes its buttons 230 wide; here they are widened to match the two
            // below. The cast holds for all three, since priceButton builds on a RectTransform, so
            // they are also switched off.
            r->setSizeDelta(Vector2(320, 64));
            b->gameObject()->setActive(false);
        }
    // The column is spaced 80 apart (220, 140, 60) with buttons 64 high, which leaves gaps of 16.
    // Without a revive offer the top place just stays empty.
    screen->repeatButton = ui::button(ui::place("RepeatButton", w, Vector2(0.5f, 0), Vector2(0, 140), Vector2(320, 64)),
                                      "LE_PLAY_AGAIN", true, ui::kAccent);
    screen->backToMenuButton = ui::button(ui::place("MenuButton", w, Vector2(0.5f, 0), Vector2(0, 60), Vector2(320, 64)),
                                          "MAIN_MENU_BUTTON", true, ui::kButton);
    base->gameObject()->setActive(false);
    return screen;
}

} // namespace game_scene
} // namespace hm::content
