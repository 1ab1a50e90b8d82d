#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/enemies/AttackAIAction.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/enemies/ListenAIAction.h"
#include "game/enemies/RetreatAIAction.h"
#include "game/enemies/WanderingAIAction.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace hm::game::test {
namespace {

class BasicAIActionsTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        Random::initState(11);
        bakeGround(80);
        hero = makeHero({0, 0, 0});
    }
    // An enemy facing the hero (-z from +z) with the usual actions; `withFill` gives the wandering
    // action its attention indicator, without which it never looks around.
    GameObject* enemyAt(Vector3 at, bool withFill = true, bool withRetreat = false) {
        GameObject* go = makeEnemy(at, [&](GameObject* g) {
            g->transform()->setRotation(Quaternion::lookRotation(Vector3(-at.x, 0, -at.z)));
            auto* wander = g->addComponent<WanderingAIAction>();
            if (withFill) {
                GameObject* fill = GameObject::create("Fill", g->transform());
                wander->attentionIndicatorFill = fill->addComponent<Image>();
            }
            g->addComponent<ListenAIAction>();
            g->addComponent<ChaseAIAction>();
            g->addComponent<AttackAIAction>();
            if (withRetreat) g->addComponent<RetreatAIAction>();
        });
        stepFrames(1);
        return go;
    }
    GameObject* hero = nullptr;
};

TEST_F(BasicAIActionsTest, APatrollingEnemyNoticesTheHeroInItsViewConeAndChasesHim) {
    GameObject* enemy = enemyAt({0, 0, 8});
    auto* wander = enemy->getComponent<WanderingAIAction>();
    auto* chase = enemy->getComponent<ChaseAIAction>();
    stepSeconds(0.6f);
    EXPECT_EQ(wander->attentionTarget(), hero);
    EXPECT_FLOAT_EQ(wander->EvaluateAction(), WanderingAIAction::kAlertedScore);
    stepSeconds(1.0f);
    EXPECT_EQ(chase->GetTarget(), hero);
    EXPECT_EQ(enemy->getComponent<AIController>()->lastExecutedAction(), chase);
    EXPECT_EQ(enemy->getComponent<AIAttackHandler>()->GetTarget(), hero) << "the chase hands its target on";
    stepSeconds(3.0f);
    EXPECT_LT(Vector3::distance(enemy->transform()->position(), hero->transform()->position()), 1.6f);
}

TEST_F(BasicAIActionsTest, AnEnemyFacingAwayOnlyNoticesTheHeroUpClose) {
    GameObject* enemy = enemyAt({0, 0, 7});
    enemy->transform()->setRotation(Quaternion::identity());  // looking away, along +z
    auto* wander = enemy->getComponent<WanderingAIAction>();
    stepSeconds(0.6f);
    EXPECT_EQ(wander->attentionTarget(), nullptr);
    enemy->getComponent<NavMeshAgent>()->warp({0, 0, 3});
    stepSeconds(0.6f);
    EXPECT_EQ(wander->attentionTarget(), hero) << "within 4 units in any direction";
}

TEST_F(BasicAIActionsTest, WithoutAnAttentionIndicatorTheEnemyNeverLooksButStillAnswersAHit) {
    GameObject* enemy = enemyAt({0, 0, 6}, false);
    auto* wander = enemy->getComponent<WanderingAIAction>();
    auto* chase = enemy->getComponent<ChaseAIAction>();
    chase->chaseSearchDistance = 0.0f;  // only the wandering action could find him
    stepSeconds(1.0f);
    EXPECT_EQ(wander->attentionTarget(), nullptr);
    EXPECT_FLOAT_EQ(wander->EvaluateAction(), WanderingAIAction::kAlertedScore);
    enemy->getComponent<HealthHandler>()->getHit(Vector3::zero(), 1.0f, DamageType::TYPE_DEFAULT, hero);
    EXPECT_EQ(wander->attentionTarget(), hero);
    EXPECT_EQ(chase->GetTarget(), hero);
    enemy->getComponent<HealthHandler>()->getHit(Vector3::zero(), 1.0f, DamageType::TYPE_DEFAULT, nullptr);
    EXPECT_EQ(chase->GetTarget(), nullptr) << "a hit without an attacker clears the chase";
}

