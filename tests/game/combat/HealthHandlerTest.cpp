/*
 * Pins down how an actor takes damage, heals, becomes invulnerable and dies. Most tests build an
 * actor through the shared fixture, subscribe callbacks that append text to one list of calls,
 * send hits and compare the whole list, so the order of steps is checked along with their
 * presence. A hit passes the attacked callbacks, changes health and then runs the hit callbacks; a
 * deadly one goes on to the death callbacks, the generic death and finally the mission's
 * enemy-death notification. Steps of time are used where entries, status effects or damage numbers
 * run out. The mission coordinator must exist and be running, or hits are ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/Fields.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/ScaleableEffect.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/WeaponSpecs.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/presentation/FloatingTextDisplayer.h"
#include "game/presentation/HealthBar.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

using HT = HealthType;
using DT = DamageType;

// Adds a recorder for enemy deaths and a short form of getHit to the mission fixture, whose hero,
// coordinator and call list the tests share.
class HealthHandlerTest : public MissionFixture {
protected:
    // Every enemy-death notification as "enemy|attacker|source|gear".
    void watchEnemyDeaths() {
        // A missing enemy or attacker is written as none, and the last field tells gear from gun.
        // Tests call this after other set-up, so the list holds only deaths from then on.
        lc->onEnemyDeath.add([this](GameObject* enemy, GameObject* attacker, const std::string& source, bool gear) {
            calls.push_back("enemyDeath " + (enemy ? enemy->name() : "none") + "|" +
                            (attacker ? attacker->name() : "none") + "|" + source + "|" + (gear ? "gear" : "gun"));
        });
    }
    // Puts the rarely used force last and passes no weapon id, so a test about weapon credit has
    // to call getHit itself. Negative damage heals.
    static void hit(HealthHandler* h, float damage, DT type = DT::TYPE_DEFAULT, GameObject* attacker = nullptr,
                    bool gear = false, const std::string& source = {}, Vector3 force = Vector3::zero()) {
        h->getHit(force, damage, type, attacker, gear, source, WeaponIds::NOT_SET);
    }
};

// ---- the order of a hit and of a death ----

TEST_F(HealthHandlerTest, AHitRunsItsStepsInTheFixedOrder) {
    HealthHandler* h = makeActor("Enemy", 100);
    // Doubles each hit, so a damage of 10 takes 20 health. The callbacks then show that the hit
    // callback receives the multiplied amount and not the one passed in.
    h->setStunModeHitDamageMultiplier(2.0f);
    // The attacked callback runs before health changes; the hit callback after the clamp and totals.
    h->attackedCallback.add([&](GameObject* a) {
        calls.push_back("attacked " + a->name() + " health " + std::to_string(static_cast<int>(h->getHealth())));
    });
    h->onHitAction.add([&](float e) {
        calls.push_back("hit " + std::to_string(static_cast<int>(e)) + " health " +
                        std::to_string(static_cast<int>(h->getHealth())) + " total " +
                        std::to_string(static_cast<int>(h->getTotalDamage())));
    });
    hit(h, 10, DT::TYPE_DEFAULT, hero);
    EXPECT_EQ(calls, (std::vector<std::string>{"attacked Hero health 100", "hit 20 health 80 total 20"}));
    EXPECT_TRUE(h->isLastDamageFromPlayer);
    hit(h, 10, DT::TYPE_DEFAULT, hero, /*gear*/ true);
    EXPECT_FALSE(h->isLastDamageFromPlayer) << "gear damage is not the hero's own";
    // Only the second hit came from gear, and it counts with the multiplier: 10 times 2 is 20,
    // while the first 20 stay out of this total.
    EXPECT_FLOAT_EQ(h->getTotalDamageFromGear(), 20.0f);
}

