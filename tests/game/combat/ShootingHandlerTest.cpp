/*
 * Drives a shooter through whole trigger pulls and inspects the projectiles, ammo and hits that
 * result. A test fills a weapon row, installs it with makeWeaponTable before making the shooter,
 * steps one frame so the shooter starts, then sets a target and holds or releases the trigger
 * while time advances. The fixture remembers which projectiles were already counted, so that each
 * pull can be judged by itself. The final test checks the spread assets alone, without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/combat/ConstSystem.h"
#include "game/combat/CurveSystem.h"
#include "game/combat/ShootingHandler.h"
#include "tests/game/combat/CombatTestSupport.h"

namespace hm::game::test {
namespace {

class Shooting : public CombatFixture {
protected:
    // The spread angle (degrees, positive to the shooter's right) of a projectile aimed at
    // `point` + offset, seen from the point the shooter aims at, for a shooter facing +z.
    static float angleOf(const BulletHandler* bh, Vector3 point) {
        // The projectile must be moved by a LinearMovementHandler or a class derived from it, with
        // its aim point already set, because both are dereferenced unchecked. Only the offset from
        // the point counts: an offset of (1, 0, 1) reads as 45 degrees to the right, (-1, 0, 1) as
        // 45 to the left.
        auto* mover = dynamic_cast<LinearMovementHandler*>(bh->movementHandler());
        const Vector3 offset = *mover->movementVector - point;
        return std::atan2(offset.x, offset.z) * 180.0f / 3.14159265f;
    }
    // Every projectile armed since the last call, in arming order.
    std::vector<BulletHandler*> takeArmed(WeaponIds id) {
        std::vector<BulletHandler*> out;
        // Projectiles are told apart by address. One that is switched off and later fired again
        // from the same object would be taken for an old one, so tests that go on shooting after
        // switching projectiles off also clear `seen`.
        for (BulletHandler* bh : liveBullets(id))
            if (std::find(seen.begin(), seen.end(), bh) == seen.end()) out.push_back(bh);
        seen.insert(seen.end(), out.begin(), out.end());
        return out;
    }
    std::vector<BulletHandler*> seen;
    // Owns the spread assets, since a weapon row holds a bare pointer to its own. As a fixture
    // member it outlives the test body and TearDown. Growth of the vector moves the owners, not
    // the assets, so pointers handed out earlier stay valid.
    std::vector<std::unique_ptr<WeaponsAttributes>> spreads;

    WeaponsAttributes* constSpread(float value) {
        auto s = std::make_unique<ConstSystem>();
        s->value = value;
        spreads.push_back(std::move(s));
        return spreads.back().get();
    }
};

TEST_F(Shooting, AFivePelletShotgunFansOutAroundThePoint) {
    WeaponSpecs row = gun(WeaponIds::SHOTGUN, 30.0f, 1.0f);
    row.nrOfBullets = 5;
    // A clip of zero never runs empty, so twenty shots pass without a reload in between.
    row.clipSize = 0;
    row.fireBurstTime = 0.0f;
    row.firerate = 0.5f;
    row.spreadOfFire = constSpread(4.0f);
    makeWeaponTable({row});
    ShootingHandler* shooter = makeShooter("Gunner", {0, 0, 0}, row);
    stepFrames(1);
    const Vector3 point{0, 1, 10};
    for (int shot = 0; shot < 20; ++shot) {
        // A different but fixed seed for each shot varies the scatter while keeping a failure
        // repeatable.
        Random::initState(100 + shot);
        shooter->setTarget(point);
        shooter->setForceFire(true);
        // The pull is short so that it yields one shot, which the count of five pellets confirms.
        // The pause after it lets the next pass fire again.
        stepSeconds(0.1f);
        shooter->setForceFire(false);
        stepSeconds(0.5f);
        const std::vector<BulletHandler*> pellets = takeArmed(WeaponIds::SHOTGUN);
        ASSERT_EQ(pellets.size(), 5u) << "shot " << shot;
        // With five pellets and a step of 4 degrees, the fan is centred on the point: the first
        // pellet sits at -2 steps, or -8, without scatter. The middle one may stray 2 degrees
        // around 0 and the last one 4 degrees around 8.
        EXPECT_NEAR(angleOf(pellets[0], point), -8.0f, 1e-3f);
        EXPECT_GE(angleOf(pellets[2], point), -2.0f - 1e-3f);
        EXPECT_LE(angleOf(pellets[2], point), 2.0f + 1e-3f);
        EXPECT_GE(angleOf(pellets[4], point), 4.0f - 1e-3f);
        EXPECT_LE(angleOf(pellets[4], point), 12.0f + 1e-3f);
        for (BulletHandler* bh : pellets) bh->gameObject()->setActive(false);
        seen.clear();
    }
}

TEST_F(Shooting, TheMachineGunScattersItsSingleShotWithinTheSpreadStep) {
    WeaponSpecs row = gun(WeaponIds::MACHINE_GUN, 30.0f, 1.0f);
    row.spreadOfFire = constSpread(3.0f);
    makeWeaponTable({row});
    ShootingHandler* shooter = makeShooter("Gunner", {0, 0, 0}, row);
    stepFrames(1);
    const Vector3 point{0, 1, 10};
    // Starting values far outside the range let the first angle replace both. If no projectile was
    // ever taken, the difference checked at the end is hugely negative, so the test fails instead
    // of passing on nothing.
    float lowest = 1e9f, highest = -1e9f;
    for (int shot = 0; shot < 30; ++shot) {
        shooter->setTarget(point);
        shooter->setForceFire(true);
        stepSeconds(0.26f);
        for (BulletHandler* bh : takeArmed(WeaponIds::MACHINE_GUN)) {
            const float a = angleOf(bh, point);
            lowest = std::min(lowest, a);
            highest = std::max(highest, a);
            bh->gameObject()->setActive(false);
        }
        seen.clear();
    }
    EXPECT_GE(lowest, -3.0f - 1e-3f);
    EXPECT_LE(highest, 3.0f + 1e-3f);
    EXPECT_GT(highest - lowest, 2.0f) << "scattered, not one fixed angle";
}

TEST_F(Shooting, ASingleShotWithoutDispersionHitsThePointExactly) {
    WeaponSpecs row = gun(WeaponIds::ASSAULT_RIFLE, 30.0f, 1.0f);
    row.spreadOfFire = constSpread(5.0f);  // unused for one projectile that is no machine gun
    makeWeaponTable({row});
    ShootingHandler* shooter = makeShooter("Gunner", {0, 0, 0}, row);
    stepFrames(1);
    shooter->setTarget(Vector3(2, 1, 9));
    shooter->setForceFire(true);
    stepFrames(3);
    const std::vector<BulletHandler*> shots = takeArmed(WeaponIds::ASSAULT_RIFLE);
    ASSERT_EQ(shots.size(), 1u);
    auto* mover = dynamic_cast<LinearMovementHandler*>(shots[0]->movementHandler());
    // Exact equality is intended: with one projectile and no dispersion the aim point must be
    // passed on untouched, not rebuilt from an angle.
    EXPECT_EQ(*mover->movementVector, Vector3(2, 1, 9));
}

TEST_F(Shooting, TwoMuzzlesTakeTurnsProjectileByProjectile) {
    WeaponSpecs row = gun(WeaponIds::WEAPON_TURRET_BASIC, 30.0f, 0.0f);
    row.nrOfBullets = 2;
    makeWeaponTable({row});
    ShootingHandler* shooter = makeShooter("Turret", {0, 0, 0}, row);
    GameObject* left = GameObject::create("Left", shooter->transform());
    left->transform()->setLocalPosition({-0.5f, 1, 0.5f});
    GameObject* right = GameObject::create("Right", shooter->transform());
    right->transform()->setLocalPosition({0.5f, 1, 0.5f});
    // The shooter stands at the origin facing +z and its target is straight ahead, so the local x
    // of a muzzle is also the world x where its projectiles start.
    shooter->bulletSpawns = {left->transform(), right->transform()};
    stepFrames(1);
    std::vector<float> xs;
    for (int shot = 0; shot < 2; ++shot) {
        shooter->setTarget(Vector3(0, 1, 10));
        shooter->setForceFire(true);
        stepSeconds(0.26f);
        for (BulletHandler* bh : takeArmed(WeaponIds::WEAPON_TURRET_BASIC)) xs.push_back(bh->StartPosition.x);
    }
    // Two pulls of two projectiles give at least four starts. Comparing the first four shows that
    // the turn is kept across shots as well as within one. Values of ±0.5 are exact in binary, so
    // float equality holds.
    ASSERT_GE(xs.size(), 4u);
    EXPECT_EQ(std::vector<float>(xs.begin(), xs.begin() + 4), (std::vector<float>{-0.5f, 0.5f, -0.5f, 0.5f}));
}

TEST_F(Shooting, NearTargetsAreShotFromTheShortMuzzle) {
    WeaponSpecs row = gun(WeaponIds::ASSAULT_RIFLE, 30.0f, 0.0f);
    makeWeaponTable({row});
    ShootingHandler* shooter = makeShooter("Gunner", {0, 0, 0}, row);
    GameObject* shortMuzzle = GameObject::create("Short", shooter->transform());
    shortMuzzle->transform()->setLocalPosition({0, 0.5f, 0.2f});
    shooter->bulletSpawnShort = shortMuzzle->transform();
    struct Case {
        float distance;
        float expectedHeight;
    };
    // The two distances lie on either side of the switch. At 2 units the projectile must start at
    // the height of the short muzzle, 0.5, and at 6 at that of the regular one, 1.0.
    for (const Case& c : {Case{2.0f, 0.5f}, Case{6.0f, 1.0f}}) {
        RecordingHealth* target = makeTarget("Target", {0, 0, c.distance}, 1000.0f);
        shooter->setTarget(target->gameObject());
        shooter->setForceFire(true);
        stepFrames(3);
        shooter->setForceFire(false);
        const std::vector<BulletHandler*> shots = takeArmed(WeaponIds::ASSAULT_RIFLE);
        ASSERT_FALSE(shots.empty());
        EXPECT_FLOAT_EQ(shots.front()->StartPosition.y, c.expectedHeight) << "target at " << c.distance;
        for (BulletHandler* bh : shots) bh->gameObject()->setActive(false);
        seen.clear();
        destroyImmediate(target->gameObject());
        // Lets the weapon become ready again, so the second case fires within its three frames.
        stepSeconds(0.3f);
    }
}

TEST_F(Shooting, AClipOfZeroNeverEmptiesAndNeverGoesNegative) {
    WeaponSpecs row = gun(WeaponIds::WEAPON_TURRET_BASIC, 30.0f, 0.0f);
    row.clipSize = 0;
    makeWeaponTable({row});
    ShootingHandler* shooter = makeShooter("Turret", {0, 0, 0}, row);
    stepFrames(1);
    shooter->setTarget(Vector3(0, 1, 10));
    shooter->setForceFire(true);
    stepSeconds(2.0f);
    // Zero is both the starting value and the full clip here. Counting down would make it
    // negative, and treating it as empty would start a reload and stop the fire.
    EXPECT_EQ(shooter->ammo(), 0);
    EXPECT_FALSE(shooter->isReloading());
    EXPECT_GE(liveBullets(WeaponIds::WEAPON_TURRET_BASIC).size(), 5u) << "it kept firing";
}

TEST_F(Shooting, AnIdleShooterWithLessThanHalfAClipReloads) {
    struct Case {
        int shotsLeft;
        bool reloads;
    };
    // Half of a clip of 5 is taken as 2, in whole numbers: one shot left is below it and reloads,
    // two left is not, although 2 is less than 2.5.
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        WeaponSpecs row = gun(WeaponIds::ASSAULT_RIFLE, 30.0f, 0.0f);
        row.clipSize = 5;
        makeWeaponTable({row});
        ShootingHandler* shooter = makeShooter("Gunner", {0, 0, 0}, row);
        shooter->autoReloadAfterSeconds = 2.0f;
        stepFrames(1);
        shooter->setTarget(Vector3(0, 1, 10));
        // The trigger is held frame by frame and released as soon as the wanted count is reached,
        // so no further shot is spent and the idle time starts from there.
        shooter->setForceFire(true);
        while (shooter->ammo() > c.shotsLeft) stepFrames(1);
        shooter->setForceFire(false);
        // The checks fall at 1.8 s and 2.2 s, on both sides of the 2 s idle limit. The second one
        // needs a reload that lasts longer than the 0.2 s since the limit.
        stepSeconds(1.8f);
        EXPECT_FALSE(shooter->isReloading());
        stepSeconds(0.4f);
        EXPECT_EQ(shooter->isReloading(), c.reloads) << c.shotsLeft << " left";
        destroyImmediate(shooter->gameObject());
        // The weapon table is reached through getInstance, so the old one has to go before the
        // next case installs its own.
        destroyImmediate(WeaponConfig::getInstance()->gameObject());
        stepFrames(1);
    }
}

TEST_F(Shooting, AnEmptyMagazineReloadsAndThenFiresAgain) {
    WeaponSpecs row = gun(WeaponIds::ASSAULT_RIFLE, 30.0f, 0.0f);
    row.clipSize = 2;
    row.reloadTime = 0.5f;
    makeWeaponTable({row});
    ShootingHandler* shooter = makeShooter("Gunner", {0, 0, 0}, row);
    stepFrames(1);
    shooter->setTarget(Vector3(0, 1, 10));
    shooter->setForceFire(true);
    // Long enough to spend both shots, yet still within the 0.5 s reload that follows the second.
    // The trigger stays down all this time, which is what shows that the reload blocks fire.
    stepSeconds(0.8f);
    EXPECT_TRUE(shooter->isReloading());
    EXPECT_EQ(takeArmed(WeaponIds::ASSAULT_RIFLE).size(), 2u) << "no projectile from an empty magazine";
    // Released before the reload ends; otherwise the shooter would fire from the new clip and the
    // count below would be short of 2.
    shooter->setForceFire(false);
    stepSeconds(0.6f);
    EXPECT_FALSE(shooter->isReloading());
    EXPECT_EQ(shooter->ammo(), 2) << "a full clip again";
}

TEST_F(Shooting, AKillIsCreditedToTheShootersWeapon) {
    WeaponSpecs row = gun(WeaponIds::MACHINE_GUN, 30.0f, 40.0f);
    makeWeaponTable({row});
    ShootingHandler* shooter = makeShooter("Gunner", {0, 0, 0}, row);
    RecordingHealth* target = makeTarget("Target", {0, 0, 6.0f}, 10.0f);
    shooter->setTarget(target->gameObject());
    // No forced fire is needed: given a living target, the shooter opens fire by itself. One hit
    // of 40 is enough for a health of 10.
    stepSeconds(1.0f);
    ASSERT_FALSE(target->gameObject()->activeSelf()) << "killed by the shot";
    EXPECT_EQ(target->getFatalHitWeaponId(), WeaponIds::MACHINE_GUN);
    EXPECT_EQ(target->hits.front().attacker, shooter->gameObject());
}

TEST_F(Shooting, AShooterNamedLikeTheHeroStillShootsAtItsTarget) {
    WeaponSpecs row = gun(WeaponIds::WEAPON_TURRET_BASIC, 30.0f, 40.0f);
    makeWeaponTable({row});
    // The name begins with that of the hero on purpose, and must not change whom the projectiles
    // may hit. The target stands about 18 degrees off the shooter's forward axis, so reaching it
    // takes aiming.
    ShootingHandler* shooter = makeShooter("PlayerTurret", {0, 0, 0}, row);
    RecordingHealth* target = makeTarget("Target", {2.0f, 0, 6.0f}, 1000.0f);
    shooter->setTarget(target->gameObject());
    stepSeconds(0.5f);
    EXPECT_FALSE(target->hits.empty()) << "its projectiles got the target";
}

TEST_F(Shooting, ReleasingTheTriggerDropsDelayedProjectilesOfTheShot) {
    WeaponSpecs row = gun(WeaponIds::SHOTGUN, 30.0f, 0.0f);
    row.nrOfBullets = 8;
    row.firerate = 1.0f;
    row.fireWithDelay = true;
    makeWeaponTable({row});
    ShootingHandler* shooter = makeShooter("Gunner", {0, 0, 0}, row);
    stepFrames(1);
    // Fixes the random delays, so the number of projectiles out before the release is the same on
    // each run.
    Random::initState(7);
    shooter->setTarget(Vector3(0, 1, 10));
    shooter->setForceFire(true);
    stepFrames(2);  // the contact moment: eight projectiles scheduled over up to 0.5 s
    stepSeconds(0.1f);
    shooter->setForceFire(false);
    const std::size_t before = takeArmed(WeaponIds::SHOTGUN).size();
    // Longer than the longest delay of 0.5 s, so a projectile still pending would have appeared by
    // now. `seen` is left uncleared here, which makes the second takeArmed report new arrivals
    // alone.
    stepSeconds(0.6f);
    EXPECT_TRUE(takeArmed(WeaponIds::SHOTGUN).empty()) << "none appear after the release";
    EXPECT_LT(before, 8u);
}

TEST_F(Shooting, TheMuzzleFlashShowsForItsTimeWithEachProjectile) {
    Resources::registerTemplate("Tests/Combat/Flash", [] { return GameObject::create("Flash"); });
    WeaponSpecs row = gun(WeaponIds::ASSAULT_RIFLE, 30.0f, 0.0f);
    row.isWeaponWithMuzzleFlash = true;
    row.muzzleFlashPath = "Tests/Combat/Flash";
    row.muzzleFlashTime = 0.1f;
    makeWeaponTable({row});
    ShootingHandler* shooter = makeShooter("Gunner", {0, 0, 0}, row);
    stepFrames(1);
    // The flash is made once from the template when the shooter starts and hangs on the muzzle,
    // hidden, so it can be switched on and off per projectile.
    GameObject* flash = shooter->weaponMuzzleFlash();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->transform()->parent(), shooter->bulletSpawn.get());
    EXPECT_FALSE(flash->activeSelf());
    shooter->setTarget(Vector3(0, 1, 10));
    shooter->setForceFire(true);
    stepFrames(3);
    EXPECT_TRUE(flash->activeSelf());
    // Without the release another projectile could show the flash again and hide that its 0.1 s
    // had run out.
    shooter->setForceFire(false);
    stepSeconds(0.15f);
    EXPECT_FALSE(flash->activeSelf());
}

TEST(SpreadAssets, ConstantAndCurveValuesOverTheAttack) {
    CurveSystem empty;
    EXPECT_FLOAT_EQ(empty.GetValue(3.0f), 1.0f) << "a curve without keys";
    CurveSystem curve;
    // Keys are pairs of time and value. Time 9 lies past the last key at 2, so the curve holds 5
    // and does not continue the slope.
    ASSERT_TRUE(curve.loadFromJson(R"({"kind": "CurveSystem", "curveValues": [[0, 1], [2, 5]]})"));
    EXPECT_FLOAT_EQ(curve.GetValue(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.GetValue(9.0f), 5.0f) << "the last key's value past it";
    ConstSystem c;
    ASSERT_TRUE(c.loadFromJson(R"({"kind": "ConstSystem", "value": 4})"));
    EXPECT_FLOAT_EQ(c.GetValue(0.0f), 4.0f);
    EXPECT_FLOAT_EQ(c.GetValue(100.0f), 4.0f);
    // An unknown kind and text that does not parse both end in a null result, not an exception, so
    // a caller has to check what it gets.
    EXPECT_EQ(WeaponsAttributes::fromJson(R"({"kind": "Nonsense"})", "test"), nullptr);
    EXPECT_EQ(WeaponsAttributes::fromJson("not json", "test"), nullptr);
}

}  // namespace
}  // namespace hm::game::test
