/*
 * Exercises the special moves of enemies (charge, whirlwinds, toxic clouds and spit) by stepping
 * the game a short time and reading states, health and pooled objects. Most tests put up a hero
 * first, add one move to an enemy, and switch the AIController off, so that the test itself calls
 * EvaluateAction and ExecuteAction. A move has to sit out a cooldown after it is enabled, which
 * explains the long waits before its first score. Tests that need pooled bullets or clouds use the
 * second fixture, which also loads the templates and config tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/PlayerHealthHandler.h"
#include "game/core/PoolConfig.h"
#include "game/enemies/ChargeAIAction.h"
#include "game/enemies/ChargeIndicatorArrows.h"
#include "game/enemies/ToxicAuraHandler.h"
#include "game/enemies/ToxicAuraSpawner.h"
#include "game/enemies/ToxicZombieSpitAIAction.h"
#include "game/enemies/WhirlwindAIAction.h"
#include "game/enemies/WhirlwindAndShootToTargetAIAction.h"
#include "game/enemies/WhirlwindToTargetAIAction.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace hm::game::test {
namespace {

// The special moves of the utility-AI enemies on flat baked ground, against a hero with the hero's
// own health component (the moves recognise him by it).
class SpecialAIActionsTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        bakeGround(80);
    }

    // Stores the hero and his health for the whole fixture. A second call replaces both pointers
    // and leaves the earlier hero in the world, so a test that loops destroys him first.
    GameObject* heroAt(Vector3 at) {
        hero = makeHero<PlayerHealthHandler>(at, 1000.0f);
        heroHealth = hero->getComponent<PlayerHealthHandler>();
        return hero;
    }

    // An enemy at `at` facing +z with a physical body (the moves drive it).
    GameObject* enemyAt(Vector3 at, const std::function<void(GameObject*)>& add) {
        return makeEnemy(at, [&](GameObject* g) {
            auto* body = g->addComponent<Rigidbody>();
            body->setUseGravity(false);
            // A kinematic body is not pushed by forces or contacts, so the enemy changes place
            // only when a move or the test sets it.
            body->setIsKinematic(true);
            body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
            add(g);
        });
    }

    GameObject* wall(Vector3 at, Vector3 size) {
        GameObject* go = GameObject::create("Wall");
        go->transform()->setPosition(at);
        go->addComponent<BoxCollider>()->setSize(size);
        return go;
    }

    // A hero-side actor that only takes hits.
    HealthHandler* allyAt(Vector3 at) {
        // The health component is the plain HealthHandler, not the hero's own, so an ally stands
        // for the hero's side without being taken for the hero.
        GameObject* go = GameObject::create("Ally");
        go->transform()->setPosition(at);
        auto* box = go->addComponent<BoxCollider>();
        box->setSize({0.6f, 1.8f, 0.6f});
        box->setCenter({0, 0.9f, 0});
        auto* h = go->addComponent<HealthHandler>();
        h->type = HealthType::TYPE_FRIENDLY;
        h->healthBase = 1000.0f;
        return h;
    }

    // Steps frame by frame until the condition holds and returns whether it did. It checks before
    // the first step, so a condition that is already true costs no time, and once more after the
    // last step. Each frame counts as 0.02 s, so a limit of 1 s is about 50 frames.
    template <class Pred>
    bool stepUntil(Pred pred, float maxSeconds) {
        for (float t = 0; t < maxSeconds; t += 0.02f) {
            if (pred()) return true;
            stepFrames(1);
        }
        return pred();
    }

    GameObject* hero = nullptr;
    PlayerHealthHandler* heroHealth = nullptr;
};

// ---- the charge ----

TEST_F(SpecialAIActionsTest, AChargerWaitsThreeSecondsAfterItIsEnabledThenScoresInRange) {
    heroAt({0, 0, 5});
    GameObject* enemy = enemyAt({0, 0, 0}, [](GameObject* g) { g->addComponent<ChargeAIAction>(); });
    auto* charge = enemy->getComponent<ChargeAIAction>();
    // With the controller off nothing starts the charge by itself, and the score can be read
    // without side effects from the brain.
    enemy->getComponent<AIController>()->setEnabled(false);
    stepFrames(2);
    EXPECT_FLOAT_EQ(charge->EvaluateAction(), 0.0f);
    // Two frames and 2.8 s come to 2.84 s, still under the three seconds; the next 0.3 s brings it
    // to 3.14.
    stepSeconds(2.8f);
    EXPECT_FLOAT_EQ(charge->EvaluateAction(), 0.0f) << "still cooling down";
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(charge->EvaluateAction(), 0.75f);
}

// Both bodies' widths count: the enemy's half depth (0.4) and the hero's radius (0.4) widen the
// 2..8 band to 2.8..8.8.
TEST_F(SpecialAIActionsTest, TheChargeRangeIsMeasuredBetweenTheTwoBodies) {
    heroAt({0, 0, 5});
    GameObject* enemy = enemyAt({0, 0, 0}, [](GameObject* g) { g->addComponent<ChargeAIAction>(); });
    auto* charge = enemy->getComponent<ChargeAIAction>();
    enemy->getComponent<AIController>()->setEnabled(false);
    // The target is set by hand because the controller is off.
    enemy->getComponent<AIAttackHandler>()->SetTarget(hero);
    stepSeconds(3.1f);
    const struct {
        float distance;
        float score;
    } cases[] = {{2.7f, 0.0f}, {2.9f, 0.75f}, {5.0f, 0.75f}, {8.7f, 0.75f}, {8.9f, 0.0f}};
    // Each distance lies 0.1 inside or outside a limit: at 2.7 the gap between the bodies is 2.7 -
    // 0.8 = 1.9, just under 2, and at 8.9 it is 8.1, just over 8.
    for (const auto& c : cases) {
        hero->transform()->setPosition({0, 0, c.distance});
        stepFrames(1);
        EXPECT_FLOAT_EQ(charge->EvaluateAction(), c.score) << "at " << c.distance;
        EXPECT_NEAR(charge->attackTargetColliderRadius(), 0.4f, 1e-4f);
    }
    // The wall fills z from 3.75 to 4.25, between the enemy at 0 and the hero at 6. At 6 the
    // distance is well inside the band, so the 0 can only come from the blocked line.
    wall({0, 1, 4}, {4, 2, 0.5f});
    hero->transform()->setPosition({0, 0, 6});
    stepFrames(1);
    EXPECT_FLOAT_EQ(charge->EvaluateAction(), 0.0f) << "not through a wall";
}

TEST_F(SpecialAIActionsTest, ADashIntoTheHeroHurtsHimAndEndsInAShortenedStun) {
    heroAt({0, 0, 6});
    GameObject* enemy = enemyAt({0, 0, 0}, [](GameObject* g) { g->addComponent<ChargeAIAction>(); });
    auto* charge = enemy->getComponent<ChargeAIAction>();
    // The controller stays on in this test: the brain has to pick the charge by itself once the
    // cooldown is over.
    stepSeconds(3.1f);
    ASSERT_TRUE(stepUntil([&] { return charge->isCharging(); }, 1.0f));
    EXPECT_FLOAT_EQ(charge->EvaluateAction(), 9999.0f) << "the brain keeps the charge";
    ASSERT_TRUE(stepUntil([&] { return charge->state() == ChargeAIAction::chargeState::CHARGE; }, 1.0f));
    // targetTime is the end of the current state, so it is read here, during the dash. Once the
    // stun begins, the same value means the end of the stun.
    const float plannedDashEnd = charge->targetTime();
    const float before = heroHealth->getHealth();
    ASSERT_TRUE(stepUntil([&] { return charge->state() == ChargeAIAction::chargeState::STUN; }, 2.0f));
    const float stunStart = Time::time();
    EXPECT_LT(stunStart, plannedDashEnd) << "the hero stopped the dash";
    EXPECT_FLOAT_EQ(heroHealth->getHealth(), before - 8.0f);
    // The dash time not used is taken off the stun.
    EXPECT_NEAR(charge->targetTime() - stunStart, 2.0f - (plannedDashEnd - stunStart), 0.021f);
    ASSERT_TRUE(stepUntil([&] { return !charge->isCharging(); }, 2.5f));
    // The 3 s cooldown is counted from the end of the stun, not from the start of the charge.
    EXPECT_NEAR(charge->cooldownTime() - Time::time(), 3.0f, 0.05f);
}

// What the dash runs into: another enemy is passed, anything else ends the dash.
TEST_F(SpecialAIActionsTest, ADashGoesOnThroughAnotherEnemyButAWallStunsIt) {
    for (bool obstacleIsEnemy : {true, false}) {
        SCOPED_TRACE(obstacleIsEnemy ? "enemy" : "wall");
        heroAt({0, 0, 8});
        GameObject* enemy = enemyAt({0, 0, 0}, [](GameObject* g) { g->addComponent<ChargeAIAction>(); });
        auto* charge = enemy->getComponent<ChargeAIAction>();
        stepSeconds(3.1f);
        ASSERT_TRUE(stepUntil([&] { return charge->state() == ChargeAIAction::chargeState::CHARGE; }, 1.5f));
        GameObject* obstacle = nullptr;
        // Placed relative to where the dasher is now, as the dash may already have moved it, so
        // the obstacle is 1.6 units ahead in both cases.
        const Vector3 ahead = enemy->transform()->position() + Vector3(0, 0, 1.6f);
        if (obstacleIsEnemy) {
            obstacle = makeEnemy(ahead, {}, false);
        } else {
            // A low kerb: in the dasher's way, under its line of sight to the hero.
            obstacle = wall(ahead + Vector3(0, 0.2f, 0), {1.5f, 0.4f, 0.4f});
        }
        // Another enemy holds the dasher up without stunning it (until it blocks the view of the
        // hero); anything else stuns it at the contact.
        bool stunned = false;
        bool dashedAgainstIt = false;
        float lastZ = enemy->transform()->position().z;
        // Watches twenty frames, about 0.4 s. Stun is remembered once seen, and a frame in which
        // the dash state holds but z grows by no more than a millimetre shows that the other enemy
        // is holding the dasher up.
        for (int i = 0; i < 20; ++i) {
            stepFrames(1);
            const float z = enemy->transform()->position().z;
            stunned = stunned || charge->state() == ChargeAIAction::chargeState::STUN;
            if (charge->state() == ChargeAIAction::chargeState::CHARGE && z <= lastZ + 1e-3f) dashedAgainstIt = true;
            lastZ = z;
        }
        EXPECT_EQ(stunned, !obstacleIsEnemy);
        if (obstacleIsEnemy) {
            EXPECT_TRUE(dashedAgainstIt);
        }
        // Everything goes at once, so the second lap does not meet the bodies of the first.
        destroyImmediate(obstacle);
        destroyImmediate(enemy);
        destroyImmediate(hero);
        stepFrames(1);
    }
}

TEST_F(SpecialAIActionsTest, TheWarningArrowsStepOutwardAndFadeInOneAfterAnother) {
    heroAt({0, 0, 5});
    GameObject* root = GameObject::create("Arrows");
    auto* arrows = root->addComponent<ChargeIndicatorArrows>();
    for (int i = 0; i < 5; ++i) {
        GameObject* holder = GameObject::create("Arrow" + std::to_string(i), root->transform());
        RectTransform* rect = RectTransform::create("Image", holder->transform());
        rect->gameObject()->addComponent<Image>();
        auto* arrow = holder->addComponent<ChargeIndicatorArrow>();
        arrow->Arrow = rect;
        // Arrows start switched off; Show is what turns them on.
        holder->setActive(false);
        arrows->Arrows.emplace_back(arrow);
    }
    arrows->Show(hero);
    EXPECT_TRUE(arrows->isActive());
    // The step is 0.85 per arrow, and the second and fifth stand another 0.425 further out: 1.7 +
    // 0.425 = 2.125 and 4.25 + 0.425 = 4.675.
    const float offsets[] = {0.85f, 1.7f + 0.425f, 2.55f, 3.4f, 4.25f + 0.425f};
    for (int i = 0; i < 5; ++i) {
        ChargeIndicatorArrow* a = arrows->Arrows[static_cast<std::size_t>(i)].get();
        EXPECT_TRUE(a->gameObject()->activeSelf());
        EXPECT_NEAR(a->Arrow->localPosition().y, offsets[i], 1e-5f) << i;
        // Each arrow starts 0.15 s after the one before, so the fifth waits 4 * 0.15 = 0.6 s.
        EXPECT_NEAR(a->StartDelay, 0.15f * static_cast<float>(i), 1e-6f);
        EXPECT_FLOAT_EQ(a->image()->color().a, 0.0f);
    }
    stepSeconds(0.5f);
    EXPECT_GT(arrows->Arrows[0]->image()->color().a, 0.9f) << "the first has faded in";
    EXPECT_FLOAT_EQ(arrows->Arrows[4]->image()->color().a, 0.0f) << "the last waits for its 0.6 s";
    // Now 1.4 s after Show, which leaves the last arrow 0.8 s for its fade.
    stepSeconds(0.9f);
    EXPECT_NEAR(arrows->Arrows[4]->image()->color().a, 1.0f, 1e-3f);
    arrows->Show(hero);  // ignored while shown
    arrows->Hide();
    EXPECT_FALSE(arrows->isActive());
    for (const auto& a : arrows->Arrows) EXPECT_FALSE(a->gameObject()->activeSelf());
}

// ---- the whirlwinds ----

TEST(WhirlwindWobble, TheWobbleIsSidewaysToTheTravelInEveryDirection) {
    // The last step also climbs by 0.02. That height must affect neither the size nor the
    // direction of the wobble.
    const Vector3 steps[] = {{0.1f, 0, 0}, {0, 0, 0.1f}, {0.07f, 0, 0.07f}, {-0.05f, 0.02f, 0.08f}};
    for (const Vector3& m : steps) {
        const Vector3 w = WhirlwindAIAction::wobbleOf(m, 0.3f, 5.0f, 0.5f);
        const Vector3 flat(m.x, 0, m.z);
        EXPECT_NEAR(Vector3::dot(w, flat), 0.0f, 1e-6f);
        EXPECT_FLOAT_EQ(w.y, 0.0f) << "the wobble never lifts the spinner";
        // The size is the flat step times |sin(0.3 * 5) * 0.5|, about 0.499: a step of 0.1 wobbles
        // by about 0.05.
        EXPECT_NEAR(w.magnitude(), flat.magnitude() * std::fabs(std::sin(1.5f) * 0.5f), 1e-5f);
    }
}

// Adds a whirlwind with fixed numbers and returns its effect object, so a test can see whether it
// is shown. The range starts at 0 so that a hero standing right next to the enemy still counts as
// in range.
GameObject* addSpinner(GameObject* g, float time = 3.0f) {
    auto* spin = g->addComponent<WhirlwindAIAction>();
    spin->WhirlwindAttackRange = 8.0f;
    spin->WhirlwindMinimumAttackRange = 0.0f;
    spin->WhirlwindTime = time;
    // No speed: the spinner stays where it is, and so the hero stays inside or outside its trigger
    // for the whole test.
    spin->WhirlwindSpeed = 0.0f;
    spin->WhirlwindDamage = 10.0f;
    spin->WhirlwindCooldownTime = 2.0f;
    GameObject* vfx = GameObject::create("Tornado", g->transform());
    vfx->setActive(false);
    spin->RotationVFX = vfx;
    // The trigger is the reach of the spin: 1.2 units around a point 0.9 above the ground.
    auto* trigger = g->addComponent<SphereCollider>();
    trigger->setIsTrigger(true);
    trigger->setRadius(1.2f);
    trigger->setCenter({0, 0.9f, 0});
    return vfx;
}

TEST_F(SpecialAIActionsTest, AHeroInTheSpinningWhirlwindLosesItsDamageEverySecond) {
    heroAt({0, 0, 1.0f});
    GameObject* enemy = enemyAt({0, 0, 0}, [](GameObject* g) { addSpinner(g); });
    auto* spin = enemy->getComponent<WhirlwindAIAction>();
    enemy->getComponent<AIController>()->setEnabled(false);
    stepFrames(2);
    EXPECT_FLOAT_EQ(spin->EvaluateAction(), 0.0f) << "cooling down after it is enabled";
    stepSeconds(2.1f);
    ASSERT_FLOAT_EQ(spin->EvaluateAction(), 0.75f);
    spin->ExecuteAction();
    ASSERT_TRUE(spin->isWhirling());
    const float before = heroHealth->getHealth();
    stepSeconds(2.0f);
    // Two seconds at 10 damage a second make 20, and the spin of 3 s is still running at this
    // point.
    EXPECT_NEAR(before - heroHealth->getHealth(), 20.0f, 0.5f);
    ASSERT_TRUE(stepUntil([&] { return !spin->isWhirling(); }, 1.5f));
    const float after = heroHealth->getHealth();
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(heroHealth->getHealth(), after) << "no damage once the spin is over";
    EXPECT_FLOAT_EQ(spin->EvaluateAction(), 0.0f) << "cooling down";
}

TEST_F(SpecialAIActionsTest, ASpinStoppedWithinHalfASecondNeverShowsItsEffect) {
    heroAt({0, 0, 3.0f});
    GameObject* vfx = nullptr;
    // The effect is created inside the callback, so the lambda hands it out through the captured
    // pointer.
    GameObject* enemy = enemyAt({0, 0, 0}, [&](GameObject* g) { vfx = addSpinner(g); });
    auto* spin = enemy->getComponent<WhirlwindAIAction>();
    enemy->getComponent<AIController>()->setEnabled(false);
    enemy->getComponent<AIAttackHandler>()->SetTarget(hero);
    stepSeconds(2.1f);
    spin->EvaluateAction();
    spin->ExecuteAction();
    ASSERT_TRUE(spin->isWhirling());
    // Stopped at 0.3 s, then watched until 0.8 s after the start, past the half second at which
    // the effect would have come up.
    stepSeconds(0.3f);
    spin->StopAction();
    stepSeconds(0.5f);
    EXPECT_FALSE(vfx->activeSelf());
    // Another 2 s lets the cooldown end, so the second spin can start.
    stepSeconds(2.0f);
    spin->EvaluateAction();
    spin->ExecuteAction();
    stepSeconds(0.6f);
    EXPECT_TRUE(vfx->activeSelf()) << "a spin that lasts shows it";
}

// Adds the plain or the shooting tornado and returns it as the base type. A caller that asked for
// the shooting one may cast the result down to reach its projectile settings.
WhirlwindToTargetAIAction* addTornado(GameObject* g, bool shoot = false) {
    WhirlwindToTargetAIAction* t = shoot ? g->addComponent<WhirlwindAndShootToTargetAIAction>()
                                         : g->addComponent<WhirlwindToTargetAIAction>();
    // With no speed the tornado spins on the spot, so the distances to the hero and the allies
    // stay as the test placed them.
    t->whirlwindSpeed = 0.0f;
    return t;
}

TEST_F(SpecialAIActionsTest, ATornadoHitsEveryHeroSideObjectAroundItFromHalfASecondOn) {
    heroAt({0, 0, 6.0f});
    // One ally is inside the reach of 1.5 units and one at 3 is outside. The hero at 6 is the
    // target that lets the move start.
    HealthHandler* ally = allyAt({1.0f, 0, 0});
    HealthHandler* far = allyAt({3.0f, 0, 0});
    stepFrames(1);
    const float farHealth = far->getHealth();
    GameObject* enemy = enemyAt({0, 0, 0}, [](GameObject* g) { addTornado(g); });
    auto* tornado = enemy->getComponent<WhirlwindToTargetAIAction>();
    enemy->getComponent<AIController>()->setEnabled(false);
    enemy->getComponent<AIAttackHandler>()->SetTarget(hero);
    // The long wait brings the move past its start-up cooldown; the score checked next confirms
    // that it is ready.
    stepSeconds(9.1f);
    ASSERT_FLOAT_EQ(tornado->EvaluateAction(), 0.85f);
    std::vector<float> hits;
    ally->AddOnHitCallback([&](float damage) {
        EXPECT_FLOAT_EQ(damage, 2.0f);
        hits.push_back(Time::time());
    });
    const float start = Time::time();
    tornado->ExecuteAction();
    stepSeconds(3.5f);
    // The limits below leave room for nine hits: a first hit before 0.56 s and eight gaps under
    // 0.29 s end before 0.56 + 8 * 0.29 = 2.88 s, inside the 3 s spin.
    ASSERT_GE(hits.size(), 9u);
    EXPECT_GE(hits.front() - start, 0.5f);
    EXPECT_LT(hits.front() - start, 0.56f);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // A hit falls on the first frame after the interval has passed, so the gaps are never
        // shorter than 0.25 s and may be a little longer.
        EXPECT_GE(hits[i] - hits[i - 1], 0.25f);
        EXPECT_LT(hits[i] - hits[i - 1], 0.29f);
    }
    EXPECT_LE(hits.back() - start, 3.05f) << "the spin lasts 3 s";
    EXPECT_FALSE(tornado->isInProgress());
    EXPECT_FLOAT_EQ(far->getHealth(), farHealth) << "out of its 1.5 units";
}

TEST_F(SpecialAIActionsTest, ATornadoNeverStartsWithTheTargetCloseAndStopsWhenItsHolderDies) {
    heroAt({0, 0, 3.5f});
    GameObject* enemy = enemyAt({0, 0, 0}, [](GameObject* g) { addTornado(g); });
    auto* tornado = enemy->getComponent<WhirlwindToTargetAIAction>();
    enemy->getComponent<AIController>()->setEnabled(false);
    enemy->getComponent<AIAttackHandler>()->SetTarget(hero);
    stepSeconds(9.1f);
    EXPECT_FLOAT_EQ(tornado->EvaluateAction(), 0.0f) << "closer than 4 units";
    hero->transform()->setPosition({0, 0, 6});
    stepFrames(1);
    ASSERT_FLOAT_EQ(tornado->EvaluateAction(), 0.85f);
    tornado->ExecuteAction();
    ASSERT_TRUE(tornado->isInProgress());
    // No frame is stepped between the killing hit and the check: the tornado has to stop within
    // the hit itself.
    enemy->getComponent<HealthHandler>()->getHit(Vector3::zero(), 1000.0f, DamageType::TYPE_DEFAULT, hero);
    EXPECT_FALSE(tornado->isInProgress());
}

class SpecialAIActionsContentTest : public SpecialAIActionsTest {
protected:
    void SetUp() override {
        // The base SetUp comes first, then the templates, the tables and at last the pools, which
        // are made from what the earlier steps have set up.
        SpecialAIActionsTest::SetUp();
        content::registerTemplates();
        content::createConfigTables();
        // What the coordinator does when a mission starts.
        PoolConfig::createPools();
        stepFrames(1);
    }
    // Collects the pooled objects of one id that are switched on, which is how a test sees what is
    // in play. It returns an empty list while there are no pools and skips entries whose object is
    // gone. The id must have a pool, since it is looked up with at().
    std::vector<GameObject*> active(PoolIds id) {
        std::vector<GameObject*> out;
        if (!PoolConfig::getInstance()->pool) return out;
        for (const Ref<GameObject>& go : PoolConfig::getInstance()->pool->at(static_cast<int>(id)))
            if (go && go->activeSelf()) out.push_back(go.get());
        return out;
    }
};

TEST_F(SpecialAIActionsContentTest, AShootingTornadoFiresFlatAtItsTargetEachInterval) {
    heroAt({6, 0, 6});
    GameObject* enemy = enemyAt({0, 0, 0}, [](GameObject* g) {
        // The downcast is valid because `true` makes addTornado create the shooting kind.
        auto* t = static_cast<WhirlwindAndShootToTargetAIAction*>(addTornado(g, true));
        t->projectileId = PoolIds::POOLED_BRICK_BULLET;
    });
    auto* tornado = enemy->getComponent<WhirlwindAndShootToTargetAIAction>();
    enemy->getComponent<AIController>()->setEnabled(false);
    enemy->getComponent<AIAttackHandler>()->SetTarget(hero);
    stepSeconds(9.1f);
    ASSERT_FLOAT_EQ(tornado->EvaluateAction(), 0.85f);
    tornado->ExecuteAction();
    // The checks at 0.9 s and 1.1 s bracket the first shot, and the count of one shows that no
    // second shot has followed yet.
    stepSeconds(0.9f);
    EXPECT_TRUE(active(PoolIds::POOLED_BRICK_BULLET).empty()) << "nothing before the first interval";
    stepSeconds(0.2f);
    const std::vector<GameObject*> shots = active(PoolIds::POOLED_BRICK_BULLET);
    ASSERT_EQ(shots.size(), 1u);
    auto* mover = shots[0]->getComponent<MovementHandler>();
    ASSERT_TRUE(mover->movementVector.has_value());
    const Vector3 aim = *mover->movementVector;
    EXPECT_NEAR(aim.y, 0.5f, 1e-4f);
    // The hero stands at equal x and z, so the flat speed of 15 splits into about 10.6 on each
    // axis. The upward part is a fixed 0.5 and does not count toward the 15.
    EXPECT_NEAR(Vector3(aim.x, 0, aim.z).magnitude(), 15.0f, 1e-3f);
    EXPECT_NEAR(aim.x, aim.z, 1e-3f) << "straight at the hero";
    EXPECT_FLOAT_EQ(shots[0]->getComponent<BulletHandler>()->maxRange, 15.0f);
}

// ---- the toxic clouds ----

ToxicAuraHandler* cloudAt(Vector3 at) {
    // Makes a cloud outside the pools with the component's own default values.
    GameObject* go = GameObject::create("Cloud");
    go->transform()->setPosition(at);
    return go->addComponent<ToxicAuraHandler>();
}

TEST_F(SpecialAIActionsTest, ACloudHurtsLessTowardItsEdge) {
    heroAt({0, 0, 0});
    // The damage per second falls with the square root of the remaining share of the radius 2.5:
    // at 1.25 it is 15 * sqrt(1 - 1.25 / 2.5), about 10.6. From 2.5 outward it is 0.
    struct {
        float distance;
        float perSecond;
    } const cases[] = {{0.0f, 15.0f}, {1.25f, 15.0f * std::sqrt(0.5f)}, {2.5f, 0.0f}, {3.0f, 0.0f}};
    for (const auto& c : cases) {
        ToxicAuraHandler* cloud = cloudAt({c.distance, 0, 0});
        stepFrames(1);
        const float before = heroHealth->getHealth();
        stepSeconds(2.0f);
        // The tolerance grows with the damage rate: 1.25 for the 30 points lost in the centre,
        // only 0.35 where no loss is expected.
        EXPECT_NEAR(before - heroHealth->getHealth(), 2.0f * c.perSecond, 0.35f + 0.06f * c.perSecond)
            << "at " << c.distance;
        // Removed before the next case, or the damage of two clouds would add up.
        destroyImmediate(cloud->gameObject());
    }
}

TEST_F(SpecialAIActionsTest, ABlowUpHitsOnceThenShrinksToNothing) {
    heroAt({0, 0, 0});
    ToxicAuraHandler* cloud = cloudAt({4.5f, 0, 0});
    stepFrames(1);
    const float before = heroHealth->getHealth();
    // Called directly, with no frame in between, so the 25 damage has to be dealt inside OnDeath.
    // The hit reaches 0.75 of the full radius: 6.25 * 0.75 = 4.6875.
    cloud->OnDeath(nullptr);
    EXPECT_FLOAT_EQ(before - heroHealth->getHealth(), 25.0f) << "4.5 units: inside the blow-up's 4.6875";
    stepSeconds(0.3f);
    // After 0.3 s the cloud has grown to its full 6.25.
    EXPECT_NEAR(cloud->currentRadius(), 6.25f, 0.1f);
    stepSeconds(10.0f);
    // The shrink takes 20 s, so ten seconds leave half, 3.125. The remaining 10.2 s take it past
    // zero, and the object switches itself off.
    EXPECT_NEAR(cloud->currentRadius(), 6.25f * (1.0f - 10.0f / 20.0f), 0.1f);
    stepSeconds(10.2f);
    EXPECT_FALSE(cloud->gameObject()->activeSelf()) << "back to its pool";
}

TEST_F(SpecialAIActionsContentTest, ACarriedCloudFollowsItsEnemyAndBlowsUpWhenItDies) {
    heroAt({0, 0, 10});
    GameObject* enemy = enemyAt({0, 0, 0}, [](GameObject* g) { g->addComponent<ToxicAuraSpawner>(); });
    auto* carrier = enemy->getComponent<ToxicAuraSpawner>();
    enemy->getComponent<AIController>()->setEnabled(false);
    stepSeconds(0.9f);
    EXPECT_EQ(carrier->aura(), nullptr) << "the cloud comes a second after the enemy";
    // The checks at 0.9 s and 1.1 s bracket the one-second delay.
    stepSeconds(0.2f);
    GameObject* cloud = carrier->aura();
    ASSERT_NE(cloud, nullptr);
    enemy->transform()->setPosition({2, 0, 0});
    // One frame is enough for the cloud to stand exactly where the enemy was moved.
    stepFrames(1);
    EXPECT_NEAR(Vector3::distance(cloud->transform()->position(), Vector3(2, 0, 0)), 0.0f, 1e-4f);
    enemy->getComponent<HealthHandler>()->getHit(Vector3::zero(), 1000.0f, DamageType::TYPE_DEFAULT, hero);
    stepSeconds(0.5f);
    EXPECT_TRUE(cloud->activeSelf()) << "a killed carrier leaves its cloud to blow up";
    // Half a second after the death the scale has passed 2, so the cloud is expanding rather than
    // just left behind.
    EXPECT_GT(cloud->transform()->localScale().x, 2.0f);
}

TEST_F(SpecialAIActionsContentTest, ACarrierSwitchedOffOrPausedTakesItsCloudAlong) {
    heroAt({0, 0, 10});
    GameObject* enemy = enemyAt({0, 0, 0}, [](GameObject* g) { g->addComponent<ToxicAuraSpawner>(); });
    auto* carrier = enemy->getComponent<ToxicAuraSpawner>();
    enemy->getComponent<AIController>()->setEnabled(false);
    stepSeconds(1.2f);
    GameObject* cloud = carrier->aura();
    ASSERT_NE(cloud, nullptr);
    // The pause switches the current cloud off at once and lets go of it, so aura() is null until
    // a new one comes after the 2 s.
    carrier->DisableAuraForPeriod(2.0f);
    EXPECT_FALSE(cloud->activeSelf()) << "no forgotten cloud hangs about";
    EXPECT_EQ(carrier->aura(), nullptr);
    stepSeconds(2.2f);
    GameObject* next = carrier->aura();
    ASSERT_NE(next, nullptr);
    // Switched off without dying, the carrier removes its cloud in the same call; a killed carrier
    // leaves it active to blow up.
    enemy->setActive(false);
    EXPECT_FALSE(next->activeSelf()) << "removed alive, it takes the cloud with it";
}

TEST_F(SpecialAIActionsContentTest, ASpitFliesEightUnitsAheadAndBlowsUpACloudWhereItEnds) {
    heroAt({0, 0, 7});
    GameObject* enemy = enemyAt({0, 0, 0}, [](GameObject* g) {
        auto* spit = g->addComponent<ToxicZombieSpitAIAction>();
        spit->bulletId = PoolIds::POOLED_TOXIC_BULLET;
    });
    auto* spit = enemy->getComponent<ToxicZombieSpitAIAction>();
    enemy->getComponent<AIController>()->setEnabled(false);
    enemy->getComponent<AIAttackHandler>()->SetTarget(hero);
    stepSeconds(9.1f);
    ASSERT_FLOAT_EQ(spit->EvaluateAction(), 0.85f);
    // Seen from the enemy, which faces +z, the hero is now about 81 degrees to the side.
    hero->transform()->setPosition({20, 0, 3});
    stepFrames(1);
    EXPECT_FLOAT_EQ(spit->EvaluateAction(), 0.0f) << "not facing the hero";
    hero->transform()->setPosition({0, 0, 3});
    stepFrames(1);
    EXPECT_FLOAT_EQ(spit->EvaluateAction(), 0.0f) << "closer than 4 units";
    // The spit misses: the hero stands off its line.
    hero->transform()->setPosition({3, 0, 7});
    stepFrames(1);
    ASSERT_FLOAT_EQ(spit->EvaluateAction(), 0.85f) << "facing within 31.8 degrees";
    spit->ExecuteAction();
    // The bullet leaves between 0.28 s and 0.34 s after the start, so the spit has a short
    // wind-up.
    stepSeconds(0.28f);
    EXPECT_TRUE(active(PoolIds::POOLED_TOXIC_BULLET).empty());
    stepSeconds(0.06f);
    ASSERT_EQ(active(PoolIds::POOLED_TOXIC_BULLET).size(), 1u);
    EXPECT_TRUE(active(PoolIds::POOLED_TOXIC_AURA).empty());
    stepSeconds(1.0f);
    EXPECT_TRUE(active(PoolIds::POOLED_TOXIC_BULLET).empty()) << "ended at its 8 units";
    const std::vector<GameObject*> clouds = active(PoolIds::POOLED_TOXIC_AURA);
    ASSERT_EQ(clouds.size(), 1u);
    const Vector3 at = clouds[0]->transform()->position();
    // The spit flew along the enemy's facing and not toward the hero: x stays 0 and z reaches the
    // full 8 units, where the cloud is left at a height of 0.5.
    EXPECT_NEAR(at.x, 0.0f, 0.05f);
    EXPECT_NEAR(at.z, 8.0f, 0.3f);
    EXPECT_FLOAT_EQ(at.y, 0.5f);
}

} // namespace
} // namespace hm::game::test