TEST_F(HealthHandlerTest, AKillRunsCallbacksThenDeactivationThenTheEnemyDeathNotificationLast) {
    HealthHandler* h = makeActor("Enemy", 10);
    Watcher* a = makeWatcher("a");
    Watcher* b = makeWatcher("b");
    h->addOnDeathCallback({a, &Watcher::died});
    h->addOnDeathCallback({b, &Watcher::died});
    h->addOnDisableCallback(HealthHandler::SimpleCallback(a, &Watcher::disabled));
    // Registered after the two watchers, so it must also run after them. It reads the actor in the
    // middle of its death to show that health is already clamped to 0 and the source stored.
    h->addOnDeathCallback(HealthHandler::DeathCallback([&](GameObject* dying) {
        // At death-callback time the killing hit is recorded and the object is still in play.
        calls.push_back(std::string("lambda active=") + (dying->activeSelf() ? "1" : "0") + " health=" +
                        std::to_string(static_cast<int>(h->getHealth())) + " source=" + h->GetFatalHitSource());
    }));
    watchEnemyDeaths();

    hit(h, 50, DT::TYPE_DEFAULT, hero, /*gear*/ true, "GRENADE");

    // The disable entry stands between the death callbacks and the notification, which proves that
    // the object is switched off before the mission hears of the kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:death", "b:death", "lambda active=1 health=0 source=GRENADE",
                                               "a:disable", "enemyDeath Enemy|Hero|GRENADE|gear"}));
    EXPECT_FALSE(h->gameObject()->activeSelf());
    EXPECT_TRUE(h->isDead());
    // The death uses up its callbacks; none is left over for a later life.
    EXPECT_EQ(h->deathCallbackCount(), 0u);
}

TEST_F(HealthHandlerTest, OnlyHostileActorsRaiseTheEnemyDeathNotification) {
    watchEnemyDeaths();
    // Each of the three types is killed by 10 damage on 5 health, with an attacker and a source
    // given, so the type is the only reason for silence.
    for (HT type : {HT::TYPE_NONE, HT::TYPE_NEUTRAL, HT::TYPE_FRIENDLY}) {
        HealthHandler* h = makeActor("Actor", 5, type);
        hit(h, 10, DT::TYPE_DEFAULT, hero, true, "X");
        EXPECT_TRUE(h->isDead());
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(HealthHandlerTest, WithoutGenericDeathOnlyTheCallbacksRunAndTheActorStaysActive) {
    HealthHandler* h = makeActor("Special", 10);
    // Switches off only the generic part of a death. Callbacks and the enemy-death notification
    // still run, but the object is not deactivated.
    h->useGenericDeath = false;
    Watcher* a = makeWatcher("a");
    h->addOnDeathCallback({a, &Watcher::died});
    watchEnemyDeaths();
    hit(h, 20, DT::TYPE_DEFAULT, nullptr, true, "MINE");
    EXPECT_TRUE(h->gameObject()->activeSelf()) << "the actor's own AI finishes such a death";
    EXPECT_EQ(calls, (std::vector<std::string>{"a:death", "enemyDeath Special|none|MINE|gear"}));
}

TEST_F(HealthHandlerTest, AKillNotFromGearIsCreditedToTheWeaponThatMadeItAndOnlyAnUnnamedHitToTheHerosGun) {
    // The hero's gun comes from the game data, so templates and config tables are set up before
    // the core services, and a frame passes before the data is read.
    content::registerTemplates();
    content::createConfigTables();
    createCoreServices();
    stepFrames(1);
    GameData* gd = GameData::Instance();
    ASSERT_NE(gd, nullptr);
    const WeaponSpecs* gun = gd->getActiveWeapon();
    ASSERT_NE(gun, nullptr);
    const std::string gunName(*enumToName(gun->id));

    // One row gives what the hit names, as a weapon id or a source text, and the name expected in
    // the notification. A row naming neither expects the name of the hero's active weapon.
    struct Case {
        WeaponIds weapon;
        std::string source;
        std::string credited;
    };
    const Case cases[] = {
        {WeaponIds::SCRAP_SWORD, "", "SCRAP_SWORD"},          // the hero's melee weapon
        {WeaponIds::SHOTGUN, "", "SHOTGUN"},                  // a ghost's gun
        {WeaponIds::NOT_SET, "TURRET_SHOT", "TURRET_SHOT"},   // a hit that names its source only
        {WeaponIds::NOT_SET, "", gunName},                    // a hit that names nothing
    };
    watchEnemyDeaths();
    GameObject* other = GameObject::create("Turret");
    for (const Case& c : cases) {
        calls.clear();
        // Every row needs a fresh actor, since a dead one ignores hits. Ten damage on ten health
        // kills exactly, and the list was cleared before, so one entry must appear.
        HealthHandler* h = makeActor("Enemy", 10);
        h->getHit(Vector3::zero(), 10, DT::TYPE_DEFAULT, other, false, c.source, c.weapon);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], "enemyDeath Enemy|Turret|" + c.credited + "|gun") << c.credited;
        EXPECT_EQ(h->GetFatalHitSource(), c.source) << "the fatal-hit record keeps the hit's own source";
    }
}

// ---- ignored hits ----

