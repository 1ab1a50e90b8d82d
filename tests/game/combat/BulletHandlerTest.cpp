/*
 * Flies pooled projectiles at recorded targets and checks hits, push force, passing through,
 * range, fading and reuse. SetUp() builds the weapon table and then its pools; fire() takes a
 * projectile, places it, arms it with init() and aims it with setTarget(). Tests change the
 * projectile's fields after fire() and before stepping, since the flight and its contacts happen
 * only in the stepped frames. A projectile that ends is deactivated and goes back to the pool, and
 * several tests rely on getting that same object again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/BulletHitReaction.h"
#include "tests/game/combat/CombatTestSupport.h"

namespace hm::game::test {
namespace {

// Counts the reactions it runs.
class CountingReaction : public BulletHitReaction {
    HM_COMPONENT(CountingReaction)

public:
    int reactions = 0;
    void react(GameObject* /*target*/) override { ++reactions; }
};

class Projectiles : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        makeWeaponTable({gun()});
        // The pools are filled from the table's rows, so the table has to exist first.
        WeaponConfig::createPools();
        // The same side as the test projectile, and without a collider, so the shooter is not in
        // the way of its own shots.
        shooter = makeActor<RecordingHealth>("Shooter", 100.0f, HealthType::TYPE_FRIENDLY, {0, 0, -2.0f});
    }

    // A projectile from the pool, armed at `from` by the shooter and aimed at `at`.
    BulletHandler* fire(Vector3 from, Vector3 at, float force = 20.0f, float damage = 10.0f) {
        GameObject* go = WeaponConfig::getFromPool(WeaponIds::ASSAULT_RIFLE);
        // Only reports the failure; a function that returns a pointer cannot use ASSERT, so a null
        // here still crashes on the next line.
        EXPECT_NE(go, nullptr);
        go->transform()->setPosition(from);
        auto* bh = go->getComponent<BulletHandler>();
        // The first argument is the speed: at 20 units/s the 0.3 s that many tests step cover 6
        // units, enough to reach and pass a target at z = 3.
        bh->init(20.0f, force, damage, DamageType::TYPE_DEFAULT, shooter->gameObject(), 0, WeaponIds::ASSAULT_RIFLE);
        bh->setTarget(at);
        return bh;
    }

    RecordingHealth* shooter = nullptr;
};

TEST_F(Projectiles, AShotOfTheSameSideIsIgnoredAndFliesOn) {
    RecordingHealth* ally = makeTarget("Ally", {0, 0, 3.0f}, 100.0f, HealthType::TYPE_FRIENDLY);
    BulletHandler* bh = fire({0, 1, 0}, {0, 1, 10});
    stepSeconds(0.3f);
    EXPECT_TRUE(ally->hits.empty());
    EXPECT_TRUE(bh->gameObject()->activeSelf()) << "still flying";
    // Past the ally's box, which ends at z = 3.4, so the shot really went through it.
    EXPECT_GT(bh->transform()->position().z, 4.0f);
}

TEST_F(Projectiles, AHitPushesAlongTheFlightAndLaterHitsInTheWindowPushWithForceOne) {
    RecordingHealth* a = makeTarget("A", {0, 0, 3.0f});
    RecordingHealth* b = makeTarget("B", {3.0f, 0, 3.0f});
    fire({0, 1, 0}, {0, 1, 10}, 20.0f);
    stepSeconds(0.3f);
    ASSERT_EQ(a->hits.size(), 1u);
    EXPECT_NEAR(a->hits[0].force.z, 20.0f * 500.0f, 1.0f) << "forward x force x 500";
    EXPECT_EQ(a->hits[0].attacker, shooter->gameObject());
    EXPECT_EQ(a->hits[0].weaponId, WeaponIds::ASSAULT_RIFLE);
    // Its contact comes about 0.3 s after the first one, inside the window of 0.5 s. The force of
    // 20 is then replaced by 1, which gives 1 x 500.
    fire({3.0f, 1, 0}, {3.0f, 1, 10}, 20.0f);
    stepSeconds(0.3f);
    ASSERT_EQ(b->hits.size(), 1u);
    EXPECT_NEAR(b->hits[0].force.magnitude(), 500.0f, 1.0f) << "within 0.5 s of the last contact";
    // Lets the window run out, so that the weak push on the next target comes from its force of 0
    // and not from the earlier contact.
    stepSeconds(0.6f);
    RecordingHealth* c = makeTarget("C", {-3.0f, 0, 3.0f});
    fire({-3.0f, 1, 0}, {-3.0f, 1, 10}, 0.0f);
    stepSeconds(0.3f);
    ASSERT_EQ(c->hits.size(), 1u);
    EXPECT_NEAR(c->hits[0].force.magnitude(), 500.0f, 1.0f) << "a force of 0 hits with 1";
}

