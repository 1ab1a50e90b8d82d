/*
 * Checks an orbital striker, a homing needle and a proximity mine by stepping frames and reading
 * their positions, their timers and the health of actors placed around them. Each has its own
 * fixture on top of MissionFixture, with a factory that sets the object up while inactive and then
 * switches it on. An event is noticed only after a whole frame has run, so the time limits leave
 * room for a short delay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "game/combat/HomingNeedleAI.h"
#include "game/combat/OrbitalStriker.h"
#include "game/combat/ProximityExploder.h"
#include "game/core/GameLayers.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

class Striker : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        makePools({{PoolIds::POOLED_ORBITAL_EFFECT, 3}});
        makeRegistry();
    }

    // The warning of strikeDelay lies inside the interval, not after it. With these values the
    // first strike falls at 1 + 3 = 4 s, its warning starts at 3 s, and each further strike
    // follows 3 s later.
    OrbitalStriker* makeStriker(int strikes, Vector3 at = Vector3::zero()) {
        GameObject* go = GameObject::create("Striker");
        go->setActive(false);
        go->transform()->setPosition(at);
        auto* s = go->addComponent<OrbitalStriker>();
        s->count = strikes;
        s->startCooldown = 1.0f;
        s->interval = 3.0f;
        s->strikeDelay = 1.0f;
        s->explosionDmg = 10.0f;
        s->explosionRadius = 3.0f;
        s->explosionEffect = PoolIds::POOLED_ORBITAL_EFFECT;
        s->dmgAreaLine = GameObject::create("Area", go->transform())->addComponent<LineRenderer>();
        s->strikeLine = GameObject::create("Warning", go->transform())->addComponent<LineRenderer>();
        s->damagesTypes = {HealthType::TYPE_HOSTILE};
        s->reset();
        go->setActive(true);
        return s;
    }
};

TEST_F(Striker, StrikesAtFourSevenAndTenSecondsWithAShrinkingWarningAndThenSwitchesOff) {
    HealthHandler* enemy = makeActor("Enemy", 1000, HealthType::TYPE_HOSTILE, {0, 0, 0});
    // Both actors stand within the 3-unit blast, so the friend's untouched health can only come
    // from damagesTypes. Three strikes of 10 take the enemy from 1000 to 970.
    HealthHandler* friendly = makeActor("Friend", 1000, HealthType::TYPE_FRIENDLY, {1, 0, 0});
    OrbitalStriker* striker = makeStriker(3);
    const float placed = Time::time();
    std::vector<float> strikes;
    std::vector<std::pair<float, float>> warnings;  // (time since placement, warning radius)
    float last = enemy->getHealth();
    float offAt = -1.0f;
    while (Time::time() - placed < 11.0f) {
        stepFrames(1);
        const float t = Time::time() - placed;
        if (enemy->getHealth() < last) strikes.push_back(t);
        last = enemy->getHealth();
        // The striker is the centre of the warning circle, so its distance to point 0 is the
        // radius. positionCount is checked first because an empty line has no point 0 to read.
        if (striker->gameObject()->activeSelf() && striker->strikeLine->enabled() && striker->strikeLine->positionCount() > 1)
            warnings.emplace_back(t, Vector3::distance(striker->strikeLine->getPosition(0), striker->transform()->position()));
        if (offAt < 0.0f && !striker->gameObject()->activeSelf()) offAt = t;
    }
    ASSERT_EQ(strikes.size(), 3u);
    // Each stage ends in the first frame after its time, so a frame or two late.
    const float expected[] = {4.0f, 7.0f, 10.0f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(strikes[static_cast<std::size_t>(i)], expected[i], 0.1f) << "strike " << i;
    EXPECT_NEAR(offAt, 10.0f, 0.1f);
    EXPECT_FLOAT_EQ(enemy->getHealth(), 970.0f);
    EXPECT_FLOAT_EQ(friendly->getHealth(), 1000.0f) << "only the listed health types are hurt";
    ASSERT_FALSE(warnings.empty());
    for (const auto& [t, radius] : warnings) {
        bool beforeAStrike = false;
        // A sample at 3.2 s belongs to the strike at 4 s, whose window opens at 4 - 1.05 = 2.95.
        // One at 5 s fits none, since the next window opens at 5.95. The extra 0.05 s covers the
        // frame steps.
        for (float s : strikes) beforeAStrike = beforeAStrike || (t <= s + 1e-4f && t >= s - 1.05f);
        EXPECT_TRUE(beforeAStrike) << "the warning shows only in the last second before a strike, at " << t;
        EXPECT_LE(radius, 3.0f + 1e-3f);
    }
    // It shrinks: a second into the warning it has nearly closed.
    EXPECT_LT(warnings.back().second, 0.2f);
}

// The enemy starts 4 units away, outside the 3-unit blast, so its damage proves that the striker
// moved. At 2 units per second it arrives after 2 s, well before its only strike at 4 s, and the
// friend one unit beside the enemy is hit by the same blast.
TEST_F(Striker, HurtsTheHeroSideOnlyWhenListedAndGlidesToItsTarget) {
    HealthHandler* enemy = makeActor("Enemy", 1000, HealthType::TYPE_HOSTILE, {4, 0, 0});
    HealthHandler* friendly = makeActor("Friend", 1000, HealthType::TYPE_FRIENDLY, {4, 0, 1});
    OrbitalStriker* striker = makeStriker(1);
    striker->movementSpeed = 2.0f;
    striker->damagesTypes = {HealthType::TYPE_HOSTILE, HealthType::TYPE_FRIENDLY};
    stepSeconds(4.2f);
    EXPECT_FALSE(striker->gameObject()->activeSelf());
    EXPECT_NEAR(striker->transform()->position().x, 4.0f, 1e-3f) << "it reached the enemy 4 units away";
    EXPECT_FLOAT_EQ(enemy->getHealth(), 990.0f);
    EXPECT_FLOAT_EQ(friendly->getHealth(), 990.0f);
}

TEST_F(Striker, NoStrikesSwitchesItOffInItsFirstFrame) {
    OrbitalStriker* striker = makeStriker(0);
    stepFrames(1);
    EXPECT_FALSE(striker->gameObject()->activeSelf());
}

// ---- the needle ----

class Needle : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        makeRegistry();
        // Keeps the hero 20 units from the origin, so actors near the origin lie outside the
        // 12-unit search around him.
        hero->transform()->setPosition({20, 0, 0});
    }
    HomingNeedleAI* makeNeedle(Vector3 at) {
        GameObject* go = GameObject::create("Needle");
        go->setActive(false);
        go->transform()->setPosition(at);
        auto* n = go->addComponent<HomingNeedleAI>();
        go->setActive(true);
        return n;
    }
};

TEST_F(Needle, ChoosesTheNearestHostileNearItThenNearTheHero) {
    makeActor("Far", 100, HealthType::TYPE_HOSTILE, {4, 0, 0});
    HealthHandler* nearOne = makeActor("Near", 100, HealthType::TYPE_HOSTILE, {0, 0, 3});
    makeActor("Friend", 100, HealthType::TYPE_FRIENDLY, {1, 0, 0});
    EXPECT_EQ(HomingNeedleAI::getPotentialTarget(Vector3::zero(), 5.0f), nearOne->gameObject());

    // From x = -30 every actor is more than 30 units off, so the search around the hero at x = 20
    // decides. ByHero is 8 units from him and the others are at least 16.
    HomingNeedleAI* needle = makeNeedle({-30, 0, 0});
    HealthHandler* byHero = makeActor("ByHero", 100, HealthType::TYPE_HOSTILE, {28, 0, 0});
    needle->findTarget();
    ASSERT_TRUE(needle->target);
    EXPECT_EQ(needle->target->gameObject(), byHero->gameObject()) << "nothing within 5 of the needle: nearest within 12 of the hero";
}

TEST_F(Needle, WithNothingToChaseItTurnsAtItsBaseSpeedTowardAPointAheadOfTheHero) {
    // Heading +z, with hero + (0, 0, 2) off to its right: fifteen degrees a second toward it.
    HomingNeedleAI* needle = makeNeedle({0, 0, 2});
    stepFrames(1);
    const float t0 = Time::time();
    stepSeconds(1.0f);
    EXPECT_FALSE(needle->target);
    EXPECT_FLOAT_EQ(needle->transform()->position().y, HomingNeedleAI::kFlightHeight);
    // The angle runs from +z toward +x and is zero for the starting heading. The goal at (20, 0,
    // 2) is a right angle away, so the 15 degrees turned in a second are set by the turn speed and
    // not by reaching the goal.
    const float turned = std::atan2(needle->direction.x, needle->direction.z) * 180.0f / 3.14159265f;
    EXPECT_NEAR(turned, 15.0f * (Time::time() - t0), 1.5f);
    EXPECT_GT(needle->transform()->position().z, 2.0f) << "flying at 5 units a second";
}

TEST_F(Needle, ChasingTurnsFasterBySixteenDegreesPerSecondEachSecond) {
    // The large health keeps the prey alive through the two seconds, and at 4 units it is inside
    // the needle's search range of 5.
    makeActor("Prey", 100000, HealthType::TYPE_HOSTILE, {0, 0, 4});
    HomingNeedleAI* needle = makeNeedle({0, 0, 0});
    stepFrames(1);
    ASSERT_TRUE(needle->target);
    const float start = needle->currentAngularSpeed;
    const float t0 = Time::time();
    stepSeconds(2.0f);
    // The turn speed itself grows, by 160 degrees per second in each second of the chase: 15 + 2 x
    // 160 = 335 after two seconds.
    EXPECT_NEAR(needle->currentAngularSpeed - start, 160.0f * (Time::time() - t0), 8.0f);
    EXPECT_NEAR(needle->currentAngularSpeed, 15.0f + 320.0f, 10.0f);
}

// ---- the mine ----

class Mine : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        GameLayers::registerNames();
        makeRegistry();
        GameObject* ground = GameObject::create("Ground");
        ground->setLayer(ProximityExploder::kGroundLayer);
        // The box is 1 high and centred at -0.5, so its top lies at y = 0.
        ground->transform()->setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider>()->setSize({40, 1, 40});
    }
    ProximityExploder* dropMine(Vector3 at) {
        GameObject* go = GameObject::create("Mine");
        go->setActive(false);
        go->transform()->setPosition(at);
        go->addComponent<SphereCollider>()->setRadius(0.2f);
        go->addComponent<Rigidbody>();
        auto* mine = go->addComponent<ProximityExploder>();
        mine->detectionRange = 3.0f;
        mine->lifeTime = -1.0f;
        mine->dmgRadius = 3.0f;
        mine->damageBase = 50.0f;
        mine->targetTypes = {HealthType::TYPE_HOSTILE};
        mine->explodeEffect = PoolIds::POOLED_UNNASSIGNED;
        mine->soundEffect = SoundIds::SOUND_NONE;
        go->setActive(true);
        return mine;
    }
};

TEST_F(Mine, ArmsExactlyOneSecondAfterItFirstTouchesTheGround) {
    // Stands 1.5 units away, inside the detection range of 3 from the start, so only the arming
    // delay holds the mine back.
    HealthHandler* walker = makeActor("Walker", 1000, HealthType::TYPE_HOSTILE, {1.5f, 0, 0});
    ProximityExploder* mine = dropMine({0, 1.0f, 0});
    Ref<ProximityExploder> ref(mine);
    float explodedAt = -1.0f;
    for (int i = 0; i < 200 && explodedAt < 0.0f; ++i) {
        stepFrames(1);
        // Exploding switches the mine off and does not destroy it, so its contact time can still
        // be read below.
        if (!mine->gameObject()->activeSelf()) explodedAt = Time::time();
    }
    ASSERT_GE(mine->groundContactTime(), 0.0f) << "it landed";
    ASSERT_GE(explodedAt, 0.0f);
    EXPECT_GE(explodedAt - mine->groundContactTime(), 1.0f) << "an enemy beside it does not set it off before it is armed";
    EXPECT_LE(explodedAt - mine->groundContactTime(), 1.0f + 0.05f);
    EXPECT_LT(walker->getHealth(), 1000.0f);
}

TEST_F(Mine, OutOfItsPoolItMustLandAgainBeforeItArms) {
    ProximityExploder* mine = dropMine({0, 1.0f, 0});
    // Read before the fall, because landing moves the mine to kIgnoreRaycastLayer and reset must
    // bring this layer back. No enemy is placed, so nothing sets the mine off during the 2 s.
    const int layer = mine->gameObject()->layer();
    stepSeconds(2.0f);
    ASSERT_TRUE(mine->isOnGround());
    EXPECT_EQ(mine->gameObject()->layer(), ProximityExploder::kIgnoreRaycastLayer);
    mine->gameObject()->setActive(false);
    mine->reset();
    EXPECT_FALSE(mine->isOnGround());
    EXPECT_EQ(mine->gameObject()->layer(), layer);
    EXPECT_LT(mine->groundContactTime(), 0.0f);
}

} // namespace
} // namespace hm::game::test