TEST_F(HealthHandlerTest, HitsAreIgnoredWhenDeadOrWhileNoMissionRuns) {
    HealthHandler* h = makeActor("Enemy", 100);
    lc->gameRunning = false;
    hit(h, 10);
    EXPECT_FLOAT_EQ(h->getHealth(), 100.0f);

    lc->gameRunning = true;
    // Without the generic death the object stays active, so the next hit is ignored because the
    // actor is dead and not because it is switched off.
    h->useGenericDeath = false;
    hit(h, 100);
    ASSERT_TRUE(h->isDead());
    int hits = 0;
    h->onHitAction.add([&](float) { ++hits; });
    hit(h, -50);
    EXPECT_EQ(hits, 0);
    EXPECT_FLOAT_EQ(h->getHealth(), 0.0f) << "a dead actor is not healed either";

    HealthHandler* orphan = makeActor("Orphan", 100);
    // Removes the coordinator at once and not at the end of the frame. The fixture's pointer to it
    // must not be used in this test afterwards.
    destroyImmediate(lc->gameObject());
    hit(orphan, 10);
    EXPECT_FLOAT_EQ(orphan->getHealth(), 100.0f) << "no coordinator, no mission";
}

TEST_F(HealthHandlerTest, BeforeItsFirstFrameAnActorAtZeroHealthStillTakesHits) {
    // The last argument holds back the first frame. Until that has run, zero health does not count
    // as dead, so the healing hit of 30 still lands and brings health from 0 to 30.
    HealthHandler* h = makeActor("Crate", 100, HT::TYPE_NEUTRAL, Vector3::zero(), /*start*/ false);
    h->useGenericDeath = false;
    h->setHealth(0);
    EXPECT_FALSE(h->isDead()) << "not started yet";
    int hits = 0;
    h->onHitAction.add([&](float) { ++hits; });
    hit(h, -30);
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(h->getHealth(), 30.0f);
    h->setHealth(0);
    // The frame starts the actor, and the same zero health now means death. The second healing hit
    // is dropped and the count stays at 1.
    stepFrames(1);
    EXPECT_TRUE(h->isDead());
    hit(h, -30);
    EXPECT_EQ(hits, 1);
}

// ---- clamps and special hits ----

TEST_F(HealthHandlerTest, HealingStopsAtMaximumWithoutTouchingTheBar) {
    HealthHandler* h = makeActor("Ally", 100, HT::TYPE_FRIENDLY);
    auto* bar = GameObject::create("Bar")->addComponent<HealthBar>();
    h->healthBar = bar;
    h->setMaxHealth(100);
    std::vector<float> deltas;
    // Collects what the bar is told: damage arrives as a positive change and healing as a negative
    // one. A heal at full health changes nothing and must not send a zero entry.
    bar->onHealthChange.add([&](float delta, float) { deltas.push_back(delta); });

    hit(h, -20, DT::TYPE_HEAL);
    EXPECT_FLOAT_EQ(h->getHealth(), 100.0f);
    EXPECT_TRUE(deltas.empty());

    hit(h, 30);
    hit(h, -10, DT::TYPE_HEAL);
    // 100 minus 30 plus 10 gives 80, while the damage total stays at 30.
    EXPECT_FLOAT_EQ(h->getHealth(), 80.0f);
    EXPECT_EQ(deltas, (std::vector<float>{30.0f, -10.0f}));
    EXPECT_FLOAT_EQ(h->getTotalDamage(), 30.0f) << "healing never counts as damage";
}

TEST_F(HealthHandlerTest, AFloorAboveZeroKeepsTheActorAlive) {
    HealthHandler* h = makeActor("Hero", 100, HT::TYPE_FRIENDLY);
    // The clamp stops at this floor: 1000 damage on 100 health leaves 25, so the actor is not dead
    // and no death callback runs.
    h->setMinHealth(25);
    Watcher* a = makeWatcher("a");
    h->addOnDeathCallback({a, &Watcher::died});
    hit(h, 1000);
    EXPECT_FLOAT_EQ(h->getHealth(), 25.0f);
    EXPECT_FALSE(h->isDead());
    EXPECT_TRUE(calls.empty());
}