TEST_F(Projectiles, TheOwnersOwnBodyTakesNoDamageButStillEndsTheShot) {
    // The shooter on the other side this time, so that its projectile is not ignored outright.
    shooter->type = HealthType::TYPE_NEUTRAL;
    shooter->transform()->setPosition({0, 0, 3.0f});
    auto* body = shooter->gameObject()->addComponent<BoxCollider>();
    body->setSize({0.8f, 2, 0.8f});
    body->setCenter({0, 1, 0});
    // Takes a projectile out just to attach the counter. Deactivating it puts it back, so the next
    // fire() should return the same object, which the ASSERT below confirms.
    auto* reaction = WeaponConfig::getFromPool(WeaponIds::ASSAULT_RIFLE)->addComponent<CountingReaction>();
    reaction->gameObject()->setActive(false);
    BulletHandler* bh = fire({0, 1, 0}, {0, 1, 10});
    ASSERT_EQ(bh->gameObject(), reaction->gameObject());
    stepSeconds(0.3f);
    // Guards against a shot that missed the body: without any contact, the empty hit list below
    // would pass for the wrong reason.
    ASSERT_FALSE(shooter->hits.empty() && reaction->reactions == 0);
    EXPECT_TRUE(shooter->hits.empty()) << "never damaged by its own projectile";
    EXPECT_EQ(reaction->reactions, 1);
    EXPECT_FALSE(bh->gameObject()->activeSelf());
    // The stamp is static and shared by all projectiles, so even this harmless contact weakens the
    // push of the next shot.
    EXPECT_GT(BulletHandler::bulletForceTimeStamp, 0.0f) << "the contact still counts for the force window";
}

TEST_F(Projectiles, PassingThroughDamagesEveryBodyButStopsAtWallsUnlessAllowed) {
    struct Case {
        bool penetrateNonAlive;
        bool reachesLast;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        RecordingHealth* first = makeTarget("First", {0, 0, 2.0f});
        RecordingHealth* second = makeTarget("Second", {0, 0, 4.0f});
        GameObject* wall = GameObject::create("Wall");
        wall->transform()->setPosition({0, 1, 6.0f});
        // The wall has a collider but no health, which makes it the non-alive object that the flag
        // is about.
        wall->addComponent<BoxCollider>()->setSize({2, 2, 0.3f});
        RecordingHealth* last = makeTarget("Last", {0, 0, 8.0f});
        BulletHandler* bh = fire({0, 1, 0}, {0, 1, 20});
        // Set after fire(), because the template asks for removal on the first hit.
        bh->removeOnHit = false;
        bh->penetrateNonAliveObjects = c.penetrateNonAlive;
        // 16 units of flight, twice the distance to the last target, so only the wall can keep the
        // shot from it.
        stepSeconds(0.8f);
        EXPECT_EQ(first->hits.size(), 1u);
        EXPECT_EQ(second->hits.size(), 1u);
        EXPECT_EQ(last->hits.size(), c.reachesLast ? 1u : 0u) << "penetrate walls: " << c.penetrateNonAlive;
        for (GameObject* go : {first->gameObject(), second->gameObject(), wall, last->gameObject()}) destroyImmediate(go);
        // A shot that passed everything is still flying and has to be returned by hand before the
        // next case.
        bh->gameObject()->setActive(false);
        stepSeconds(0.6f);
    }
}

TEST_F(Projectiles, AnObjectTaggedBulletRunsTheReactionButNeverEndsTheShot) {
    GameObject* other = GameObject::create("OtherShot");
    // The tag alone marks this object as another projectile; it has no BulletHandler.
    other->setTag("Bullet");
    other->transform()->setPosition({0, 1, 3.0f});
    other->addComponent<BoxCollider>()->setSize({1, 1, 0.2f});
    GameObject* go = WeaponConfig::getFromPool(WeaponIds::ASSAULT_RIFLE);
    auto* reaction = go->addComponent<CountingReaction>();
    // Back into the pool, so that fire() hands out the object carrying the counter.
    go->setActive(false);
    BulletHandler* bh = fire({0, 1, 0}, {0, 1, 10});
    stepSeconds(0.3f);
    EXPECT_EQ(reaction->reactions, 1);
    EXPECT_TRUE(bh->gameObject()->activeSelf());
}