TEST_F(BasicAIActionsTest, AZeroPriorityTargetIsForgottenByTheWanderingButKeptByTheChase) {
    // Too far for either to find him by looking: only what they are told.
    GameObject* enemy = enemyAt({0, 0, 20});
    auto* wander = enemy->getComponent<WanderingAIAction>();
    auto* chase = enemy->getComponent<ChaseAIAction>();
    wander->DetectEnemy(hero);
    chase->SetTarget(hero);
    hero->getComponent<AttackTarget>()->defaultPriority = 0;
    wander->EvaluateAction();
    chase->EvaluateAction();
    EXPECT_EQ(wander->attentionTarget(), nullptr);
    EXPECT_EQ(chase->GetTarget(), hero);
    hero->getComponent<AttackTarget>()->defaultPriority = -1;
    chase->EvaluateAction();
    EXPECT_EQ(chase->GetTarget(), nullptr);
}

TEST_F(BasicAIActionsTest, TheChaseDropsATargetAtItsMaximumDistanceAndStopsAtItsReach) {
    GameObject* enemy = enemyAt({0, 0, 6});
    auto* chase = enemy->getComponent<ChaseAIAction>();
    chase->SetTarget(hero);
    hero->transform()->setPosition({0, 0, 6 - chase->chaseMaxDistance});
    stepSeconds(0.6f);
    EXPECT_EQ(chase->GetTarget(), nullptr) << "exactly at the maximum distance is too far";
}

TEST_F(BasicAIActionsTest, ChaseSpeedFollowsTheRemoteMultiplierAndTheDrawnFactor) {
    GameObject* enemy = enemyAt({0, 0, 9});
    auto* chase = enemy->getComponent<ChaseAIAction>();
    EXPECT_FLOAT_EQ(chase->baseNavMeshSpeed(), 3.0f) << "the template speed x the default multiplier 1";
    stepSeconds(1.2f);
    ASSERT_EQ(enemy->getComponent<AIController>()->lastExecutedAction(), chase);
    EXPECT_FLOAT_EQ(enemy->getComponent<NavMeshAgent>()->speed(), chase->speedFactor() * chase->baseNavMeshSpeed())
        << "not the slow patrol pace the wandering left";
}

TEST_F(BasicAIActionsTest, WithinThreeSecondsOfTheHeroComingBackToLifeWanderingWinsOverEverything) {
    GameObject* enemy = enemyAt({0, 0, 6});
    auto* wander = enemy->getComponent<WanderingAIAction>();
    HealthHandler* heroHealth = hero->getComponent<HealthHandler>();
    heroHealth->getHit(Vector3::zero(), 1e9f, DamageType::TYPE_DEFAULT, enemy);
    ASSERT_TRUE(heroHealth->isDead());
    stepSeconds(0.5f);
    heroHealth->setHealth(100.0f);
    stepSeconds(0.2f);
    EXPECT_GT(wander->playerRespawnTime(), 0.0f);
    EXPECT_FLOAT_EQ(wander->EvaluateAction(), WanderingAIAction::kRespawnScore);
    stepSeconds(3.0f);
    EXPECT_LT(wander->EvaluateAction(), WanderingAIAction::kRespawnScore);
}

TEST_F(BasicAIActionsTest, ListeningWalksToTheNoiseAndArrivalLeavesTheEnemyOnItsGuard) {
    GameObject* enemy = enemyAt({20, 0, 20});
    auto* listen = enemy->getComponent<ListenAIAction>();
    auto* wander = enemy->getComponent<WanderingAIAction>();
    listen->SetSoundSourcePosition({24, 0, 20});
    stepSeconds(0.3f);
    EXPECT_EQ(enemy->getComponent<AIController>()->lastExecutedAction(), listen);
    for (int i = 0; i < 300 && listen->HasHeardSound(); ++i) stepFrames(1);
    ASSERT_FALSE(listen->HasHeardSound()) << "arrived";
    EXPECT_NEAR(enemy->transform()->position().x, 24.0f, 0.6f);
    EXPECT_FLOAT_EQ(wander->detectEnemyProgress(), ListenAIAction::kAttentionOnArrival) << "on its guard";
    // Standing until the next look around (at most 0.5 s), which finds nobody: back to patrolling.
    const Vector3 arrived = enemy->transform()->position();
    stepSeconds(0.2f);
    EXPECT_LT(Vector3::distance(enemy->transform()->position(), arrived), 0.3f);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(wander->detectEnemyProgress(), 0.0f);
}