TEST_F(HealthHandlerTest, AZeroHitStillCallsBackButHasNoEffectAndAddsNoDamage) {
    HealthHandler* h = makeActor("Enemy", 100);
    // Sets the size of the swing a damaging hit causes. The later hit of 5 must produce the full
    // 30, so the swing does not shrink with small damage, while a hit of 0 causes none.
    h->hitRotationAmount = 30;
    Watcher* a = makeWatcher("a");
    h->attackedCallback.add(a, &Watcher::attacked);
    h->AddOnHitCallback({a, &Watcher::hit});
    hit(h, 0, DT::TYPE_DEFAULT, hero);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:attacked by Hero", "a:hit 0.000000"}));
    EXPECT_FLOAT_EQ(h->hitRotation(), 0.0f) << "no hit swing without damage";
    EXPECT_FLOAT_EQ(h->getTotalDamage(), 0.0f);
    hit(h, 5, DT::TYPE_DEFAULT, hero);
    EXPECT_FLOAT_EQ(h->hitRotation(), 30.0f);
}

// Always staggers, to make the stagger roll observable.
class StaggeringHealth : public HealthHandler {
    HM_COMPONENT(StaggeringHealth)

public:
    // Replaces the normal chance with certainty, so a missing stagger means that no roll was made
    // and not that the roll failed.
    float getStaggerChance() override { return 1.0f; }
};

// Handed to makeActor so that the actor has a slot for each status a hit may switch on. The slots
// carry only their ids; the tests give no durations.
void addStatusSlots(GameObject* go) {
    auto* status = go->addComponent<StatusEffectHandler>();
    for (StatusEffectIds id : {StatusEffectIds::STATUS_STUNNED, StatusEffectIds::STATUS_STAGGERED}) {
        StatusEffect slot;
        slot.id = id;
        status->effects.push_back(slot);
    }
}

TEST_F(HealthHandlerTest, AreaDamageSkipsTheAttackedCallbackAndChargeStunsEvenWhenItKills) {
    auto* h = makeActor("Enemy", 100, HT::TYPE_HOSTILE, Vector3::zero(), true, addStatusSlots);
    auto* status = h->gameObject()->getComponent<StatusEffectHandler>();
    Watcher* a = makeWatcher("a");
    h->attackedCallback.add(a, &Watcher::attacked);
    // Area damage takes its 10 health as usual but leaves the attacked callback out, so the call
    // list stays empty.
    hit(h, 10, DT::TYPE_AOE, hero);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(h->getHealth(), 90.0f);

    // Far more than the remaining 90 health, to show that the stun is applied even by the killing
    // hit. It must still have run out 1.1 s later, although the death has switched the actor off.
    hit(h, 500, DT::TYPE_CHARGE, hero);
    EXPECT_TRUE(h->isDead());
    EXPECT_TRUE(status->isEffectActive(StatusEffectIds::STATUS_STUNNED));
    stepSeconds(1.1f);
    EXPECT_FALSE(status->isEffectActive(StatusEffectIds::STATUS_STUNNED));
}

TEST_F(HealthHandlerTest, OnlyHitsWithAForceRollForStagger) {
    auto* h = makeActor<StaggeringHealth>("Enemy", 100, HT::TYPE_HOSTILE, Vector3::zero(), true, addStatusSlots);
    auto* status = h->gameObject()->getComponent<StatusEffectHandler>();
    hit(h, 1);
    EXPECT_FALSE(status->isEffectActive(StatusEffectIds::STATUS_STAGGERED));
    // The reverse of the hit before: no damage but a force. Only the force decides whether
    // staggering is considered, not the amount of damage.
    hit(h, 0, DT::TYPE_DEFAULT, nullptr, false, {}, Vector3(0, 0, 5));
    EXPECT_TRUE(status->isEffectActive(StatusEffectIds::STATUS_STAGGERED)) << "a zero hit with a force still rolls";
    stepSeconds(0.3f);
    EXPECT_FALSE(status->isEffectActive(StatusEffectIds::STATUS_STAGGERED)) << "a stagger lasts 0.2 s";
}

// ---- invulnerability ----

TEST_F(HealthHandlerTest, GodModeBlocksDamageButNotHealingWhileAnyHolderKeepsAnEntry) {
    HealthHandler* h = makeActor("Hero", 100, HT::TYPE_FRIENDLY);
    hit(h, 50);
    h->SetGodMode(true, "Objective.CaptureAreaEvacuate");
    // Two holders claim invulnerability at once, one without limit and one for 5 s. Each owns its
    // entry, so releasing one must not expose the actor while the other still holds.
    h->SetGodMode(true, "StimpackSkill", 5.0f);
    EXPECT_TRUE(h->getGodMode());
    hit(h, 30);
    EXPECT_FLOAT_EQ(h->getHealth(), 50.0f);
    hit(h, -20, DT::TYPE_HEAL);
    EXPECT_FLOAT_EQ(h->getHealth(), 70.0f) << "healing passes invulnerability";

    h->SetGodMode(false, "StimpackSkill");
    EXPECT_TRUE(h->getGodMode()) << "the other holder's entry remains";
    // Releasing a holder that never claimed anything must leave the remaining entry alone.
    h->SetGodMode(false, "NotAHolder");
    EXPECT_EQ(h->godModeElements().size(), 1u);
    h->SetGodMode(false, "Objective.CaptureAreaEvacuate");
    EXPECT_FALSE(h->getGodMode());
    hit(h, 30);
    EXPECT_FLOAT_EQ(h->getHealth(), 40.0f);
}