TEST_F(Projectiles, LifeTimeCountsOnlyWithoutARange) {
    struct Case {
        float range;
        bool removedAfterTwoSeconds;
    };
    for (const Case& c : {Case{-1.0f, true}, Case{100.0f, false}}) {
        BulletHandler* bh = fire({0, 50, 0}, {0, 50, 1000});
        bh->maxLife = 2.0f;
        // A range of -1 means none, so maxLife ends the shot after 2 s. With 100 the life time is
        // ignored, and 2.1 s of flight cover just 42 units, so the shot is still active.
        bh->MaxRange(c.range);
        stepSeconds(1.9f);
        EXPECT_TRUE(bh->gameObject()->activeSelf());
        stepSeconds(0.2f);
        EXPECT_EQ(!bh->gameObject()->activeSelf(), c.removedAfterTwoSeconds) << "range " << c.range;
        bh->gameObject()->setActive(false);
    }
}

TEST_F(Projectiles, TheRangeEndsTheShotAndTheFadeIsUndoneForItsNextLife) {
    BulletHandler* bh = fire({0, 50, 0}, {0, 50, 1000});
    GameObject* part = GameObject::create("Glow", bh->transform());
    auto* renderer = part->addComponent<MeshRenderer>();
    // A copy of its own, because fading writes to the material's color and would otherwise change
    // the shared default material.
    renderer->setMaterial(Material::copy(*Material::defaultMaterial()));
    renderer->material()->setColor(Color(1, 0.5f, 0, 1));
    bh->ComponentsToFadeOut = {{part, EFadeOutObjectType::MESH_RENDERER}};
    bh->FadeOutOnRangeEnd = true;
    // A share of the range: 0.8 x 10 = 8 units.
    bh->FadeOutStartPoint = 0.8f;
    bh->FadeOutSpeed = 2.0f;
    bh->MaxRange(10.0f);
    // 20 units/s: 8 units after 0.4 s.
    stepSeconds(0.36f);
    EXPECT_FLOAT_EQ(renderer->material()->color().a, 1.0f) << "not faded before 8 units";
    // At 0.44 s the shot has flown 8.8 units, between the start of the fade at 8 and the end at
    // 10.
    stepSeconds(0.08f);
    EXPECT_LT(renderer->material()->color().a, 1.0f) << "fading after 8 units";
    stepSeconds(0.2f);
    EXPECT_FALSE(bh->gameObject()->activeSelf()) << "ended at 10 units";
    EXPECT_FLOAT_EQ(renderer->material()->color().a, 1.0f) << "restored when removed";
    BulletHandler* again = fire({0, 50, 0}, {0, 50, 1000});
    ASSERT_EQ(again, bh) << "the same pooled object";
    EXPECT_FLOAT_EQ(renderer->material()->color().a, 1.0f);
}

TEST_F(Projectiles, AStandingShotHitsOnEnteringAndThenOncePerFireRate) {
    RecordingHealth* enemy = makeTarget("Enemy", {0, 0, 0.0f}, 1000.0f);
    BulletHandler* bh = fire({0, 1, 0}, {0, 1, 0});
    bh->staticBullet = true;
    // Otherwise the first hit would end the shot and there would be nothing left to repeat.
    bh->removeOnHit = false;
    bh->fireRate = 0.5f;
    bh->movementHandler()->speed = 0.0f;
    // Stops before a fourth hit, which would be due at about 1.5 s.
    stepSeconds(1.3f);
    EXPECT_EQ(enemy->hits.size(), 3u) << "at 0, about 0.5 and about 1.0 s";
}

