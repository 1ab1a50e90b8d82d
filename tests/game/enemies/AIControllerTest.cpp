/*
 * Drives an enemy's brain frame by frame with two scripted actions and checks which one it picks,
 * when it runs it and when it stops it. The tests change the scores between steps and read the
 * result from the counters, the execution times and one order log that both actions write to.
 * Further cases cover the gate that holds back scoring until the spawn animation is over, the
 * reset that closes it again, and a postponed scoring.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/time/Time.h"
#include "game/enemies/AIController.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace hm::game::test {
namespace {

class AIControllerTest : public EnemyFixture {
protected:
    // An enemy without navigation whose brain scores the scripted actions a and b, in that order.
    void makeBrain(bool withSpawnAnimator = false) {
        enemy = makeEnemy({0, 0, 0}, [&](GameObject* go) {
            if (withSpawnAnimator) {
                auto* animator = go->addComponent<Animator>();
                // The animator is handed a plain pointer while the fixture's controller member
                // owns the object, so that member has to keep it for as long as the animator uses
                // it.
                animator->setRuntimeAnimatorController(spawnController());
            }
            // The order of adding matters: a comes before b, and the tie test relies on b being
            // the later one.
            a = go->addComponent<ScriptedAction>();
            a->tag = "a";
            a->order = &order;
            b = go->addComponent<ScriptedAction>();
            b->tag = "b";
            b->order = &order;
        }, false);
        brain = enemy->getComponent<AIController>();
    }

    // "spawn" for 0.5 s, then "Idle".
    AnimatorController* spawnController() {
        controller = std::make_unique<AnimatorController>("Spawning");
        AnimatorControllerData data;
        data.parameters = {{"Forward", AnimatorControllerParameterType::Float},
                           {"PlayerInRange", AnimatorControllerParameterType::Bool},
                           {"Attack", AnimatorControllerParameterType::Trigger}};
        AnimatorControllerLayer layer;
        layer.name = "Base";
        AnimatorState spawn;
        spawn.name = "spawn";
        spawn.length = 0.5f;
        spawn.loop = false;
        AnimatorStateTransition out;
        out.destinationState = "Idle";
        // The exit time is a fraction of the state's length, so 1.0 of 0.5 s leaves after one full
        // play. No condition is attached, and the parameters above play no part in leaving.
        out.hasExitTime = true;
        out.exitTime = 1.0f;
        spawn.transitions.push_back(out);
        AnimatorState idle;
        idle.name = "Idle";
        layer.states = {spawn, idle};
        data.layers = {layer};
        controller->build(data);
        return controller.get();
    }

    GameObject* enemy = nullptr;
    AIController* brain = nullptr;
    ScriptedAction* a = nullptr;
    ScriptedAction* b = nullptr;
    std::vector<std::string> order;
    std::unique_ptr<AnimatorController> controller;
};

TEST_F(AIControllerTest, ATieGoesToTheLaterActionAndAScoreOfZeroNeverWins) {
    makeBrain();
    a->score = 0.9f;
    b->score = 0.9f;
    stepFrames(2);
    EXPECT_EQ(brain->bestAction(), b);
    EXPECT_EQ(a->executions, 0);
    EXPECT_GE(b->executions, 1);

    // Neither score is above zero, so the next scoring finds no winner at all, and the earlier
    // choice of b is dropped instead of kept.
    a->score = -1.0f;
    b->score = 0.0f;
    stepSeconds(0.3f);
    EXPECT_EQ(brain->bestAction(), nullptr);
}

TEST_F(AIControllerTest, AllZeroScoresLeaveTheRunningActionRunningAndRunNothing) {
    makeBrain();
    a->score = 0.5f;
    stepFrames(2);
    ASSERT_EQ(a->executions, 1);
    a->score = 0.0f;
    // One second spans several scorings and execute delays. The best action is gone, so a is not
    // run again, but it is not stopped either, because only a new winner does that.
    stepSeconds(1.0f);
    EXPECT_EQ(a->stops, 0) << "nothing took over";
    EXPECT_EQ(a->executions, 1);
    EXPECT_EQ(brain->lastExecutedAction(), a);
}

TEST_F(AIControllerTest, ANewWinnerStopsTheOldOneAndRunsInTheSameFrame) {
    makeBrain();
    a->score = 0.5f;
    stepFrames(2);
    // Clearing drops the "run a" entry of the first frames, so the log holds nothing but the
    // handover.
    order.clear();
    b->score = 0.6f;
    // Stepping one frame at a time until b's count moves ends in the very frame of that scoring,
    // so the log and Time::time() below both describe it.
    const int scorings = b->evaluations;
    while (b->evaluations == scorings) stepFrames(1);
    // In the frame of the scoring that found the new winner: the old one stopped, the new one ran.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "stop a");
    EXPECT_EQ(order[1], "run b");
    ASSERT_EQ(b->executionTimes.size(), 1u);
    EXPECT_FLOAT_EQ(b->executionTimes[0], Time::time());
}

TEST_F(AIControllerTest, TheBestActionRunsAgainEveryExecuteDelayAndIsNeverStopped) {
    makeBrain();
    a->score = 0.7f;
    stepSeconds(2.0f);
    EXPECT_EQ(a->stops, 0);
    // With 0.02 s frames a delay of 0.25 s falls due on the 13th frame, at 0.26 s. Two seconds
    // hold seven such gaps, and the 0.011 tolerance rejects a gap that is one frame shorter or
    // longer.
    ASSERT_GE(a->executionTimes.size(), 7u);
    for (std::size_t i = 1; i < a->executionTimes.size(); ++i)
        EXPECT_NEAR(a->executionTimes[i] - a->executionTimes[i - 1], 0.26f, 0.011f) << "0.25 s, on the next 0.02 s frame";
}

TEST_F(AIControllerTest, NothingIsScoredWhileTheSpawnAnimationPlaysAndScoringStartsTheFrameAfter) {
    makeBrain(true);
    a->score = 1.0f;
    Animator* animator = enemy->getComponent<Animator>();
    int framesInSpawn = 0;
    // Half a second is about 25 frames. The cap of 100 ends the loop if the state is never left,
    // and the check for more than 20 afterwards shows the animation really played.
    while (animator->getCurrentAnimatorStateInfo(0).isName("spawn") && framesInSpawn < 100) {
        stepFrames(1);
        ++framesInSpawn;
        if (animator->getCurrentAnimatorStateInfo(0).isName("spawn")) {
            EXPECT_EQ(a->evaluations, 0);
        }
    }
    ASSERT_GT(framesInSpawn, 20) << "half a second in the spawn state";
    EXPECT_EQ(a->evaluations, 0) << "the state was left in this frame's animation step";
    EXPECT_FALSE(brain->isSpawned() && a->evaluations > 0);
    // The gate opens in one frame and the first scoring follows in the next, hence two single
    // steps with a check after each.
    stepFrames(1);
    EXPECT_TRUE(brain->isSpawned());
    stepFrames(1);
    EXPECT_EQ(a->evaluations, 1);
    EXPECT_EQ(a->executions, 1);
}

TEST_F(AIControllerTest, AResetClosesTheSpawnGateAndForgetsTheActions) {
    makeBrain();
    a->score = 1.0f;
    stepFrames(3);
    ASSERT_EQ(brain->lastExecutedAction(), a);
    brain->reset();
    EXPECT_FALSE(brain->isSpawned());
    EXPECT_EQ(brain->bestAction(), nullptr);
    EXPECT_EQ(brain->lastExecutedAction(), nullptr);
    EXPECT_FLOAT_EQ(brain->animatorSpeedValue(), 0.0f);
}

TEST_F(AIControllerTest, SetNewEvaluationTimeHoldsTheCurrentChoice) {
    makeBrain();
    a->score = 0.5f;
    stepFrames(2);
    const int evaluations = a->evaluations;
    // The hold is 1.0 s. After 0.9 s nothing has been scored, although b would now win; at 1.1 s
    // the scoring is due and b takes over.
    brain->SetNewEvaluationTime(1.0f);
    b->score = 0.9f;
    stepSeconds(0.9f);
    EXPECT_EQ(a->evaluations, evaluations);
    EXPECT_EQ(b->executions, 0);
    stepSeconds(0.2f);
    EXPECT_GE(b->executions, 1);
}

} // namespace
} // namespace hm::game::test
