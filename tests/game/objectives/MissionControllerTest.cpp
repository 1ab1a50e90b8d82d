/*
 * Drives the mission controller through scripted objectives and checks what it does when they
 * activate, complete or fail. A test adds entries to the stage, starts the run, then reports
 * progress or failure on an objective; the controller answers by opening dependents, paying coins
 * and experience, sending analytics events and asking the level to end. The level records each end
 * request with its delay in endGameCalls, so the tests read the request rather than wait for the
 * results. Entries have to be added before the run starts, and their order gives the indices that
 * dependencies and queries use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "game/core/Localizer.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

using hm::test::ScriptedObjective;

class MissionControllerTest : public ObjectivesFixture {
protected:
    // Advances real time only: the game is paused.
    void stepPaused(float seconds) {
        // With a scale of 0, game time stands still while frames and real time go on. The scale is
        // set back to 1, not to its earlier value, so a test that uses another scale must set it
        // again.
        Time::setTimeScale(0.0f);
        stepSeconds(seconds);
        Time::setTimeScale(1.0f);
    }
};

TEST_F(MissionControllerTest, ObjectivesActivateInDependencyOrderAtTheEndOfTheFirstFrame) {
    ScriptedObjective* a = objective("A");
    ScriptedObjective* b = objective("B");
    ScriptedObjective* c = objective("C");
    // The arguments are parent and child by order of creation: A is 0, B is 1 and C is 2, so C
    // waits for both.
    stage.dependency(0, 2);
    stage.dependency(1, 2);
    stage.play();
    stepFrames(1);
    EXPECT_TRUE(a->IsObjectiveActive()) << "the pass runs at the end of the first frame";
    EXPECT_TRUE(b->IsObjectiveActive());
    EXPECT_FALSE(c->IsObjectiveActive());
    // A and B open in the same pass, and the pass raises one status change, not one per objective.
    EXPECT_EQ(statusChanges, 1);
    // The controller turns the mission's dependency list into a parent list on the entry itself.
    EXPECT_EQ(stage.mission->ObjectivesData[2].ParentObjectives, (std::vector<int>{0, 1}));
    EXPECT_EQ(events("mission.objMainStart").size(), 2u);

    a->ObjectiveProgress(1.0f);
    EXPECT_FALSE(c->IsObjectiveActive()) << "C waits for both parents";
    b->ObjectiveProgress(1.0f);
    // No frame is stepped since B's report, so C is opened inside the call that completes its last
    // parent.
    EXPECT_TRUE(c->IsObjectiveActive());
    const auto starts = events("mission.objMainStart");
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[2].payload.at("objName"), "C");
    EXPECT_EQ(starts[2].payload.at("missionId"), std::to_string(gd->getTotalMissionNo()));
    EXPECT_TRUE(level->endGameCalls.empty());
}

TEST_F(MissionControllerTest, TheSoleMandatoryCompletionCreditsItsCoinsAndEndsTheMission) {
    ScriptedObjective* only = objective("Only", false, 10);
    play();
    only->ObjectiveProgress(1.0f);
    EXPECT_GE(gd->getSessionMandatoryObjectivesCoins(), 9) << "9 to 12 coins, credited at once";
    EXPECT_FALSE(missions->ObjectivePopupComplete->activeSelf()) << "no popup for the last mandatory objective";
    ASSERT_EQ(level->endGameCalls.size(), 1u);
    EXPECT_FLOAT_EQ(level->endGameCalls[0], LevelController::kAllObjectivesDelay) << "results 0.5 s of game time later";
    EXPECT_TRUE(events("mission.objMainEnd").empty()) << "sent after half a second of real time";
    // 0.4 s falls short of the half second and 0.6 s in total is past it. Game time does not move
    // in either step, so a timer on game time would never send the event here.
    stepPaused(0.4f);
    EXPECT_TRUE(events("mission.objMainEnd").empty());
    stepPaused(0.2f);
    const auto ends = events("mission.objMainEnd");
    ASSERT_EQ(ends.size(), 1u) << "real time: sent while the game is paused";
    EXPECT_EQ(ends[0].payload.at("objective name"), "Only");
    EXPECT_EQ(ends[0].payload.at("playerLevel"), std::to_string(gd->getPlayerLevel()));

    // A repeated report must not queue a second level end or pay again.
    only->ObjectiveProgress(1.0f);
    EXPECT_EQ(level->endGameCalls.size(), 1u) << "the level end starts once";
}

TEST_F(MissionControllerTest, AnOptionalCompletionPaysBonusPickUpsShowsThePopupAndReportsAtOnce) {
    objective("Main");
    objective("Bonus1", true);
    objective("Main2");
    ScriptedObjective* bonus2 = objective("Bonus2", true, 20);
    play();
    // Bonus2 is entry 3 of the mission but the second optional one, hence index 1. An object that
    // is no optional objective gives -1.
    EXPECT_EQ(missions->getOptionalObjectiveIndex(bonus2->gameObject()), 1) << "counts optional entries only";
    EXPECT_EQ(missions->getOptionalObjectiveIndex(missions->gameObject()), -1);
    bonus2->ObjectiveProgress(1.0f);
    const auto secondary = events("mission.objSecondary");
    ASSERT_EQ(secondary.size(), 1u);
    EXPECT_EQ(secondary[0].payload.at("objective name"), "Bonus2");
    EXPECT_TRUE(missions->ObjectivePopupComplete->activeSelf());
    // The bounds follow from the extremes: 9 pick-ups of 1 make 9, and 12 pick-ups of 10 make 120.
    const int coins = paidCoins(CoinsSources::SOURCE_BONUS_OBJECTIVE);
    EXPECT_GE(coins, 9) << "9 to 12 pick-ups of 1, 5 or 10";
    EXPECT_LE(coins, 120);
    EXPECT_EQ(paidCoins(CoinsSources::SOURCE_MANDATORY_OBJECTIVE), 0);
    EXPECT_TRUE(level->endGameCalls.empty()) << "an optional objective never ends the mission";
    // A full second is well past the half-second delay of the mandatory event, so this also rules
    // out a late one.
    stepPaused(1.0f);
    EXPECT_TRUE(events("mission.objMainEnd").empty());
}

TEST_F(MissionControllerTest, ExperienceIsTheBaseTimesTheMultiplierTruncated) {
    ScriptedObjective* a = objective("A", false, 25);
    objective("B");
    play();
    // Set after the run has started and still applied, so the multiplier is read when the
    // objective completes: 25 times 1.3 is 32.5, stored as 32.
    missions->objectiveExpMultiplier = 1.3f;
    a->ObjectiveProgress(1.0f);
    EXPECT_EQ(gd->getSessionMandatoryObjectivesXp(), 32) << "32.5 truncated";
}

TEST_F(MissionControllerTest, MandatoryObjectivesDrawDistinctColoursThenYellow) {
    // Two colours for three mandatory objectives, so the third has to fall back to the default.
    // Either order of the first two is accepted, as the test relies only on their being different.
    missions->MandatoryObjectivesColors = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    missions->OptionalObjectivesColor = Color(0, 1, 0, 1);
    std::vector<ScriptedObjective*> mandatory = {objective("A"), objective("B"), objective("C")};
    ScriptedObjective* bonus = objective("Bonus", true);
    play();
    const Color first = mandatory[0]->ObjectiveColor();
    const Color second = mandatory[1]->ObjectiveColor();
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first == Color(1, 0, 0, 1) || first == Color(0, 0, 1, 1));
    EXPECT_TRUE(second == Color(1, 0, 0, 1) || second == Color(0, 0, 1, 1));
    EXPECT_TRUE(mandatory[2]->ObjectiveColor() == MissionController::defaultObjectiveColor());
    // The optional objective has a colour of its own and takes none from the mandatory palette.
    EXPECT_TRUE(bonus->ObjectiveColor() == Color(0, 1, 0, 1));
    EXPECT_TRUE(missions->MandatoryObjectivesColors.empty()) << "the palette is used up";
}

TEST_F(MissionControllerTest, AMandatoryFailureStopsTheHeroShowsTheTextAndEndsAfterTwoSeconds) {
    ScriptedObjective* a = objective("A");
    play();
    // Starting the run has already raised status changes, so the failure is measured against this
    // count.
    const int before = statusChanges;
    a->IsObjectiveFailed(true);
    EXPECT_EQ(heroText->currentText(), Localizer::text("PLAYER_OBJ_FAILED"));
    EXPECT_TRUE(heroController->isDisabled());
    ASSERT_EQ(level->endGameCalls.size(), 1u);
    EXPECT_FLOAT_EQ(level->endGameCalls[0], LevelController::kObjectiveFailedDelay);
    EXPECT_EQ(statusChanges, before + 1);
    // 2.9 s is just inside the three seconds of the text and 3.1 s in total just past them.
    stepSeconds(2.9f);
    EXPECT_TRUE(heroText->isShowing());
    stepSeconds(0.2f);
    EXPECT_FALSE(heroText->isShowing()) << "the text shows for 3 s";
}

TEST_F(MissionControllerTest, AnOptionalFailureLosesOnlyThatObjective) {
    ScriptedObjective* main = objective("Main");
    ScriptedObjective* bonus = objective("Bonus", true);
    play();
    bonus->IsObjectiveFailed(true);
    EXPECT_TRUE(level->endGameCalls.empty());
    EXPECT_FALSE(heroController->isDisabled());
    EXPECT_TRUE(main->IsObjectiveActive());
    // The bonus has failed by now, yet this ends the mission with the delay of a win: the check
    // for the end looks at mandatory objectives alone.
    main->ObjectiveProgress(1.0f);
    ASSERT_EQ(level->endGameCalls.size(), 1u) << "the mission is still won by its mandatory objective";
    EXPECT_FLOAT_EQ(level->endGameCalls[0], LevelController::kAllObjectivesDelay);
}

TEST_F(MissionControllerTest, TheDeveloperCompletionPaysOnlyWhatIsNotDoneYet) {
    ScriptedObjective* a = objective("A", false, 10);
    ScriptedObjective* b = objective("B", false, 10);
    play();
    a->ObjectiveProgress(1.0f);
    const int xp = gd->getSessionMandatoryObjectivesXp();
    EXPECT_EQ(xp, 10);
    // A has already paid 10, so the total must become 20; paying A again would make it 30.
    missions->CompleteObjectives();
    EXPECT_TRUE(b->IsObjectiveCompleted());
    EXPECT_EQ(gd->getSessionMandatoryObjectivesXp(), 20) << "A is not paid twice";
    EXPECT_TRUE(level->endGameCalls.empty()) << "the developer's caller ends the mission itself";
}

TEST_F(MissionControllerTest, QueriesAnswerForTheRunningObjectives) {
    ScriptedObjective* a = objective("A");
    ScriptedObjective* b = objective("B", true);
    objective("C");
    // C waits for A, so just A and B are running when the queries are made.
    stage.dependency(0, 2);
    play();
    a->progress = 0.2f;
    b->progress = 0.6f;
    // The controller reads the objective's stored progress, which is copied from the scripted
    // value once a frame, so a frame has to pass first.
    stepFrames(1);
    EXPECT_EQ(missions->getCurrentObjectiveObject(), a->gameObject());
    // The mean of the running objectives: (0.2 + 0.6) / 2 = 0.4. Counting the waiting C as 0 would
    // give about 0.27.
    EXPECT_NEAR(missions->getCurrentObjectiveProgress(), 0.4f, 1e-5f);
    EXPECT_EQ(missions->getCurrentObjectiveName(), Localizer::text("A"));
    EXPECT_EQ(missions->getOptionalObjectives(), (std::vector<Objective*>{b}));
    // 3 * 3 + 4 * 4 = 25, the squared distance and not 5.
    b->transform()->setPosition({3, 0, 4});
    EXPECT_FLOAT_EQ(missions->GetSquaredDistanceToObjective(1), 25.0f);
    // Indices outside the mission are answered, not rejected: the position is the zero vector and
    // the distance a large value, so such an objective does not look near.
    EXPECT_TRUE(missions->GetObjectivePosition(7) == Vector3::zero());
    EXPECT_FLOAT_EQ(missions->GetSquaredDistanceToObjective(-1), 99999.9f);
    a->ObjectiveProgress(1.0f);
    // A's completion also opens C, but B stands earlier in the mission, and the first running
    // entry is the one returned.
    EXPECT_EQ(missions->getCurrentObjectiveObject(), b->gameObject()) << "optional ones count too";
}

TEST_F(MissionControllerTest, AReportFromAnObjectiveOutsideTheMissionIsIgnored) {
    objective("A");
    play();
    // Being a child of the controller's object is not enough: the stray has no entry in the
    // mission's data, so its report changes no status and pays nothing.
    GameObject* stray = GameObject::create("Stray", missionsObject->transform());
    auto* o = stray->addComponent<ScriptedObjective>();
    stepFrames(1);
    const int before = statusChanges;
    o->DebugFinish();
    EXPECT_EQ(statusChanges, before);
    EXPECT_EQ(paidCoins(CoinsSources::SOURCE_MANDATORY_OBJECTIVE), 0);
}

TEST_F(MissionControllerTest, ALiveEventRunSwitchesTheControllerOff) {
    objective("Mode");
    play(MissionType::LiveEvent);
    // The whole object goes inactive, and with it the controller's frame work.
    EXPECT_FALSE(missionsObject->activeSelf());
}

} // namespace

} // namespace hm::game::test
