/*
 * Runs captures from the hero's first step inside to their endings: the evacuation ride, the
 * packed supply crate, and the helicopter, hatch and sound effects that go with them. Tests build
 * an area, start the mission, move the hero and then step either a fixed time or until a condition
 * holds. Delays are mostly checked by sampling just before and just after the expected moment. The
 * hero, mission, level and helicopter pool outlive a single loop case, so loops undo what a case
 * changed before the next one starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/Airstrike.h"
#include "game/core/PoolConfig.h"
#include "game/mission/LevelInfo.h"
#include "game/objectives/CaptureArea.h"
#include "game/objectives/HatchCloser.h"
#include "game/objectives/HelicopterEvacuationAnimationHandler.h"
#include "game/objectives/HelicopterMoveAwayHandler.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

class CaptureAreaTest : public ObjectivesFixture {
protected:
    // Returns the concrete type, so that a test can fill in members only a subclass has, such as
    // the evacuation's strike or the supply drop's containers.
    template <class T = CaptureArea>
    T* area(float captureTime, const char* completion = "StandardEndObjectiveCallback", bool drain = false) {
        GameObject* go = GameObject::create("Area", missionsObject->transform());
        // The object stays inactive until its data, callback and renderer are in place, so that
        // the component wakes with them set.
        go->setActive(false);
        T* a = go->addComponent<T>();
        a->objectiveGeneralData.ObjectiveName = "OBJECTIVE_CAPTURE_AREA";
        a->areaSpecificData.AreaRadius = 5.0f;
        a->captureAreaSpecificData.CaptureTime = captureTime;
        a->captureAreaSpecificData.DecreaseCaptureTimeWhenCircleIsInactive = drain;
        a->objectiveCompletedCallback.addPersistentListener(a, completion);
        a->lineRenderer = go->addComponent<LineRenderer>();
        go->setActive(true);
        stage.add(a, false);
        return a;
    }
    void heroAt(Vector3 p) { hero->transform()->setPosition(p); }
    // The controller's first pass activates the first area of the test; later ones by hand.
    void start(Objective* o) {
        play();
        if (!o->IsObjectiveActive()) o->IsObjectiveActive(true);
    }
    // Tests the condition before each frame, so a condition that already holds costs no step. When
    // the frames run out it returns the condition's last value, which makes a stalled sequence
    // fail the caller's assertion instead of looping forever.
    bool stepUntil(const std::function<bool()>& done, int frames = 1000) {
        for (int i = 0; i < frames && !done(); ++i) stepFrames(1);
        return done();
    }
    // The evacuation helicopter's pool: one copy with its mover and an animator.
    void helicopterPool() {
        // The path registered here must match the row's resourcePath below, as that is how the
        // pool finds its template.
        Resources::registerTemplate("Tests/Objectives/Helicopter", [] {
            GameObject* go = GameObject::create("Helicopter");
            go->addComponent<Animator>();
            go->addComponent<HelicopterMoveAwayHandler>();
            return go;
        });
        PoolSpecs row;
        row.id = PoolIds::POOLED_HELICOPTER_EVACUATE;
        row.resourcePath = "Tests/Objectives/Helicopter";
        row.poolSize = 1;
        row.initialPoolSize = 1;
        row.SetName();
        auto* table = GameObject::create("PoolConfig")->addComponent<PoolConfig>();
        table->specs = {row};
        // With one copy and no growth, a helicopter left in use by one case would leave none for
        // the next. Both settings must be made before createPools runs.
        table->preventPoolIncrease = true;
        PoolConfig::createPools();
    }
    HealthHandler* hostileAt(LevelInfo* info, Vector3 p) {
        GameObject* go = GameObject::create("Zombie");
        go->transform()->setPosition(p);
        auto* health = go->addComponent<HealthHandler>();
        health->type = HealthType::TYPE_HOSTILE;
        health->healthBase = 10.0f;
        // The enemy is registered with the level as well as typed hostile; its health alone would
        // not put it on the level's list.
        info->registerObject(go);
        return health;
    }
    // The first entry with the id decides, and it counts only if its EndTime is negative. An entry
    // with an end time of 0 or later gives false, so this is stricter than asking whether god mode
    // is active.
    bool hasGodMode(const std::string& id) const {
        for (const auto& e : heroHealth->godModeElements())
            if (e.ElementId == id) return e.EndTime < 0.0f;
        return false;
    }
    Airstrike* standbyStrike() {
        GameObject* go = GameObject::create("EvacuationStrike");
        // Starts inactive, so activeSelf later tells whether the evacuation launched the strike.
        go->setActive(false);
        return go->addComponent<Airstrike>();
    }
};

TEST_F(CaptureAreaTest, StepsOutsideDrainTheCaptureOnlyWhenTheAreaSaysSo) {
    for (const bool drain : {true, false}) {
        SCOPED_TRACE(drain);
        CaptureArea* a = area(10.0f, "StandardEndObjectiveCallback", drain);
        heroAt({30, 0, 0});
        start(a);
        heroAt({0, 0, 0});
        // Four seconds inside bring the timer to 4. Two seconds outside then take it back to 2
        // with draining, at the same rate as it filled, or leave it at 4 without. One more second
        // inside gives 3 or 5, out of a capture time of 10 that is not reached.
        stepSeconds(4.0f);
        heroAt({30, 0, 0});
        stepSeconds(2.0f);
        EXPECT_NEAR(a->captureTimer(), drain ? 2.0f : 4.0f, 0.05f) << "where the capture resumes";
        heroAt({0, 0, 0});
        stepSeconds(1.0f);
        EXPECT_NEAR(a->captureTimer(), drain ? 3.0f : 5.0f, 0.05f);
        EXPECT_NEAR(a->ObjectiveProgress(), a->captureTimer() / 10.0f, 0.01f);
        destroy(a->gameObject());
        stage.mission->ObjectivesData.clear();
        stepFrames(1);
    }
}

TEST_F(CaptureAreaTest, OnlyAnEvacuationAreaStopsTheHeroTheMomentItIsCaptured) {
    for (const bool evacuate : {false, true}) {
        SCOPED_TRACE(evacuate);
        // The hero is enabled for each case so that a disabled state can only come from that
        // case's capture.
        heroController->enablePlayer();
        CaptureArea* a = evacuate ? area<CaptureAreaEvacuate>(0.5f, "EvacuateEndCallback") : area(0.5f);
        start(a);
        heroAt({0, 0, 0});
        ASSERT_TRUE(stepUntil([&] { return a->IsObjectiveCompleted(); }, 100));
        // Checked on the very frame the capture fills, with no time for the shrink or the
        // completion callback.
        EXPECT_EQ(heroController->isDisabled(), evacuate);
        destroy(a->gameObject());
        stage.mission->ObjectivesData.clear();
        stepFrames(1);
    }
}

TEST_F(CaptureAreaTest, TheEvacuationStrikesOnlyWithAHostileWithinFifteenUnitsAndReportsNineAndAQuarterSecondsLater) {
    helicopterPool();
    GameObject* shot = GameObject::create("ActionShotCamera");
    shot->transform()->setPosition({0, 7, 0});
    shot->setActive(false);
    level->actionShotCamera = shot;
    LevelInfo* info = GameObject::create("LevelInfo")->addComponent<LevelInfo>();
    struct Case {
        float enemyDistance;
        bool strike;
    };
    // The limit is inclusive: an enemy at exactly 15 units brings the strike, one at 15.05 does
    // not.
    for (const Case k : {Case{15.0f, true}, Case{15.05f, false}}) {
        SCOPED_TRACE(k.enemyDistance);
        heroController->enablePlayer();
        // The hero stands off the centre, about 3.6 units out and so still inside the 5-unit ring.
        // Distances measured from the area instead of from him would give different results below.
        heroAt({2, 0, 3});
        auto* a = area<CaptureAreaEvacuate>(0.5f, "EvacuateEndCallback");
        a->Airstike = standbyStrike();
        int evacuations = 0;
        int completions = 0;
        missions->EvacuationStartedAction.add([&] { ++evacuations; });
        a->ObjectiveCompletedEvent.add([&] { ++completions; });
        start(a);
        HealthHandler* zombie = hostileAt(info, {2 + k.enemyDistance, 0, 3});
        // Read after the start, so that status changes caused by activating the area are not
        // counted.
        const int statusBefore = statusChanges;
        ASSERT_TRUE(stepUntil([&] { return evacuations > 0; }, 300));
        const float startedAt = Time::time();
        EXPECT_EQ(statusChanges, statusBefore + 1) << "the tracker hears of the inactive objective";
        EXPECT_FALSE(a->IsObjectiveActive());
        EXPECT_EQ(a->Airstike->gameObject()->activeSelf(), k.strike);
        if (k.strike) {
            EXPECT_TRUE(a->Airstike->suppressesAirplane()) << "a silent strike";
        }
        EXPECT_TRUE(heroController->isDisabled());
        EXPECT_TRUE(hasGodMode("Objective.CaptureAreaEvacuate"));

        // The samples at 0.7 s and 0.8 s bracket the 0.75 s delay before the pick-up.
        stepSeconds(0.7f);
        EXPECT_EQ(hero->getComponent<HelicopterEvacuationAnimationHandler>(), nullptr);
        stepSeconds(0.1f);
        ASSERT_NE(hero->getComponent<HelicopterEvacuationAnimationHandler>(), nullptr) << "the pick-up after 0.75 s";
        // The handler has only just been added, and it gets a frame before its effects on the hero
        // and the camera are checked.
        stepFrames(1);
        EXPECT_TRUE(heroController->isEvacuating()) << "the hero has the helicopter's animator";
        EXPECT_TRUE(shot->activeSelf());
        // The camera is placed 15 units back from the hero on both x and z: from (2, 3) that is
        // (-13, -12).
        EXPECT_NEAR(shot->transform()->position().x, 2.0f - 15.0f, 1e-4f);
        EXPECT_NEAR(shot->transform()->position().z, 3.0f - 15.0f, 1e-4f);
        EXPECT_FLOAT_EQ(shot->transform()->position().y, 7.0f) << "the camera keeps its height";

        ASSERT_TRUE(stepUntil([&] { return completions > 0; }, 700));
        // Each of the ride's waits ends on a frame.
        EXPECT_NEAR(Time::time() - startedAt, CaptureAreaEvacuate::kEvacuationSeconds, 0.08f);
        if (k.strike) {
            EXPECT_EQ(level->endGameCalls.size(), 1u) << "the mission's last objective ends it";
        }

        // The next case starts from a hero on his feet and the helicopter back in its pool.
        destroyImmediate(hero->getComponent<HelicopterEvacuationAnimationHandler>());
        for (const Ref<GameObject>& e : PoolConfig::getInstance()->pool->at(static_cast<int>(PoolIds::POOLED_HELICOPTER_EVACUATE)))
            if (e) e->setActive(false);
        // God mode is held per id, so both entries must be released. A leftover evacuation entry
        // would let the next case pass its god mode check without granting anything.
        heroHealth->SetGodMode(false, "Objective.CaptureAreaEvacuate");
        heroHealth->SetGodMode(false, "AllMandatoryObjectivesCompleted");
        // An active camera left over from this case would satisfy the next case's check at once.
        shot->setActive(false);
        level->endGameCalls.clear();
        destroy(a->gameObject());
        destroy(a->Airstike->gameObject());
        destroy(zombie->gameObject());
        // The listener captured this pass's local counter by reference, so it must be gone before
        // the counter goes out of scope and the action is raised again.
        missions->EvacuationStartedAction.clear();
        stage.mission->ObjectivesData.clear();
        stepFrames(1);
    }
}

TEST_F(CaptureAreaTest, TheHelicopterComesDownFromAboveBehindTheHeroAndFliesOffOnItsAnimationsWord) {
    helicopterPool();
    // With no rotation the hero faces along +z, so behind him means a smaller z: the flight in
    // starts at (5, 10, 0) and ends at (5, 0, 5).
    hero->transform()->setRotation(Quaternion::identity());
    GameObject* heli = PoolConfig::getFromPool(PoolIds::POOLED_HELICOPTER_EVACUATE);
    ASSERT_NE(heli, nullptr);
    auto* mover = heli->getComponent<HelicopterMoveAwayHandler>();
    heli->transform()->setPosition({5, 0, 5});
    mover->MoveIn();
    EXPECT_NEAR(heli->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(heli->transform()->position().z, 0.0f, 1e-4f) << "5 units behind the hero's facing";
    stepSeconds(1.55f);
    EXPECT_NEAR((heli->transform()->position() - Vector3(5, 0, 5)).magnitude(), 0.0f, 1e-3f);

    // The handler receives its cue by text, and other cues must leave it where it is.
    heli->sendMessage("AnimationEvent", "SOMETHINGELSE");
    EXPECT_FALSE(mover->isMovingAway());
    heli->sendMessage("AnimationEvent", "MOVEHELIAWAY");
    ASSERT_TRUE(mover->isMovingAway());
    // The exit heading is forward turned 65 degrees about the up axis, and the flight covers 40
    // units along it at constant height.
    const Vector3 heading = Quaternion::angleAxis(65.0f, Vector3::up()) * Vector3::forward();
    const Vector3 end = Vector3(5, 0, 5) + heading * 40.0f;
    stepSeconds(2.5f);
    EXPECT_GT((heli->transform()->position() - Vector3(5, 0, 5)).magnitude(), 5.0f);
    // Sent back to its pool mid-flight, it ends where the flight would have.
    heli->setActive(false);
    EXPECT_FALSE(mover->isMovingAway());
    EXPECT_NEAR((heli->transform()->position() - end).magnitude(), 0.0f, 1e-3f);
}

TEST_F(CaptureAreaTest, ASupplyDropOfThreeAndTwoItemsShowsTheFirstAtOnceAndTheFifthAtCompletion) {
    heroAt({30, 0, 0});
    // Five seconds for five items makes each item worth one second of capture, or 0.2 of the
    // progress.
    auto* a = area<CaptureAreaPackStuff>(5.0f);
    std::vector<GameObject*> items;
    for (const int count : {3, 2}) {
        // This local hides the fixture's stage inside the loop; here it is a container for items.
        GameObject* stage = GameObject::create("Stage", a->transform());
        for (int i = 0; i < count; ++i) {
            GameObject* item = GameObject::create("Item", stage->transform());
            // A scale other than 1 lets the last check tell a return to the item's own size from a
            // reset to 1.
            item->transform()->setLocalScale(Vector3(0.7f, 0.7f, 0.7f));
            item->setActive(false);
            items.push_back(item);
        }
        a->StageContainers.emplace_back(stage);
    }
    play();
    EXPECT_EQ(a->childsCount(), 5);
    auto shown = [&] {
        int n = 0;
        for (GameObject* item : items) n += item->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 0);
    heroAt({0, 0, 0});
    // Waits for the timer itself, as the capture need not begin on the frame the hero arrives.
    ASSERT_TRUE(stepUntil([&] { return a->captureTimer() > 0.0f; }, 100));
    stepFrames(1);
    EXPECT_EQ(shown(), 1) << "the first item as soon as any time is captured";
    // Item k (from 0) shows once the progress reaches (k + 1) / 5.
    for (const int k : {1, 2, 3}) {
        SCOPED_TRACE(k);
        const float threshold = static_cast<float>(k + 1) / 5.0f;
        ASSERT_TRUE(stepUntil([&] { return a->ObjectiveProgress() >= threshold - 0.01f; }));
        EXPECT_EQ(shown(), k) << "not yet";
        ASSERT_TRUE(stepUntil([&] { return a->ObjectiveProgress() >= threshold; }));
        // Items are counted a frame after the threshold, to let the area react to the new
        // progress.
        stepFrames(1);
        EXPECT_EQ(shown(), k + 1);
    }
    ASSERT_TRUE(stepUntil([&] { return a->ObjectiveProgress() >= 0.99f; }));
    EXPECT_EQ(shown(), 4) << "the fifth waits for completion";
    ASSERT_TRUE(stepUntil([&] { return a->IsObjectiveCompleted(); }, 10));
    stepFrames(1);
    EXPECT_EQ(shown(), 5);
    stepSeconds(0.3f);
    EXPECT_NEAR(items.back()->transform()->localScale().x, 0.7f, 1e-4f) << "popped back to its own size";
}

TEST_F(CaptureAreaTest, TheCrateIsClosedHookedAndLiftedAway) {
    auto* a = area<CaptureAreaPackStuff>(5.0f);
    GameObject* lid = GameObject::create("Lid", a->transform());
    lid->transform()->setRotation(Quaternion::euler(-110, 0, 0));
    GameObject* box = GameObject::create("Box", a->transform());
    GameObject* harness = GameObject::create("Harness", box->transform());
    // The harness starts at zero scale, so reaching 1 proves that it was grown into view.
    harness->transform()->setLocalScale(Vector3::zero());
    GameObject* parachute = GameObject::create("Parachute", box->transform());
    a->Lid = lid;
    a->Box = box;
    a->Harness = harness;
    a->Parachute = parachute;
    // The ending is triggered directly by message, so neither a mission nor a capture is needed.
    // Counted from here, the checks fall at 1.6 s for the lid, 2.1 s for the harness, 3.6 s for
    // the parachute and 8.6 s for the lifted box.
    a->gameObject()->sendMessage("PackStuffEndCallback", "");
    stepSeconds(1.6f);
    EXPECT_NEAR(Quaternion::angle(lid->transform()->rotation(), Quaternion::identity()), 0.0f, 0.5f) << "the lid is shut";
    stepSeconds(0.5f);
    EXPECT_NEAR(harness->transform()->localScale().x, 1.0f, 1e-3f);
    stepSeconds(1.5f);
    EXPECT_NEAR(parachute->transform()->localScale().x, 0.5f, 1e-3f);
    EXPECT_TRUE(box->activeSelf());
    stepSeconds(5.0f);
    EXPECT_FALSE(box->activeSelf()) << "gone once lifted 15 units";
    EXPECT_NEAR(box->transform()->position().y, 15.0f, 1e-3f);
}

TEST_F(CaptureAreaTest, AHatchSwingsShutWhenItsObjectiveCompletes) {
    hm::test::ScriptedObjective* o = objective("Guarded");
    GameObject* hatch = GameObject::create("Hatch");
    // The hatch must be inactive while its objective is assigned, so that the closer wakes knowing
    // what to wait for.
    hatch->setActive(false);
    hatch->transform()->setRotation(Quaternion::euler(-80, 30, 0));
    hatch->addComponent<HatchCloser>()->objective = o;
    hatch->setActive(true);
    play();
    stepSeconds(1.0f);
    // A second of play with the objective still open must not turn the hatch about its vertical
    // axis.
    EXPECT_NEAR(hatch->transform()->eulerAngles().y, 30.0f, 1e-3f);
    o->progress = 1.0f;
    stepSeconds(1.9f);
    ASSERT_TRUE(o->IsObjectiveCompleted());
    // Only the x angle swings, from -80 through level to 1.8; the heading of 30 degrees must
    // survive the turn.
    EXPECT_NEAR(hatch->transform()->eulerAngles().x, 1.8f, 0.01f);
    EXPECT_NEAR(hatch->transform()->eulerAngles().y, 30.0f, 0.01f);
}

TEST_F(CaptureAreaTest, TheHelicopterSoundFadesAndBendsItsPitchOverTheGivenTime) {
    auto* source = GameObject::create("HeliSound")->addComponent<AudioSource>();
    source->setVolume(0.0f);
    Ref<AudioSource> ref = source;
    // Both fades are coroutines of static functions, so the test lends them the missions component
    // to run on. They work on the same source side by side, one on pitch and one on volume.
    missions->startCoroutine(CaptureAreaEvacuate::HelicopterPitchFade(1.0f, 0.85f, 2.0f, ref));
    missions->startCoroutine(CaptureAreaEvacuate::HelicopterAudioFade(true, 2.0f, ref));
    stepSeconds(1.0f);
    // Halfway through the 2 s the pitch is 1 - 0.15 / 2 = 0.925 and the volume is 0.5. After the
    // end both must equal their targets, not merely come close.
    EXPECT_NEAR(source->pitch(), 0.925f, 0.01f);
    EXPECT_NEAR(source->volume(), 0.5f, 0.02f);
    stepSeconds(1.1f);
    EXPECT_FLOAT_EQ(source->pitch(), 0.85f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    // A fade still running would overwrite this value on a later frame.
    source->setPitch(1.0f);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f) << "the fade has ended";
}

} // namespace

} // namespace hm::game::test
