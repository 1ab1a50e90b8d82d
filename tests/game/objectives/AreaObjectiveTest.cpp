/*
 * Steps capture areas and marker rings through simulated frames and checks their geometry, their
 * tracker state and the moment completion is reported. A typical test builds an area at the
 * origin, starts the mission, moves the hero by setting his position, then steps frames so that
 * the area can react. Capturing ends in two stages: the objective counts as completed once the
 * capture is full, but its completed event waits until the ring has shrunk. The hero, mission and
 * level objects are shared through the fixture, so the loop that replays the mission resets them
 * between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/LineRenderer.h"
#include "game/objectives/CaptureArea.h"
#include "game/objectives/ObjectiveCircle.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

// With the area centred on the origin, the hero's coordinates give his distance from the centre
// directly: at {5, 0, 0} he stands exactly on the rim of a 5-unit ring.
class AreaObjectiveTest : public ObjectivesFixture {
protected:
    // A capture area at the origin, made as a template would make it (values set before it wakes).
    template <class T = CaptureArea>
    T* area(float radius, ActivationMode mode, float captureTime = 3.0f, const char* completion = "StandardEndObjectiveCallback",
            bool optional = false) {
        GameObject* go = GameObject::create("Area", missionsObject->transform());
        go->setActive(false);
        T* a = go->addComponent<T>();
        a->objectiveGeneralData.ObjectiveName = "OBJECTIVE_CAPTURE_AREA";
        a->areaSpecificData.AreaRadius = radius;
        a->areaSpecificData.ActivationMode = mode;
        a->captureAreaSpecificData.CaptureTime = captureTime;
        // The completion handler is bound by name, so a subclass with its own ending is tested by
        // passing another name, as the evacuation test does.
        a->objectiveCompletedCallback.addPersistentListener(a, completion);
        a->lineRenderer = go->addComponent<LineRenderer>();
        go->setActive(true);
        stage.add(a, optional);
        return a;
    }
    void heroAt(Vector3 p) { hero->transform()->setPosition(p); }
};

TEST_F(AreaObjectiveTest, TheRingHasTenSegmentsAUnitAndGuidanceAimsThreeUnitsInside) {
    struct Case {
        float radius;
        int corners;
        float aim;
    };
    // The corner count is ten times the whole units of the radius plus one: 6.7 gives (6 + 1) * 10
    // = 70, and an exact 6.0 gives 70 as well, not 60. The aim is the radius less 3, held at 0, so
    // a radius of 2 aims at the centre instead of at -1.
    for (const Case c : {Case{6.7f, 70, 3.7f}, Case{2.0f, 30, 0.0f}, Case{6.0f, 70, 3.0f}}) {
        SCOPED_TRACE(c.radius);
        CaptureArea* a = area(c.radius, ActivationMode::Multiple);
        EXPECT_EQ(a->numberOfCorners(), c.corners);
        // This has to be an assertion, since front() and back() below need a non-empty list.
        ASSERT_EQ(a->lineCorners().size(), static_cast<std::size_t>(c.corners + 1));
        EXPECT_EQ(a->lineRenderer->positionCount(), c.corners + 1);
        EXPECT_NEAR(a->lineCorners().front().x, a->lineCorners().back().x, 1e-4f) << "the last point closes the ring";
        EXPECT_NEAR(a->lineCorners().front().z, c.radius, 1e-4f);
        EXPECT_NEAR(a->lineCorners().front().y, 0.25f, 1e-6f);
        EXPECT_FALSE(a->lineRenderer->enabled()) << "invisible until it activates";
        // With the hero on the x axis the aim point lies on that axis too, so its x alone is the
        // distance from the centre.
        heroAt({20, 0, 0});
        EXPECT_NEAR(a->GetIndicatorDestinationPosition().x, c.aim, 1e-4f);
        EXPECT_FLOAT_EQ(a->GetIndicatorRange(), c.radius);
    }
}

TEST_F(AreaObjectiveTest, TheTrackerTellsFarNearAndInside) {
    CaptureArea* a = area(6.0f, ActivationMode::Multiple);
    play();
    struct Case {
        float distance;
        int state;
    };
    // The hero walks inwards. For a radius of 6 the far limit lies between 17 and 18 units, and a
    // hero exactly on the rim already counts as inside.
    for (const Case c : {Case{18.0f, AreaObjectiveState::FarFromTheCircle}, Case{17.0f, AreaObjectiveState::NearToTheCircle},
                         Case{6.5f, AreaObjectiveState::NearToTheCircle}, Case{6.0f, AreaObjectiveState::InsideTheCircle}}) {
        SCOPED_TRACE(c.distance);
        heroAt({0, 0, c.distance});
        stepFrames(1);
        EXPECT_EQ(a->TrackerState(), c.state);
    }
    EXPECT_EQ(a->trackerStates().size(), 4u) << "far, near, inside, completed";
}

TEST_F(AreaObjectiveTest, SingleModeStaysLitMultipleModeDarkensAndGuidanceReturns) {
    for (const ActivationMode mode : {ActivationMode::Single, ActivationMode::Multiple}) {
        SCOPED_TRACE(mode == ActivationMode::Single ? "single" : "multiple");
        heroAt({30, 0, 0});
        // A capture time of 100 s keeps the area from completing while the hero stands in it, so
        // that only the lighting changes.
        CaptureArea* a = area(5.0f, mode, 100.0f);
        int started = 0;
        // Subscribed before the mission plays, so a start event raised too early or twice would
        // show up in the count.
        a->ObjectiveStartedEvent.add([&] { ++started; });
        stage.play();
        stepFrames(2);
        // The controller's first pass activates the first area; the next is switched on by hand.
        if (!a->IsObjectiveActive()) a->IsObjectiveActive(true);
        // An area switched on by hand needs a frame of its own before the ring and the indicator
        // are checked.
        stepFrames(1);
        EXPECT_TRUE(a->IsObjectiveActive());
        EXPECT_TRUE(a->lineRenderer->enabled()) << "shown once active";
        EXPECT_TRUE(a->ShouldShowIndicator);
        heroAt({1, 0, 0});
        stepSeconds(0.6f);
        EXPECT_TRUE(a->isCircleActive());
        EXPECT_NEAR(a->litAmount(), 1.0f, 1e-3f);
        EXPECT_FALSE(a->ShouldShowIndicator);
        EXPECT_TRUE(a->HasObjectiveStarted());
        EXPECT_EQ(started, 1);
        heroAt({30, 0, 0});
        stepSeconds(0.6f);
        if (mode == ActivationMode::Single) {
            EXPECT_TRUE(a->isCircleActive());
            EXPECT_NEAR(a->litAmount(), 1.0f, 1e-3f);
        } else {
            EXPECT_FALSE(a->isCircleActive());
            EXPECT_NEAR(a->litAmount(), 0.0f, 1e-3f);
            EXPECT_TRUE(a->ShouldShowIndicator);
        }
        // The area and its mission entry go together, otherwise the next pass would play a mission
        // that still lists a destroyed objective. The extra frame lets the destruction take
        // effect.
        destroy(a->gameObject());
        stage.mission->ObjectivesData.clear();
        stepFrames(1);
    }
}

TEST_F(AreaObjectiveTest, ADeadHeroNeverCountsAsInside) {
    heroAt({30, 0, 0});
    CaptureArea* a = area(5.0f, ActivationMode::Multiple, 100.0f);
    GameObject* marker = GameObject::create("Marker");
    marker->addComponent<LineRenderer>();
    auto* circle = marker->addComponent<ObjectiveCircle>();
    play();
    // The hero is moved in and killed with no frame between, so the area gets no chance to light
    // for a living hero.
    heroAt({0, 0, 0});
    heroHealth->setHealth(0.0f);
    stepSeconds(0.5f);
    EXPECT_FALSE(a->isCircleActive());
    EXPECT_FALSE(circle->isPlayerInCircle(6.0f));
    // The position test ignores health: it accepts the rim at 5.0 and refuses 5.01 while the hero
    // is dead.
    EXPECT_FALSE(a->isPositionInCircle({5.01f, 0, 0}));
    EXPECT_TRUE(a->isPositionInCircle({5.0f, 0, 0}));
    heroHealth->setHealth(10.0f);
    // No frame is stepped after the healing, so the check has to read the current health and not a
    // stored result.
    EXPECT_TRUE(circle->isPlayerInCircle(6.0f));
}

TEST_F(AreaObjectiveTest, CaptureFillsWhileLitAndTheCompletionFollowsTheTwoSecondShrink) {
    CaptureArea* a = area(5.0f, ActivationMode::Multiple, 1.0f);
    // A second objective keeps the area from being the last one in the mission.
    objective("Next");
    play();
    heroAt({0, 0, 0});
    stepSeconds(0.5f);
    // Half a second of a 1 s capture should give about 0.5; the wide band leaves room for the ring
    // to light first.
    EXPECT_GT(a->ObjectiveProgress(), 0.3f);
    EXPECT_LT(a->ObjectiveProgress(), 0.7f);
    int completed = 0;
    a->ObjectiveCompletedEvent.add([&] { ++completed; });
    ASSERT_TRUE([&] {
        for (int i = 0; i < 100 && !a->IsObjectiveCompleted(); ++i) stepFrames(1);
        return a->IsObjectiveCompleted();
    }());
    EXPECT_EQ(completed, 0) << "the ring shrinks first";
    EXPECT_TRUE(a->IsObjectiveActive());
    // The checks at 1.9 s and 2.1 s bracket the 2 s shrink. A 5-unit ring must be under 0.5 by the
    // first of them.
    stepSeconds(1.9f);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(a->currentCircleRadius(), 0.5f);
    stepSeconds(0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(a->IsObjectiveActive());
}

TEST_F(AreaObjectiveTest, AnEvacuationStopsTheHeroAtOnceAndReportsAfterTheRide) {
    CaptureAreaEvacuate* a = area<CaptureAreaEvacuate>(5.0f, ActivationMode::Multiple, 0.5f, "EvacuateEndCallback");
    play();
    int evacuations = 0;
    missions->EvacuationStartedAction.add([&] { ++evacuations; });
    heroAt({0, 0, 0});
    ASSERT_TRUE([&] {
        for (int i = 0; i < 100 && !a->IsObjectiveCompleted(); ++i) stepFrames(1);
        return a->IsObjectiveCompleted();
    }());
    EXPECT_TRUE(a->isEvacuateObjective());
    EXPECT_TRUE(heroController->isDisabled()) << "stopped when the capture is full, before the shrink";
    EXPECT_EQ(evacuations, 0);
    stepSeconds(2.05f);
    EXPECT_EQ(evacuations, 1) << "the evacuation starts when the ring has shrunk";
    EXPECT_FALSE(a->IsObjectiveActive());
    EXPECT_TRUE(heroHealth->isGodModeActive());
    EXPECT_TRUE(level->endGameCalls.empty());
    // The ride began about 0.05 s before this step, so this check falls just short of its end and
    // the next one just past it.
    stepSeconds(CaptureAreaEvacuate::kEvacuationSeconds - 0.1f);
    EXPECT_TRUE(level->endGameCalls.empty());
    stepSeconds(0.2f);
    ASSERT_EQ(level->endGameCalls.size(), 1u) << "the completion reaches the controller after the ride";
}

TEST_F(AreaObjectiveTest, SetColorLightsTheRingInTheObjectivesColour) {
    CaptureArea* a = area(5.0f, ActivationMode::Multiple);
    a->SetColor(Color(1, 0.5f, 0, 1));
    EXPECT_TRUE(a->ObjectiveColor() == Color(1, 0.5f, 0, 1));
    // The unlit colour keeps the red, green and blue and takes an alpha of 0.4. The renderer has
    // it without a frame being stepped.
    EXPECT_TRUE(a->inactiveColor() == Color(1, 0.5f, 0, 0.4f));
    EXPECT_TRUE(a->lineRenderer->startColor == Color(1, 0.5f, 0, 0.4f));
}

TEST_F(AreaObjectiveTest, TheMarkerRingLightsForTheHeroAndShrinksAwayAtZero) {
    GameObject* go = GameObject::create("Marker");
    go->setActive(false);
    go->addComponent<LineRenderer>();
    auto* circle = go->addComponent<ObjectiveCircle>();
    circle->Radius = 4.0f;
    go->setActive(true);
    play();
    // The marker follows the same rule as the areas: a radius of 4 gives (4 + 1) * 10 = 50.
    EXPECT_EQ(circle->numberOfSegments(), 50);
    heroAt({2, 0, 0});
    stepSeconds(0.6f);
    EXPECT_TRUE(circle->isActivated());
    circle->canBeDeactivated = false;
    heroAt({20, 0, 0});
    stepSeconds(0.6f);
    EXPECT_TRUE(circle->isActivated()) << "it stays lit while it may not go dark";
    // The hero is already outside, so lifting the ban darkens the ring within this call, before
    // another frame runs.
    circle->ChangeToCanBeDeactivate();
    EXPECT_FALSE(circle->isActivated());
    circle->Shrink(0.0f);
    stepSeconds(1.0f);
    EXPECT_FALSE(circle->enabled()) << "at a radius of 0 it switches itself off";
    EXPECT_FALSE(go->getComponent<LineRenderer>()->enabled());
}

} // namespace

} // namespace hm::game::test