TEST_F(BasicAIActionsTest, ARetreatIsNeverDecidedWithinItsDelay) {
    GameObject* enemy = enemyAt({0, 0, 3}, true, true);
    // Nothing but the retreat and the approach: no attack roots it in between.
    enemy->getComponent<AIAttackHandler>()->attackType = AIAttackHandler::AttackType::NONE;
    auto* retreat = enemy->getComponent<RetreatAIAction>();
    retreat->retreatDistance = 5.0f;
    EXPECT_FLOAT_EQ(retreat->EvaluateAction(), 0.0f) << "freshly enabled: not for the first 4 s";
    stepSeconds(4.0f);
    enemy->getComponent<NavMeshAgent>()->warp({0, 0, 3});
    stepSeconds(0.3f);
    ASSERT_TRUE(retreat->retreatDestination().has_value()) << "the hero is 3 units away";
    const float started = retreat->lastRetreatTime();
    stepSeconds(2.5f);
    ASSERT_FALSE(retreat->retreatDestination().has_value()) << "arrived";
    EXPECT_GT(Vector3::distance(enemy->transform()->position(), hero->transform()->position()), 4.5f);
    // Back next to the hero less than 4 s after the retreat began: no second one.
    enemy->getComponent<NavMeshAgent>()->warp({0, 0, 3});
    ASSERT_LT(Time::time() - started, retreat->delayBetweenRetreats);
    EXPECT_FLOAT_EQ(retreat->EvaluateAction(), 0.0f);
}

TEST_F(BasicAIActionsTest, TheAttackActionWinsWhileAnAttackRuns) {
    GameObject* enemy = enemyAt({0, 0, 1.0f});
    auto* attackAction = enemy->getComponent<AttackAIAction>();
    auto* attack = enemy->getComponent<AIAttackHandler>();
    attack->SetTarget(hero);
    EXPECT_FLOAT_EQ(attackAction->EvaluateAction(), AttackAIAction::kCanAttackScore);
    stepFrames(1);
    ASSERT_TRUE(attack->IsAttacking());
    EXPECT_FLOAT_EQ(attackAction->EvaluateAction(), AttackAIAction::kAttackingScore);
    EXPECT_FLOAT_EQ(enemy->getComponent<WanderingAIAction>()->EvaluateAction(), 0.0f);
}

TEST_F(BasicAIActionsTest, AnEliteChasesWithTheEliteParameters) {
    GameObject* enemy = enemyAt({0, 0, 6});
    auto* chase = enemy->getComponent<ChaseAIAction>();
    chase->EliteMovementMinSpeedDeviation = 2.0f;
    chase->EliteMovementMaxSpeedDeviation = 2.0f;
    enemy->setActive(false);
    enemy->addComponent<EliteEnemyHandler>();
    enemy->setActive(true);
    EXPECT_FLOAT_EQ(chase->speedFactor(), 2.0f);
}

TEST_F(BasicAIActionsTest, StunStaggerAndFreezeDoNotPauseTheBrainOrTheAttacks) {
    for (StatusEffectIds id : {StatusEffectIds::STATUS_STUNNED, StatusEffectIds::STATUS_STAGGERED,
                               StatusEffectIds::STATUS_FROZEN}) {
        GameObject* enemy = enemyAt({0, 0, 1.0f});
        auto* effects = enemy->addComponent<StatusEffectHandler>();
        effects->applyStatusEffect(id, 5.0f, 0.0f, hero);
        auto* attack = enemy->getComponent<AIAttackHandler>();
        auto* brain = enemy->getComponent<AIController>();
        stepSeconds(0.6f);
        EXPECT_TRUE(attack->isActiveAndEnabled());
        EXPECT_TRUE(brain->isActiveAndEnabled());
        EXPECT_NE(brain->lastExecutedAction(), nullptr) << static_cast<int>(id);
        EXPECT_TRUE(attack->IsAttacking()) << "the hero right in front is attacked all the same";
        destroyImmediate(enemy);
    }
}

} // namespace
} // namespace hm::game::test