TEST_F(HealthHandlerTest, TimedEntriesRunOutAndCanBeTurnedUnlimitedAndBack) {
    HealthHandler* h = makeActor("Hero", 100, HT::TYPE_FRIENDLY);
    h->SetGodMode(true, LevelController::kGodModeId, 3.0f);
    // The checks fall at 2.9 s and 3.1 s, on both sides of the 3 s limit.
    stepSeconds(2.9f);
    EXPECT_TRUE(h->getGodMode());
    stepSeconds(0.2f);
    EXPECT_FALSE(h->getGodMode()) << "the frame's expiry check removed the entry";
    EXPECT_FALSE(h->isGodModeActive());

    h->SetGodMode(true, LevelController::kGodModeId, 1.0f);
    // A repeated claim by the same holder replaces the time of its entry instead of adding one.
    // The original second therefore no longer counts, and the later claim of 0.5 s turns it into a
    // timed entry again.
    h->SetGodMode(true, LevelController::kGodModeId, HealthHandler::kGodModeUnlimited);
    ASSERT_EQ(h->godModeElements().size(), 1u) << "one entry per holder";
    stepSeconds(2.0f);
    EXPECT_TRUE(h->getGodMode()) << "an unlimited entry stays until removed";
    h->SetGodMode(true, LevelController::kGodModeId, 0.5f);
    stepSeconds(0.6f);
    EXPECT_FALSE(h->getGodMode()) << "and back to timed";
}

TEST_F(HealthHandlerTest, ATimedClaimOfZeroOrLessEndsInsteadOfBecomingUnlimited) {
    // Pairs a claimed time with whether the actor should remain invulnerable. Only the special
    // constant means unlimited; any other value of zero or less is a claim that is already over.
    struct Case {
        float time;
        bool remains;
    };
    for (Case c : {Case{0.0f, false}, Case{-0.5f, false}, Case{-2.0f, false}, Case{HealthHandler::kGodModeUnlimited, true}}) {
        HealthHandler* h = makeActor("Hero", 100, HT::TYPE_FRIENDLY);
        // Starts from a running 3 s entry, so a claim of zero or less has to end something that is
        // still valid. The second holder then tries the same time without an earlier entry.
        h->SetGodMode(true, "Mission.Escort", 3.0f);
        h->SetGodMode(true, "Mission.Escort", c.time);
        EXPECT_EQ(h->getGodMode(), c.remains) << "time " << c.time;
        h->SetGodMode(true, "StimpackSkill", c.time);
        EXPECT_EQ(h->isGodModeActive(), c.remains) << "a fresh claim of time " << c.time;
    }
}

// ---- death callbacks ----

