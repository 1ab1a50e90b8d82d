/*
 * Checks how a condition gates the score an action returns: the action's own value while the
 * condition permits it, 0 otherwise. The tests set up an enemy on baked ground with the condition
 * already attached, then call EvaluateAction by hand instead of waiting for a brain. The
 * difference between conditions judged once at start and those judged at scoring runs through the
 * cases, including groups that mix both kinds and enemies made by copying.
 */
#include <gtest/gtest.h>

#include "game/enemies/AIConditionalAction.h"
#include "game/enemies/AIConditionsGroup.h"
#include "game/enemies/AIDistanceToTargetCondition.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace hm::game::test {
namespace {

class RuleAction : public AIConditionalAction {
    HM_COMPONENT(RuleAction)

public:
    float evaluationValue() const override { return 0.7f; }
    void ExecuteAction() override {}
};

// Judged once, at start: holds when `holds` says so.
class FixedCondition : public AICondition {
public:
    bool holds = true;
    bool runtime = false;
    std::unique_ptr<AICondition> clone() const override { return std::make_unique<FixedCondition>(*this); }
    bool IsRuntimeCondition() const override { return runtime; }
    bool IsConditionFulfilled() override { return holds; }
};

// The second flag makes the same fixed answer count as a runtime condition, so a group can be
// tested with members of both kinds.
std::unique_ptr<AICondition> fixed(bool holds, bool runtime = false) {
    auto c = std::make_unique<FixedCondition>();
    c->holds = holds;
    c->runtime = runtime;
    return c;
}

class AIConditionalActionTest : public EnemyFixture {
protected:
    RuleAction* ruled(AIConditionPtr condition, Vector3 at = {}) {
        // The condition goes in during the setup callback because a start condition has to be
        // present when the action judges it; set on the returned action, it could come too late.
        GameObject* go = makeEnemy(at, [&](GameObject* g) { g->addComponent<RuleAction>()->condition = condition; });
        return go->getComponent<RuleAction>();
    }
};

TEST_F(AIConditionalActionTest, WithoutAConditionTheActionScoresItsValue) {
    bakeGround(20);
    EXPECT_FLOAT_EQ(ruled({})->EvaluateAction(), 0.7f);
}

TEST_F(AIConditionalActionTest, AStartConditionThatFailsKeepsTheActionOutForGood) {
    bakeGround(20);
    EXPECT_FLOAT_EQ(ruled(fixed(false))->EvaluateAction(), 0.0f);
    EXPECT_FLOAT_EQ(ruled(fixed(true))->EvaluateAction(), 0.7f);
}

TEST_F(AIConditionalActionTest, ADistanceConditionIsJudgedAtEveryScoring) {
    bakeGround(40);
    auto distance = std::make_unique<AIDistanceToTargetCondition>();
    distance->distanceToTarget = 2.0f;
    RuleAction* action = ruled(std::move(distance), {0, 0, 0});
    auto* agent = action->getComponent<NavMeshAgent>();
    // The target is 10 units off against a limit of 2, so the score is 0. Moving it to 1.5 with no
    // frame in between brings the score back to 0.7, which shows that no earlier verdict is kept.
    ASSERT_TRUE(agent->setDestination({10, 0, 0}));
    EXPECT_FLOAT_EQ(action->EvaluateAction(), 0.0f);
    ASSERT_TRUE(agent->setDestination({1.5f, 0, 0}));
    EXPECT_FLOAT_EQ(action->EvaluateAction(), 0.7f);
}

TEST_F(AIConditionalActionTest, AGroupNeedsEveryStartMemberAndCountsRuntimeOnesAsFulfilledAtStart) {
    bakeGround(20);
    auto make = [](std::initializer_list<std::pair<bool, bool>> members) {
        auto group = std::make_unique<AIConditionsGroup>();
        for (auto [holds, runtime] : members) group->conditions.emplace_back(fixed(holds, runtime));
        return group;
    };
    EXPECT_FLOAT_EQ(ruled(make({}))->EvaluateAction(), 0.7f) << "an empty group holds";
    EXPECT_FLOAT_EQ(ruled(make({{true, false}, {false, true}}))->EvaluateAction(), 0.7f)
        << "a group is not judged at scoring; its runtime member counted as met at start";
    EXPECT_FLOAT_EQ(ruled(make({{true, false}, {false, false}}))->EvaluateAction(), 0.0f);

    // This group is asked directly, without an action, so its runtime members do answer: true and
    // false fail together, yet suffice once a single fulfilled member is enough.
    AIConditionsGroup all;
    all.conditions.emplace_back(fixed(true, true));
    all.conditions.emplace_back(fixed(false, true));
    EXPECT_FALSE(all.IsConditionFulfilled());
    all.mustFulfillAllConditions = false;
    EXPECT_TRUE(all.IsConditionFulfilled()) << "one of them holds";
}

TEST_F(AIConditionalActionTest, ACopiedEnemyGetsItsOwnConditionRootedInItsOwnAction) {
    bakeGround(20);
    auto distance = std::make_unique<AIDistanceToTargetCondition>();
    distance->distanceToTarget = 1.0f;
    RuleAction* original = ruled(std::move(distance));
    GameObject* copy = instantiate(original->gameObject());
    auto* copied = copy->getComponent<RuleAction>();
    // Copying must clone the condition, not share it: a shared one could point back to only one of
    // the two actions through aiAction.
    ASSERT_NE(copied->condition.get(), original->condition.get());
    EXPECT_EQ(copied->condition->aiAction.get(), copied);
    EXPECT_EQ(original->condition->aiAction.get(), original);
}

} // namespace
} // namespace hm::game::test
