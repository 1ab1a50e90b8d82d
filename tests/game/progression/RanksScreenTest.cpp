// The ranks screen's strip and the home screen's rank button.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/ranks/DrovanLevelPreviewButtonHandler.h"
#include "game/progression/ranks/RanksProgressionPanelHandler.h"
#include "tests/game/progression/RanksTestSupport.h"

namespace hm::game::test {
namespace {

// Builds the screen by hand and reads back which tile is selected and how far the content has
// moved. The strip is 1000 wide and a tile 200, so five tiles fit and the selected rank is brought
// to the third place. The content's x is therefore -(rank - 3) tiles, held at 0 for the first
// ranks.
class RanksScreen : public RanksFixture {
protected:
    static constexpr float kTile = 200;

    // The screen with a strip 1000 wide and a template tile 200 wide, switched on.
    void openScreen() {
        RectTransform* root = RectTransform::create("RanksPanel");
        // The screen is kept off while the strip, the template tile and the panel are wired to
        // each other, so that they start with their references in place.
        root->gameObject()->setActive(false);
        screen = root->gameObject()->addComponent<RanksProgressionPanelHandler>();
        RectTransform* stripRect = RectTransform::create("Strip", root);
        stripRect->setSizeDelta(Vector2(1000, 400));
        RectTransform* content = RectTransform::create("Content", stripRect);
        RectTransform* line = RectTransform::create("Line", content);
        RectTransform* tileRect = RectTransform::create("Tile", line);
        tileRect->setSizeDelta(Vector2(kTile, 300));
        auto* tile = tileRect->gameObject()->addComponent<LevelProgressHandler>();
        tile->SelectedSplash = GameObject::create("Splash", tileRect);
        tile->ClaimedCheckmark = GameObject::create("Check", tileRect);
        strip = stripRect->gameObject()->addComponent<RanksProgressionScrollHandler>();
        strip->RanksProgressionPanelHandlerRef = screen;
        strip->RankProgressTemplate = tile;
        strip->ProgressionLine = line;
        strip->ProgressionScrollContent = content;
        screen->ProgressionScrollHandler = strip;
        root->gameObject()->setActive(true);
        stepFrames(1);
    }

    // Returns the rank of the selected tile, counted from 1, or 0 when there is none. If several
    // were selected it would return the highest, so it also adds each one to selectedCount. That
    // counter is not cleared here: set it to 0 before calling, then expect 1.
    int selected() const {
        int n = 0;
        for (std::size_t i = 0; i < strip->tiles().size(); ++i)
            if (strip->tiles()[i]->isSelected()) n = static_cast<int>(i) + 1, ++selectedCount;
        return n;
    }

    RanksProgressionPanelHandler* screen = nullptr;
    RanksProgressionScrollHandler* strip = nullptr;
    mutable int selectedCount = 0;
};

TEST_F(RanksScreen, TheStripHasATileForEveryRankOfTheSector) {
    startRanks();
    gd->setPlayerLevelDebug(3);
    openScreen();
    const int n = gd->getDrovanLevels()->count();
    ASSERT_EQ(static_cast<int>(strip->tiles().size()), n);
    EXPECT_EQ(strip->currentSector(), (RankMatchedSector{0, 1, n}));
    for (int k = 0; k < n; ++k) {
        // Tile k shows rank k + 1. At level 3 the check belongs on tiles 0 to 2.
        EXPECT_EQ(strip->tiles()[k]->displayedRankNumber(), k + 1);
        EXPECT_EQ(strip->tiles()[k]->gameObject()->name(), "RankProgress " + std::to_string(k + 1));
        EXPECT_EQ(strip->tiles()[k]->ClaimedCheckmark->activeSelf(), k + 1 <= 3) << "reached ranks carry the check";
    }
}

TEST_F(RanksScreen, AtLevelOneTheSecondRankIsSelectedWithTheContentAtZero) {
    startRanks();
    openScreen();
    selectedCount = 0;
    // At level 1 the strip points to rank 2, the next one to reach. With just one tile to its left
    // it cannot be centred, so the content stays at 0.
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(selectedCount, 1);
    EXPECT_FLOAT_EQ(strip->contentX(), 0.0f);
}

TEST_F(RanksScreen, AtLevelFiveRankFiveIsSelectedTwoTilesIn) {
    startRanks();
    gd->setPlayerLevelDebug(5);
    openScreen();
    selectedCount = 0;
    EXPECT_EQ(selected(), 5);
    EXPECT_EQ(selectedCount, 1);
    // Rank 5 in third place leaves ranks 1 and 2 off to the left, which makes -400.
    EXPECT_FLOAT_EQ(strip->contentX(), -2 * kTile);
}

TEST_F(RanksScreen, ATilesInfoButtonSelectsTheRankAfterIt) {
    startRanks();
    openScreen();
    strip->tiles()[6]->RankInfoClicked();  // rank 7
    selectedCount = 0;
    EXPECT_EQ(selected(), 8);
    EXPECT_EQ(selectedCount, 1) << "the previous tile is deselected";
    // After a click the content glides to its place over several frames, so the test lets it
    // settle and allows half a unit of difference. Rank 8 in third place means five tiles to the
    // left, or -1000.
    stepFrames(60);
    EXPECT_NEAR(strip->contentX(), -5 * kTile, 0.5f);
}

TEST_F(RanksScreen, TheRankButtonFillsAndHintsWhileRanksWait) {
    startRanks();
    GameObject* go = GameObject::create("RankButton");
    go->setActive(false);
    auto* button = go->addComponent<DrovanLevelPreviewButtonHandler>();
    RectTransform* fillRect = RectTransform::create("Fill", go->transform());
    button->LevelProgressFill = fillRect->gameObject()->addComponent<Image>();
    button->RankReadyToClaimHint = GameObject::create("Hint", go->transform());
    // Ranks 2 and 3 are waiting before the button wakes, so the hint must be there from the start,
    // with the bar empty.
    pending(3, 1);
    go->setActive(true);
    EXPECT_TRUE(button->RankReadyToClaimHint->activeSelf());
    EXPECT_FLOAT_EQ(button->LevelProgressFill->fillAmount(), 0.0f);
    // The claimed rank is written first because it is the level change on the next line that makes
    // the button update. In the opposite order the button would update while ranks were still
    // waiting and keep its hint.
    profile().progressionClaimedRankNumber = gd->getDrovanLevels()->count();
    gd->setPlayerLevelDebug(gd->getDrovanLevels()->count());
    EXPECT_FALSE(button->RankReadyToClaimHint->activeSelf()) << "the button follows every change of experience";
    EXPECT_FLOAT_EQ(button->LevelProgressFill->fillAmount(), 1.0f) << "full at the last rank of the list";
    profile().tutorialGearUpgradeCompleted = false;
    button->Refresh();
    EXPECT_FALSE(button->RankReadyToClaimHint->activeSelf()) << "no hint before the tutorial ends";
}

} // namespace
} // namespace hm::game::test