TEST_F(Projectiles, LeadingAMovingTargetAimsAheadByTheGivenShare) {
    // The target's mover reports a speed of 4 toward +x; the shot needs about 1 s to reach it.
    class Walker : public MovementHandler {
        HM_COMPONENT(Walker)
    public:
        bool hasReachedTarget() override { return false; }
        bool hasTarget() override { return true; }
        // Direction times speed is the velocity the lead is computed from, here 4 units/s along
        // +x.
        Vector3 getDirectionVector() override { return Vector3::right(); }
        float getTimeToTarget() override { return 0.0f; }
    };
    GameObject* target = GameObject::create("Runner");
    target->transform()->setPosition({0, 1, 20.0f});
    target->addComponent<Walker>()->speed = 4.0f;
    BulletHandler* bh = fire({0, 1, 0}, {0, 1, 1});
    // Must be set before setTarget(), which computes the lead at once: no frame is stepped before
    // the result is read.
    bh->increasePrecision = 0.5f;
    bh->setTarget(target);
    auto* mover = dynamic_cast<LinearMovementHandler*>(bh->movementHandler());
    ASSERT_NE(mover, nullptr);
    ASSERT_TRUE(mover->movementVector.has_value());
    // The shot covers the 20 units to the target at 20 units/s, hence the 1 s.
    EXPECT_NEAR(mover->movementVector->x, 2.0f, 1e-3f) << "4 units/s x 1 s x 0.5";
}

TEST_F(Projectiles, AProjectileWithoutAMoverIsRefused) {
    GameObject* go = WeaponConfig::getFromPool(WeaponIds::ASSAULT_RIFLE);
    // Removed immediately and not at the end of the frame, so init() no longer finds a mover.
    destroyImmediate(go->getComponent<LinearMovementHandler>());
    auto* bh = go->getComponent<BulletHandler>();
    EXPECT_FALSE(bh->init(20.0f, 1.0f, 10.0f, DamageType::TYPE_DEFAULT, nullptr, 0, WeaponIds::NOT_SET));
    EXPECT_FALSE(go->activeSelf()) << "put back in its pool";
    bh->setTarget(Vector3(0, 0, 5));  // ignored, not a crash
}

TEST_F(Projectiles, AnUnknownHitSoundModeIsRefusedAndTheHitStillCounts) {
    RecordingHealth* enemy = makeTarget("Enemy", {0, 0, 3.0f});
    BulletHandler* bh = fire({0, 1, 0}, {0, 1, 10});
    // A bad sound mode must not cut the contact short: damage and removal are expected as for a
    // normal hit.
    bh->BulletHitPlayedOnMode = static_cast<AudioPlayOnMode>(42);
    stepSeconds(0.3f);
    EXPECT_EQ(enemy->hits.size(), 1u);
    EXPECT_FALSE(bh->gameObject()->activeSelf());
}

TEST_F(Projectiles, APooledShotStartsEachLifeAfresh) {
    RecordingHealth* enemy = makeTarget("Enemy", {0, 0, 3.0f});
    BulletHandler* bh = fire({0, 1, 0}, enemy->gameObject()->transform()->position());
    bh->setTarget(enemy->gameObject());
    // Leaves a trace on purpose, which the next life must not inherit.
    bh->transform()->setLocalScale({3, 3, 3});
    stepSeconds(0.3f);
    ASSERT_FALSE(bh->gameObject()->activeSelf());
    // Shows that a force was left over from this life, so the 0 further down is the result of a
    // reset.
    EXPECT_GE(bh->BulletForce, 1.0f);
    // Taken straight from the pool without fire(), so the values below are those left by the
    // pool's reset and not by a new init() or setTarget().
    GameObject* again = WeaponConfig::getFromPool(WeaponIds::ASSAULT_RIFLE);
    ASSERT_EQ(again, bh->gameObject());
    EXPECT_EQ(again->transform()->localScale(), Vector3::one()) << "scale back to the template's";
    EXPECT_FLOAT_EQ(bh->BulletForce, 0.0f);
    auto* mover = dynamic_cast<LinearMovementHandler*>(bh->movementHandler());
    EXPECT_EQ(mover->target.get(), nullptr) << "no target left from the last life";
    EXPECT_FALSE(mover->movementVector.has_value());
}

TEST_F(Projectiles, AFastShotHitsAThinTargetItWouldOtherwiseStepOver) {
    // 60 units/s is 1.2 units a step against a 0.4 unit wide target.
    RecordingHealth* thin = makeTarget("Thin", {0, 0, 5.0f}, 100.0f, HealthType::TYPE_HOSTILE, 0.4f);
    BulletHandler* bh = fire({0, 1, 0}, {0, 1, 30});
    // Overrides the speed of 20 that fire() passed to init().
    bh->movementHandler()->speed = 60.0f;
    stepSeconds(0.3f);
    EXPECT_EQ(thin->hits.size(), 1u);
}

}  // namespace
}  // namespace hm::game::test