TEST_F(HealthHandlerTest, DeathCallbacksAreKeptOnceAndRemovedWithAFreshlyMadeEqualOne) {
    HealthHandler* h = makeActor("Enemy", 10);
    Watcher* a = makeWatcher("a");
    Watcher* b = makeWatcher("b");
    // Two callbacks are equal when they name the same object and method, so the second add is
    // ignored and three adds leave two entries. For the same reason a newly built one can remove
    // the stored one, and removing it again does nothing.
    h->addOnDeathCallback({a, &Watcher::died});
    h->addOnDeathCallback({a, &Watcher::died});
    h->addOnDeathCallback({b, &Watcher::died});
    EXPECT_EQ(h->deathCallbackCount(), 2u);
    h->removeOnDeathCallback({a, &Watcher::died});
    h->removeOnDeathCallback({a, &Watcher::died});
    EXPECT_EQ(h->deathCallbackCount(), 1u);
    hit(h, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:death"}));
}

TEST_F(HealthHandlerTest, ACallbackAddedDuringADeathRunsInThatDeathAndAllRunOnlyOnce) {
    HealthHandler* h = makeActor("Enemy", 10);
    Watcher* late = makeWatcher("late");
    // Adds a callback and re-enters the death while the callbacks are still being walked. The late
    // one must run in the same pass, after the current one, and neither kill nor onDeath may start
    // the walk again.
    h->addOnDeathCallback(HealthHandler::DeathCallback([&](GameObject*) {
        calls.push_back("first");
        h->addOnDeathCallback({late, &Watcher::died});
        // Finishing the death from inside a callback must not run the callbacks a second time.
        h->kill();
        h->onDeath();
    }));
    hit(h, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late:death"}));
    EXPECT_FALSE(h->gameObject()->activeSelf());

    // The next life starts without callbacks: spawners add theirs again.
    h->gameObject()->setActive(true);
    // Activating the object is not enough for a new life; the reset restores its health, so the
    // next hit of 10 kills it a second time. The list stays empty because the callbacks were spent
    // by the first death.
    h->reset();
    calls.clear();
    hit(h, 10);
    EXPECT_TRUE(calls.empty());
}

TEST_F(HealthHandlerTest, ACallbackThatDropsTheListEndsTheWalk) {
    HealthHandler* h = makeActor("Enemy", 10);
    Watcher* a = makeWatcher("a");
    h->addOnDeathCallback(HealthHandler::DeathCallback([&](GameObject*) {
        calls.push_back("dropper");
        // Empties the list while it is being walked. The watcher added afterwards must not run, so
        // the walk has to notice that its list is gone.
        h->removeOnDeathCallbacks();
    }));
    h->addOnDeathCallback({a, &Watcher::died});
    hit(h, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"dropper"}));
}

TEST_F(HealthHandlerTest, AnAIFinishingAnOwnDeathFromItsCallbackGetsTheGenericDeathOnce) {
    // The pool holds two explosions, so a generic death that ran twice would activate both and be
    // counted below.
    makePools({{PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, 2}});
    HealthHandler* h = makeActor("Special", 10);
    h->useGenericDeath = false;
    // The actor's own callback finishes the death by calling kill, which runs the generic part
    // although useGenericDeath is off. The notification must still come once.
    h->addOnDeathCallback(HealthHandler::DeathCallback([&](GameObject*) { h->kill(); }));
    watchEnemyDeaths();
    hit(h, 10);
    EXPECT_FALSE(h->gameObject()->activeSelf());
    int explosions = 0;
    for (const auto& e : PoolConfig::getInstance()->pool->at(static_cast<int>(PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION)))
        explosions += e->activeSelf() ? 1 : 0;
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(calls.size(), 1u) << "and the enemy-death notification once";
}

// ---- subscriptions of objects that are gone ----

TEST_F(HealthHandlerTest, CallbacksOfDestroyedSubscribersAreNeverCalled) {
    HealthHandler* h = makeActor("Enemy", 10);
    Watcher* gone = makeWatcher("gone");
    Watcher* kept = makeWatcher("kept");
    // Both watchers subscribe to the same four events, so the expected list shows that dropping
    // one subscriber does not disturb the other.
    for (Watcher* w : {gone, kept}) {
        h->addOnDeathCallback({w, &Watcher::died});
        h->AddOnHitCallback({w, &Watcher::hit});
        h->attackedCallback.add(w, &Watcher::attacked);
        h->addOnDisableCallback(HealthHandler::SimpleCallback(w, &Watcher::disabled));
    }
    // A plain function tied to its owner goes with it too.
    h->onHitAction.add(HealthHandler::HitCallback::boundTo(gone, [&](float) { calls.push_back("gone:lambda"); }));
    destroy(gone->gameObject());
    // destroy takes effect at the end of the frame, so a frame has to pass before the hit.
    stepFrames(1);

    hit(h, 10, DT::TYPE_DEFAULT, hero);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept:attacked by Hero", "kept:hit 10.000000", "kept:death",
                                               "kept:disable"}));
}

TEST_F(HealthHandlerTest, ACopyOfAnActorStartsWithoutTheOriginalsSubscriptions) {
    HealthHandler* h = makeActor("Hero", 10, HT::TYPE_FRIENDLY);
    Watcher* a = makeWatcher("a");
    h->addOnDeathCallback({a, &Watcher::died});
    h->AddOnHitCallback({a, &Watcher::hit});
    // Copies an actor that already has subscriptions. They belong to the original, so the copy
    // starts with none and its death must not reach the watcher.
    GameObject* copy = instantiate(h->gameObject());
    stepFrames(1);
    auto* ghost = copy->getComponent<HealthHandler>();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->deathCallbackCount(), 0u);
    hit(ghost, 10);
    EXPECT_TRUE(calls.empty()) << "a ghost's death is not the hero's";
}

// ---- generic death effects ----

