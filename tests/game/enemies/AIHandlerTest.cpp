/*
 * Exercises the handler that ties an enemy's movement, attack, health and animation together,
 * through a whole life: appearing, looking for targets, being hit, dying and returning from a
 * pool. The tests build enemies with scripted movers and attacks, step time by hand, and read the
 * outcome from component states, counters and the session's kill and spawn counts. Many cases
 * depend on whether an effect comes at once or in a later frame, so checks often stand on both
 * sides of a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/enemies/AnimationRotator.h"
#include "tests/game/enemies/HandlerAITestSupport.h"

namespace hm::game::test {
namespace {

// A handler AI whose own death and search are counted.
class CountingAI : public AIHandler {
    HM_COMPONENT(CountingAI)

public:
    using AIHandler::kill;
    int kills = 0;
    int searches = 0;
    bool ownDeath = false;
    // An override hides the base's other kill overloads, so the using-declaration above keeps them
    // callable on this type. With ownDeath set the base is not called, and the body stays active.
    void kill() override {
        ++kills;
        if (!ownDeath) AIHandler::kill();
    }
    // Counts the request and then lets the base search, so the counter doesn't change how a target
    // is found.
    void findTarget() override {
        ++searches;
        AIHandler::findTarget();
    }
};

// A clip that plays once comes to an end by itself, which the spawn lock and the showcase both
// wait for.
std::shared_ptr<AnimationClip> clip(const std::string& name, float length) {
    auto c = std::make_shared<AnimationClip>(name);
    c->setLength(length);
    c->wrapMode = WrapMode::Once;
    return c;
}

class AIHandlerTest : public HandlerAIFixture {
protected:
    // The services are created first and given one frame before the instance is read. The
    // assertion keeps a test from running on with a null data pointer.
    void SetUp() override {
        HandlerAIFixture::SetUp();
        createCoreServices();
        stepFrames(1);
        data = GameData::Instance();
        ASSERT_NE(data, nullptr);
    }
    static ScriptedMover* moverOf(AIHandler* ai) { return ai->getComponent<ScriptedMover>(); }
    GameData* data = nullptr;
};

TEST_F(AIHandlerTest, ASpawnClipLocksTheBrainUntilItEndsAndPlaysAgainOnEveryPoolTake) {
    // One pooled effect; the start hook adds as many again.
    makePools({{PoolIds::POOLED_GROUND_EXPLOSION, 1}});
    auto spawn = clip("Spawn", 0.5f);
    AIHandler* ai = makeEnemy("Golem", {3, 0, 3}, 100.0f, HealthType::TYPE_HOSTILE, [&](GameObject* go) {
        auto* a = go->addComponent<Animation>();
        a->addClip(spawn);
        // With automatic play off, a spawn clip that is found playing was started by the handler
        // and not by the animation component.
        a->playAutomatically = false;
        go->getComponent<AIHandler>()->spawn = spawn;
        go->getComponent<AIHandler>()->spawnEffect = PoolIds::POOLED_GROUND_EXPLOSION;
    });
    // The first frame ran the start hook (which prepares the effect pool) and the appearance.
    EXPECT_TRUE(ai->spawnPlayed());
    EXPECT_TRUE(ai->isInternalStateLocked());
    EXPECT_FALSE(ai->movementHandler()->enabled());
    EXPECT_FALSE(ai->attackHandler()->enabled());
    // The clip lasts 0.5 s: at 0.3 s the brain must still be locked, and at 0.7 s in total it must
    // be free, with movement and attack switched on again.
    stepSeconds(0.3f);
    EXPECT_TRUE(ai->isInternalStateLocked());
    stepSeconds(0.4f);
    EXPECT_TRUE(ai->spawnFinished());
    EXPECT_FALSE(ai->isInternalStateLocked());
    EXPECT_TRUE(ai->movementHandler()->enabled());
    EXPECT_TRUE(ai->attackHandler()->enabled());

    // Back to a pool and out again: reset rewinds the appearance, the spawn clip restarts.
    ai->gameObject()->setActive(false);
    // The reset runs while the object is inactive, as it would be in a pool. It already restarts
    // the clip, but the lock is checked only after reactivation and one frame, when the appearance
    // has run again.
    ai->reset();
    EXPECT_FALSE(ai->spawnPlayed());
    EXPECT_TRUE(ai->legacyAnimation()->isPlaying(spawn->name()));
    ai->gameObject()->setActive(true);
    stepFrames(1);
    EXPECT_TRUE(ai->isInternalStateLocked());
    // The pool held 1 effect plus 1 added by the start hook. Two appearances used both, so a third
    // take returns null; an appearance that took none would leave one here.
    EXPECT_EQ(PoolConfig::getFromPool(PoolIds::POOLED_GROUND_EXPLOSION), nullptr)
        << "each appearance took one of the two spawn effects";
}

TEST_F(AIHandlerTest, AnAnimatorDrivenEnemyWithoutClipsIsUnlockedInTheSameFrame) {
    AIHandler* ai = makeEnemy("Mech", {}, 100.0f, HealthType::TYPE_HOSTILE, [](GameObject* go) {
        go->addComponent<Animator>();
        auto* h = go->getComponent<AIHandler>();
        h->isAnimationControllerActive = true;
        h->spawnAnimatorTriggerName = "Spawn";
    });
    // With no clip to wait for, the appearance starts and finishes within the frame that makeEnemy
    // already ran, so no further step is needed before these checks.
    EXPECT_TRUE(ai->spawnPlayed());
    EXPECT_TRUE(ai->spawnFinished());
    EXPECT_FALSE(ai->isInternalStateLocked());
    EXPECT_TRUE(ai->animator()->enabled());
}

TEST_F(AIHandlerTest, ADeadBodyGoesThroughTheOverridableKillInItsNextFrame) {
    auto* ai = makeEnemy<CountingAI>("Gorilla");
    ai->enemyId = EnemyIds::ENEMY_ZOMBIE_PLAIN;
    const int before = data->getSessionKillCount();
    // The hit itself raises the kill count, while kill() comes a frame later. The count is
    // compared again after that frame because kill() must not record the same death twice.
    ai->healthHandler()->getHit(Vector3::zero(), 500.0f, DamageType::TYPE_DEFAULT, hero);
    EXPECT_TRUE(ai->gameObject()->activeSelf()) << "the death itself waits for the brain";
    EXPECT_EQ(data->getSessionKillCount(), before + 1) << "the lethal hit recorded the kill";
    stepFrames(1);
    EXPECT_EQ(ai->kills, 1);
    EXPECT_FALSE(ai->gameObject()->activeSelf());
    EXPECT_EQ(data->getSessionKillCount(), before + 1);

    auto* own = makeEnemy<CountingAI>("Scientist");
    own->ownDeath = true;
    own->healthHandler()->getHit(Vector3::zero(), 500.0f, DamageType::TYPE_DEFAULT, hero);
    stepFrames(3);
    // Only a lower bound is checked, as a dead body that stays active may be sent through kill()
    // again in later frames.
    EXPECT_GE(own->kills, 1);
    EXPECT_TRUE(own->gameObject()->activeSelf()) << "a subclass's own death handling replaces the base";
}

TEST_F(AIHandlerTest, ABodyThatLeavesTheWorldDiesAndIsRecorded) {
    auto* ai = makeEnemy<CountingAI>("Faller");
    ai->enemyId = EnemyIds::ENEMY_ZOMBIE_PLAIN;
    const int before = data->getSessionKillCount();
    // No hit happens here, so nothing has recorded a kill beforehand. The fall has to bring both
    // the death and the one recorded kill, and the second frame must not repeat either.
    ai->transform()->setPosition({0, -1001.0f, 0});
    stepFrames(2);
    EXPECT_EQ(ai->kills, 1);
    EXPECT_FALSE(ai->gameObject()->activeSelf());
    EXPECT_EQ(data->getSessionKillCount(), before + 1);
}

TEST_F(AIHandlerTest, OnlyTheHerosOwnWeaponRaisesTheKillNotification) {
    struct Case {
        const char* name;
        bool byHero;
        bool gear;
        int raised;
    };
    // The cases differ in who hits and whether the hit counts as gear: hero without gear raises 1,
    // hero with gear 0, another attacker 0.
    for (const Case c : {Case{"gun", true, false, 1}, Case{"gear", true, true, 0}, Case{"other", false, false, 0}}) {
        int raised = 0;
        // The callback added in a round refers to that round's own counter, so the list is emptied
        // before the next one is added.
        lc->AIKillCallback.clear();
        lc->AIKillCallback.add([&] { ++raised; });
        GameObject* other = GameObject::create("Other");
        AIHandler* ai = makeEnemy(c.name);
        ai->healthHandler()->getHit(Vector3::zero(), 500.0f, DamageType::TYPE_DEFAULT, c.byHero ? hero : other, c.gear);
        EXPECT_EQ(raised, c.raised) << c.name;
        stepFrames(1);
        EXPECT_EQ(raised, c.raised) << c.name << ": the kill itself raises nothing more";
    }
}

TEST_F(AIHandlerTest, ASilentRemovalRecordsNoKillAndLowersTheSpawnCount) {
    AIHandler* ai = makeEnemy("Removed");
    ai->enemyId = EnemyIds::ENEMY_ZOMBIE_PLAIN;
    // The spawn count is raised by hand so that the removal has something to take back, and the
    // expected value is exactly one less.
    data->IncreaseEnemySpawnCount();
    const int spawned = data->GetSessionEnemySpawnCount();
    const int kills = data->getSessionKillCount();
    // This overload acts at once: the object is inactive and the target gone without a frame in
    // between, unlike a death by a hit.
    ai->kill(false, false);
    EXPECT_FALSE(ai->gameObject()->activeSelf());
    EXPECT_EQ(data->getSessionKillCount(), kills);
    EXPECT_EQ(data->GetSessionEnemySpawnCount(), spawned - 1);
    EXPECT_FALSE(ai->movementHandler()->enabled());
    EXPECT_EQ(ai->attackHandler()->getTarget(), nullptr);
}

TEST_F(AIHandlerTest, TargetSearchesComeAtMostEveryHalfSecond) {
    auto* ai = makeEnemy<CountingAI>("Searcher", {0, 0, 0});
    const int first = ai->searches;
    // At one search per 0.5 s, 2 s allow four at most. Three are accepted as well, because waits
    // rounded up to whole frames can push the last one past the end.
    stepSeconds(2.0f);
    // Nothing to find: the mover keeps no target, and each search waits out the interval.
    EXPECT_GE(ai->searches - first, 3);
    EXPECT_LE(ai->searches - first, 4);

    GameObject* heroSide = makeFriend("Ally", {5, 0, 0}, 3);
    // Slightly more than one interval, so a search is certain to come due after the ally appears.
    // Its priority of 3 must arrive in _targetPriority along with the target.
    stepSeconds(0.6f);
    EXPECT_EQ(moverOf(ai)->target.get(), heroSide);
    EXPECT_EQ(ai->attackHandler()->getTarget(), heroSide);
    EXPECT_EQ(ai->_targetPriority, 3);
    const int found = ai->searches;
    stepSeconds(2.0f);
    EXPECT_EQ(ai->searches, found) << "a live target and a mover with a target need no search";
}

TEST_F(AIHandlerTest, AttackingATargetWithoutPriorityKeepsTheMoverAndTheSearches) {
    auto* ai = makeEnemy<CountingAI>("Brute", {0, 0, 0});
    GameObject* heroSide = makeFriend("Decoy", {1.2f, 0, 0}, 0);
    auto* attack = ai->getComponent<ScriptedAttack>();
    attack->attacking = true;
    attack->setTarget(heroSide);
    // The mover is given a target too, so a missing one can't be the reason for the searches
    // counted below. What remains is the target's priority of 0.
    moverOf(ai)->target = heroSide;
    stepSeconds(0.3f);
    ASSERT_TRUE(attack->isAttacking());
    const int before = ai->searches;
    // Two intervals of 0.5 s fit into 1.1 s, which gives the lower bound of two searches.
    stepSeconds(1.1f);
    EXPECT_TRUE(ai->movementHandler()->enabled());
    EXPECT_GE(ai->searches - before, 2);

    heroSide->getComponent<AttackTarget>()->defaultPriority = 4;
    // The target is set again after its priority changes, so the result doesn't depend on whether
    // the priority is read when the target is set or later.
    attack->setTarget(heroSide);
    stepFrames(1);
    EXPECT_FALSE(ai->movementHandler()->enabled()) << "an attack on a target that matters roots the enemy";
    const int rooted = ai->searches;
    stepSeconds(1.1f);
    EXPECT_EQ(ai->searches, rooted);
}

TEST_F(AIHandlerTest, AlliesJoinWithAChanceThatFallsWithDistanceAndOnlyForAStrongerAttacker) {
    // A fixed seed makes the random draws repeatable, so the count of joins doesn't vary from run
    // to run.
    Random::initState(24);
    AIHandler* victim = makeEnemy("Victim", {0, 0, 0});
    AIHandler* ally = makeEnemy("Ally", {3, 0, 0});
    GameObject* attacker = makeFriend("Shooter", {20, 0, 0});
    attacker->getComponent<AttackTarget>()->attackerPriority = 5;
    int joined = 0;
    // A quarter to a third of 400 is about 100 to 133 joins. The bounds below come from integer
    // division, 66 and 200, and leave wide room on both sides.
    const int trials = 400;
    for (int i = 0; i < trials; ++i) {
        // Without this reset the ally would keep priority 5 after joining once, and every later
        // trial would count as a join.
        ally->_targetPriority = 0;
        victim->attackedBy(attacker);
        if (ally->_targetPriority == 5) ++joined;
    }
    // 1 - 3/4 of the hits, measured with the collider's reach: about a quarter to a third.
    EXPECT_GT(joined, trials / 6);
    EXPECT_LT(joined, trials / 2);
    EXPECT_EQ(victim->_targetPriority, 5) << "the enemy hit always joins";
    EXPECT_EQ(moverOf(ally)->target.get(), attacker);

    // Priority 9 beats the attacker's 5. The mover's target is emptied first so that any join
    // would show. At a chance of about a quarter, 50 calls without a join would come by luck less
    // than once in a million.
    ally->_targetPriority = 9;
    moverOf(ally)->target = nullptr;
    for (int i = 0; i < 50; ++i) victim->attackedBy(attacker);
    EXPECT_EQ(moverOf(ally)->target.get(), nullptr) << "a target of higher priority is kept";
    // A hit without an attacker has to be accepted; the call passes by returning.
    victim->attackedBy(nullptr);
}

TEST_F(AIHandlerTest, TheAlertIsAddedBesideOtherWatchersOfTheHits) {
    Watcher* w = makeWatcher("objective");
    AIHandler* ai = makeEnemy("Watched", {}, 100.0f, HealthType::TYPE_HOSTILE, [&](GameObject* go) {
        // The watcher is registered before the enemy's first frame, so a handler that replaced the
        // callback list instead of adding to it would silence the watcher.
        go->getComponent<HealthHandler>()->attackedCallback.add({w, &Watcher::attacked});
    });
    GameObject* attacker = makeFriend("Shooter", {6, 0, 0});
    attacker->getComponent<AttackTarget>()->attackerPriority = 2;
    ai->healthHandler()->getHit(Vector3::zero(), 1.0f, DamageType::TYPE_DEFAULT, attacker);
    EXPECT_EQ(calls, (std::vector<std::string>{"objective:attacked by Shooter"}));
    EXPECT_EQ(ai->_targetPriority, 2) << "the handler AI heard the hit too";
}

TEST_F(AIHandlerTest, ABodyOnTheGroundFreezesItsHeight) {
    AIHandler* ai = makeEnemy("Lander", {0, 0.0f, 0}, 100.0f, HealthType::TYPE_HOSTILE, [](GameObject* go) {
        go->addComponent<Rigidbody>()->setUseGravity(false);
        go->getComponent<BoxCollider>()->setCenter({0, 0, 0});
        // The callback moves the body to its resting height, overriding the position passed to
        // makeEnemy. With gravity off it stays there, so the first frame already finds it on the
        // ground.
        go->transform()->setPosition({0, 1.0f, 0});
    });
    // Half the 2-unit box above a centre at the pivot: it rests at 1.
    EXPECT_FLOAT_EQ(ai->groundedY(), 1.0f);
    auto* body = ai->getComponent<Rigidbody>();
    stepFrames(1);
    // The constraints are bit flags, so the mask tests the height bit alone. The bit survives
    // deactivation and is cleared on activation, which lets a reused body fall and land again.
    EXPECT_NE(static_cast<int>(body->constraints()) & static_cast<int>(RigidbodyConstraints::FreezePositionY), 0);
    ai->gameObject()->setActive(false);
    EXPECT_NE(static_cast<int>(body->constraints()) & static_cast<int>(RigidbodyConstraints::FreezePositionY), 0);
    ai->gameObject()->setActive(true);
    EXPECT_EQ(static_cast<int>(body->constraints()) & static_cast<int>(RigidbodyConstraints::FreezePositionY), 0)
        << "every life lands anew";
}

TEST_F(AIHandlerTest, TheShowcaseCyclesRunAttackAndIdle) {
    auto run = clip("Run", 1.0f);
    auto idle = clip("Idle", 0.4f);
    auto attackClip = clip("Swing", 0.5f);
    AIHandler* ai = makeEnemy("Display", {}, 100.0f, HealthType::TYPE_HOSTILE, [&](GameObject* go) {
        auto* a = go->addComponent<Animation>();
        a->addClip(run);
        a->addClip(idle);
        a->addClip(attackClip);
        go->getComponent<AIHandler>()->run = run;
        go->getComponent<AIHandler>()->idle = idle;
        go->getComponent<AttackHandler>()->attackAnimation = attackClip;
        go->addComponent<AnimationRotator>();
    });
    // The handler is switched off so that it doesn't drive the same clips, and the rotator alone
    // decides what plays.
    ai->setEnabled(false);
    auto* rotator = ai->getComponent<AnimationRotator>();
    Animation* a = ai->legacyAnimation();
    // The checks fall at 4.9, 5.1, 8.2 and 8.8 s. State 0 gives way at about 5 s, the run state
    // about 3 s later, and the attack state once its 0.5 s clip has played, which leads back to
    // state 0.
    stepSeconds(4.9f);
    EXPECT_EQ(rotator->state(), 0);
    stepSeconds(0.2f);
    EXPECT_EQ(rotator->state(), 1);
    EXPECT_TRUE(a->isPlaying("Run"));
    stepSeconds(3.1f);
    EXPECT_EQ(rotator->state(), 2);
    EXPECT_TRUE(a->isPlaying("Swing"));
    stepSeconds(0.6f);
    EXPECT_EQ(rotator->state(), 0);
    EXPECT_TRUE(a->isPlaying("Idle"));
}

} // namespace
} // namespace hm::game::test
