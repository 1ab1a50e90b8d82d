/*
 * Tests gear that is placed in the world: the item spawner, the homing needle, the health pack,
 * the decoy and the parachute. Spawner tests build their own pool table from bare template
 * objects, whereas the later tests load the game's own templates and so check the shipped values
 * as well. All of them work by stepping time and then looking at positions, health, counters or
 * whether a sound is playing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "game/combat/Decoy.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/HomingNeedleAI.h"
#include "game/combat/SkillHealthPack.h"
#include "game/combat/SpawnItems.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"
#include "game/mission/ParachuteLandingAnimationHandler.h"
#include "tests/game/combat/HealthTestSupport.h"
#include "tests/support/PoolTestSupport.h"

namespace hm::game::test {
namespace {

std::vector<GameObject*> activeInPool(PoolIds id) { return hm::test::activePooled<PoolConfig>(id); }

// ---- the item spawner ----

class ItemSpawner : public MissionFixture {
protected:
    // A pool table that knows the rows but has made no pool yet.
    void makeTable(const std::vector<PoolIds>& ids) {
        std::vector<PoolSpecs> specs;
        for (PoolIds id : ids) {
            const std::string path = "Tests/Spawner/Item" + std::to_string(static_cast<int>(id));
            // The id is captured by value because the template is made later, when this loop is
            // long over.
            Resources::registerTemplate(path, [id] { return GameObject::create("Item" + std::to_string(static_cast<int>(id))); });
            PoolSpecs r;
            r.id = id;
            r.resourcePath = path;
            r.poolSize = 0;
            // Eight objects are enough for the largest batch below, which throws seven.
            r.initialPoolSize = 8;
            r.SetName();
            specs.push_back(r);
        }
        GameObject::create("PoolConfig")->addComponent<PoolConfig>()->specs = std::move(specs);
    }

    // The settings are filled in while the object is inactive, and one frame after activation lets
    // the spawner start, which is when its pools have to be made. It throws only after a separate
    // activate call.
    SpawnItems* makeSpawner(std::vector<PoolIds> ids, int count, float chance = 1.0f) {
        GameObject* go = GameObject::create("Spawner");
        go->setActive(false);
        auto* s = go->addComponent<SpawnItems>();
        s->spawnIds = std::move(ids);
        s->count = count;
        s->chance = chance;
        // The tests look just before and just after this half second, at 0.4 and 0.6 s.
        s->onTimer = 0.5f;
        go->setActive(true);
        stepFrames(1);
        return s;
    }
};

TEST_F(ItemSpawner, EveryIdItMayThrowHasItsPoolBeforeTheFirstBatch) {
    makeTable({PoolIds::POOLED_FRAG_MINE, PoolIds::POOLED_TIMED_GRENADE});
    // The spawner is never activated here, so the pools must come from its start alone.
    makeSpawner({PoolIds::POOLED_FRAG_MINE, PoolIds::POOLED_TIMED_GRENADE}, 3);
    for (PoolIds id : {PoolIds::POOLED_FRAG_MINE, PoolIds::POOLED_TIMED_GRENADE})
        EXPECT_TRUE(PoolConfig::PoolExists(*PoolConfig::getSpecs(id))) << static_cast<int>(id);
}

TEST_F(ItemSpawner, ABatchIsSpreadInWholeDegreeStepsAroundTheSpawnerWhenItsTimeIsUp) {
    // The step is 360 / count cut to a whole degree: 360 / 3 = 120, and 360 / 7 = 51.4 becomes 51.
    // With seven items the last one is at 306, which leaves a slightly wider gap of 54 before the
    // first.
    const struct {
        int count;
        int step;
    } cases[] = {{3, 120}, {7, 51}};
    makeTable({PoolIds::POOLED_FRAG_MINE});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The previous row's items are put away first, so that those found active later belong to
        // this batch.
        for (GameObject* left : activeInPool(PoolIds::POOLED_FRAG_MINE)) left->setActive(false);
        SpawnItems* spawner = makeSpawner({PoolIds::POOLED_FRAG_MINE}, c.count);
        spawner->activate(hero);
        stepSeconds(0.4f);
        EXPECT_TRUE(activeInPool(PoolIds::POOLED_FRAG_MINE).empty()) << "not before its time";
        stepSeconds(0.2f);
        EXPECT_FALSE(spawner->gameObject()->activeSelf()) << "the spawner goes once it has thrown";
        const std::vector<GameObject*> items = activeInPool(PoolIds::POOLED_FRAG_MINE);
        ASSERT_EQ(items.size(), static_cast<std::size_t>(c.count));
        std::vector<int> angles;
        for (GameObject* item : items) {
            const Vector3 p = item->transform()->position();
            // The spawner stands at the origin, so an item's distance from it is simply the length
            // of its position.
            EXPECT_NEAR(p.magnitude(), SpawnItems::kSpawnDistance, 1e-3f);
            EXPECT_GT(p.y, 0.0f) << "thrown upward and out";
            // The angle runs from +z towards +x, and rounding removes the float error.
            int a = static_cast<int>(std::lround(std::atan2(p.x, p.z) * 180.0 / 3.14159265358979));
            // Brings the angle into 0 to 359. The third of three items comes out as -120 and turns
            // into 240.
            angles.push_back((a + 360) % 360);
        }
        // Sorting makes the check independent of the order in which the items were thrown.
        std::sort(angles.begin(), angles.end());
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(angles[static_cast<std::size_t>(i)], i * c.step);
    }
}

TEST_F(ItemSpawner, NoChanceOrNoCountThrowsNothing) {
    makeTable({PoolIds::POOLED_FRAG_MINE});
    // Each row switches off one condition and leaves the other fulfilled, so either alone has to
    // stop the throw.
    for (auto [count, chance] : {std::pair{3, 0.0f}, std::pair{0, 1.0f}}) {
        makeSpawner({PoolIds::POOLED_FRAG_MINE}, count, chance)->activate(hero);
        stepSeconds(0.6f);
        EXPECT_TRUE(activeInPool(PoolIds::POOLED_FRAG_MINE).empty()) << count << " at " << chance;
    }
}

// ---- the homing needle inside its prey ----

TEST_F(ItemSpawner, ANeedleHurtsWhatItEntersOnceAndInsideItItsTurningDrainsToNothing) {
    makeRegistry();
    // The hero is moved far to the side so as not to be in the needle's way.
    hero->transform()->setPosition({20, 0, 0});
    // With a radius of 2 at z 3 the prey begins at z 1, which leaves plenty of room for the needle
    // to stay inside it afterwards.
    HealthHandler* prey = makeActor("Prey", 1000, HealthType::TYPE_HOSTILE, {0, 0, 3}, true, [](GameObject* go) {
        go->addComponent<SphereCollider>()->setRadius(2.0f);
    });
    // The friend fills z 0.9 to 1.5 on the same line. A needle of radius 0.2 touches it at 0.7 and
    // the prey at 0.8, so it passes the friend first.
    HealthHandler* friendOnTheWay = makeActor("Friend", 1000, HealthType::TYPE_FRIENDLY, {0, 0, 1.2f}, true, [](GameObject* go) {
        go->addComponent<SphereCollider>()->setRadius(0.3f);
    });
    GameObject* go = GameObject::create("Needle");
    go->setActive(false);
    auto* trigger = go->addComponent<SphereCollider>();
    trigger->setRadius(0.2f);
    // A trigger on a kinematic body reports what it enters without being stopped or pushed by it.
    trigger->setIsTrigger(true);
    auto* body = go->addComponent<Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* needle = go->addComponent<HomingNeedleAI>();
    needle->damage = 25.0f;
    go->setActive(true);
    float inside = -1.0f;
    // Runs until the first loss of health and notes the time. The limit of 200 frames ends the
    // test if the needle never arrives.
    for (int frame = 0; frame < 200 && inside < 0.0f; ++frame) {
        stepFrames(1);
        if (prey->getHealth() < 1000.0f) inside = Time::time();
    }
    ASSERT_GE(inside, 0.0f) << "it reached its prey";
    EXPECT_FLOAT_EQ(prey->getHealth(), 975.0f);
    EXPECT_FLOAT_EQ(friendOnTheWay->getHealth(), 1000.0f) << "only hostiles are hurt";
    // The needle is still inside the prey during this time, so a hit repeated per frame would show
    // in the health.
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(prey->getHealth(), 975.0f) << "one hit per entry";
    EXPECT_FLOAT_EQ(needle->currentAngularSpeed, 0.0f) << "four times its gain drains away, never below nothing";
}

// ---- the health pack, the decoy and the parachute, from the game's own templates ----

class ContentGear : public ContentMissionFixture {};

TEST_F(ContentGear, AHealthPackHealsItsShareEvenlyOverItsTimeAndSwitchesOffASecondLater) {
    const std::optional<std::string> id = GameData::getSkillIdForAsset("HealthPack");
    ASSERT_TRUE(id.has_value());
    // The skill is entered as bought so that the pack takes its values from the skill's first
    // level.
    GameData::Instance()->getPlayerData()->boughtSkillsIds.push_back(*id);
    HealthHandler* owner = makeActor("Owner", 200, HealthType::TYPE_FRIENDLY);
    // Starting at 20 of 200 leaves room for the whole healing of 50, so the maximum never cuts it
    // short.
    owner->setHealth(20.0f);
    GameObject* tpl = Resources::load<GameObject>("Gear/HealthPack");
    ASSERT_NE(tpl, nullptr);
    auto* pack = instantiate(tpl)->getComponent<SkillHealthPack>();
    ASSERT_NE(pack, nullptr);
    stepFrames(1);
    // The first level of the skill: a quarter of the maximum over five seconds.
    ASSERT_FLOAT_EQ(pack->getHealthIncreasePercentage(), 0.25f);
    ASSERT_FLOAT_EQ(pack->getActualHealingTime(), 5.0f);
    pack->setOwner(owner->gameObject());
    pack->activate(-1.0f);
    const float start = Time::time();
    // A quarter of the owner's maximum of 200, not of the current 20.
    EXPECT_FLOAT_EQ(pack->actualHealAmount(), 50.0f);
    EXPECT_EQ(pack->transform()->parent(), owner->transform()) << "it rides on its owner";

    while (Time::time() - start < 2.0f) stepFrames(1);
    // The 50 points over 5 s make 10 a second, so the owner has about 40 after 2 s.
    EXPECT_NEAR(owner->getHealth(), 20.0f + 10.0f * (Time::time() - start), 0.3f) << "ten points a second";
    while (Time::time() - start <= 5.0f) stepFrames(1);
    // One more frame after the healing time gives the pack the chance to hand out what rounding
    // held back.
    stepFrames(1);
    EXPECT_NEAR(owner->getHealth(), 70.0f, 1e-3f) << "the last fraction comes right after the healing time";
    EXPECT_TRUE(pack->gameObject()->activeSelf());
    while (Time::time() - start < 6.1f) stepFrames(1);
    // Five seconds of healing and one of waiting are over at 6.1 s.
    EXPECT_FALSE(pack->gameObject()->activeSelf());
    EXPECT_NEAR(owner->getHealth(), 70.0f, 1e-3f) << "never more than its share";
}

TEST_F(ContentGear, ADecoyCallsOutEverySecondOfRealTimeAlsoInSlowMotion) {
    GameObject* tpl = Resources::load<GameObject>("Gear/Decoy");
    ASSERT_NE(tpl, nullptr);
    GameObject* go = instantiate(tpl);
    // The argument includes inactive children, as the template may not be switched on yet.
    auto* decoy = go->getComponentInChildren<Decoy>(true);
    ASSERT_NE(decoy, nullptr);
    go->setActive(true);
    Time::setTimeScale(0.25f);
    stepFrames(1);
    // The baseline for the counts below, taken after the first frame so that the opening call is
    // already in it.
    const int first = decoy->noisesMade();
    EXPECT_GE(first, 1) << "a call as soon as it stands";
    // 3 s of real time at a quarter of the speed: three more calls, not one.
    stepFrames(150);
    // The time scale is global, so it goes back to normal as soon as the slow part is over.
    Time::setTimeScale(1.0f);
    EXPECT_EQ(decoy->noisesMade() - first, 3);
    go->setActive(false);
    // Two seconds pass here, enough for two more calls if the decoy were still running.
    stepFrames(100);
    EXPECT_EQ(decoy->noisesMade() - first, 3) << "a decoy put away is quiet";
}

TEST_F(ContentGear, TheParachuteSoundsAsItOpensAndAgainAsTheHeroTouchesDown) {
    GameObject* tpl = Resources::load<GameObject>(ParachuteLandingAnimationHandler::kParachuteResource);
    ASSERT_NE(tpl, nullptr);
    GameObject* chute = instantiate(tpl);
    auto* voice = chute->getComponent<AudioSource>();
    ASSERT_NE(voice, nullptr);
    const float start = Time::time();
    std::vector<std::pair<float, float>> sounding;  // spans of time the voice was heard
    bool was = false;
    // Three seconds reach past the landing at about 2 s and leave time for its sound to begin.
    while (Time::time() - start < 3.0f) {
        stepFrames(1);
        const bool now = voice->isPlaying();
        const float t = Time::time() - start;
        // A change from silent to sounding opens a new span and every further sounding frame
        // stretches it, so one unbroken sound counts once however long it lasts.
        if (now && !was) sounding.emplace_back(t, t);
        if (now) sounding.back().second = t;
        was = now;
    }
    ASSERT_EQ(sounding.size(), 2u) << "the canopy opening and the landing";
    EXPECT_LT(sounding[0].first, 0.2f);
    EXPECT_NEAR(sounding[1].first, 2.0f, 0.1f);
}

} // namespace
} // namespace hm::game::test