TEST_F(HealthHandlerTest, GenericDeathPlacesItsPooledEffectsAndAnEmptyPoolDoesNotStopIt) {
    makePools({{PoolIds::POOLED_GROUND_EXPLOSION, 1}, {PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, 1}});
    // Creates an elite whose handler is added by the set-up function passed to makeActor, then
    // gives it a ground effect at double size. The actor's own scale of 1.5 and the effect's scale
    // of 2 differ, so a mix-up would show.
    auto makeEnemy = [&](Vector3 at) {
        auto* h = makeActor("Elite", 10, HT::TYPE_HOSTILE, at, true, [](GameObject* go) {
            go->addComponent<EliteEnemyHandler>()->ScaleModifier = 1.5f;
        });
        h->deathEffect = PoolIds::POOLED_GROUND_EXPLOSION;
        h->deathEffectScale = 2.0f;
        return h;
    };
    // The effect template gets a scaleable effect to take the scale.
    const auto& groundPool = PoolConfig::getInstance()->pool->at(static_cast<int>(PoolIds::POOLED_GROUND_EXPLOSION));
    // Added to the pooled instance itself, because that instance is the one the death takes out
    // and scales.
    groundPool[0]->addComponent<ScaleableEffect>();

    HealthHandler* first = makeEnemy({3, 2, 4});
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, 1.5f) << "an elite is enlarged while it is one";
    hit(first, 10);
    GameObject* effect = groundPool[0].get();
    ASSERT_TRUE(effect->activeSelf());
    // The actor stands at height 2, but the ground effect is placed at 0.1 below it, while the
    // explosion further down keeps the actor's full position.
    EXPECT_EQ(effect->transform()->position(), Vector3(3, 0.1f, 4)) << "on the ground under the actor";
    EXPECT_EQ(effect->transform()->localScale(), Vector3(2, 2, 2));
    GameObject* explosion =
        PoolConfig::getInstance()->pool->at(static_cast<int>(PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION))[0].get();
    ASSERT_TRUE(explosion->activeSelf());
    EXPECT_EQ(explosion->transform()->position(), Vector3(3, 2, 4));
    EXPECT_FLOAT_EQ(explosion->transform()->localScale().x, 1.5f) << "an elite's explosion is as big as the elite";
    // Shrunk back once at death, not again when switched off; the modifier then leaves the body.
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, 1.0f);
    EXPECT_EQ(first->gameObject()->getComponent<EliteEnemyHandler>(), nullptr);

    // Both pools are now dry: the next death still completes.
    HealthHandler* second = makeEnemy({0, 0, 0});
    watchEnemyDeaths();
    hit(second, 10);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(calls.size(), 1u);
}

// ---- damage numbers ----

TEST_F(HealthHandlerTest, DamageNumbersStackAndRoundHalvesToEven) {
    makePools({{PoolIds::POOLED_FLOATING_TEXT_DISPLAYER, 3}});
    // The number shown is ten times the damage, rounded with halves going to the even neighbour:
    // 2.25 gives 22.5 and shows 22, 1.75 gives 17.5 and shows 18. A hit of 0.04 gives 0.4, which
    // would round to 0 but shows 1.
    struct Case {
        float damage;
        const char* shown;
    };
    for (Case c : {Case{0.04f, "1"}, Case{2.25f, "22"}, Case{1.75f, "18"}, Case{7.0f, "70"}}) {
        HealthHandler* h = makeActor("Enemy", 100);
        h->displayDamage = true;
        hit(h, c.damage);
        stepFrames(1);
        FloatingTextDisplayer* text = h->damageFloatingText();
        ASSERT_NE(text, nullptr) << c.damage;
        EXPECT_EQ(text->text(), c.shown) << c.damage;
        EXPECT_FALSE(text->isFloating());
        // After 0.6 s without a hit the actor lets go of its text, which then begins to float. The
        // pointer kept here is still used to check that.
        stepSeconds(0.6f);
        EXPECT_EQ(h->damageFloatingText(), nullptr) << "released half a second after the last hit";
        EXPECT_TRUE(text->isFloating());
        h->displayDamage = false;
        stepSeconds(1.0f);  // the text floats away and goes back to its pool
    }
}

