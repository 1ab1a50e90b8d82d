/*
 * Checks three special projectiles: a shell that bursts into fragments, a shot that freezes the
 * hero, and a shot that hits at once along three rays. They share a base fixture that registers
 * layer names and clears the static freeze state, and each group adds its own scene on top. The
 * shell is left to meet the ground through physics, the freezing shot is handed its victim by a
 * direct call, and the instant shot is armed, aimed and given two frames to act.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/FragBulletHandler.h"
#include "game/combat/FreezingBulletHandler.h"
#include "game/combat/InstantHitHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/core/GameLayers.h"
#include "game/core/PoolConfig.h"
#include "game/mission/TapToMove.h"
#include "game/presentation/DurationElement.h"
#include "tests/game/combat/CombatTestSupport.h"
#include "tests/support/PoolTestSupport.h"

namespace hm::game::test {
namespace {

class SpecialProjectiles : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        GameLayers::registerNames();
        // The running freeze and its countdown are static and outlive a test, so they are cleared
        // before and after each one; otherwise a freeze left over here could pass for a second hit
        // in the next test.
        FreezingBulletHandler::resetSharedState();
        makeRegistry();
    }
    void TearDown() override {
        FreezingBulletHandler::resetSharedState();
        CombatFixture::TearDown();
    }

    // Fragments are the plain test projectile; ground explosions a bare object.
    void makeFragPools() {
        Resources::registerTemplate("Tests/Combat/Blast", [] { return GameObject::create("Blast"); });
        std::vector<PoolSpecs> rows;
        for (auto [id, path] : {std::pair{PoolIds::POOLED_SMALL_BULLET, kBulletPath},
                                std::pair{PoolIds::POOLED_GROUND_EXPLOSION, "Tests/Combat/Blast"}}) {
            PoolSpecs r;
            r.id = id;
            r.resourcePath = path;
            // Eight of each is more than the four fragments and one explosion the burst asks for,
            // so pool size does not limit the counts.
            r.poolSize = r.initialPoolSize = 8;
            r.SetName();
            rows.push_back(r);
        }
        GameObject::create("PoolConfig")->addComponent<PoolConfig>()->specs = std::move(rows);
    }

    std::vector<GameObject*> active(PoolIds id) {
        return hm::test::activePooled<PoolConfig>(id);
    }
};

// The shell sits at y 0.05 with radius 0.2, so it already reaches 0.15 below the ground's top at y
// = 0. Being kinematic and without gravity it stays there, and the burst centre is known exactly.
TEST_F(SpecialProjectiles, AShellBurstsIntoARingOfFragmentsFlyingOutwardWhereItTouchesTheGround) {
    makeFragPools();
    GameObject* ground = GameObject::create("Ground");
    ground->setLayer(LayerMask::nameToLayer("TerrainPlane"));
    ground->transform()->setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>()->setSize({20, 1, 20});

    GameObject* shell = GameObject::create("Shell");
    // Inactive until the collider, body and fragment settings are complete, so that the shell
    // cannot burst half configured.
    shell->setActive(false);
    shell->transform()->setPosition({2, 0.05f, 3});
    auto* c = shell->addComponent<SphereCollider>();
    c->setRadius(0.2f);
    c->setIsTrigger(true);
    auto* body = shell->addComponent<Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* frag = shell->addComponent<FragBulletHandler>();
    frag->NumberOfFrags = 4;
    frag->FragsSpeed = 10;
    frag->FragId = PoolIds::POOLED_SMALL_BULLET;
    frag->FragDamage = 6.0f;
    frag->SpawnDistance = 1.0f;
    shell->setActive(true);
    stepFrames(2);

    const std::vector<GameObject*> frags = active(PoolIds::POOLED_SMALL_BULLET);
    ASSERT_EQ(frags.size(), 4u) << "the pool was made on the first burst";
    // Four fragments stand 90 degrees apart at distance 1 from (2, 3), the first towards +z, all
    // raised to y 0.5.
    const Vector3 expected[] = {{2, 0.5f, 4}, {3, 0.5f, 3}, {2, 0.5f, 2}, {1, 0.5f, 3}};
    for (const Vector3& e : expected) {
        // The pool promises no order, so fragments are matched by place. The 0.35 allows for
        // flight since the burst, and as neighbouring points are 1.41 apart, one fragment cannot
        // match two of them.
        const auto it = std::find_if(frags.begin(), frags.end(), [&](GameObject* f) {
            return Vector3::distance(f->transform()->position(), e) < 0.35f;
        });
        ASSERT_NE(it, frags.end()) << "a fragment near " << e.x << "," << e.z;
        auto* bullet = (*it)->getComponent<BulletHandler>();
        EXPECT_FLOAT_EQ(bullet->damage, 6.0f);
        EXPECT_EQ(bullet->getOwner(), nullptr) << "fragments belong to nobody";
        ASSERT_TRUE(bullet->movementHandler()->movementVector.has_value());
        // The movement vector is a point to fly to, not a direction. As out has length 1, the dot
        // product is how far that point lies beyond the fragment's start; an inward aim would make
        // it negative.
        const Vector3 aim = *bullet->movementHandler()->movementVector;
        const Vector3 out(e.x - 2, 0, e.z - 3);
        EXPECT_GT(Vector3::dot(aim - e, out), 0.5f) << "aimed outward";
        EXPECT_FLOAT_EQ(aim.y, 0.5f);
    }
    EXPECT_EQ(active(PoolIds::POOLED_GROUND_EXPLOSION).size(), 1u);
}

class Freezes : public SpecialProjectiles {
protected:
    void SetUp() override {
        SpecialProjectiles::SetUp();
        hero->setTag("Player");
        move = hero->addComponent<TapToMove>();
        heroHealth = hero->addComponent<HealthHandler>();
        heroHealth->type = HealthType::TYPE_FRIENDLY;
        GameObject* buttons = GameObject::create("ActionButtons");
        for (int i = 0; i < 2; ++i)
            slots.push_back(GameObject::create("Slot" + std::to_string(i), buttons->transform())->addComponent<SkillSlot>());
        // The block is made outside the hero and left inactive; iceBlocks() counts only what hangs
        // under the hero, so this one is never included.
        ice = GameObject::create("IceBlock");
        ice->setActive(false);
        GameObject* countdown = GameObject::create("Countdown");
        countdown->setActive(false);
        lc->durationElement = countdown->addComponent<DurationElement>();
        stepFrames(1);
    }
    FreezingBulletHandler* shot(float duration) {
        GameObject* go = GameObject::create("FreezingShot");
        auto* bullet = go->addComponent<FreezingBulletHandler>();
        bullet->type = HealthType::TYPE_HOSTILE;
        bullet->FreezeEffect = ice;
        bullet->SetFreezeDuration(duration);
        return bullet;
    }
    int iceBlocks() const {
        int n = 0;
        // Matching the start of the name also counts a copy whose name has something added at the
        // end.
        for (int i = 0; i < hero->transform()->childCount(); ++i)
            if (hero->transform()->getChild(i)->gameObject()->name().starts_with("IceBlock")) ++n;
        return n;
    }
    // Needs both halves of the freeze: movement off and not one slot button usable. A false result
    // therefore shows only that one of them has been released.
    bool frozen() const {
        return !move->enabled() && std::none_of(slots.begin(), slots.end(), [](SkillSlot* s) { return s->isButtonInteractable(); });
    }
    TapToMove* move = nullptr;
    HealthHandler* heroHealth = nullptr;
    std::vector<SkillSlot*> slots;
    GameObject* ice = nullptr;
};

// The first freeze would end at 2 s. The second hit at 1 s replaces it with 4 s of its own, ending
// at 5 s: at about 4.8 s the hero is still frozen, at about 5.1 s he is free. Durations are not
// added up, which would hold him until 6 s.
TEST_F(Freezes, ASecondHitWhileFrozenRestartsTheFreezeForItsOwnDuration) {
    FreezingBulletHandler* first = shot(2.0f);
    first->collidedWith(hero);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "the projectile is used up";
    EXPECT_TRUE(frozen());
    EXPECT_EQ(iceBlocks(), 1);
    DurationElement* countdown = FreezingBulletHandler::currentCountdown();
    ASSERT_NE(countdown, nullptr);
    EXPECT_FLOAT_EQ(countdown->getDuration(), 2.0f);
    stepSeconds(1.0f);
    shot(4.0f)->collidedWith(hero);
    EXPECT_EQ(FreezingBulletHandler::currentCountdown(), countdown) << "the same countdown, counting again";
    EXPECT_FLOAT_EQ(countdown->getDuration(), 4.0f) << "for the new freeze's length";
    stepFrames(1);
    EXPECT_EQ(iceBlocks(), 1) << "one ice block";
    stepSeconds(3.8f);
    EXPECT_TRUE(frozen()) << "4 s from the second hit";
    EXPECT_TRUE(countdown->isCounting());
    stepSeconds(0.3f);
    EXPECT_FALSE(frozen());
    // Movement and each button are checked one by one, since frozen() turns false as soon as
    // either is back.
    EXPECT_TRUE(move->enabled());
    for (SkillSlot* s : slots) EXPECT_TRUE(s->isButtonInteractable());
    EXPECT_EQ(iceBlocks(), 0);
    EXPECT_FALSE(FreezingBulletHandler::isFreezing());
}

// The ally has the same health type as the hero, so the type alone must not be enough to start a
// freeze.
TEST_F(Freezes, OnlyTheHeroFreezes) {
    RecordingHealth* ally = makeTarget("Ally", {3, 0, 0}, 100.0f, HealthType::TYPE_FRIENDLY);
    shot(2.0f)->collidedWith(ally->gameObject());
    EXPECT_FALSE(FreezingBulletHandler::isFreezing());
    EXPECT_TRUE(move->enabled());
}

class InstantHits : public SpecialProjectiles {
protected:
    void SetUp() override {
        SpecialProjectiles::SetUp();
        // The 12 given to the weapon row is what the mover later reports as its range, enough to
        // reach targets at 10 units.
        makeWeaponTable({gun(WeaponIds::ASSAULT_RIFLE, 12.0f)});
        shooter = makeActor<RecordingHealth>("Shooter", 100.0f, HealthType::TYPE_FRIENDLY, {0, 0, -1.0f});
        GameObject* go = GameObject::create("InstantShot");
        go->setActive(false);
        go->transform()->setPosition({0, 1, 0});
        bullet = go->addComponent<BulletHandler>();
        bullet->type = HealthType::TYPE_FRIENDLY;
        bullet->maxLife = 0.5f;
        mover = go->addComponent<InstantHitHandler>();
        mover->weaponId = WeaponIds::ASSAULT_RIFLE;
    }
    // Runs one life of the shot: activate, arm, aim, then two frames to hit. The same object is
    // used each time, and the target is at the shot's own height, so the middle ray runs level
    // along +z.
    void fire(float damage) {
        GameObject* go = bullet->gameObject();
        go->setActive(true);
        ASSERT_TRUE(bullet->init(0.0f, 0.0f, damage, DamageType::TYPE_DEFAULT, shooter->gameObject(), 0,
                                 WeaponIds::ASSAULT_RIFLE));
        bullet->setTarget(Vector3(0, 1, 10));
        stepFrames(2);
    }
    RecordingHealth* shooter = nullptr;
    BulletHandler* bullet = nullptr;
    InstantHitHandler* mover = nullptr;
};

// The rays leave at -7.5, 0 and 7.5 degrees. Each stops at the first thing it meets, whether or
// not that can be hurt, so neither a wall nor an unharmed ally lets it through to the hostile
// behind.
TEST_F(InstantHits, ThreeRaysHitTheFirstThingInTheirWayAndHurtOnlyWhatIsHostile) {
    const std::vector<Vector3> rays = mover->rayDirections(Vector3::forward());
    ASSERT_EQ(rays.size(), 3u);
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), rays[0], Vector3::up()), -7.5f, 1e-3f);
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), rays[2], Vector3::up()), 7.5f, 1e-3f);

    RecordingHealth* ahead = makeTarget("Ahead", {0, 0, 10});
    // The outer rays pass 1.32 units to either side at 10 units: one meets a wall, the other an ally,
    // each with a hostile behind it.
    const float side = 10.0f * std::tan(7.5f * Mathf::Deg2Rad);
    GameObject* wall = GameObject::create("Wall");
    // At z 6 the outer ray is 0.6 of the way to z 10, hence side * 0.6 = 0.79. The wall spans x
    // from about -1.09 to -0.49, so it blocks that ray and leaves the middle one clear.
    wall->transform()->setPosition({-side * 0.6f, 1, 6});
    wall->addComponent<BoxCollider>()->setSize({0.6f, 2, 0.3f});
    RecordingHealth* behindWall = makeTarget("BehindWall", {-side, 0, 10}, 100.0f, HealthType::TYPE_HOSTILE, 0.6f);
    makeTarget("Ally", {side * 0.6f, 0, 6}, 100.0f, HealthType::TYPE_FRIENDLY, 0.6f);
    RecordingHealth* behindAlly = makeTarget("BehindAlly", {side, 0, 10}, 100.0f, HealthType::TYPE_HOSTILE, 0.6f);

    fire(17.0f);
    EXPECT_FLOAT_EQ(mover->range(), 12.0f);
    ASSERT_EQ(ahead->hits.size(), 1u);
    // The middle ray alone carries the full 17; the damage is not shared out among the three.
    EXPECT_FLOAT_EQ(ahead->hits[0].damage, 17.0f);
    EXPECT_EQ(ahead->hits[0].attacker, shooter->gameObject()) << "the shooter is credited";
    EXPECT_NEAR(ahead->hits[0].force.z, 1000.0f, 1.0f);
    EXPECT_TRUE(behindWall->hits.empty());
    EXPECT_TRUE(behindAlly->hits.empty());
    // Still within the shot's life of 0.5 s, so a shot that fired every frame would show up as
    // further hits.
    stepSeconds(0.3f);
    EXPECT_EQ(ahead->hits.size(), 1u) << "one shot per life";
}

// Switching the object off and firing again imitates its return from a pool. The second hit must
// carry 25, not the 10 of its earlier life, and there must be exactly one hit per firing.
TEST_F(InstantHits, APooledShotHurtsWithWhatItWasArmedWithEachTime) {
    RecordingHealth* ahead = makeTarget("Ahead", {0, 0, 10}, 1000.0f);
    fire(10.0f);
    bullet->gameObject()->setActive(false);
    fire(25.0f);
    ASSERT_EQ(ahead->hits.size(), 2u);
    EXPECT_FLOAT_EQ(ahead->hits[0].damage, 10.0f);
    EXPECT_FLOAT_EQ(ahead->hits[1].damage, 25.0f) << "the stronger weapon's damage";
}

} // namespace
} // namespace hm::game::test
