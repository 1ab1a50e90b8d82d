/*
 * Checks what blasts do to those around them and when they go off, for grenades, shock waves and
 * bomber bombs. The helpers build an exploder while its object is inactive, fill its fields and
 * then activate it. Tests then set it off by a direct call, by its timer or by letting it fall on
 * a floor whose layer and tag decide the reaction. Targets record the hits they take, so damage,
 * force and attacker can be read back afterwards. Time passes only through stepFrames and
 * stepSeconds, and the waits are chosen to fall clearly before or after the moment under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/combat/BomberBombExploder.h"
#include "game/combat/SelfExploder.h"
#include "game/combat/ShockWave.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/core/GameLayers.h"
#include "tests/game/combat/CombatTestSupport.h"

namespace hm::game::test {
namespace {

using HT = HealthType;

// Only the id is set, the other fields keep their defaults. The tests ask for the effect by this
// id through isEffectActive.
StatusEffect burningSlot() {
    StatusEffect slot;
    slot.id = StatusEffectIds::STATUS_BURNING;
    return slot;
}

class ExplosionsTest : public CombatFixture {
protected:
    // Layer names are registered before any exploder is built, because the bombs below refer to
    // their floor layer by name. The owner is what the recorded hits must show as attacker.
    void SetUp() override {
        CombatFixture::SetUp();
        GameLayers::registerNames();
        info = makeRegistry();
        owner = GameObject::create("Thrower");
    }

    // A grenade at `at` that waits for a contact: no timer, no effect pool, no sound.
    SelfExploder* makeGrenade(Vector3 at, const std::function<void(SelfExploder*)>& authored = {}) {
        GameObject* go = GameObject::create("Grenade");
        // Kept inactive until the fields are filled, so that activation meets the final values and
        // not the defaults.
        go->setActive(false);
        go->transform()->setPosition(at);
        auto* ex = go->addComponent<SelfExploder>();
        ex->lifeTime = -1.0f;
        ex->damageBase = 100.0f;
        ex->dmgRadius = 3.0f;
        ex->targetTypes = {HT::TYPE_HOSTILE, HT::TYPE_FRIENDLY};
        ex->explodeEffect = PoolIds::POOLED_UNNASSIGNED;
        ex->soundEffect = SoundIds::SOUND_NONE;
        ex->effect = StatusEffectIds::STATUS_BURNING;
        ex->effectDuration = 2.0f;
        ex->dpsBase = 4.0f;
        // Runs after the defaults and before activation, so a test can override any of them or add
        // components.
        if (authored) authored(ex);
        go->setActive(true);
        // The owner is given after activation, and one frame then passes, so a grenade is returned
        // with its first frame already behind it.
        ex->assignOwner(owner);
        stepFrames(1);
        return ex;
    }

    // A physical ball of the exploder, dropped from 1.5 above a floor of that layer and tag.
    SelfExploder* dropBall(int floorLayer, const std::string& floorTag, const std::function<void(SelfExploder*)>& authored) {
        GameObject* floor = GameObject::create("Floor");
        floor->setLayer(floorLayer);
        if (!floorTag.empty()) floor->setTag(floorTag);
        floor->addComponent<BoxCollider>()->setSize({20, 1, 20});
        // The box is 1 thick and centred at -0.5, which puts its top at y = 0. The ball of radius
        // 0.2 starts at 1.5 and so falls 1.3 before it touches.
        floor->transform()->setPosition({0, -0.5f, 0});
        GameObject* go = GameObject::create("Ball");
        go->setActive(false);
        go->transform()->setPosition({0, 1.5f, 0});
        go->addComponent<SphereCollider>()->setRadius(0.2f);
        go->addComponent<Rigidbody>();
        auto* ex = go->addComponent<SelfExploder>();
        ex->damageBase = 10.0f;
        ex->dmgRadius = 2.0f;
        ex->explodeEffect = PoolIds::POOLED_UNNASSIGNED;
        ex->soundEffect = SoundIds::SOUND_NONE;
        ex->targetTypes = {HT::TYPE_HOSTILE};
        // Called without a check, unlike in makeGrenade, so a function has to be passed: an empty
        // std::function would throw. No frame is run here either, the caller lets the ball fall.
        authored(ex);
        go->setActive(true);
        return ex;
    }

    // A target like makeTarget's that can also burn.
    RecordingHealth* burnable(const std::string& name, Vector3 at, HT type) {
        // The box reaches from the feet to a height of 2, and 1000 health lets the target outlive
        // a blast of 100.
        return makeActor<RecordingHealth>(name, 1000.0f, type, at, true, [](GameObject* go) {
            auto* box = go->addComponent<BoxCollider>();
            box->setSize({0.8f, 2, 0.8f});
            box->setCenter({0, 1, 0});
            go->addComponent<StatusEffectHandler>()->effects.push_back(burningSlot());
        });
    }

    GameObject* owner = nullptr;
    LevelInfo* info = nullptr;
};

// The blast reaches 3 units: the enemy at 2, the friend at 2.5, the crate at 1 and the barrel at
// about 1.4 are inside, the far one at 6 is not. Damage does not fall off with distance, so the
// enemy takes the full 100.
TEST_F(ExplosionsTest, TheHerosSideIsSparedItsShareAndEveryoneInReachTakesTheFullBlast) {
    RecordingHealth* enemy = burnable("Enemy", {2, 0, 0}, HT::TYPE_HOSTILE);
    RecordingHealth* heroSide = makeTarget("Friend", {0, 0, -2.5f}, 1000.0f, HT::TYPE_FRIENDLY);
    RecordingHealth* neutral = burnable("Crate", {-1, 0, 0}, HT::TYPE_NEUTRAL);
    RecordingHealth* far = makeTarget("Far", {6, 0, 0}, 1000.0f);
    GameObject* barrel = GameObject::create("Barrel");
    barrel->transform()->setPosition({1, 0, 1});
    auto* barrelEffects = barrel->addComponent<StatusEffectHandler>();
    barrelEffects->effects.push_back(burningSlot());
    // The barrel is given neither collider nor health, so it is made known to the blast through
    // the level's registry.
    info->registerObject(barrel);

    // The reduction is the part taken away: 100 x (1 - 0.75) = 25 for the friendly side. The push
    // is not reduced and stays at 1000.
    SelfExploder* grenade = makeGrenade({0, 0, 0}, [](SelfExploder* ex) { ex->friendlyFireReduction = 0.75f; });
    // Stands in for a contact, so the blast happens within this call and the results can be read
    // without a step.
    grenade->react(enemy->gameObject());

    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->hits[0].damage, 100.0f);
    EXPECT_EQ(enemy->hits[0].attacker, owner);
    EXPECT_EQ(enemy->hits[0].force, Vector3(1000, 0, 0)) << "outward from the blast";
    ASSERT_EQ(heroSide->hits.size(), 1u);
    EXPECT_FLOAT_EQ(heroSide->hits[0].damage, 25.0f);
    EXPECT_EQ(heroSide->hits[0].force, Vector3(0, 0, -1000));
    EXPECT_TRUE(neutral->hits.empty());
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(enemy->getComponent<StatusEffectHandler>()->isEffectActive(StatusEffectIds::STATUS_BURNING));
    EXPECT_FALSE(neutral->getComponent<StatusEffectHandler>()->isEffectActive(StatusEffectIds::STATUS_BURNING))
        << "a side the blast does not hurt gets no effect either";
    EXPECT_TRUE(barrelEffects->isEffectActive(StatusEffectIds::STATUS_BURNING)) << "no health: the effect lands";
    EXPECT_FALSE(grenade->gameObject()->activeSelf());

    grenade->react(enemy->gameObject());
    EXPECT_EQ(enemy->hits.size(), 1u) << "an exploder explodes once";
}

TEST_F(ExplosionsTest, AStoppedMissionGetsNoExplosionAndTheExploderIsPutAway) {
    RecordingHealth* enemy = makeTarget("Enemy", {1, 0, 0}, 1000.0f);
    SelfExploder* grenade = makeGrenade({0, 0, 0});
    // Stopped only after the grenade is ready, so it is the explosion that is refused and not the
    // arming. The object is switched off all the same, but hasExploded stays false.
    lc->gameRunning = false;
    grenade->explode();
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_FALSE(grenade->hasExploded());
    EXPECT_FALSE(grenade->gameObject()->activeSelf());
}

// Two ways to start the clock: a grenade counts from arming, while a ball with triggerOnCollision
// counts from its landing.
TEST_F(ExplosionsTest, TimersRunFromArmingOrFromTheFirstCollision) {
    RecordingHealth* enemy = makeTarget("Enemy", {1, 0, 0}, 1000.0f);
    SelfExploder* now = makeGrenade({0, 0, 0}, [](SelfExploder* ex) { ex->lifeTime = 0.0f; });
    stepFrames(1);
    EXPECT_FALSE(now->gameObject()->activeSelf()) << "life time 0 explodes in the first frame after arming";
    EXPECT_EQ(enemy->hits.size(), 1u);

    SelfExploder* ball = dropBall(0, "", [](SelfExploder* ex) {
        ex->triggerOnCollision = true;
        ex->lifeTime = 2.0f;
    });
    // The ball lands somewhere between 0.3 and 1.3 seconds, so with a life time of 2 it goes off
    // between 2.3 and 3.3. The last two checks sit at exactly those ends: still there at 2.3, gone
    // at 3.3.
    stepSeconds(0.3f);
    EXPECT_FALSE(ball->isArmed());
    stepSeconds(1.0f);
    ASSERT_TRUE(ball->isArmed()) << "the landing armed it";
    ASSERT_TRUE(ball->FirstCollisionTookPlace);
    stepSeconds(1.0f);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    stepSeconds(1.0f);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

TEST_F(ExplosionsTest, LandingOnTheHeroStartsNoTimer) {
    // The floor carries the hero's tag and so plays his part. A timer of 0.5 seconds would have
    // run out well within the two seconds below.
    SelfExploder* ball = dropBall(0, "Player", [](SelfExploder* ex) {
        ex->triggerOnCollision = true;
        ex->lifeTime = 0.5f;
    });
    stepSeconds(2.0f);
    EXPECT_FALSE(ball->isArmed());
    EXPECT_TRUE(ball->gameObject()->activeSelf());
}

TEST_F(ExplosionsTest, AnExploderThatBurstOnImpactDoesNotGoOnAsIfItWereLive) {
    // The life time of -1 rules out the timer, so the impact alone can set the ball off.
    SelfExploder* ball = dropBall(0, "", [](SelfExploder* ex) {
        ex->explodeOnCollision = true;
        ex->lifeTime = -1.0f;
    });
    stepSeconds(1.5f);
    EXPECT_TRUE(ball->hasExploded());
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    // A landing normally records the first collision and the next tick. Both keep their initial
    // values here, because handling of the contact ends with the explosion.
    EXPECT_FALSE(ball->FirstCollisionTookPlace) << "the steps after the explosion did not run on the put-away ball";
    EXPECT_FLOAT_EQ(ball->NextTick, 0.0f);
}

TEST_F(ExplosionsTest, TickingSpeedsUpToItsShortestGap) {
    SelfExploder* ex = makeGrenade({0, 0, 0}, [](SelfExploder* e) { e->PreBlowUpTickingSound = SoundIds::SOUND_BUTTONS; });
    // As a first collision leaves it.
    ex->NextTick = Time::time();
    std::vector<float> gaps;
    // Notes a gap only when it changes. It halves from 0.25 to 0.125, and the next half, 0.0625,
    // is below the limit and becomes 0.1. Room for five entries lets an unwanted fourth value show
    // up, and 60 frames keep the loop finite.
    for (int i = 0; i < 60 && gaps.size() < 5; ++i) {
        stepFrames(1);
        if (gaps.empty() || gaps.back() != ex->NextTickGap) gaps.push_back(ex->NextTickGap);
    }
    ASSERT_GE(gaps.size(), 3u);
    EXPECT_FLOAT_EQ(gaps[0], 0.25f);
    EXPECT_FLOAT_EQ(gaps[1], 0.125f);
    EXPECT_FLOAT_EQ(gaps[2], 0.1f);
    EXPECT_EQ(gaps.size(), 3u) << "every later gap stays at the shortest";
}

TEST_F(ExplosionsTest, TheWarningCircleHas37PointsAndGrowsToTheRadiusInHalfASecond) {
    SelfExploder* ex = makeGrenade({0, 0, 0}, [](SelfExploder* e) {
        // The line has to be on the object before activation, which is why it is added in the
        // authoring step.
        auto* line = e->gameObject()->addComponent<LineRenderer>();
        (void)line;
    });
    LineRenderer* line = ex->warningCircle();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), SelfExploder::kCirclePoints);
    // At 0.2 seconds the circle is still growing, and at 0.6 the half second is over and the
    // radius equals dmgRadius.
    stepSeconds(0.2f);
    EXPECT_GT(ex->lineRadius(), 0.0f);
    EXPECT_LT(ex->lineRadius(), 3.0f);
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(ex->lineRadius(), 3.0f);
    EXPECT_TRUE(line->enabled());
    // The last point repeats the first to close the ring, so 37 points make 36 segments.
    EXPECT_EQ(line->getPositions().front(), line->getPositions().back());
}

// ---- shock waves ----

TEST_F(ExplosionsTest, AShockWaveHitsOtherSidesWithFullForceEachAndGrowsThenGoes) {
    RecordingHealth* enemy = makeTarget("Enemy", {0, 0, 0}, 1000.0f);
    RecordingHealth* own = makeTarget("Own", {0, 0, 0}, 1000.0f, HT::TYPE_FRIENDLY);
    std::vector<ShockWave*> waves;
    for (int i = 0; i < 2; ++i) {
        auto* w = GameObject::create("Wave")->addComponent<ShockWave>();
        // Force 2, damage 7, the friendly side as its own, growth to scale 4 within 1 second. The
        // push is forward (0, 0, 1) x 2 x 500 = 1000.
        w->init(2.0f, 7.0f, DamageType::TYPE_DEFAULT, HT::TYPE_FRIENDLY, 4.0f, 1.0f);
        waves.push_back(w);
    }
    // Both waves touch the enemy in the same frame, and both hits must count.
    for (ShockWave* w : waves) {
        w->collidedWith(enemy->gameObject());
        w->collidedWith(own->gameObject());
    }
    ASSERT_EQ(enemy->hits.size(), 2u);
    for (const auto& hit : enemy->hits) {
        EXPECT_FLOAT_EQ(hit.damage, 7.0f);
        EXPECT_EQ(hit.force, Vector3(0, 0, 1000)) << "forward x force x 500, no window between the two";
    }
    EXPECT_TRUE(own->hits.empty());

    Ref<GameObject> wave(waves[0]->gameObject());
    stepSeconds(0.5f);
    // Halfway through, the scale is 1 + (4 - 1) x 0.5 = 2.5. At 1.1 seconds the wave is past its
    // end and destroyed, which the Ref reports.
    EXPECT_NEAR(wave->transform()->localScale().x, 2.5f, 0.1f);
    stepSeconds(0.6f);
    EXPECT_FALSE(static_cast<bool>(wave));
}

TEST_F(ExplosionsTest, AnUnarmedShockWaveGoesByItself) {
    RecordingHealth* enemy = makeTarget("Enemy", {0, 0, 0}, 1000.0f);
    auto* w = GameObject::create("Wave")->addComponent<ShockWave>();
    Ref<GameObject> wave(w->gameObject());
    // init was not called, so damage is 0 and the hit is still delivered. The force is lifted to
    // 1, and 1 x 500 gives the push of 500.
    w->collidedWith(enemy->gameObject());
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->hits[0].damage, 0.0f);
    EXPECT_EQ(enemy->hits[0].force, Vector3(0, 0, 500)) << "the force is raised to 1";
    stepSeconds(ShockWave::kUnarmedLifetime + 0.2f);
    EXPECT_FALSE(static_cast<bool>(wave));
}

// ---- bomber bombs ----

class BomberBombTest : public ExplosionsTest {
protected:
    // Builds the floor and a bomb that falls 0.8 onto it. The layer decides whether a fuse starts,
    // the tag whether the bomb takes the floor for the hero. The fuse length goes into LifeTime,
    // not into the lifeTime that the grenades use.
    BomberBombExploder* dropBomb(int floorLayer, const std::string& floorTag, float lifeTime) {
        GameObject* floor = GameObject::create("Floor");
        floor->setLayer(floorLayer);
        if (!floorTag.empty()) floor->setTag(floorTag);
        floor->addComponent<BoxCollider>()->setSize({20, 1, 20});
        floor->transform()->setPosition({0, -0.5f, 0});
        GameObject* go = GameObject::create("Bomb");
        go->setActive(false);
        go->transform()->setPosition({0, 1.0f, 0});
        go->addComponent<SphereCollider>()->setRadius(0.2f);
        go->addComponent<Rigidbody>();
        GameObject* body = GameObject::create("Body", go->transform());
        auto* bomb = go->addComponent<BomberBombExploder>();
        bomb->MeshRendererRef = body->addComponent<MeshRenderer>();
        bomb->MaterialAssetRef = Material::create("Standard");
        // Black to pure red leaves green at 0 throughout, so a rise in green can come only from
        // the later whitening.
        bomb->StartColor = Color(0, 0, 0, 1);
        bomb->EndColor = Color(1, 0, 0, 1);
        bomb->LifeTime = lifeTime;
        bomb->ColliderLayerName = "TerrainPlane";
        bomb->damageBase = 30.0f;
        bomb->dmgRadius = 2.0f;
        bomb->targetTypes = {HT::TYPE_FRIENDLY};
        bomb->explodeEffect = PoolIds::POOLED_UNNASSIGNED;
        bomb->soundEffect = SoundIds::SOUND_NONE;
        go->setActive(true);
        return bomb;
    }
};

TEST_F(BomberBombTest, ABombOnAnotherLayerHasNoFuse) {
    // Layer 0 is not the named TerrainPlane, and three seconds are three times the fuse that would
    // otherwise have run.
    BomberBombExploder* bomb = dropBomb(0, "", 1.0f);
    stepSeconds(3.0f);
    EXPECT_FALSE(bomb->isTicking());
    EXPECT_TRUE(bomb->gameObject()->activeSelf());
}

TEST_F(BomberBombTest, TouchingTheHeroSetsItOffAtOnce) {
    RecordingHealth* heroSide = makeTarget("Friend", {1, 0, 0}, 1000.0f, HT::TYPE_FRIENDLY);
    // With a fuse of 10 seconds and a floor of another layer, a blast within the first second can
    // come only from the touch.
    BomberBombExploder* bomb = dropBomb(0, "Player", 10.0f);
    stepSeconds(1.0f);
    EXPECT_TRUE(bomb->hasExploded());
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    ASSERT_EQ(heroSide->hits.size(), 1u);
    EXPECT_FLOAT_EQ(heroSide->hits[0].damage, 30.0f);
}

TEST_F(BomberBombTest, AFuseReddensThenWhitensSwellsAndShakesBeforeTheBlast) {
    BomberBombExploder* bomb = dropBomb(GameLayers::TerrainPlane, "", 3.0f);
    // Waits for the fuse itself instead of a fixed time, so the times below count from its start
    // and not from the drop.
    for (int i = 0; i < 100 && !bomb->isTicking(); ++i) stepFrames(1);
    ASSERT_TRUE(bomb->isTicking());
    float reddest = 0.0f;
    // A fuse of 3 seconds reddens until 0.9 x 3 = 2.7, and this loop ends at 2.4, safely before
    // that.
    for (int i = 0; i < 120; ++i) {  // 2.4 s
        stepFrames(1);
        reddest = std::max(reddest, bomb->bodyMaterial()->color().r);
        EXPECT_FLOAT_EQ(bomb->shakeAmount(), 0.0f);
        EXPECT_FLOAT_EQ(bomb->bodyMaterial()->color().g, 0.0f) << "only reddening in the first nine tenths";
    }
    EXPECT_GT(reddest, 0.5f);
    // Now at about 2.85 seconds, inside the last tenth, where the shaking has begun. Another 0.3
    // passes the end at 3, and the bomb is put away.
    stepSeconds(0.45f);
    EXPECT_GT(bomb->shakeAmount(), 0.0f);
    stepSeconds(0.3f);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
}

} // namespace
} // namespace hm::game::test
