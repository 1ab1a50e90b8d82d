// The experience a mission pays and its count-up on the success screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/presentation/EndScreenScene.h"

namespace hm::game {
namespace {

// One row of the reward table. The two multipliers go together: remoteConfig() tests only the
// objective one and then appends both, so a row gives both texts or neither.
struct XpCase {
    // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
    // digits and underscores.
    const char* name;
    int objectiveXp;
    int enemyXp;
    const char* objectiveMultiplier;  // remote text, or null for none
    const char* enemyMultiplier;
    float boost;
    int expected;
};

class XpReward : public test::EndScreenScene, public ::testing::WithParamInterface<XpCase> {
protected:
    std::string remoteConfig() const override {
        const XpCase& c = GetParam();
        if (!c.objectiveMultiplier) return {};
        // The values are sent as quoted text, not as JSON numbers. The first row gives
        // {"Gameplay": {"XpMultiplierForObjectives": "1.5", "XpMultiplierForEnemies": "2.0"}}.
        return std::string(R"({"Gameplay": {"XpMultiplierForObjectives": ")") + c.objectiveMultiplier +
               R"(", "XpMultiplierForEnemies": ")" + c.enemyMultiplier + R"("}})";
    }
};

TEST_P(XpReward, IsTheWeightedSumTimesTheBoostTruncatedAndCountsUpToIt) {
    const XpCase& c = GetParam();
    gd->getSessionData().mandatoryObjectivesXpAmount = c.objectiveXp;
    gd->getSessionData().enemyXpAmount = c.enemyXp;
    gd->playerXPBoost = c.boost;
    // Read before win(), since the checks below measure the credit against the old total.
    const int before = gd->GetExperience();
    // A fatal failure inside win() would only leave that helper, so the macro stops this test too
    // before it touches a screen that never opened.
    ASSERT_NO_FATAL_FAILURE(win());
    results->victoryPanel->getComponent<Button>()->click();
    frame();
    XpLevelProgressHandler* xp = results->xpLevelProgressHandler.get();
    ASSERT_NE(xp, nullptr);
    // The full amount is known and credited at once; only the texts lag behind and catch up during
    // the count.
    EXPECT_EQ(xp->GetTotalXp(), c.expected);
    EXPECT_EQ(gd->GetExperience(), before + c.expected) << "credited with the details";
    EXPECT_EQ(xp->XpTextToUpdate->text(), "0") << "counting starts after its delay";
    EXPECT_EQ(xp->playerXpText->text(), std::to_string(before)) << "the total shows the old state first";
    stepSeconds(4.0f);
    // A reward of nothing keeps the plain "0" without a plus sign.
    EXPECT_EQ(xp->XpTextToUpdate->text(), c.expected > 0 ? "+" + std::to_string(c.expected) : "0");
    EXPECT_FALSE(xp->Started);
    EXPECT_FLOAT_EQ(xp->visualXpCounter(), static_cast<float>(c.expected));
    EXPECT_EQ(xp->playerXpText->text(), std::to_string(before + c.expected));
    const auto summaries = test::sentEvents("mission.summary");
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(test::field(summaries[0].payload, "receivedXP"), std::to_string(c.expected));
}

// The boost is a fraction added to 1. The first row is (100 * 1.5 + 50 * 2.0) * 1.1 = 275; the
// second has no multipliers, so (70 + 30) * 1.2 = 120, which has to survive the truncation to a
// whole number.
INSTANTIATE_TEST_SUITE_P(
    Cases, XpReward,
    ::testing::Values(XpCase{"RemoteMultipliersAndBoost", 100, 50, "1.5", "2.0", 0.1f, 275},
                      XpCase{"SinglePrecisionJustAboveAWholeNumber", 70, 30, nullptr, nullptr, 0.2f, 120},
                      XpCase{"Nothing", 0, 0, nullptr, nullptr, 0.0f, 0}),
    [](const ::testing::TestParamInfo<XpCase>& info) { return std::string(info.param.name); });

class XpDisplay : public test::EndScreenScene {};

TEST_F(XpDisplay, ARewardAcrossTwoLevelsCountsThroughBothAndShowsTheLevelUpOnce) {
    const int start = gd->getPlayerLevel();
    const int twoLevels = gd->GetExperienceToLevel(start + 1) + gd->GetExperienceToLevel(start + 2);
    // One point more than the two levels cost, so the player ends at start + 2 with the fill just
    // above empty.
    gd->getSessionData().mandatoryObjectivesXpAmount = twoLevels + 1;
    ASSERT_NO_FATAL_FAILURE(win());
    results->victoryPanel->getComponent<Button>()->click();
    frame();
    XpLevelProgressHandler* xp = results->xpLevelProgressHandler.get();
    // The stored level has already jumped by two while the text still shows the old one.
    EXPECT_EQ(gd->getPlayerLevel(), start + 2);
    EXPECT_EQ(xp->currentLevelText->text(), std::to_string(start)) << "the old level until counting starts";
    // Sample the fill while it counts: it climbs, restarts at each level, and ends just past 0.
    float last = xp->levelFillImage->fillAmount();
    int restarts = 0;
    for (int i = 0; i < 250; ++i) {
        frame();
        const float fill = xp->levelFillImage->fillAmount();
        // Only a drop of more than 0.2 counts as a restart: going from 0.95 to 0.05 does, a climb
        // or a small wobble does not. Two level borders are crossed, so two restarts are expected.
        if (fill + 0.2f < last) ++restarts;
        last = fill;
    }
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(xp->currentLevelText->text(), std::to_string(start + 2));
    EXPECT_EQ(xp->nextLevelText->text(), std::to_string(start + 3));
    EXPECT_EQ(xp->levelUpsShown(), 1) << "one level-up sound and scale-in";
    EXPECT_TRUE(xp->currentLevelText->gameObject()->activeSelf());
}

TEST_F(XpDisplay, ALiveEventRunIgnoresTheRemoteMultipliers) {
    // The multipliers are read when the display wakes; a tournament run keeps them at 1.
    Tournament tournament;
    // The event must be in the session before the component is added, because a later change would
    // miss the moment the multipliers are read.
    gd->setSessionLiveEvent(tournament);
    GameObject* go = GameObject::create("Xp");
    auto* xp = go->addComponent<XpLevelProgressHandler>();
    EXPECT_FLOAT_EQ(xp->xpMultiplierForEnemies(), 1.0f);
    EXPECT_FLOAT_EQ(xp->xpMultiplierForObjectives(), 1.0f);
}

} // namespace
} // namespace hm::game