TEST_F(HealthHandlerTest, HitsCloseTogetherCountUpOneNumber) {
    makePools({{PoolIds::POOLED_FLOATING_TEXT_DISPLAYER, 2}});
    HealthHandler* h = makeActor("Enemy", 100);
    h->displayDamage = true;
    hit(h, 1);
    stepFrames(1);
    FloatingTextDisplayer* text = h->damageFloatingText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "10");
    // The same text now stands for 3 damage, but one frame is less than the tenth of a second
    // between updates, so it still shows 10. After another 0.1 s it jumps to 30.
    hit(h, 2);
    stepFrames(1);
    EXPECT_EQ(text->text(), "10") << "at most ten updates a second";
    stepSeconds(0.1f);
    EXPECT_EQ(h->damageFloatingText(), text);
    EXPECT_EQ(text->text(), "30");
    // Switching the actor off releases the number at once.
    h->gameObject()->setActive(false);
    EXPECT_TRUE(text->isFloating());
    EXPECT_EQ(h->damageFloatingText(), nullptr);
}

// ---- reset and health ----

TEST_F(HealthHandlerTest, ResetRestoresHealthAndTotalsButKeepsInvulnerability) {
    HealthHandler* h = makeActor("Enemy", 80);
    // With the factor of 3 the gear hit of 10 costs 30 health and raises both totals, so health,
    // totals and factor all differ from their starting values before the reset. Invulnerability
    // belongs to its holders and is left alone.
    h->setStunModeHitDamageMultiplier(3);
    hit(h, 10, DT::TYPE_DEFAULT, nullptr, true);
    h->SetGodMode(true, "GodModeConsoleCommand");
    h->reset();
    EXPECT_FLOAT_EQ(h->getHealth(), 80.0f);
    EXPECT_EQ(h->getMaxHealth(), 80);
    EXPECT_FLOAT_EQ(h->getTotalDamage(), 0.0f);
    EXPECT_FLOAT_EQ(h->getTotalDamageFromGear(), 0.0f);
    EXPECT_FLOAT_EQ(h->StunModeHitDamageMultiplier(), 1.0f);
    EXPECT_TRUE(h->getGodMode());
}

TEST_F(HealthHandlerTest, HealthQueriesAndMaximumChanges) {
    HealthHandler* h = makeActor("Enemy", 50);
    EXPECT_FLOAT_EQ(h->getHealthPercentage(), 1.0f);
    EXPECT_FALSE(h->hasTakenDamage());
    // Raises the current health along with the maximum: 50 times 1.5 gives 75 for both. The
    // maximum is a whole number, so 75 times 1.01, or 75.75, stays at 75.
    h->increaseMaxHealth(1.5f);
    EXPECT_EQ(h->getMaxHealth(), 75);
    EXPECT_FLOAT_EQ(h->getHealth(), 75.0f);
    h->increaseMaxHealth(1.01f);
    EXPECT_EQ(h->getMaxHealth(), 75) << "75.75 truncates";
    hit(h, 15);
    EXPECT_TRUE(h->hasTakenDamage());
    // 15 damage leaves 60 of 75, which is 0.8.
    EXPECT_FLOAT_EQ(h->getHealthPercentage(), 0.8f);
    h->setMaxHealth(0);
    EXPECT_FLOAT_EQ(h->getHealthPercentage(), 0.0f) << "no division by a zero maximum";
}

TEST_F(HealthHandlerTest, TheHealthBarFollowsHitsAndHidesAtDeath) {
    HealthHandler* h = makeActor("Enemy", 100);
    GameObject* root = GameObject::create("BarRoot", h->transform());
    auto* bar = root->addComponent<HealthBar>();
    // The root is what gets shown and hidden, and the bar holds the values. Both are assigned
    // after the actor was made, so the reset below passes the maximum on to the bar.
    h->healthBarRoot = root;
    h->healthBar = bar;
    h->hideBarAtFullHealth = true;
    h->reset();
    // Whether a full bar is hidden is decided in the frame update, so each change is followed by a
    // frame before visibility is checked. Death is the exception and hides the bar at once.
    stepFrames(1);
    EXPECT_FALSE(root->activeSelf()) << "hidden at full health";
    EXPECT_FLOAT_EQ(bar->maxHealth, 100.0f);
    hit(h, 40);
    stepFrames(1);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FLOAT_EQ(bar->actualHealth, 60.0f);
    hit(h, 100);
    EXPECT_FALSE(root->activeSelf()) << "hidden at death";
    // The death switched the actor off, so it is activated again before the reset refills health
    // and bar.
    h->gameObject()->setActive(true);
    h->reset();
    EXPECT_TRUE(root->activeSelf()) << "shown again by the reset; the end of the frame decides";
    EXPECT_FLOAT_EQ(bar->actualHealth, 100.0f);
}

} // namespace
} // namespace hm::game::test
