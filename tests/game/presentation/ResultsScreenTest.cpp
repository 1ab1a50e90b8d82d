// The success half of the end screen: the victory panel, the details and what they credit, the
// coin multiplier, the stars and the way out.
#include <gtest/gtest.h>

#include <string>

#include "engine/time/Time.h"
#include "tests/game/presentation/EndScreenScene.h"

namespace hm::game {
namespace {

using test::field;
using test::sentEvents;

// Fixture for a won mission. The usual path is win(), then runCoins() if the run earned any, then
// tapVictory(), which brings up the details and credits the rewards.
class ResultsScreen : public test::EndScreenScene {
protected:
    Button* victoryButton() const { return results->victoryPanel->getComponent<Button>(); }
    // The victory panel is tapped and the details come up.
    void tapVictory() {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // wrap it in ASSERT_NO_FATAL_FAILURE, as they do with win().
        ASSERT_TRUE(results->victoryPanel->activeSelf());
        victoryButton()->click();
        frame();
        ASSERT_TRUE(results->successScreen->activeInHierarchy());
    }
    // The events crediting coins from `source`, their amounts in order.
    static std::vector<std::string> coinGrants(const std::string& source) {
        // Amounts stay strings, as they stand in the event, and keep the order of sending, so a
        // test can compare the whole list at once.
        std::vector<std::string> amounts;
        for (const test::SentEvent& e : sentEvents("economy.currencyGiven"))
            if (field(e.payload, "currency") == "SC" && field(e.payload, "source") == source)
                amounts.push_back(field(e.payload, "amount"));
        return amounts;
    }
};

// The same scene with the third multiplier switched on remotely and with gem prices of 3 for the
// double and 4 for the triple.
class ResultsScreenWithTripple : public ResultsScreen {
protected:
    std::string remoteConfig() const override {
        return R"({"AdsRewardedVideos_Android": {"TrippleCoinsEnabled": "true", "doubleCoinsGemsCost": "3", "trippleCoinsGemsCost": "4"}})";
    }
};

TEST_F(ResultsScreen, ATapBeforeFiveSecondsShowsTheDetailsOnceAndTheWaitIsStopped) {
    ASSERT_NO_FATAL_FAILURE(win());
    EXPECT_EQ(level->endGameEventsCount(), 1) << "a success is booked when the victory panel comes up";
    stepSeconds(1.0f);
    EXPECT_FALSE(results->successScreen->activeInHierarchy());
    EXPECT_TRUE(results->autoContinuePending());
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    EXPECT_EQ(results->displayResultsCount(), 1);
    EXPECT_FALSE(results->autoContinuePending());
    EXPECT_FALSE(results->victoryPanel->activeSelf());
    // Taps the button again although its panel is hidden, then waits beyond the five seconds. The
    // count would reach 2 if either path were still open.
    victoryButton()->click();
    stepSeconds(6.0f);
    EXPECT_EQ(results->displayResultsCount(), 1) << "neither the 5 s wait nor a second tap shows them again";
    EXPECT_EQ(sentEvents("mission.summary").size(), 1u);
}

TEST_F(ResultsScreen, WithoutATapTheDetailsFollowAfterFiveSecondsOfRealTimeWhileTheGameStands) {
    ASSERT_NO_FATAL_FAILURE(win());
    // The game clock is stopped, so only real time can bring up the details. 4.9 s and 5.1 s lie
    // on either side of the wait.
    Time::setTimeScale(0);
    stepSeconds(4.9f);
    EXPECT_EQ(results->displayResultsCount(), 0);
    stepSeconds(0.2f);
    EXPECT_EQ(results->displayResultsCount(), 1);
    EXPECT_TRUE(results->successScreen->activeInHierarchy());
}

TEST_F(ResultsScreenWithTripple, TheCoinsCountUpAndEachMultiplierPaysTheMissionsCoinsOnceMore) {
    // The multipliers are not offered before the tutorial is complete, so this comes first.
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    standInVideo(true);
    const int before = gd->getCoins();
    ASSERT_NO_FATAL_FAILURE(win());
    // Has to come before the tap, because the run's coins are credited when the details come up.
    runCoins(10);
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    EXPECT_EQ(gd->getCoins(), before + 10) << "credited when the details come up";
    // The account already holds the coins while the label still stands at 0: the counting up is
    // display only.
    EXPECT_EQ(coinsLabel(), "0");
    stepSeconds(2.5f);
    EXPECT_EQ(coinsLabel(), "+10");
    EXPECT_TRUE(shown(results->doubleCoinsButton));
    EXPECT_FALSE(shown(results->trippleCoinsButton));

    results->doubleCoinsButton->click();
    EXPECT_EQ(lastPlacement, "doublecoins");
    // Each multiplier pays the run's 10 coins once more instead of doubling the new total, so the
    // steps are 10, 20 and 30. The account changes with the click, and the label follows within
    // 1.3 s.
    EXPECT_EQ(gd->getCoins(), before + 20);
    stepSeconds(1.3f);
    EXPECT_EQ(coinsLabel(), "+20");
    EXPECT_FALSE(shown(results->doubleCoinsButton));
    ASSERT_TRUE(shown(results->trippleCoinsButton));
    EXPECT_EQ(results->doubleCoinsInfo->getComponentInChildren<Text>()->text(), "x2");

    results->trippleCoinsButton->click();
    EXPECT_EQ(lastPlacement, "tripplecoins");
    EXPECT_EQ(gd->getCoins(), before + 30);
    stepSeconds(1.3f);
    EXPECT_EQ(coinsLabel(), "+30");
    EXPECT_EQ(results->doubleCoinsInfo->getComponentInChildren<Text>()->text(), "x3");
    for (const Ref<Button>& b : {results->doubleCoinsButton, results->trippleCoinsButton}) EXPECT_FALSE(shown(b));
    EXPECT_FALSE(shown(results->doubleCoinsButtonGems));
    EXPECT_FALSE(shown(results->trippleCoinsButtonGems));

    // The run's own coins and those from the videos are booked under separate sources, so the two
    // extra payments of 10 never appear as gameplay income.
    EXPECT_EQ(coinGrants("Gameplay"), std::vector<std::string>({"10"}));
    EXPECT_EQ(coinGrants("GameplayAds"), std::vector<std::string>({"10", "10"}));
    const auto watches = sentEvents("ads.watch");
    ASSERT_EQ(watches.size(), 2u);
    EXPECT_EQ(field(watches[1].payload, "placement"), "tripplecoins");
    EXPECT_EQ(field(watches[1].payload, "success"), "1");
    const auto summaries = sentEvents("mission.summary");
    ASSERT_EQ(summaries.size(), 1u);
    // The summary reports the 10 coins of the run, without what the multipliers added.
    EXPECT_EQ(field(summaries[0].payload, "givenSC"), "10");
}

TEST_F(ResultsScreen, WithoutTheRemoteSwitchTheDoubleIsTheLastStepAndAFailedVideoPaysNothing) {
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    // A video is available here but ends unwatched. That differs from having no video at all,
    // where the button is not shown.
    standInVideo(false);
    const int before = gd->getCoins();
    ASSERT_NO_FATAL_FAILURE(win());
    runCoins(10);
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    frame();
    ASSERT_TRUE(shown(results->doubleCoinsButton));
    results->doubleCoinsButton->click();
    frame();
    EXPECT_EQ(gd->getCoins(), before + 10) << "a video that was not watched pays nothing";
    const auto watches = sentEvents("ads.watch");
    ASSERT_EQ(watches.size(), 1u);
    // A failed attempt is still reported, with success 0, and the button stays so that the player
    // can try again.
    EXPECT_EQ(field(watches[0].payload, "success"), "0");
    EXPECT_TRUE(shown(results->doubleCoinsButton)) << "still offered";

    standInVideo(true);
    results->doubleCoinsButton->click();
    frame();
    EXPECT_EQ(gd->getCoins(), before + 20);
    EXPECT_FALSE(shown(results->doubleCoinsButton));
    EXPECT_FALSE(shown(results->trippleCoinsButton)) << "x3 is not offered without the remote switch";
}

TEST_F(ResultsScreen, NoVideoNoMultiplierAndBeforeTheTutorialNone) {
    ASSERT_NO_FATAL_FAILURE(win());
    runCoins(10);
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    frame();
    EXPECT_FALSE(shown(results->doubleCoinsButton)) << "before the tutorial";
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    frame();
    EXPECT_FALSE(shown(results->doubleCoinsButton)) << "no video in this build";
    // A click on the hidden button and a direct call must both do nothing, so the refusal cannot
    // rest on the button's visibility alone.
    results->doubleCoinsButton->click();
    results->multiplyCoinsPressed(2);
    EXPECT_EQ(results->coinsMultipliedCount(), 0);
    EXPECT_TRUE(sentEvents("ads.watch").empty());
}

TEST_F(ResultsScreenWithTripple, APayingPlayerMultipliesWithGemsAtTheRemotePrices) {
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    // One purchase is enough for this player to be offered gems instead of videos, even though a
    // video is available.
    gd->increaseTotalNumberOfPurchasedIAPS();
    ASSERT_TRUE(gd->IsRewardedVideoDisabledForGems(3));
    standInVideo(true);
    const int coins = gd->getCoins();
    ASSERT_NO_FATAL_FAILURE(win());
    runCoins(10);
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    frame();
    // Sets the balance to exactly 2 whatever it was before, by adding the difference, which may be
    // negative. That is one gem short of the first price.
    gd->addGems(2 - gd->getGems(), "Test", false);
    EXPECT_FALSE(shown(results->doubleCoinsButton)) << "gems instead of the video";
    ASSERT_TRUE(shown(results->doubleCoinsButtonGems));
    EXPECT_EQ(results->doubleCoinsButtonGemsAmountLabel->text(), "3");
    EXPECT_EQ(results->trippleCoinsButtonGemsAmountLabel->text(), "4");

    results->doubleCoinsButtonGems->getComponent<Button>()->click();
    EXPECT_EQ(gd->getCoins(), coins + 10) << "2 gems do not buy a price of 3";
    EXPECT_EQ(gd->getGems(), 2);

    // 2 + 5 = 7 gems, which pays for both steps exactly: 7 - 3 = 4 after the double, then 4 - 4 =
    // 0 after the triple.
    gd->addGems(5, "Test", false);
    results->doubleCoinsButtonGems->getComponent<Button>()->click();
    EXPECT_EQ(gd->getCoins(), coins + 20);
    EXPECT_EQ(gd->getGems(), 4);
    frame();
    ASSERT_TRUE(shown(results->trippleCoinsButtonGems));
    results->trippleCoinsButtonGems->getComponent<Button>()->click();
    EXPECT_EQ(gd->getCoins(), coins + 30);
    EXPECT_EQ(gd->getGems(), 0);
    results->trippleCoinsButtonGems->getComponent<Button>()->click();
    EXPECT_EQ(gd->getCoins(), coins + 30) << "there is no fourth step";
}

TEST_F(ResultsScreen, ARunWithoutCoinsShowsZeroOffersNoMultiplierAndStillPaysTheRest) {
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    standInVideo(true);
    // The run earns no coins but three gems, and the objectives add 40 experience. All of it must
    // be paid although there is nothing to multiply.
    earn(0, 3);
    gd->getSessionData().mandatoryObjectivesXpAmount = 40;
    const int coins = gd->getCoins();
    const int gems = gd->getGems();
    const int experience = gd->GetExperience();
    ASSERT_NO_FATAL_FAILURE(win());
    runCoins(0);
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    stepSeconds(3.0f);
    // Without coins the label shows a bare 0, while an amount that was earned carries a plus sign.
    EXPECT_EQ(coinsLabel(), "0");
    EXPECT_EQ(results->totalGems->text(), "+3");
    EXPECT_FALSE(shown(results->doubleCoinsButton));
    EXPECT_EQ(gd->getCoins(), coins);
    EXPECT_EQ(gd->getGems(), gems + 3);
    EXPECT_EQ(gd->GetExperience(), experience + 40);
    EXPECT_TRUE(gd->isSavePending() || !sentEvents("mission.summary").empty());
}

TEST_F(ResultsScreen, ContinueLeavesForTheMenuAndReplayIsOfferedWhileAStarIsMissing) {
    ASSERT_NO_FATAL_FAILURE(win());
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    EXPECT_FALSE(results->replayButton->activeSelf()) << "not before the tutorial";
    results->continueButton->click();
    EXPECT_FALSE(results->isShown());
    EXPECT_TRUE(static_cast<bool>(gd->getAndroidBackButton())) << "the back key is swallowed on the way out";
}

TEST_F(ResultsScreen, ContinueHandsTheMissionChestToTheChestPanel) {
    ASSERT_NO_FATAL_FAILURE(win());
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    game::ChestOpeningPanelHandler* panel = results->chestOpeningPanel.get();
    ASSERT_NE(panel, nullptr) << "the mission scene builds its chest panel";
    // A mission won before: at most one token a card.
    gd->CompletedCurrentLevelFirstTime = false;
    // The first-time flag must be set before this click, because the click hands the chest and its
    // token limit to the panel.
    results->continueButton->click();
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_EQ(panel->ChestsConfigs.size(), 1u);
    // Compares addresses: the panel gets the very chest the results screen holds.
    EXPECT_EQ(panel->ChestsConfigs.front().get(), results->passiveTokensChest.get());
    EXPECT_EQ(panel->ForcedTokensCount, 1);
    EXPECT_FALSE(panel->SendPurchaseAnalytics) << "the mission's chest is no purchase";
    for (int amount : panel->dealtAmounts()) EXPECT_EQ(amount, 1);
}

TEST_F(ResultsScreen, TheHeadsUpDisplayHidesUnderTheScreenAndComesBackOnRequest) {
    // This scene's heads-up display: the skill slots and the pause button.
    ASSERT_EQ(results->objectsToHide.size(), 2u);
    for (const Ref<GameObject>& object : results->objectsToHide) ASSERT_TRUE(object->activeSelf());
    ASSERT_NO_FATAL_FAILURE(win());
    for (const Ref<GameObject>& object : results->objectsToHide) EXPECT_FALSE(object->activeSelf()) << object->name();
    // Brings the objects back on its own, without the results screen being closed first.
    results->showHiddenObjects();
    for (const Ref<GameObject>& object : results->objectsToHide) EXPECT_TRUE(object->activeSelf()) << object->name();
}

// ---- stars ----

class ResultsStars : public ResultsScreen {
protected:
    // Gives the mission three stars that all succeed. A test that needs another outcome changes
    // single stars by index before win().
    void makeStars() override {
        for (int i = 0; i < 3; ++i) {
            auto star = std::make_unique<test::ScriptedStar>();
            star->text = "Star " + std::to_string(i + 1);
            star->success = true;
            stars().push_back(std::move(star));
        }
    }
    // Returns the icon for a star that was won; the icon for a missed star is a separate image in
    // the same row.
    Image* icon(int row) const { return results->starContainers[static_cast<std::size_t>(row)]->starIconSuccess.get(); }
    bool iconShown(int row) const { return icon(row)->gameObject()->activeSelf(); }
};

TEST_F(ResultsStars, NewStarsAreSavedShineAndScaleInOneAfterAnother) {
    ASSERT_NO_FATAL_FAILURE(win());
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    // The stars are saved as soon as the details come up, before the first icon has appeared, so
    // leaving early does not lose them.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(gd->isMissionStarObtained(gd->getSessionLevel(), i)) << i;
    EXPECT_EQ(gd->LastMissionStarsObtained, 3);
    EXPECT_EQ(stars()[0]->value, "12") << "the mission's value reached the star";
    EXPECT_EQ(results->starContainers[1]->description->text(), "Star 2");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(icon(i)->material(), results->shineMaterial) << i;
        EXPECT_EQ(results->starContainers[static_cast<std::size_t>(i)]->flagImage->material(), results->shineMaterial);
    }
    // The first frame of the details already ran; the stars come at 1.0, 1.2 and 1.4 s.
    const float start = Time::unscaledTime() - frameTime();
    // Star i is due at 1.0 + 0.2 * i seconds. Each is checked 0.05 s before and after its time;
    // the second star, for example, is hidden at 1.15 s and shown at 1.25 s.
    const float times[] = {1.0f, 1.2f, 1.4f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        while (Time::unscaledTime() - start < times[i] - 0.05f) frame();
        EXPECT_FALSE(iconShown(i));
        while (Time::unscaledTime() - start < times[i] + 0.05f) frame();
        EXPECT_TRUE(iconShown(i));
        // The last row has no successor, so the check that the next star is still hidden stops at
        // the second.
        if (i < 2) {
            EXPECT_FALSE(iconShown(i + 1));
        }
    }
}

TEST_F(ResultsStars, AStarFromAnEarlierRunShowsPlainlyAndAMissedOneShowsItsFailure) {
    // The three rows cover three cases: star 0 was won in an earlier run, star 1 is new and has a
    // timer, and star 2 is missed.
    gd->setMissionStar(gd->getSessionLevel(), 0);
    stars()[1]->timer = true;
    stars()[1]->elapsed = 75;
    stars()[2]->success = false;
    stars()[2]->timer = true;
    ASSERT_NO_FATAL_FAILURE(win());
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    // Past 1.4 s, when the last star is due, so an icon still hidden now was not going to appear.
    stepSeconds(2.0f);
    StarContainer* old = results->starContainers[0].get();
    EXPECT_TRUE(iconShown(0));
    EXPECT_FALSE(old->starIconFail->gameObject()->activeSelf());
    EXPECT_EQ(icon(0)->material(), Graphic::defaultGraphicMaterial()) << "no shine for an old star";
    // The timer is shown or hidden through the parent of its text, so that is the object whose
    // flag is read.
    EXPECT_FALSE(old->timerText->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(old->description->color(), results->textActiveColor);

    StarContainer* timed = results->starContainers[1].get();
    EXPECT_TRUE(timed->timerText->transform()->parent()->gameObject()->activeSelf());
    // 75 s are 1 minute and 15 seconds, and both parts are padded to two digits.
    EXPECT_EQ(timed->timerText->text(), "01:15");

    StarContainer* missed = results->starContainers[2].get();
    EXPECT_FALSE(iconShown(2));
    EXPECT_TRUE(missed->starIconFail->gameObject()->activeSelf());
    EXPECT_EQ(missed->description->color(), results->textInactiveColor);
    EXPECT_EQ(missed->flagImage->color(), results->flagInactiveColor);
    EXPECT_FALSE(gd->isMissionStarObtained(gd->getSessionLevel(), 2));
    // Two stars succeed, but this counts those won for the first time in this run, so the old star
    // 0 is left out and 1 remains.
    EXPECT_EQ(gd->LastMissionStarsObtained, 1);
}

TEST_F(ResultsStars, ReplayIsOfferedAfterTheTutorialOnlyWhileAStarIsMissing) {
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    // One missed star is enough for the replay to be offered, once the tutorial is complete.
    stars()[2]->success = false;
    ASSERT_NO_FATAL_FAILURE(win());
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    EXPECT_TRUE(results->replayButton->activeSelf());
}

TEST_F(ResultsStars, WithEveryStarWonThereIsNoReplay) {
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    ASSERT_NO_FATAL_FAILURE(win());
    ASSERT_NO_FATAL_FAILURE(tapVictory());
    EXPECT_FALSE(results->replayButton->activeSelf());
}

} // namespace
} // namespace hm::game
