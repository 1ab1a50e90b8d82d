// The rank conditions, their rows and help box, and the two small skill boxes of the kit screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/ranks/RankCondition.h"
#include "game/progression/ranks/RankConditionHandler.h"
#include "game/progression/ranks/RankConditionHelpBoxHandler.h"
#include "game/progression/ranks/RanksProgressionConditionsHandler.h"
#include "game/progression/skills/LockedSkillHandler.h"
#include "game/progression/skills/SkillsDescriptionHandler.h"
#include "tests/game/progression/RanksTestSupport.h"

namespace hm::game::test {
namespace {

// The conditions are plain objects built on the stack, with their fields filled in by hand. They
// read the profile and the game data whenever they are asked, so a test changes a value and asks
// again, with no refresh between. SetUp calls startRanks, so a test starts at player level 1 with
// rank 1 claimed and sets whatever else it depends on itself.
class RankConditions : public RanksFixture {
protected:
    void SetUp() override {
        RanksFixture::SetUp();
        startRanks();
    }
    // Walks the dictionary and gives back the pointer it holds, or null when the name is absent,
    // which is why callers assert on the result first. The skill is the dictionary's own object,
    // not a copy, so a field changed through this pointer stays changed until it is put back.
    Skill* skillNamed(const std::string& name) {
        for (auto& [key, skill] : skills->SkillsDictionary)
            if (key == name) return skill;
        return nullptr;
    }
    // The highlight markup that descriptions are expected to put around their numbers and names.
    // Any change to the colour or size in the game has to be matched here, because the tests
    // compare whole strings.
    static std::string cool(const std::string& s) { return "<color=#ffff00><size=34>" + s + "</size></color>"; }
};

TEST_F(RankConditions, ProgressIsClampedToTheTargetAndDescriptionsHighlightTheirNumbers) {
    RankConditionPlayerLevel level;
    level.TargetProgress = 5;
    // Level 7 lies above the target of 5, so the two getters must differ: the unclamped one gives
    // 7 and the clamped one gives 5. The star and trophy cases below stay under their targets (12
    // of 30 and 1 of 3) and must come through unchanged.
    gd->setPlayerLevelDebug(7);
    EXPECT_EQ(level.getProgressUnclamped(), 7);
    EXPECT_EQ(level.GetCurrentProgress(), 5);
    EXPECT_EQ(level.GetDescription(), "Reach rank " + cool("5"));
    EXPECT_EQ(level.GetHint(), Localizer::text("RANK_CONDITION_PLAYER_LEVEL_HINT"));
    EXPECT_EQ(level.GetFollowHintCommand(), "deeplink menucampaign");

    RankConditionStarsCollected stars;
    stars.TargetProgress = 30;
    profile().starsCount = 12;
    EXPECT_EQ(stars.GetCurrentProgress(), 12);
    EXPECT_EQ(stars.GetDescription(), "Collect " + cool("30") + " stars");

    RankConditionEventTrophies trophies;
    trophies.TargetProgress = 3;
    profile().eventTrophies = 1;
    EXPECT_EQ(trophies.GetCurrentProgress(), 1);
    EXPECT_EQ(trophies.GetFollowHintCommand(), "deeplink menuliveevents");
}

TEST_F(RankConditions, TheLowestLeagueIsAlwaysReachedAndHigherOnesNeedATournament) {
    RankConditionTournamentColor bronze;
    // League indexes start at 0 for the lowest league. Progress here is a yes or no, 1 or 0, not a
    // count of leagues.
    bronze.leagueIndex = 0;
    RankConditionTournamentColor gold;
    gold.leagueIndex = 2;
    EXPECT_EQ(bronze.GetCurrentProgress(), 1) << "a player who joined nothing stands in the lowest league";
    EXPECT_EQ(gold.GetCurrentProgress(), 0);
    EXPECT_EQ(gold.GetDescription(), "Reach the " + cool("Gold league"));
    // League 3 is above the gold index of 2, so the condition turns from 0 to 1. It is reached by
    // passing the league, without an exact match.
    profile().currentLeagues.set("HORDE", 3);
    EXPECT_EQ(gold.GetCurrentProgress(), 1);
}

TEST_F(RankConditions, ChaptersCountOnlyOnceTheirLastPlanetIsWon) {
    const GalaxyCampaign* campaign = gd->getCampaign();
    ASSERT_NE(campaign, nullptr);
    const int lastOfFirst = campaign->GetChapterMissionsCount(1);  // its planet number
    // With a single planet, the "one short" case below would have index -1 and be the same as
    // "nothing won".
    ASSERT_GT(lastOfFirst, 1);
    RankConditionChapterCompleted chapters;
    // The target stays above the expected count of 1, so clamping cannot hide a chapter counted
    // too early.
    chapters.TargetProgress = 2;
    struct Case {
        int highestIndex;
        int chapters;
    };
    // The index counts from 0 while the chapter length counts from 1, so the last planet of the
    // first chapter has index lastOfFirst - 1. With 10 planets, for example, index 8 gives 0
    // chapters, 9 gives 1, and 10, the first planet of the next chapter, still gives 1. An index
    // of -1 stands for no planet won.
    for (const Case c : {Case{-1, 0}, Case{lastOfFirst - 2, 0}, Case{lastOfFirst - 1, 1}, Case{lastOfFirst, 1}}) {
        SCOPED_TRACE(c.highestIndex);
        profile().highestCompletedLevelIndex = c.highestIndex;
        EXPECT_EQ(chapters.GetCurrentProgress(), c.chapters);
    }
}

TEST_F(RankConditions, ASkillCountsItsLevelOnlyOnceUnlockedAndLeadsToItsPanel) {
    Skill* shotgun = skillNamed("CHARACTER_SHOTGUN");
    ASSERT_NE(shotgun, nullptr);
    RankConditionSkillUpgraded upgraded;
    upgraded.Skill.set(shotgun);
    upgraded.TargetProgress = 3;
    // With no rank claimed the skill is locked, and a locked skill must report 0 whatever level is
    // stored for it.
    profile().progressionClaimedRankNumber = 0;
    ASSERT_TRUE(shotgun->IsLocked());
    EXPECT_EQ(upgraded.GetCurrentProgress(), 0);
    // Buying unlocks the skill although the claimed rank is still 0. The stored level counts from
    // 0, so a stored 0 is reported as level 1.
    gd->AddBoughtSkillId(shotgun->Id);
    EXPECT_EQ(upgraded.GetCurrentProgress(), gd->getSkillLevel(shotgun->Id) + 1);
    EXPECT_EQ(upgraded.GetFollowHintCommand(), "deeplink menucharacters " + shotgun->Id);
    EXPECT_EQ(upgraded.GetDescription(), "Upgrade " + cool(shotgun->GetName()) + " to level " + cool("3"));
}

// A row as the rank screens lay it out: texts, a check mark, an info sign and the shared help box.
class ConditionRows : public RankConditions {
protected:
    // Gives the row its own texts and signs, with a parent for tests that need it inside a block.
    // The help box is made on the first call, so a test that reads box has to make a row before
    // that.
    RankConditionHandler* makeRow(Transform* parent = nullptr) {
        GameObject* row = GameObject::create("ConditionRow", parent);
        auto* handler = row->addComponent<RankConditionHandler>();
        handler->DescriptionText = GameObject::create("Description", row->transform())->addComponent<Text>();
        handler->ProgressText = GameObject::create("Progress", row->transform())->addComponent<Text>();
        handler->CompletedCheckmarkImage = GameObject::create("Check", row->transform());
        handler->InfoImage = GameObject::create("Info", row->transform());
        handler->ConditionHelpBoxHandler = helpBox();
        return handler;
    }
    // Built once and then handed to later rows, so the rows of a test share one box. It starts
    // switched off, which lets a test tell that a click has opened it.
    RankConditionHelpBoxHandler* helpBox() {
        if (!box) {
            GameObject* go = GameObject::create("ConditionHelpBox");
            go->setActive(false);
            box = go->addComponent<RankConditionHelpBoxHandler>();
            box->DescriptionText = GameObject::create("Text", go->transform())->addComponent<Text>();
        }
        return box;
    }
    RankConditionHelpBoxHandler* box = nullptr;
};

TEST_F(ConditionRows, ProgressShowsFromTheRankBeforeWithACheckOrAnInfoSign) {
    RankConditionPlayerLevel level;
    level.TargetProgress = 5;
    gd->setPlayerLevelDebug(3);
    RankConditionHandler* row = makeRow();
    struct Case {
        int claimed;
        int rank;
        int level;
        bool progress, check, info;
        const char* text;
    };
    // Progress appears once the rank just before the row's rank is claimed. For rank 5 that is
    // rank 4, so a claimed rank of 2 shows neither progress nor a sign. With 4 claimed, level 3
    // gives "3/5" and the info sign, while level 6 is clamped to "5/5" and gets the check. A
    // claimed rank of 9, well past the row's own, keeps the finished state visible.
    for (const Case c : {Case{2, 5, 3, false, false, false, ""}, Case{4, 5, 3, true, false, true, "3/5"},
                         Case{4, 5, 6, true, true, false, "5/5"}, Case{9, 5, 5, true, true, false, "5/5"}}) {
        SCOPED_TRACE(c.claimed);
        profile().progressionClaimedRankNumber = c.claimed;
        gd->setPlayerLevelDebug(c.level);
        // The same condition object is passed in again for each case, so the row must read its
        // progress afresh even though the pointer has not changed.
        row->SetCondition(c.rank, &level);
        EXPECT_EQ(row->DescriptionText->text(), level.GetDescription());
        EXPECT_EQ(row->ProgressText->gameObject()->activeSelf(), c.progress);
        if (c.progress) {
            EXPECT_EQ(row->ProgressText->text(), c.text);
        }
        EXPECT_EQ(row->CompletedCheckmarkImage->activeSelf(), c.check);
        EXPECT_EQ(row->InfoImage->activeSelf(), c.info);
    }
}

TEST_F(ConditionRows, TheInfoSignMovesTheHelpBoxToItAndShowsTheHint) {
    RankConditionStarsCollected stars;
    stars.TargetProgress = 40;
    RankConditionHandler* row = makeRow();
    row->InfoImage->transform()->setPosition(Vector3(120, 40, 0));
    // Clicking before SetCondition must leave the box hidden, because there is no hint to show
    // yet.
    row->ConditionHintButtonClicked();
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "no condition shown yet";
    row->SetCondition(1, &stars);
    row->ConditionHintButtonClicked();
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(box->transform()->position(), Vector3(120, 40, 0));
    EXPECT_EQ(box->DescriptionText->text(), stars.GetHint());
    EXPECT_EQ(box->displayedCondition(), &stars);
}

TEST_F(ConditionRows, ABlockMakesThreeRowsFortyFiveApart) {
    GameObject* block = GameObject::create("Conditions");
    // The block stays off until its template is assigned, since the rows are made from that
    // template when the block is switched on.
    block->setActive(false);
    GameObject* holder = GameObject::create("Rows", block->transform());
    auto* rect = holder->addComponent<RectTransform>();
    (void)rect;
    RankConditionHandler* first = makeRow(holder->transform());
    auto* firstRect = first->gameObject()->addComponent<RectTransform>();
    firstRect->setAnchoredPosition(Vector2(10, 100));
    auto* conditions = block->addComponent<RanksProgressionConditionsHandler>();
    conditions->ProgressionConditionTemplate = first;
    block->setActive(true);
    const auto& rows = conditions->rankConditionsHandlers();
    ASSERT_EQ(rows.size(), 3u);
    // The template itself serves as the first row, so three rows need just two copies.
    EXPECT_EQ(rows[0].get(), first);
    for (int i = 1; i < 3; ++i) {
        ASSERT_NE(rows[static_cast<std::size_t>(i)].get(), nullptr);
        auto* r = dynamic_cast<RectTransform*>(rows[static_cast<std::size_t>(i)]->transform());
        ASSERT_NE(r, nullptr);
        // Rows keep x and step down by 45 from the template: y is 100, then 55, then 10.
        EXPECT_EQ(r->anchoredPosition(), Vector2(10, 100 - 45.0f * static_cast<float>(i)));
        EXPECT_EQ(r->parent(), holder->transform());
    }
}

TEST_F(RankConditions, TheDescriptionBoxFillsOnlyWhenTheSkillChanges) {
    GameObject* go = GameObject::create("SkillDescription");
    auto* box = go->addComponent<SkillsDescriptionHandler>();
    box->HeaderText = GameObject::create("Header", go->transform())->addComponent<Text>();
    box->DescriptionText = GameObject::create("Description", go->transform())->addComponent<Text>();
    Skill* shotgun = skillNamed("CHARACTER_SHOTGUN");
    ASSERT_NE(shotgun, nullptr);
    box->SetSkill(shotgun);
    EXPECT_EQ(box->HeaderText->text(), shotgun->GetName());
    EXPECT_EQ(box->DescriptionText->text(), shotgun->GetDescription());
    // The header is overwritten as a marker. If the box filled itself again for the same skill,
    // the skill's name would replace it.
    box->HeaderText->setText("edited");
    box->SetSkill(shotgun);
    EXPECT_EQ(box->HeaderText->text(), "edited") << "the same skill again changes nothing";
    // Null is ignored, so the box goes on showing the last skill instead of emptying.
    box->SetSkill(nullptr);
    EXPECT_EQ(box->skill(), shotgun);
}

TEST_F(RankConditions, TheLockedBoxShowsTheRankAndThePriceOrShrinksToItsText) {
    GameObject* go = GameObject::create("LockedSkill");
    // The box remembers its size when it wakes, so the size and the references are set while it is
    // off. Woken earlier, it would have a different size to go back to.
    go->setActive(false);
    auto* rect = go->addComponent<RectTransform>();
    rect->setSizeDelta(Vector2(300, 200));
    auto* box = go->addComponent<LockedSkillHandler>();
    box->HCSprite = SpriteAtlas::get("Gem");
    box->SCSprite = SpriteAtlas::get("Coin");
    box->AmountText = GameObject::create("Amount", go->transform())->addComponent<Text>();
    box->Icon = GameObject::create("Icon", go->transform())->addComponent<Image>();
    box->UnlockButton = GameObject::create("Unlock", go->transform())->addComponent<Button>();
    box->LockedSkillInfo = GameObject::create("Info", go->transform())->addComponent<Text>();
    go->setActive(true);

    Skill* shotgun = skillNamed("CHARACTER_SHOTGUN");
    ASSERT_NE(shotgun, nullptr);
    // A claimed rank this high unlocks the skill without a purchase, so the call below must leave
    // the text empty.
    profile().progressionClaimedRankNumber = 1000;
    ASSERT_FALSE(shotgun->IsLocked());
    box->SetLockedSkill(shotgun);
    EXPECT_EQ(box->LockedSkillInfo->text(), "") << "an unlocked skill changes nothing";

    profile().progressionClaimedRankNumber = 0;
    ASSERT_TRUE(shotgun->IsLocked());
    // The skill belongs to the shared dictionary, so its price is saved here and put back at the
    // end. The checks in between are EXPECTs, which carry on after a failure, so the restoring
    // lines are still reached.
    const int savedCost = shotgun->BuyCost;
    const std::string savedCurrency = shotgun->BuyCurrency;
    shotgun->BuyCost = 250;
    shotgun->BuyCurrency = Skill::kGems;
    box->SetLockedSkill(shotgun);
    EXPECT_EQ(box->LockedSkillInfo->text(), "Unlocks at rank " + std::to_string(shotgun->GetRequiredRankNuber()));
    EXPECT_TRUE(box->UnlockButton->gameObject()->activeSelf());
    EXPECT_EQ(box->AmountText->text(), "250");
    EXPECT_EQ(box->Icon->sprite(), box->HCSprite);
    EXPECT_EQ(rect->sizeDelta(), Vector2(300, 200));

    // With a price of 0 the button goes away and the height shrinks to the text plus 30. The icon
    // still follows the currency, so it changes to the coin even though the button is hidden.
    shotgun->BuyCost = 0;
    shotgun->BuyCurrency = Skill::kCoins;
    box->SetLockedSkill(shotgun);
    EXPECT_FALSE(box->UnlockButton->gameObject()->activeSelf()) << "nothing to buy";
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, box->LockedSkillInfo->preferredHeight() + 30.0f);
    EXPECT_EQ(box->Icon->sprite(), box->SCSprite);
    // A price again after the shrink shows that the full height of 200 comes back and that the
    // small height was not kept as the new normal.
    shotgun->BuyCost = 250;
    box->SetLockedSkill(shotgun);
    EXPECT_EQ(rect->sizeDelta(), Vector2(300, 200)) << "back to its size on wake";

    int first = 0, second = 0;
    box->SetActionOnClick([&] { ++first; });
    box->SetActionOnClick([&] { ++second; });
    // One click must run the second action once and the first not at all, which rules out actions
    // piling up on the button.
    box->UnlockButton->onClick.invoke();
    EXPECT_EQ(first, 0) << "a new action replaces the old one";
    EXPECT_EQ(second, 1);
    shotgun->BuyCost = savedCost;
    shotgun->BuyCurrency = savedCurrency;
}

} // namespace
} // namespace hm::game::test
