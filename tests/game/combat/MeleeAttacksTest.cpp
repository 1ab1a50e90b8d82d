/*
 * Runs close-combat weapons, turrets and ammunition pick-ups through simulated frames. Fixtures
 * write a one-row weapon table, attach the handler to an inactive object, fill in its fields and
 * then activate it, so the handler starts with its settings in place. The tests trigger an attack
 * by force fire, a target or an animation event, step the clock past the relevant delay, and read
 * recorded hits, counters or live objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/combat/AmmoDropOnDeathHandler.h"
#include "game/combat/AmmoHandler.h"
#include "game/combat/AmmoPickupHandler.h"
#include "game/combat/EnergyTurretShootingHandler.h"
#include "game/combat/MeleeHandler.h"
#include "game/combat/PlayerMeleeHandler.h"
#include "game/combat/TurretShootingHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/objectives/CollectHandler.h"
#include "tests/game/combat/CombatTestSupport.h"

namespace hm::game::test {
namespace {

// A cone of 0 selects the single-target attack, while a positive cone is the full angle swept in
// front of the attacker. The contact delay of 0.1 s is what the tests must wait out before a hit
// can show up.
WeaponSpecs sword(float cone, float range = 2.0f) {
    WeaponSpecs w;
    w.id = WeaponIds::SCRAP_SWORD;
    w.SetName();
    w.isMeleeAttack = true;
    w.damage = 10.0f;
    w.firerate = 0.5f;
    w.range = range;
    w.meleeAttackAngle = cone;
    w.meleeContactDelay = 0.1f;
    w.meleeHitFx = PoolIds::POOLED_UNNASSIGNED;
    return w;
}

// Player strikes. Most tests place targets around the hero, call strike and look at who recorded a
// hit.
class MeleeStrikes : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        makeRegistry();
    }

    // The hero at the origin facing +z (turned by `yaw`), without a collider, with the melee weapon.
    PlayerMeleeHandler* makeHero(const WeaponSpecs& row, float yaw = 0.0f) {
        makeWeaponTable({row});
        hero->setActive(false);
        hero->transform()->setRotation(Quaternion::euler(0, yaw, 0));
        auto* melee = hero->addComponent<PlayerMeleeHandler>();
        melee->weaponId = row.id;
        // A base of 1 leaves the row's damage of 10 unscaled, which is the figure the tests expect
        // per hit.
        melee->damageBase = 1.0f;
        melee->attackSound = SoundIds::SOUND_NONE;
        hero->setActive(true);
        // One frame lets the freshly activated handler start before a test uses it.
        stepFrames(1);
        return melee;
    }

    // One strike: force fire for one frame, then the contact delay and a little.
    void strike(PlayerMeleeHandler* melee) {
        melee->setForceFire(true);
        stepFrames(1);
        melee->setForceFire(false);
        // 0.2 s is past the contact delay of 0.1 s, so a strike that was going to land has landed
        // when this returns.
        stepSeconds(0.2f);
    }

    // Angles count from +z, the hero's facing at yaw 0, towards +x. For example at(-40, 1.5) is
    // about (-0.96, 0, 1.15), ahead and to the left.
    static Vector3 at(float degrees, float distance) {
        const float r = degrees * 3.14159265f / 180.0f;
        return {std::sin(r) * distance, 0, std::cos(r) * distance};
    }
};

TEST_F(MeleeStrikes, ANinetyDegreeConeHitsEveryHostileWithinFortyFiveDegreesEvenWithoutATarget) {
    PlayerMeleeHandler* melee = makeHero(sword(90.0f));
    // A 90 degree cone reaches 45 degrees to each side, so 40 is in and 50 is out. All five stand
    // at 1.5, inside the range of 2, which leaves angle and type as the only differences.
    RecordingHealth* left = makeTarget("Left", at(-40, 1.5f), 100, HealthType::TYPE_HOSTILE, 0.0f);
    RecordingHealth* right = makeTarget("Right", at(40, 1.5f), 100, HealthType::TYPE_HOSTILE, 0.0f);
    RecordingHealth* wide = makeTarget("Wide", at(50, 1.5f), 100, HealthType::TYPE_HOSTILE, 0.0f);
    // The neutral and the friendly target stand well inside the cone, so a missing hit on them can
    // only come from their type.
    RecordingHealth* neutral = makeTarget("Neutral", at(0, 1.5f), 100, HealthType::TYPE_NEUTRAL, 0.0f);
    RecordingHealth* friendly = makeTarget("Friend", at(10, 1.5f), 100, HealthType::TYPE_FRIENDLY, 0.0f);
    strike(melee);
    ASSERT_EQ(left->hits.size(), 1u);
    ASSERT_EQ(right->hits.size(), 1u);
    EXPECT_FLOAT_EQ(left->hits[0].damage, 10.0f);
    EXPECT_EQ(left->hits[0].weaponId, WeaponIds::SCRAP_SWORD) << "the kill goes to the melee weapon";
    EXPECT_EQ(left->hits[0].attacker, hero);
    EXPECT_TRUE(wide->hits.empty());
    EXPECT_TRUE(neutral->hits.empty());
    EXPECT_TRUE(friendly->hits.empty());
}

TEST_F(MeleeStrikes, WithoutAConeTheTargetIsHitAQuarterBeyondTheRangeAndMissedFurther) {
    struct Case {
        float factor;
        bool hit;
    };
    // The reach is 1.25 x 2.0 = 2.5. A factor of 1.2 puts the target at 2.4, just inside, and 1.3
    // puts it at 2.6, just outside.
    for (Case c : {Case{1.2f, true}, Case{1.3f, false}}) {
        PlayerMeleeHandler* melee = makeHero(sword(0.0f, 2.0f));
        RecordingHealth* target = makeTarget("Target", {0, 0, 2.0f * c.factor}, 100, HealthType::TYPE_HOSTILE, 0.0f);
        melee->setTarget(target->gameObject());
        // The count is taken before the strike so that the check concerns this one strike only.
        const int before = melee->strikesStarted();
        strike(melee);
        EXPECT_EQ(melee->strikesStarted(), before + 1) << "the strike plays either way";
        EXPECT_EQ(target->hits.size(), c.hit ? 1u : 0u) << c.factor;
        destroyImmediate(target->gameObject());
        // The hero lives on through the loop and makeHero adds a new handler each time. Without
        // this the old one would stay on the hero next to it.
        destroyImmediate(melee);
    }
}

TEST_F(MeleeStrikes, AStrikeStartsOnlyWhileTheTargetIsWithinFortyFiveDegrees) {
    // The target is straight ahead on +z, so the hero's yaw is exactly the angle between facing
    // and target: 44 is within the limit and 46 is beyond it.
    for (float yaw : {44.0f, 46.0f}) {
        PlayerMeleeHandler* melee = makeHero(sword(0.0f), yaw);
        RecordingHealth* target = makeTarget("Target", {0, 0, 1.5f}, 100, HealthType::TYPE_HOSTILE, 0.0f);
        melee->setTarget(target->gameObject());
        const int before = melee->strikesStarted();
        strike(melee);
        // Unlike a target out of range, a target out of the angle stops the strike from starting
        // at all, so the counter is what is compared.
        EXPECT_EQ(melee->strikesStarted(), before + (yaw < 45.0f ? 1 : 0)) << yaw;
        destroyImmediate(target->gameObject());
        destroyImmediate(melee);
    }
}

TEST_F(MeleeStrikes, TheMeleeWeaponNeverStrikesOnItsOwn) {
    PlayerMeleeHandler* melee = makeHero(sword(90.0f));
    RecordingHealth* target = makeTarget("Target", {0, 0, 1.0f}, 100, HealthType::TYPE_HOSTILE, 0.0f);
    melee->setTarget(target->gameObject());
    // The target is in range and in front for a whole second, twice the fire rate of 0.5, yet
    // without force fire nothing may start.
    stepSeconds(1.0f);
    EXPECT_EQ(melee->strikesStarted(), 0);
    EXPECT_TRUE(target->hits.empty());
}

TEST_F(MeleeStrikes, KnockbackLendsABodyOnlyToATargetWithoutOneAndTakesBackOnlyThatOne) {
    WeaponSpecs row = sword(90.0f);
    row.meleeKnockbackForce = 50.0f;
    PlayerMeleeHandler* melee = makeHero(row);
    // All three stand within 45 degrees and in range. They differ in what they carry: bare has an
    // AIController and no body, own has both, and the crate has neither.
    RecordingHealth* bare = makeTarget("Bare", at(-20, 1.5f), 1000, HealthType::TYPE_HOSTILE, 0.0f);
    RecordingHealth* own = makeTarget("Own", at(20, 1.5f), 1000, HealthType::TYPE_HOSTILE, 0.0f);
    RecordingHealth* notAi = makeTarget("Crate", at(0, 1.5f), 1000, HealthType::TYPE_HOSTILE, 0.0f);
    for (RecordingHealth* t : {bare, own}) t->gameObject()->addComponent<AIController>();
    auto* ownBody = own->gameObject()->addComponent<Rigidbody>();
    // Without gravity the body does not fall while the test runs.
    ownBody->setUseGravity(false);
    // The reference turns empty if the body is destroyed, which a raw pointer could not show.
    Ref<Rigidbody> keep(ownBody);
    stepFrames(1);
    strike(melee);
    ASSERT_EQ(bare->hits.size(), 1u);
    EXPECT_NE(bare->gameObject()->getComponent<Rigidbody>(), nullptr) << "a body is lent for the push";
    EXPECT_EQ(notAi->gameObject()->getComponent<Rigidbody>(), nullptr) << "only AI-driven enemies are pushed";
    // The lent body is checked twice: present shortly after the strike, and gone by the end of
    // this longer wait.
    stepSeconds(1.2f);
    EXPECT_EQ(bare->gameObject()->getComponent<Rigidbody>(), nullptr) << "the lent body is taken back";
    EXPECT_TRUE(keep) << "an enemy's own body is never destroyed";
    // Comparing the pointer also rules out that the body was swapped for a new one.
    EXPECT_EQ(own->gameObject()->getComponent<Rigidbody>(), ownBody);
}

// ---- enemy melee with damage over time ----

class EnemyMelee : public CombatFixture {
protected:
    // Builds an enemy with a range of 1 whose damage comes through a child effect object. The
    // effect is handed back through effectOut so that a test can watch or switch it, and a
    // duration of 0 selects the per-frame mode tested last.
    MeleeHandler* makeBiter(float duration, GameObject** effectOut) {
        WeaponSpecs row = sword(0.0f, 1.0f);
        row.firerate = 10.0f;  // one attack in the test's time
        makeWeaponTable({row});
        GameObject* go = GameObject::create("Biter");
        go->setActive(false);
        auto* melee = go->addComponent<MeleeHandler>();
        melee->weaponId = row.id;
        melee->damageBase = 1.0f;
        melee->attackSound = SoundIds::SOUND_NONE;
        GameObject* effect = GameObject::create("Spit", go->transform());
        melee->dpsEffect = effect;
        melee->dpsEffectDuration = duration;
        *effectOut = effect;
        // Activation comes after all fields are set. It is also the moment at which the effect,
        // still on from its creation, gets hidden.
        go->setActive(true);
        stepFrames(1);
        return melee;
    }
};

TEST_F(EnemyMelee, AnEffectSpreadsOneHitOverItsDurationWhileTheTargetStaysInReach) {
    GameObject* effect = nullptr;
    MeleeHandler* melee = makeBiter(2.0f, &effect);
    EXPECT_FALSE(effect->activeSelf()) << "a hand-out hides a leftover effect";
    // To an enemy the friendly side is the prey, hence the friendly type here.
    RecordingHealth* target = makeTarget("Hero", {0, 0, 0.5f}, 1000, HealthType::TYPE_FRIENDLY, 0.0f);
    melee->setTarget(target->gameObject());
    stepSeconds(0.2f);  // contact delay 0.1
    ASSERT_TRUE(effect->activeSelf());
    // The effect came on within those 0.2 s: measure one whole second from here.
    const float atStart = 1000.0f - target->getHealth();
    stepSeconds(1.0f);
    const float afterOne = 1000.0f - target->getHealth();
    // One hit of 10 spread over 2 s is 5 a second. The tolerance allows for a couple of frames
    // more or less.
    EXPECT_NEAR(afterOne - atStart, 5.0f, 0.25f) << "about 5 a second";
    // Out of reach (1.5 x range + radii): the loss stops.
    target->transform()->setPosition({0, 0, 5.0f});
    stepSeconds(0.5f);
    // Half a second at the full rate would cost 2.5, so a margin of 0.2 clearly tells a stopped
    // loss from a running one.
    EXPECT_NEAR(1000.0f - target->getHealth(), afterOne, 0.2f);
    target->transform()->setPosition({0, 0, 0.5f});
    stepSeconds(1.0f);
    // The steps add up to 2.7 s, more than the contact delay of 0.1 s plus the effect's 2 s, so
    // the effect has to be over even though the target came back.
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_LT(1000.0f - target->getHealth(), 10.0f + 0.01f) << "never more than one hit";
    // The loss arrives as many small hits, and none of them may push the target.
    for (const auto& h : target->hits) EXPECT_EQ(h.force, Vector3::zero());
}

TEST_F(EnemyMelee, WithoutADurationEachShownFrameDealsTheWholeHitTimesTheFrame) {
    GameObject* effect = nullptr;
    MeleeHandler* melee = makeBiter(0.0f, &effect);
    // The effect is switched on by hand, and attacks are blocked below, so the damage can only
    // come from the effect being shown.
    effect->setActive(true);
    RecordingHealth* target = makeTarget("Hero", {0, 0, 0.5f}, 1000, HealthType::TYPE_FRIENDLY, 0.0f);
    melee->setTarget(target->gameObject());
    melee->preventAttacks = true;
    const std::size_t before = target->hits.size();
    stepFrames(1);
    ASSERT_EQ(target->hits.size(), before + 1);
    // A frame lasts 0.02 s, so one frame deals 10 x 0.02 = 0.2.
    EXPECT_NEAR(target->hits.back().damage, 10.0f * 0.02f, 1e-4f);
}

// ---- turrets ----

TEST_F(CombatFixture, ATwinTurretFiresOneShotPerBarrelEventLeftThenRight) {
    WeaponSpecs row = gun(WeaponIds::WEAPON_TURRET_BASIC, 20.0f);
    row.fireBurstTime = 0.0f;
    row.firerate = 5.0f;
    makeWeaponTable({row});
    GameObject* go = GameObject::create("Turret");
    go->setActive(false);
    auto* turret = go->addComponent<TurretShootingHandler>();
    turret->weaponId = row.id;
    turret->damageBase = 1.0f;
    GameObject* l = GameObject::create("L", go->transform());
    l->transform()->setLocalPosition({-0.3f, 1, 0.5f});
    GameObject* r = GameObject::create("R", go->transform());
    r->transform()->setLocalPosition({0.3f, 1, 0.5f});
    // The order matters: the left barrel comes first, the right one second.
    turret->bulletSpawns = {l->transform(), r->transform()};
    go->setActive(true);
    stepFrames(1);
    RecordingHealth* target = makeTarget("Target", {0, 0, 10}, 1000);
    turret->setTarget(target->gameObject());
    stepFrames(2);
    EXPECT_TRUE(liveBullets(row.id).empty()) << "the attack loop itself fires nothing";
    // Read after the idle frames, so the later difference counts only the two event shots.
    const int ammo = turret->ammo();
    AnimationEvent left;
    left.functionName = "SpawnLeftBullet";
    AnimationEvent right;
    right.functionName = "SpawnRightBullet";
    // The barrels fire through the method named in the animation event, so the test stands in for
    // the animation by sending both names itself.
    sendAnimationEvent(*go, left);
    sendAnimationEvent(*go, right);
    stepFrames(1);
    EXPECT_EQ(turret->shotsFired(), 2);
    const auto live = liveBullets(row.id);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(turret->ammo(), ammo - 2) << "its clip counts both";
}

// Beam tests. The muzzle sits at height 1 and obstacles are placed at the same height, so a beam
// along +z meets them squarely.
class BeamTurret : public CombatFixture {
protected:
    EnergyTurretShootingHandler* makeBeam() {
        WeaponSpecs row = gun(WeaponIds::WEAPON_TURRET_BASIC, 10.0f);
        makeWeaponTable({row});
        GameObject* go = GameObject::create("BeamTurret");
        go->setActive(false);
        auto* beam = go->addComponent<EnergyTurretShootingHandler>();
        beam->weaponId = row.id;
        beam->damageBase = 1.0f;
        GameObject* muzzle = GameObject::create("Muzzle", go->transform());
        muzzle->transform()->setLocalPosition({0, 1, 0});
        beam->bulletSpawns = {muzzle->transform()};
        // Kept in the fixture so that a test can see whether the beam is shown. Each call to
        // makeBeam points it at the newest turret's beam.
        beamObject = GameObject::create("Beam", go->transform());
        beam->shootingEffect = beamObject;
        go->setActive(true);
        stepFrames(1);
        return beam;
    }
    GameObject* obstacle(float z, bool creature) {
        GameObject* o = GameObject::create(creature ? "Creature" : "Wall");
        o->transform()->setPosition({0, 1, z});
        o->addComponent<BoxCollider>()->setSize({1, 1, 1});
        // The health component is the only thing that sets a creature apart from a wall.
        if (creature) o->addComponent<HealthHandler>()->type = HealthType::TYPE_HOSTILE;
        return o;
    }
    GameObject* beamObject = nullptr;
};

TEST_F(BeamTurret, TheBeamIsCutAtTheFirstObstacleAndReachesIntoACreature) {
    struct Case {
        float z;
        bool creature;
        float clip;
    };
    // A box of size 1 at z 6 has its near face at 5.5, so the expected beam ends 0.5 past that
    // face for a wall and 1.75 past it for a creature. An obstacle at 12 is out of reach and
    // leaves the full 10, the same as no obstacle, which a negative z stands for.
    for (Case c : {Case{6.0f, false, 6.0f}, Case{6.0f, true, 7.25f}, Case{12.0f, false, 10.0f}, Case{-1.0f, false, 10.0f}}) {
        EnergyTurretShootingHandler* beam = makeBeam();
        EXPECT_FLOAT_EQ(beam->particleMaxDistance(), 10.0f);
        GameObject* o = c.z > 0.0f ? obstacle(c.z, c.creature) : nullptr;
        stepFrames(2);
        beam->setForceFire(true);
        stepSeconds(0.3f);
        EXPECT_TRUE(beamObject->activeSelf());
        EXPECT_TRUE(beam->beamSoundOn());
        EXPECT_NEAR(beam->particleClipDistance(), c.clip, 0.05f) << c.z << (c.creature ? " creature" : "");
        beam->setForceFire(false);
        // Beam and sound outlast the trigger for a while, so the test waits before it expects them
        // to be off.
        stepSeconds(1.5f);
        EXPECT_FALSE(beamObject->activeSelf()) << "the beam goes with the cool-down";
        EXPECT_FALSE(beam->beamSoundOn());
        // A leftover turret or obstacle would stand in the way of the next row's beam.
        destroyImmediate(beam->gameObject());
        if (o) destroyImmediate(o);
    }
}

// ---- ammunition pick-ups and drops ----

class AmmoPickups : public CombatFixture {};

TEST_F(AmmoPickups, APickUpGivesItsSegmentsToTheHeroOnce) {
    auto* ammo = hero->addComponent<AmmoHandler>();
    WeaponSpecs row = gun();
    // The ammunition has to be limited for the pick-up to show as a change in the count.
    row.unlimitedAmmo = false;
    row.initialAmmo = 10;
    ammo->Initialization(row);
    // The reference empties when the object is destroyed, which the end of the test relies on.
    Ref<GameObject> go = GameObject::create("Pickup");
    go->setActive(false);
    auto* collect = go->addComponent<CollectHandler>();
    go->addComponent<AmmoPickupHandler>()->AmmoCount = 3;
    go->setActive(true);
    stepFrames(1);
    collect->Pickup();
    // The second call comes while the first is still running and must not count: the total becomes
    // 10 + 3 = 13, not 16.
    collect->Pickup();
    EXPECT_EQ(ammo->GetTotalAmmoSegments(), 10) << "given once the pick-up's punch is over";
    stepSeconds(CollectHandler::kCollectDelay + 0.05f);
    EXPECT_EQ(ammo->GetTotalAmmoSegments(), 13);
    EXPECT_FALSE(go);
    EXPECT_EQ(AmmoPickupHandler::ammoColor, Color(241.0f / 255.0f, 153.0f / 255.0f, 41.0f / 255.0f, 1.0f));
}

TEST_F(AmmoPickups, EnemiesPlacedAfterTheDropSourceStartedLeaveAPickUpWithTheChance) {
    makePools({{PoolIds::POOLED_AMMO_PICKUP, 5}});
    HealthHandler* early = makeActor("Early", 10);
    // This enemy is announced before the drop source exists, so nobody is listening for it yet.
    SpawnerUtils::EnemySpawned.invoke(early->gameObject());
    GameObject* go = GameObject::create("AmmoDrops");
    go->setActive(false);
    auto* drops = go->addComponent<AmmoDropOnDeathHandler>();
    // A chance of 1 makes the drop certain, so the test does not depend on luck.
    drops->CampaignDropChance = 1.0f;
    go->setActive(true);
    stepFrames(1);
    EXPECT_FLOAT_EQ(drops->dropChance, 1.0f);
    HealthHandler* late = makeActor("Late", 10, HealthType::TYPE_HOSTILE, {3, 0, 4});
    SpawnerUtils::EnemySpawned.invoke(late->gameObject());
    early->getHit(Vector3::zero(), 10, DamageType::TYPE_DEFAULT, nullptr);
    // Looks through the pool's entries for the pick-up id and keeps the objects that are switched
    // on, passing over entries whose object is gone.
    auto activePickups = [] {
        std::vector<GameObject*> out;
        PoolConfig* table = PoolConfig::getInstance();
        for (const auto& e : table->pool->at(static_cast<int>(PoolIds::POOLED_AMMO_PICKUP)))
            if (GameObject* g = e.get(); g && g->activeSelf()) out.push_back(g);
        return out;
    };
    EXPECT_TRUE(activePickups().empty()) << "placed before the drop source started";
    // Both enemies have 10 health and take 10, so each dies from one hit. Only this one was
    // announced to the running drop source.
    late->getHit(Vector3::zero(), 10, DamageType::TYPE_DEFAULT, nullptr);
    const auto placed = activePickups();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->transform()->position(), Vector3(3, 0, 4));
    // The event belongs to the class and not to this test's objects, so its listeners are removed
    // before another test raises it.
    SpawnerUtils::EnemySpawned.clear();
}

} // namespace
} // namespace hm::game::test
