/*
 * Exercises the airstrike and the missile flight by stepping game time and reading back positions
 * and recorded hits. The airstrike tests load the real template, which is handed out inactive so
 * that it can be placed and configured first, and check which bodies the bombs reach and with what
 * damage and push. The missile tests need no template: they build a launcher, give it a start and
 * a target, and sample its path at fractions of the flight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "game/combat/Airstrike.h"
#include "game/combat/AirstrikeBombExplosion.h"
#include "game/combat/MissileLauncher.h"
#include "tests/game/combat/CombatTestSupport.h"

namespace hm::game::test {
namespace {

class AirstrikeRun : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        content::registerTemplates();
        makeRegistry();
        // With the hero at z = -10, a strike on the origin flies along +z.
        hero->transform()->setPosition({0, 0, -10});
    }

    // The large health leaves the body alive under repeated bombs, so it can go on recording hits.
    // The collider is added through the `before` hook, ahead of the health component.
    RecordingHealth* makeBody(const std::string& name, Vector3 at, HealthType type) {
        return makeActor<RecordingHealth>(name, 100000.0f, type, at, true,
                                          [](GameObject* go) { go->addComponent<SphereCollider>()->setRadius(0.4f); });
    }

    Airstrike* makeStrike() {
        GameObject* tpl = Resources::load<GameObject>("Gear/Airstrike");
        // EXPECT and not ASSERT, because ASSERT does not compile in a function that returns a
        // value; the null goes on to the caller, who asserts it.
        EXPECT_NE(tpl, nullptr);
        if (!tpl) return nullptr;
        GameObject* go = instantiate(tpl);
        go->setActive(false);
        return go->getComponent<Airstrike>();
    }
};

TEST_F(AirstrikeRun, AimingAtNothingStrikesAtTheHerosFeet) {
    Airstrike* strike = makeStrike();
    ASSERT_NE(strike, nullptr);
    std::vector<Vector3> spots = strike->getSpawnPosition({3, 0, 3}, Vector3::zero());
    ASSERT_EQ(spots.size(), 1u);
    // A zero second argument counts as no aim, so the hero's position comes back and {3, 0, 3} has
    // no effect.
    EXPECT_EQ(spots[0], Vector3(0, 0, -10));
    spots = strike->getSpawnPosition(Vector3::zero(), {5, 0, 5});
    EXPECT_EQ(spots[0], Vector3(5, 0, 5));
}

TEST_F(AirstrikeRun, EveryBombHurtsTheHostilesAroundItAndNobodyElse) {
    Airstrike* strike = makeStrike();
    ASSERT_NE(strike, nullptr);
    RecordingHealth* enemy = makeBody("Enemy", {0, 0, 0}, HealthType::TYPE_HOSTILE);
    RecordingHealth* ally = makeBody("Ally", {0.5f, 0, 0.5f}, HealthType::TYPE_FRIENDLY);
    RecordingHealth* crate = makeBody("Crate", {-0.5f, 0, 0}, HealthType::TYPE_NEUTRAL);
    RecordingHealth* farEnemy = makeBody("FarEnemy", {30, 0, 0}, HealthType::TYPE_HOSTILE);
    strike->getSpawnPosition(Vector3::zero(), {0, 0, 0});
    strike->transform()->setPosition({0, 0, 0});
    strike->gameObject()->setActive(true);
    strike->activate(Time::time() + 5.0f);
    EXPECT_NEAR(strike->transform()->forward().z, 1.0f, 1e-3f) << "heads from the hero to the target";
    stepSeconds(3.0f);
    const int bombs = static_cast<int>(strike->airStrikeBombExplosions.size());
    ASSERT_GT(bombs, 1);
    EXPECT_GE(static_cast<int>(enemy->hits.size()), 2) << "several bombs fall within reach";
    for (const auto& h : enemy->hits) {
        EXPECT_FLOAT_EQ(h.damage, strike->singlExplosionDamge);
        EXPECT_EQ(h.attacker, nullptr);
        EXPECT_NEAR(h.force.magnitude(), 500.0f, 0.5f);
    }
    EXPECT_TRUE(ally->hits.empty());
    EXPECT_TRUE(crate->hits.empty());
    EXPECT_TRUE(farEnemy->hits.empty());
    // 3.0 s plus 2.2 s is 5.2 s, just past the 5 s window given to activate().
    stepSeconds(2.2f);
    EXPECT_FALSE(strike->gameObject()->activeSelf()) << "hidden when its window ends";
}

TEST_F(AirstrikeRun, AHostileRightUnderABombGetsNoPushAndTheSameClipNeverPlaysTwiceInARow) {
    Airstrike* strike = makeStrike();
    ASSERT_NE(strike, nullptr);
    ASSERT_GE(strike->BombExplosionSoundClips.size(), 2u);
    strike->gameObject()->setActive(true);
    RecordingHealth* enemy = makeBody("Enemy", {7, 0, 7}, HealthType::TYPE_HOSTILE);
    AirstrikeBombExplosion* bomb = strike->airStrikeBombExplosions.front().get();
    Random::initState(3);
    int last = -1;
    for (int i = 0; i < 30; ++i) {
        strike->onBombExplosion({7, 0, 7}, bomb);
        EXPECT_NE(strike->lastExplosionSound(), last) << i;
        last = strike->lastExplosionSound();
    }
    ASSERT_EQ(enemy->hits.size(), 30u);
    // The body stands exactly at the explosion point, so there is no direction to push it in.
    EXPECT_EQ(enemy->hits[0].force, Vector3::zero());
}

TEST_F(AirstrikeRun, TheSilentModeHidesThePlaneAndTheDamageNumbers) {
    Airstrike* strike = makeStrike();
    ASSERT_NE(strike, nullptr);
    RecordingHealth* enemy = makeBody("Enemy", {0, 0, 0}, HealthType::TYPE_HOSTILE);
    enemy->displayDamage = true;
    strike->SuppressHealthPointsInHealthHandler();
    strike->SuppressAirplaneAnimation();
    // Seen from {20, 0, 20}, the body at the origin is about 28.3 away, well inside a radius of
    // 100.
    strike->SetSingleExplosionRadius(100.0f);
    strike->SetSingleExplosionDamage(1000.0f);
    strike->ActivateScaleIn();
    strike->transform()->setPosition({20, 0, 20});
    strike->gameObject()->setActive(true);
    EXPECT_FALSE(strike->Plane->activeSelf());
    stepSeconds(3.0f);
    ASSERT_FALSE(enemy->hits.empty());
    EXPECT_FLOAT_EQ(enemy->hits[0].damage, 1000.0f);
    EXPECT_FALSE(enemy->displayDamage);
}

class MissileArcs : public hm::test::EngineFixture {
protected:
    MissileLauncher* launch(int number, Vector3 from, Vector3 to, float maxDistance = 50.0f) {
        GameObject* go = GameObject::create("Missile" + std::to_string(number));
        go->transform()->setPosition(from);
        auto* m = go->addComponent<MissileLauncher>();
        m->maxDistance = maxDistance;
        m->amplitude = 2.0f;
        m->speed = 1.0f;
        m->SetNumber(number);
        m->setTarget(to);
        return m;
    }
};

TEST_F(MissileArcs, MissilesOfAVolleyFanOutByTheirNumberAndMeetAtTheTarget) {
    struct Case {
        int number;
        float side;  // sideways offset at the widest point, along world x for a flight along +z
    };
    // The amplitude of 2 is multiplied by half the number, rounded down: 0 and 1 fly straight, 2
    // and 3 swing out by 2, 4 and 5 by 4. The loop compares magnitudes only; opposite signs are
    // covered by the last check.
    const Case cases[] = {{0, 0.0f}, {1, 0.0f}, {2, 2.0f}, {3, -2.0f}, {4, 4.0f}, {5, -4.0f}};
    for (const Case& c : cases) {
        MissileLauncher* m = launch(c.number, {0, 3, 0}, {0, 0, 10});
        // The widest point is not halfway: it lies where 1 + 9t equals the square root of 10, the
        // middle of a log10 scale from 1 to 10. That gives t of about 0.24, while the way along z
        // stays linear, about 2.4 of 10.
        const float widest = (std::pow(10.0f, 0.5f) - 1.0f) / 9.0f;
        const Vector3 mid = m->positionAt(widest);
        EXPECT_NEAR(std::fabs(mid.x), std::fabs(c.side), 1e-3f) << c.number;
        EXPECT_NEAR(mid.z, 10.0f * widest, 1e-3f) << c.number;
        const Vector3 end = m->positionAt(1.0f);
        EXPECT_NEAR((end - Vector3(0, 0, 10)).magnitude(), 0.0f, 1e-3f) << c.number;
    }
    // Even and odd numbers swing to opposite sides.
    EXPECT_NEAR(launch(2, {0, 3, 0}, {0, 0, 10})->positionAt(0.24f).x, -launch(3, {0, 3, 0}, {0, 0, 10})->positionAt(0.24f).x,
                1e-4f);
}

TEST_F(MissileArcs, AFlightTakesOneOverItsSpeedAndStopsAtItsLongestReach) {
    MissileLauncher* m = launch(0, {0, 2, 0}, {30, 0, 0}, 12.0f);
    EXPECT_GE(m->speed, 0.5f);
    EXPECT_LE(m->speed, 1.0f);
    EXPECT_FLOAT_EQ(m->getTimeToTarget(), 1.0f / m->speed);
    const float flight = 1.0f / m->speed;
    // The speed lies between 0.5 and 1, so a flight lasts 1 to 2 s; the two checks sit 0.1 s
    // either side of the computed arrival.
    stepSeconds(flight - 0.1f);
    EXPECT_FALSE(m->hasReachedTarget());
    stepSeconds(0.2f);
    EXPECT_TRUE(m->hasReachedTarget());
    const Vector3 at = m->positionAt(1.0f);
    EXPECT_NEAR(at.x, 12.0f, 1e-3f) << "lands at its longest reach along the way to the target";
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
}

TEST_F(MissileArcs, AMissileAimedStraightDownSinksWithoutEverArriving) {
    MissileLauncher* m = launch(2, {4, 3, 4}, {4, 0, 4});
    // 3 s is longer than the slowest flight of 2 s, so a missile with ground to cover would have
    // arrived by now.
    stepSeconds(3.0f);
    EXPECT_FALSE(m->hasReachedTarget());
    const Vector3 p = m->positionAt(0.5f);
    EXPECT_NEAR(p.y, 1.5f, 1e-4f);
    EXPECT_GT((Vector3(p.x, 0, p.z) - Vector3(4, 0, 4)).magnitude(), 0.5f) << "number 2 swings sideways";
}

} // namespace
} // namespace hm::game::test
