/*
 * Plays an escort and a food truck chase frame by frame, with the hero moved by hand to be near or
 * far from what he follows. Each fixture builds its objective on an inactive object, wires its end
 * callback and ring, and puts it under the missions object; most tests then add it to the stage
 * and call play(). Helpers such as walkAlong and followTruck reposition the hero before each
 * frame, because both objectives move on only while he keeps up. Expected speeds, timers and
 * distances follow from the rates set in the builders and the fixed frame time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/combat/AttackTarget.h"
#include "game/objectives/CaptureArea.h"
#include "game/objectives/CollectHandler.h"
#include "game/objectives/EscapingFoodTruck.h"
#include "game/objectives/Escort.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

// The fixture's frame time.
constexpr float kFrame = 0.02f;

// God mode is a list of elements with their own ids, so this asks whether one particular source is
// in force, whatever other sources may be doing.
bool hasGodMode(const HealthHandler* h, const std::string& id) {
    return std::any_of(h->godModeElements().begin(), h->godModeElements().end(),
                       [&](const GodModeTimedElement& e) { return e.ElementId == id; });
}

class EscortTest : public ObjectivesFixture {
protected:
    void SetUp() override {
        ObjectivesFixture::SetUp();
        // Set before any objective is built, so the mission plays in a level that counts as
        // running.
        level->gameRunning = true;
        GameObject* container = GameObject::create("NavMeshContainer");
        GameObject* ground = GameObject::create("Ground", container->transform());
        // The box is 1 unit high and centred at -0.5, which puts its upper face exactly at y = 0,
        // where the person and the landing place stand.
        ground->transform()->setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider>()->setSize({200, 1, 200});
        auto* surface = container->addComponent<NavMeshSurface>();
        // Leaves the Player layer out of the bake, so the hero does not cut a hole in the mesh.
        surface->layerMask = ~LayerMask::getMask({"Player"});
        // A fatal failure here keeps the test body from running, so no escort is tried without a
        // mesh to walk on.
        ASSERT_TRUE(surface->buildNavMesh());
    }

    // The person at the origin, the helicopter's place 30 units ahead with a radius of 4.
    Escort* escort(bool withDestination = true) {
        destination = GameObject::create("LandingPlace", missionsObject->transform());
        destination->transform()->setPosition({0, 0, 30});
        // Inactive while the radius is set, as the person is below, so activation finds the area
        // configured.
        destination->setActive(false);
        destination->addComponent<CaptureArea>()->areaSpecificData.AreaRadius = 4.0f;
        destination->setActive(true);

        GameObject* go = GameObject::create("Person", missionsObject->transform());
        go->setActive(false);
        auto* agent = go->addComponent<NavMeshAgent>();
        agent->setSpeed(4.0f);
        // Far above the rate of 8 that the speed test measures, so the agent's own acceleration
        // does not blur the ramp set by the objective.
        agent->setAcceleration(100.0f);
        agent->setAngularSpeed(720.0f);
        agent->setEnabled(false);
        auto* o = go->addComponent<Escort>();
        o->objectiveGeneralData.ObjectiveName = "OBJECTIVE_ESCORT_PERSON";
        o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
        o->areaSpecificData.AreaRadius = 5.0f;
        o->lineRenderer = GameObject::create("Ring", go->transform())->addComponent<LineRenderer>();
        GameObject* body = GameObject::create("Body", go->transform());
        personHealth = body->addComponent<HealthHandler>();
        personHealth->type = HealthType::TYPE_FRIENDLY;
        personHealth->healthBase = 50.0f;
        target = body->addComponent<AttackTarget>();
        // The resting priority. The tests expect 8 while the person can be targeted and -1 again
        // once that ends.
        target->defaultPriority = -1;
        go->setActive(true);
        // Handed over once made, as a composite hands itself to its steps.
        if (withDestination) o->PassObjectiveObjectOnCreation(destination);
        stage.add(o, false);
        return o;
    }
    // The condition is checked before each step, so one that already holds costs no frame. It is
    // evaluated once more at the end, so a result reached on the last permitted frame still
    // counts.
    bool stepUntil(const std::function<bool()>& done, int frames = 5000) {
        for (int i = 0; i < frames && !done(); ++i) stepFrames(1);
        return done();
    }
    // The hero keeps up with the person for `seconds`.
    void walkAlong(Escort* o, float seconds) {
        // The hero is placed one unit behind the person before every step. The number of frames is
        // rounded up: 0.25 s at 0.02 s gives 13 frames, or 0.26 s, and a call with kFrame gives
        // exactly one.
        for (float t = 0; t < seconds; t += kFrame) {
            hero->transform()->setPosition(o->transform()->position() + Vector3(0, 0, -1));
            stepFrames(1);
        }
    }

    GameObject* destination = nullptr;
    HealthHandler* personHealth = nullptr;
    AttackTarget* target = nullptr;
};

TEST_F(EscortTest, ThePersonSpeedsUpNearTheHeroAndSlowsToAStopAtEightUnitsPerSecondSquaredWhenLeft) {
    Escort* o = escort();
    // Thirty units away, well outside the person's radius of 5.
    hero->transform()->setPosition({0, 0, -30});
    play();
    ASSERT_TRUE(o->IsObjectiveActive());
    EXPECT_FLOAT_EQ(o->startingSpeed(), 4.0f);
    EXPECT_FALSE(o->hasStartedWalking());
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(o->agent()->speed(), 0.0f) << "nobody came: the person waits";
    walkAlong(o, 0.25f);
    EXPECT_TRUE(o->hasStartedWalking());
    EXPECT_EQ(target->defaultPriority, 8) << "enemies may go for the person from now on";
    // 0.26 s at 8 units per second squared gives 2.08; the tolerance covers a frame's worth of
    // speed, 0.16, either way.
    EXPECT_NEAR(o->agent()->speed(), 2.0f, 0.17f);
    // Another second would add 8 without a cap, so an exact 4 shows the clamp at the starting
    // speed.
    walkAlong(o, 1.0f);
    EXPECT_FLOAT_EQ(o->agent()->speed(), 4.0f) << "never above the agent's own speed";
    hero->transform()->setPosition({60, 0, -60});
    // Losing 8 per second for 0.25 s takes the speed from 4 back to about 2.
    stepSeconds(0.25f);
    EXPECT_NEAR(o->agent()->speed(), 2.0f, 0.17f);
    // The remaining 2 is gone after a quarter of a second. The extra time shows that the speed
    // stops at zero and does not turn negative.
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(o->agent()->speed(), 0.0f);
    const Vector3 waiting = o->transform()->position();
    stepSeconds(1.0f);
    EXPECT_LT((o->transform()->position() - waiting).magnitude(), 0.05f) << "left alone, the person waits";
    walkAlong(o, 0.25f);
    EXPECT_GT(o->agent()->speed(), 1.5f) << "back with the hero, the person walks on";
}

TEST_F(EscortTest, ProgressIsMeasuredInSquaredDistances) {
    Escort* o = escort();
    hero->transform()->setPosition({0, 0, -1});
    play();
    walkAlong(o, 0.1f);
    ASSERT_TRUE(o->hasStartedWalking());
    // The way is 30 units, so 900 squared, less the squared radius of 16 divided by 1.2, about
    // 13.3. The start value is therefore near 886.7.
    EXPECT_NEAR(o->startDistance(), 900.0f - 16.0f / 1.2f, 1.0f);
    EXPECT_FLOAT_EQ(o->sqrAreaRadius(), 16.0f);
    // Walks one frame at a time until the squared distance falls to 225, which is 15 units, half
    // the way.
    for (int i = 0; i < 2000 && o->currentDistance() > 15.0f * 15.0f; ++i) walkAlong(o, kFrame);
    const float expected = (o->startDistance() - o->currentDistance()) / o->startDistance();
    EXPECT_NEAR(o->ObjectiveProgress(), expected, 0.02f);
    // At 15 units the share is (886.7 - 225) / 886.7, about 0.75, while a plain distance would
    // give roughly half.
    EXPECT_GT(o->ObjectiveProgress(), 0.7f) << "half the way in distance is about three quarters of the progress";
}

TEST_F(EscortTest, ArrivingCompletesOnlyOnceThePersonHasStoppedAndThePickUpReturnsTheHeroAfterwards) {
    Escort* o = escort();
    hero->transform()->setPosition({0, 0, -1});
    play();
    // Stops on the very frame the person crosses the radius; both sides of the comparison are
    // squared. The cap of 3000 frames is one minute of walking.
    for (int i = 0; i < 3000 && o->currentDistance() >= o->sqrAreaRadius(); ++i) walkAlong(o, kFrame);
    ASSERT_LT(o->currentDistance(), o->sqrAreaRadius());
    // Shows that the person is still moving on entry, without which the next check would prove
    // nothing about stopping.
    EXPECT_GT(o->agent()->speed(), 0.0f);
    EXPECT_FALSE(o->IsObjectiveCompleted()) << "entering the radius is not enough";
    // At the slowing rate measured above, coming to rest from 4 would take half a second, so a
    // tenth is too short to finish.
    walkAlong(o, 0.1f);
    EXPECT_FALSE(o->IsObjectiveCompleted());
    for (int i = 0; i < 200 && !o->IsObjectiveCompleted(); ++i) walkAlong(o, kFrame);
    ASSERT_TRUE(o->IsObjectiveCompleted());
    // Compared exactly, because completion waits for a speed of zero and not for a small one.
    EXPECT_EQ(o->agent()->speed(), 0.0f) << "exactly at rest";
    EXPECT_EQ(target->defaultPriority, -1);
    EXPECT_TRUE(heroController->isDisabled()) << "the hero watches the pick-up";
    EXPECT_TRUE(hasGodMode(heroHealth, "Mission.Escort"));
    // Time for the whole pick-up to play out. The hero's controls and his god mode must both be
    // given back by then.
    stepSeconds(14.5f);
    EXPECT_FALSE(personHealth->gameObject()->activeSelf()) << "the person is gone with the helicopter";
    EXPECT_FALSE(heroController->isDisabled()) << "a mission that goes on gives the hero back his controls";
    EXPECT_FALSE(hasGodMode(heroHealth, "Mission.Escort"));
}

TEST_F(EscortTest, ThePersonsDeathFailsTheObjectiveAndStopsThePerson) {
    Escort* o = escort();
    hero->transform()->setPosition({0, 0, -1});
    play();
    walkAlong(o, 1.0f);
    // The person must be walking first, or the zero speed after the death would say nothing.
    ASSERT_GT(o->agent()->speed(), 0.0f);
    personHealth->kill();
    stepFrames(1);
    EXPECT_TRUE(o->IsObjectiveFailed());
    // Reached within a single frame, unlike the gradual slowing when the hero merely falls behind.
    EXPECT_FLOAT_EQ(o->agent()->speed(), 0.0f);
    EXPECT_FALSE(level->endGameCalls.empty()) << "a campaign mission fails with it";
}

TEST_F(EscortTest, WhileTheHeroIsDownThePersonCannotBeHurtOrTargeted) {
    Escort* o = escort();
    hero->transform()->setPosition({0, 0, -1});
    play();
    // Enough walking for the person to have set off, which is when the target priority goes up to
    // 8.
    walkAlong(o, 0.2f);
    heroController->disablePlayer(false);
    stepFrames(1);
    EXPECT_TRUE(hasGodMode(personHealth, "Mission.Escort"));
    EXPECT_EQ(target->defaultPriority, -1);
    // Both effects have to be undone when the hero returns: a god mode left behind would make the
    // person unkillable, and a priority left at -1 would keep enemies away.
    heroController->enablePlayer();
    stepFrames(1);
    EXPECT_FALSE(hasGodMode(personHealth, "Mission.Escort"));
    EXPECT_EQ(target->defaultPriority, 8);
}

TEST_F(EscortTest, AnEscortWithoutADestinationIsTakenWhereThePersonStandsInsteadOfNeverEnding) {
    Escort* o = escort(false);
    hero->transform()->setPosition({0, 0, -1});
    play();
    // 200 frames are 4 s, far less than a walk to any landing place, so completion has to come
    // from standing still.
    ASSERT_TRUE(stepUntil([&] { return o->IsObjectiveCompleted(); }, 200));
    EXPECT_EQ(o->destination(), nullptr);
}

// ---------------------------------------------------------------------------------------------

class FoodTruckTest : public ObjectivesFixture {
protected:
    // Hangs the counter label on the mission controller and leaves the hero 60 units away, so no
    // food is picked up until a test brings him closer.
    void SetUp() override {
        ObjectivesFixture::SetUp();
        GameObject* panel = GameObject::create("TopObjectiveCounterPanel", missionsObject->transform());
        counter = GameObject::create("Counter", panel->transform())->addComponent<Text>();
        missions->TopObjectiveCounter = counter;
        foodTemplate = GameObject::create("FoodTemplate");
        foodTemplate->addComponent<CollectHandler>();
        // The template itself stays inactive, so it cannot be collected or mistaken for food that
        // has been dropped.
        foodTemplate->setActive(false);
        hero->transform()->setPosition({0, 0, -60});
    }
    // The withBody flag decides whether the truck has a collider of its own, which its search for
    // a free way has to ignore.
    EscapingFoodTruck* truck(int food, bool withBody = true) {
        GameObject* go = GameObject::create("Truck", missionsObject->transform());
        go->setActive(false);
        if (withBody) {
            auto* box = go->addComponent<BoxCollider>();
            box->setSize({2, 2, 4});
            // Lifts the 2 unit high box by 1, so that it stands on the ground instead of reaching
            // below it.
            box->setCenter({0, 1, 0});
        }
        auto* o = go->addComponent<EscapingFoodTruck>();
        o->objectiveGeneralData.ObjectiveName = "OBJECTIVE_FOOD_TRUCK";
        o->objectiveCompletedCallback.addPersistentListener(o, "StandardEndObjectiveCallback");
        o->areaSpecificData.AreaRadius = 6.0f;
        o->lineRenderer = GameObject::create("Ring", go->transform())->addComponent<LineRenderer>();
        GameObject* drop = GameObject::create("Drop", go->transform());
        // The box ends 2 units behind the truck's centre, so food appears half a unit clear of the
        // rear.
        drop->transform()->setLocalPosition({0, 1, -2.5f});
        EscapeFoodSpecificData& d = o->escapeFoodSpecificData;
        d.FoodTemplates = {AssetRef<GameObject>(foodTemplate)};
        d.FoodSpawnTransform = drop->transform();
        d.FoodToCollectCount = food;
        d.MaxTruckSpeed = 3.0f;
        d.TruckAcceleration = 2.0f;
        // With an interval of 3 s, food falls at about 3 s and 6 s of keeping up; the tests below
        // rely on that.
        d.FoodSpawnInterval = 3.0f;
        go->setActive(true);
        return o;
    }
    // Keeps the hero one unit to the side, inside the radius of 6, for every frame of the given
    // time.
    void followTruck(EscapingFoodTruck* o, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            hero->transform()->setPosition(o->transform()->position() + Vector3(1, 0, 0));
            stepFrames(1);
        }
    }
    // Food that was destroyed or is inactive is passed over, so collected items have to be added
    // from collectCount().
    static int foodOut(const EscapingFoodTruck* o) {
        int n = 0;
        for (const Ref<GameObject>& f : o->foodObjects())
            if (f && f->activeSelf()) ++n;
        return n;
    }

    Text* counter = nullptr;
    GameObject* foodTemplate = nullptr;
};

TEST_F(FoodTruckTest, FoodDropsEveryIntervalOnlyWhileTheHeroKeepsUpAndTheTimerHoldsWhenHeFallsBehind) {
    EscapingFoodTruck* o = truck(6);
    stage.add(o);
    play();
    ASSERT_TRUE(o->IsObjectiveActive());
    EXPECT_TRUE(o->ShouldShowIndicator);
    // Seven seconds give drops at 3 and 6 and leave 1 s on the timer, which counts up from the
    // last drop.
    followTruck(o, 7.0f);
    EXPECT_EQ(o->spawnIndex(), 2);
    // An item is either still lying there or already collected, so the sum holds however quickly
    // the hero picks it up.
    EXPECT_EQ(foodOut(o) + o->collectCount(), 2) << "the hero close behind picks food up as it falls";
    EXPECT_NEAR(o->nextPickupTimer(), 1.0f, 0.05f);
    EXPECT_GT(o->transform()->position().magnitude(), 1.0f) << "its own body does not block its way";
    hero->transform()->setPosition({0, 0, -200});
    stepSeconds(3.0f);
    EXPECT_EQ(o->spawnIndex(), 2);
    EXPECT_NEAR(o->nextPickupTimer(), 1.0f, 0.05f) << "the timer waits for the hero";
    // From at most 3 units per second, slowing at the configured rate of 2 takes 1.5 s, within the
    // 3 s given.
    EXPECT_FLOAT_EQ(o->currentSpeed(), 0.0f);
}

TEST_F(FoodTruckTest, TheTruckDoesNotAdvanceWhileItTurnsByMoreThanAThirdOfADegree) {
    EscapingFoodTruck* o = truck(6);
    stage.add(o);
    play();
    int turning = 0;
    int moving = 0;
    for (int i = 0; i < 400; ++i) {
        // Position and heading are read before the step, since the truck decides from them whether
        // it may advance in this frame.
        const Vector3 before = o->transform()->position();
        const Quaternion heading = o->transform()->rotation();
        hero->transform()->setPosition(before + Vector3(1, 0, 0));
        stepFrames(1);
        Vector3 to = o->currentDestination() - before;
        to.y = 0;
        // Close to the destination the direction is hardly defined and a new target may be chosen,
        // so such frames are not judged.
        if (to.sqrMagnitude() < EscapingFoodTruck::kArrivedSqrDistance) continue;
        if (Quaternion::angle(heading, Quaternion::lookRotation(to, Vector3::up())) > EscapingFoodTruck::kMaxTurnDegrees) {
            ++turning;
            // A squared movement of 1e-8 is a ten-thousandth of a unit, against 0.06 per frame at
            // full speed.
            EXPECT_LT((o->transform()->position() - before).sqrMagnitude(), 1e-8f) << "frame " << i;
        } else if ((o->transform()->position() - before).sqrMagnitude() > 1e-8f) {
            ++moving;
        }
    }
    // Both kinds of frame must have occurred, otherwise the check inside the loop could pass
    // without ever being made.
    EXPECT_GT(turning, 0);
    EXPECT_GT(moving, 0);
}

TEST_F(FoodTruckTest, ABoxedInTruckWaitsInsteadOfSearchingForever) {
    int i = 0;
    // One crate on each side, centred 2.5 units out and 1 unit wide, so the inner faces are 2
    // units from the truck's centre.
    for (const Vector3 at : {Vector3(2.5f, 1, 0), Vector3(-2.5f, 1, 0), Vector3(0, 1, 2.5f), Vector3(0, 1, -2.5f)}) {
        GameObject* wall = GameObject::create("Crate" + std::to_string(i++));
        wall->transform()->setPosition(at);
        wall->addComponent<BoxCollider>()->setSize({1.0f, 2, 1.0f});
    }
    // The gaps between the crates are closed too.
    for (const Vector3 at : {Vector3(2, 1, 2), Vector3(-2, 1, 2), Vector3(2, 1, -2), Vector3(-2, 1, -2)}) {
        GameObject* wall = GameObject::create("Crate" + std::to_string(i++));
        wall->transform()->setPosition(at);
        wall->addComponent<BoxCollider>()->setSize({1.6f, 2, 1.6f});
    }
    // No collider here: the 4 unit long box would reach exactly to the faces of the crates in
    // front and behind.
    EscapingFoodTruck* o = truck(3, false);
    stage.add(o);
    play();
    // 100 frames are 2 s, short of the 3 s interval. The hero stays half a unit away, so it is the
    // crates and not his absence that hold the truck.
    for (int f = 0; f < 100; ++f) {
        hero->transform()->setPosition({0.5f, 0, 0});
        stepFrames(1);
    }
    EXPECT_LT(o->transform()->position().magnitude(), 1e-4f) << "nowhere to go: it waits";
    EXPECT_EQ(o->spawnIndex(), 0) << "no food in two seconds with a three-second interval";
}

TEST_F(FoodTruckTest, ActivationLeavesTheRunsGeneratorAsItWas) {
    EscapingFoodTruck* o = truck(3);
    // A known seed, then a copy of the state. Activation is called directly, without the stage or
    // any frames, so it is the sole step between the two readings.
    Random::initState(99);
    const RandomState before = Random::state();
    o->IsObjectiveActive(true);
    EXPECT_TRUE(Random::state() == before) << "no reseeding: later draws of the run stay as they were";
}

TEST_F(FoodTruckTest, CollectingAllTheFoodCompletesAndTheTopCounterCounts) {
    EscapingFoodTruck* o = truck(2);
    stage.add(o);
    play();
    stepFrames(2);
    EXPECT_EQ(counter->text(), "0/2");
    // The food objects already exist after two frames, long before the first drop is due, so they
    // can be collected here without waiting for the truck.
    o->foodObjects()[0]->getComponent<CollectHandler>()->DelayedCollect();
    EXPECT_EQ(o->collectCount(), 1);
    EXPECT_EQ(counter->text(), "1/2");
    // The count and the label change at once, but completion is decided in the frame update, so a
    // frame is needed before either check on it.
    stepFrames(1);
    EXPECT_FALSE(o->IsObjectiveCompleted());
    o->foodObjects()[1]->getComponent<CollectHandler>()->DelayedCollect();
    stepFrames(1);
    EXPECT_TRUE(o->IsObjectiveCompleted());
}

} // namespace

} // namespace hm::game::test
