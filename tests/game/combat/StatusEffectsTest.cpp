/*
 * Checks how StatusEffectHandler times its effects, deals damage over time and holds an actor
 * still. Most tests build an enemy with makeVictim, apply effects by id, step the clock and then
 * read the slot, the health or the enabled flags of the AI, attack and movement components. The
 * last two build bare objects by hand, to look at a missing slot and at the visuals. Two
 * applications with no step between them fall on the same moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "game/combat/StatusEffectHandler.h"
#include "tests/game/enemies/HandlerAITestSupport.h"

namespace hm::game::test {
namespace {

using SE = StatusEffectIds;

class StatusEffectsTest : public HandlerAIFixture {
protected:
    // An enemy with one slot per kind (resistance 0 unless given), started.
    AIHandler* makeVictim(float burnResistance = 0.0f) {
        return makeEnemy("Victim", Vector3::zero(), 100.0f, HealthType::TYPE_HOSTILE, [&](GameObject* go) {
            auto* effects = go->addComponent<StatusEffectHandler>();
            // An effect takes hold only where a slot with its id exists, so every kind the tests
            // apply to a victim needs an entry here.
            for (SE id : {SE::STATUS_BURNING, SE::STATUS_STUNNED, SE::STATUS_POISONED, SE::STATUS_STAGGERED,
                          SE::STATUS_FROZEN}) {
                StatusEffect slot;
                slot.id = id;
                slot.damageType = id == SE::STATUS_POISONED ? DamageType::TYPE_POISON : DamageType::TYPE_FIRE;
                if (id == SE::STATUS_BURNING) slot.resistance = burnResistance;
                effects->effects.push_back(slot);
            }
        });
    }
    static StatusEffectHandler* effectsOf(AIHandler* ai) { return ai->getComponent<StatusEffectHandler>(); }
    // Wants all three components on, while stopped wants all three off. The two are not opposites:
    // an actor with its AI on and its mover off fails both, so a half-done switch passes neither
    // check.
    static bool running(AIHandler* ai) {
        return ai->enabled() && ai->attackHandler()->enabled() && ai->movementHandler()->enabled();
    }
    static bool stopped(AIHandler* ai) {
        return !ai->enabled() && !ai->attackHandler()->enabled() && !ai->movementHandler()->enabled();
    }
};

// Resistance 0.5 halves both values: 4 s becomes 2 s and 10 per second becomes 5, so 2 x 5 = 10 of
// the 100 health are lost.
TEST_F(StatusEffectsTest, ResistanceShortensTheEffectAndLowersItsDamage) {
    AIHandler* ai = makeVictim(0.5f);
    HealthHandler* health = ai->healthHandler();
    effectsOf(ai)->applyStatusEffect(SE::STATUS_BURNING, 4.0f, 10.0f, hero);
    stepSeconds(1.9f);
    EXPECT_TRUE(effectsOf(ai)->isEffectActive(SE::STATUS_BURNING));
    // Brings the clock to 3.0 s, past the shortened end at 2 s but before the full one at 4 s, so
    // an effect that ignored resistance would still be active.
    stepSeconds(1.1f);
    EXPECT_FALSE(effectsOf(ai)->isEffectActive(SE::STATUS_BURNING)) << "4 s at half resistance last 2 s";
    // 5 per second for 2 s, dealt frame by frame.
    EXPECT_NEAR(health->getHealth(), 90.0f, 0.15f);
}

TEST_F(StatusEffectsTest, OverlappingApplicationsKeepTheLaterEndAndTheHigherDamage) {
    struct Case {
        float first, wait, second;
        float expectedEnd;  // seconds from the second application
    };
    // The first effect has 0.5 s left when the second arrives. A second one of 1.0 s ends later
    // and gives 1.0; one of 0.2 s would end sooner, so the remaining 0.5 stands.
    for (const Case c : {Case{1.0f, 0.5f, 1.0f, 1.0f}, Case{1.0f, 0.5f, 0.2f, 0.5f}}) {
        AIHandler* ai = makeVictim();
        StatusEffectHandler* effects = effectsOf(ai);
        effects->applyStatusEffect(SE::STATUS_STUNNED, c.first, 0.0f, nullptr);
        stepSeconds(c.wait);
        const float now = Time::time();
        effects->applyStatusEffect(SE::STATUS_STUNNED, c.second, 0.0f, nullptr);
        // _timestamp is the end of the effect on the Time::time clock, not a remaining time, so
        // now is taken off before comparing.
        EXPECT_NEAR(effects->getEffect(SE::STATUS_STUNNED)->_timestamp - now, c.expectedEnd, 1e-4f) << c.second;
        destroyImmediate(ai->gameObject());
    }
}

TEST_F(StatusEffectsTest, WhileAnEffectRunsAWeakerApplicationKeepsTheStrongerDamage) {
    AIHandler* ai = makeVictim();
    effectsOf(ai)->applyStatusEffect(SE::STATUS_POISONED, 2.0f, 8.0f, nullptr);
    effectsOf(ai)->applyStatusEffect(SE::STATUS_POISONED, 1.0f, 3.0f, nullptr);
    EXPECT_FLOAT_EQ(effectsOf(ai)->getEffect(SE::STATUS_POISONED)->getTotalDps(), 8.0f);
}

// Damage must not carry over once a poison has ended. One second at 8 takes 100 to 92, half a
// second passes without an effect, and one second at 3 then takes 3 more, where a kept 8 would
// take 8.
TEST_F(StatusEffectsTest, ALaterWeakerDamageOverTimeDealsItsOwnDamage) {
    AIHandler* ai = makeVictim();
    HealthHandler* health = ai->healthHandler();
    effectsOf(ai)->applyStatusEffect(SE::STATUS_POISONED, 1.0f, 8.0f, nullptr);
    stepSeconds(1.5f);
    const float afterFirst = health->getHealth();
    EXPECT_NEAR(afterFirst, 92.0f, 0.2f);
    effectsOf(ai)->applyStatusEffect(SE::STATUS_POISONED, 1.0f, 3.0f, nullptr);
    stepSeconds(1.5f);
    EXPECT_NEAR(afterFirst - health->getHealth(), 3.0f, 0.2f) << "not the 8 per second of the earlier poison";
}

// Counted from the freeze, the stagger runs from 0.5 to 0.7 s. The check at 1.0 s falls after it
// but inside the freeze, and the one at 3.2 s after the freeze has ended at 3.0. A stagger that
// switched the actor on at its own end would fail the middle check.
TEST_F(StatusEffectsTest, StoppingEffectsHoldTheActorUntilTheLastOfThemEnds) {
    AIHandler* ai = makeVictim();
    ASSERT_TRUE(running(ai));
    StatusEffectHandler* effects = effectsOf(ai);
    effects->applyStatusEffect(SE::STATUS_FROZEN, 3.0f, 0.0f, nullptr);
    EXPECT_TRUE(stopped(ai));
    stepSeconds(0.5f);
    effects->applyStatusEffect(SE::STATUS_STAGGERED, 0.2f, 0.0f, nullptr);
    stepSeconds(0.5f);
    EXPECT_FALSE(effects->isEffectActive(SE::STATUS_STAGGERED));
    EXPECT_TRUE(stopped(ai)) << "the freeze still holds when the stagger ends";
    stepSeconds(2.2f);
    EXPECT_FALSE(effects->isEffectActive(SE::STATUS_FROZEN));
    EXPECT_TRUE(running(ai));
}

TEST_F(StatusEffectsTest, EveryStoppingKindStopsAndReleasesTheActor) {
    for (SE id : {SE::STATUS_STUNNED, SE::STATUS_STAGGERED, SE::STATUS_FROZEN}) {
        AIHandler* ai = makeVictim();
        effectsOf(ai)->applyStatusEffect(id, 0.3f, 0.0f, nullptr);
        EXPECT_TRUE(stopped(ai)) << static_cast<int>(id);
        stepSeconds(0.5f);
        EXPECT_TRUE(running(ai)) << static_cast<int>(id);
        destroyImmediate(ai->gameObject());
    }
    AIHandler* ai = makeVictim();
    effectsOf(ai)->applyStatusEffect(SE::STATUS_BURNING, 1.0f, 1.0f, nullptr);
    EXPECT_TRUE(running(ai)) << "burning does not stop the actor";
}

// An actor that runs without a brain for a while and gets one later (the hero's autopilot) has the
// new one stopped and released like any other.
TEST_F(StatusEffectsTest, ABrainAddedAfterFramesWithoutOneIsStoppedAndReleased) {
    AIHandler* first = makeVictim();
    // Fetched first because destroyImmediate takes the AI component and leaves its object; the
    // pointer to the old AI must not be used after that.
    GameObject* go = first->gameObject();
    destroyImmediate(first);
    // These frames run the handler with no AI beside it. If it took that absence as final, the
    // later stun would not reach the new AI.
    stepSeconds(0.2f);
    auto* ai = go->addComponent<AIHandler>();
    ai->spawnEffect = PoolIds::POOLED_UNNASSIGNED;
    ai->deathSound = SoundIds::SOUND_NONE;
    ai->enemyId = EnemyIds::ENEMY_NONE;
    stepSeconds(0.2f);
    ASSERT_TRUE(running(ai));
    go->getComponent<StatusEffectHandler>()->applyStatusEffect(SE::STATUS_STUNNED, 0.3f, 0.0f, nullptr);
    EXPECT_TRUE(stopped(ai));
    stepSeconds(0.5f);
    EXPECT_TRUE(running(ai));
}

TEST_F(StatusEffectsTest, ADeadActorIsNeverSwitchedOnAgain) {
    AIHandler* ai = makeVictim();
    effectsOf(ai)->applyStatusEffect(SE::STATUS_STUNNED, 5.0f, 0.0f, nullptr);
    // At 1000 per second the 100 health are gone after 0.1 s, while the stun would last 5 s, so
    // death comes while the actor is switched off.
    effectsOf(ai)->applyStatusEffect(SE::STATUS_BURNING, 5.0f, 1000.0f, nullptr);
    GameObject* body = ai->gameObject();
    stepFrames(10);
    // The handler AI alone comes back, to finish the death; attack and mover stay off.
    EXPECT_FALSE(body->activeSelf()) << "the burn killed it and its AI took the body away";
    EXPECT_FALSE(ai->attackHandler()->enabled());
    EXPECT_FALSE(ai->movementHandler()->enabled());
    EXPECT_FALSE(effectsOf(ai)->isEffectActive(SE::STATUS_STUNNED));
}

TEST_F(StatusEffectsTest, APooledActorStartsItsNextLifeFree) {
    AIHandler* ai = makeVictim();
    StatusEffectHandler* effects = effectsOf(ai);
    effects->applyStatusEffect(SE::STATUS_FROZEN, 5.0f, 0.0f, hero);
    effects->applyStatusEffect(SE::STATUS_POISONED, 5.0f, 2.0f, hero);
    ai->gameObject()->setActive(false);
    // Keeps the order of a return to the pool: off, reset, on again. No frame is stepped before
    // the last check, so the release must not wait for an update.
    effects->reset();
    EXPECT_FALSE(effects->hasActiveEffect());
    EXPECT_EQ(effects->attacker(), nullptr);
    for (const StatusEffect& e : effects->effects) {
        EXPECT_FALSE(e.shouldFinish);
        EXPECT_FLOAT_EQ(e._dps, -1.0f);
    }
    ai->gameObject()->setActive(true);
    EXPECT_TRUE(running(ai));
}

// Freezing has no slot here, so nothing starts, yet the attacker is stored all the same. Callers
// of getEffect must expect null for a kind the actor lacks.
TEST_F(StatusEffectsTest, KindsWithoutASlotOnlyRecordTheAttacker) {
    GameObject* go = GameObject::create("Bare");
    auto* effects = go->addComponent<StatusEffectHandler>();
    StatusEffect burning;
    burning.id = SE::STATUS_BURNING;
    effects->effects.push_back(burning);
    effects->applyStatusEffect(SE::STATUS_FROZEN, 3.0f, 0.0f, hero);
    EXPECT_FALSE(effects->isEffectActive(SE::STATUS_FROZEN));
    EXPECT_EQ(effects->getEffect(SE::STATUS_FROZEN), nullptr);
    EXPECT_EQ(effects->attacker(), hero);
    // Without a health component an effect shows but deals nothing.
    effects->applyStatusEffect(SE::STATUS_BURNING, 1.0f, 50.0f, nullptr);
    stepSeconds(0.5f);
    EXPECT_TRUE(effects->isEffectActive(SE::STATUS_BURNING));
}

TEST_F(StatusEffectsTest, VisualsAreMadeOnceAndShownOnlyWhileTheEffectLasts) {
    Resources::registerTemplate("Tests/Status/Flames", [] {
        GameObject* fx = GameObject::create("Flames");
        fx->transform()->setLocalScale({2, 2, 2});
        return fx;
    });
    Resources::registerTemplate("Tests/Status/Ice", [] { return GameObject::create("Ice"); });
    GameObject* go = GameObject::create("Body");
    // Stays off until both slots are filled, because the handler builds its visuals from them on
    // activation: the checks after setActive(true) run before any frame is stepped.
    go->setActive(false);
    GameObject* mesh = GameObject::create("Mesh", go->transform());
    auto* skin = mesh->addComponent<SkinnedMeshRenderer>();
    (void)skin;
    auto* effects = go->addComponent<StatusEffectHandler>();
    StatusEffect fire;
    fire.id = SE::STATUS_BURNING;
    fire.effectPrefab.setPath("Tests/Status/Flames");
    fire.offset = {0, 1, 0};
    // Multiplies the template's own scale axis by axis: (2, 2, 2) times (1, 0.5, 1) gives the (2,
    // 1, 2) checked below.
    fire.scale = {1, 0.5f, 1};
    effects->effects.push_back(fire);
    StatusEffect ice;
    ice.id = SE::STATUS_FROZEN;
    ice.effectPrefab.setPath("Tests/Status/Ice");
    effects->effects.push_back(ice);
    go->setActive(true);

    GameObject* flames = effects->getEffect(SE::STATUS_BURNING)->effect.get();
    ASSERT_NE(flames, nullptr);
    EXPECT_EQ(flames->transform()->parent(), go->transform());
    EXPECT_EQ(flames->transform()->localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(flames->transform()->localScale(), Vector3(2, 1, 2));
    EXPECT_FALSE(flames->activeSelf());
    ASSERT_NE(effects->getEffect(SE::STATUS_FROZEN)->effect.get(), nullptr);

    effects->applyStatusEffect(SE::STATUS_BURNING, 0.5f, 0.0f, nullptr);
    EXPECT_TRUE(flames->activeSelf());
    stepSeconds(0.6f);
    EXPECT_FALSE(flames->activeSelf());
}

} // namespace
} // namespace hm::game::test
