/*
 * Checks the life of a single objective: how progress, tracker text, failure, the hero's state and
 * activation act on one another, and how an objective is made from a mission entry. A scripted
 * kind supplies progress and tracker state through plain fields, and the base objective copies
 * them each frame while it is active and the hero lives. Calling ObjectiveProgress or
 * IsObjectiveFailed directly takes effect at once, without a frame. The creation tests use a
 * fixture without a started mission, so they can build entries and call CreateObjective
 * themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Localizer.h"
#include "game/liveevents/LiveEventModeController.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

using hm::test::ScriptedObjective;

class ObjectiveTest : public ObjectivesFixture {
protected:
    // Two mandatory objectives, so that completing one leaves the mission running.
    void SetUp() override {
        ObjectivesFixture::SetUp();
        first = objective("First", false, 0, {"far", "near"});
        second = objective("Second");
        // Subscribed before play(), so texts sent while the run starts are recorded as well.
        first->TrackerStatusChangedEvent.add([this](const std::string& t) { trackerTexts.push_back(t); });
        play();
    }
    ScriptedObjective* first = nullptr;
    ScriptedObjective* second = nullptr;
    std::vector<std::string> trackerTexts;
};

TEST_F(ObjectiveTest, ProgressPastOneCompletesOnceAndEndsOnTheCompletedText) {
    // The two texts take indices 0 and 1 and the completed text is added at the end as 2, the
    // state expected after completion.
    ASSERT_EQ(first->trackerStates().size(), 3u) << "the kind's texts, then the completed text";
    int completions = 0;
    first->ObjectiveCompletedEvent.add([&] { ++completions; });
    first->ObjectiveProgress(1.5f);
    EXPECT_TRUE(first->IsObjectiveCompleted());
    // Completion tests for reaching 1 but does not clamp, so a reader of the progress must expect
    // values above 1.
    EXPECT_FLOAT_EQ(first->ObjectiveProgress(), 1.5f) << "stored as given";
    EXPECT_EQ(first->TrackerState(), 2);
    ASSERT_FALSE(trackerTexts.empty());
    EXPECT_EQ(trackerTexts.back(), first->trackerStates().back());
    EXPECT_EQ(first->finishCalls, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(first->IsObjectiveActive()) << "the standard completion deactivates it";

    first->ObjectiveProgress(1.0f);
    EXPECT_EQ(first->finishCalls, 1) << "completion happens once";
    EXPECT_EQ(completions, 1);

    const std::size_t shown = trackerTexts.size();
    // The setter is ignored after completion: the state stays at 2 and no event is sent, so a late
    // update cannot bring back an old text.
    first->TrackerState(0);
    EXPECT_EQ(first->TrackerState(), 2) << "a completed objective shows only its completed text";
    EXPECT_EQ(trackerTexts.size(), shown);
}

TEST_F(ObjectiveTest, EveryFrameCopiesProgressAndTrackerFromTheKind) {
    // These fields stand for what a kind would compute; the objective takes them over on its next
    // frame.
    first->progress = 0.4f;
    first->state = 1;
    stepFrames(1);
    EXPECT_FLOAT_EQ(first->ObjectiveProgress(), 0.4f);
    EXPECT_EQ(first->TrackerState(), 1);
    ASSERT_FALSE(trackerTexts.empty());
    EXPECT_EQ(trackerTexts.back(), "near");
    first->state = 7;
    stepFrames(1);
    // The list has indices 0 to 2, so 7 has no text: the state changes but the last text sent
    // stays "near".
    EXPECT_EQ(first->TrackerState(), 7) << "an index outside the list is stored";
    EXPECT_EQ(trackerTexts.back(), "near") << "but shows nothing";
}

TEST_F(ObjectiveTest, ADeadHeroHoldsProgressAndCountsPausedTimeOfScaledTimeOnly) {
    first->progress = 0.3f;
    stepFrames(1);
    heroHealth->setHealth(0.0f);
    ASSERT_TRUE(heroHealth->isDead());
    // Changed after the death, so the 0.3 read below proves that copying has stopped.
    first->progress = 0.9f;
    const int updates = first->updateCalls;
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(first->ObjectiveProgress(), 0.3f) << "progress waits while the hero is dead";
    EXPECT_EQ(first->updateCalls, updates) << "and so does the kind's frame work";
    // Paused time is summed frame by frame, so the total may miss 1.0 by a little.
    EXPECT_NEAR(first->GetPausedTime(), 1.0f, 0.03f);

    Time::setTimeScale(0.0f);
    const float paused = first->GetPausedTime();
    // The hero is still dead and frames still run, but at scale 0 each adds no scaled time.
    stepFrames(20);
    EXPECT_FLOAT_EQ(first->GetPausedTime(), paused) << "a paused game adds nothing";
    Time::setTimeScale(1.0f);
    first->ResetPausedTime();
    EXPECT_EQ(first->GetPausedTime(), 0.0f);
}

TEST_F(ObjectiveTest, FailureZeroesProgressStopsTheObjectiveAndFailsTheCampaignMission) {
    first->progress = 0.8f;
    stepFrames(1);
    int failures = 0;
    first->ObjectiveFailedEvent.add([&] { ++failures; });
    first->IsObjectiveFailed(true);
    EXPECT_EQ(first->ObjectiveProgress(), 0.0f);
    EXPECT_FALSE(first->IsObjectiveCompleted());
    EXPECT_EQ(failures, 1);
    ASSERT_EQ(level->endGameCalls.size(), 1u) << "a mandatory failure ends the mission";
    EXPECT_FLOAT_EQ(level->endGameCalls[0], LevelController::kObjectiveFailedDelay);
    const int updates = first->updateCalls;
    stepFrames(3);
    EXPECT_EQ(first->updateCalls, updates) << "a failed objective no longer runs";
    // The scripted value is still 0.8; the result stays 0 because a failed objective no longer
    // copies it.
    EXPECT_EQ(first->ObjectiveProgress(), 0.0f);
}

TEST_F(ObjectiveTest, TheHerosNotificationsAreSubscribedOnceWhileActive) {
    ASSERT_TRUE(first->IsObjectiveActive());
    // The objective is already active, so this must not subscribe again: with doubled handlers,
    // one disable and one enable would count two calls each.
    first->IsObjectiveActive(true);
    heroController->disablePlayer(false);
    heroController->enablePlayer();
    EXPECT_EQ(first->enabledCalls, 1) << "a second activation does not double the handlers";
    EXPECT_EQ(first->disabledCalls, 1);

    first->IsObjectiveActive(false);
    EXPECT_FALSE(first->isSubscribedToPlayer());
    heroController->disablePlayer(false);
    heroController->enablePlayer();
    // The second disable and enable reach no handler, so both counts stay at 1.
    EXPECT_EQ(first->enabledCalls, 1) << "deactivation unsubscribes";
    EXPECT_EQ(first->disabledCalls, 1);
}

TEST_F(ObjectiveTest, LinkedObjectsShowWhileTheObjectiveIsActive) {
    GameObject* marker = GameObject::create("Marker");
    // The marker is linked after the objective became active, so it is switched off and on again
    // to see both changes.
    first->linkedStateObjects.emplace_back(marker);
    first->IsObjectiveActive(false);
    EXPECT_FALSE(marker->activeSelf());
    first->IsObjectiveActive(true);
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(ObjectiveTest, TheLastMandatoryCompletionMakesTheHeroInvulnerable) {
    first->ObjectiveProgress(1.0f);
    EXPECT_FALSE(heroHealth->isGodModeActive()) << "one mandatory objective is still open";
    second->ObjectiveProgress(1.0f);
    // The end of the mission is only requested at this point and follows after a delay, during
    // which the hero could otherwise still be hurt.
    EXPECT_TRUE(heroHealth->isGodModeActive());
}

TEST_F(ObjectiveTest, TheTopCounterPanelScalesInWithTheKindsTextAndOutEmpty) {
    GameObject* panel = GameObject::create("TopPanel");
    RectTransform* panelRect = RectTransform::create("TopPanelRect", panel->transform());
    RectTransform* background = RectTransform::create("Background", panelRect);
    background->setSizeDelta(Vector2(10, 50));
    RectTransform* labelRect = RectTransform::create("Counter", panelRect);
    auto* label = labelRect->gameObject()->addComponent<Text>();
    // The controller is given the label and the background but not the panel, so the code has to
    // reach the panel through their common parent.
    missions->TopObjectiveCounter = label;
    missions->TopObjectiveCounterBackground = background;
    // Starts hidden and at scale 0, so the checks below see a real change.
    panelRect->setLocalScale(Vector3(0, 0, 0));
    panelRect->gameObject()->setActive(false);

    first->topCounter = "3/5";
    first->scaleTopDescriptionOnObjectiveActive();
    EXPECT_TRUE(panelRect->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "3/5");
    // The width follows the text, four times its preferred width, in place of the 10 set above.
    EXPECT_FLOAT_EQ(background->sizeDelta().x, 4.0f * label->preferredWidth());
    EXPECT_FLOAT_EQ(background->sizeDelta().y, 50.0f) << "the height stays";
    // Just over a second lets the scaling finish; checked earlier, the scale would still be on its
    // way to 1.
    stepSeconds(1.05f);
    EXPECT_NEAR(panelRect->localScale().x, 1.0f, 1e-3f);

    // Static, so it needs no particular objective. The panel is switched off once it has scaled
    // out, and the text is cleared.
    Objective::scaleTopDescriptionOnObjectiveCompletedOrFail();
    stepSeconds(1.05f);
    EXPECT_FALSE(panelRect->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "");
}

// ---- creation from a mission entry ----

class ObjectiveCreation : public ObjectivesFixture {};

TEST_F(ObjectiveCreation, AnEntryIsMadeUnderTheRunsControllerNamedAndQueuedForPlacement) {
    Resources::registerTemplate("Tests/Objectives/Scripted", [] {
        GameObject* root = GameObject::create("ScriptedTemplate");
        root->addComponent<ScriptedObjective>()->objectiveGeneralData.ObjectiveName = "OBJECTIVE_CAPTURE_AREA";
        return root;
    });
    // A live event run parents its objectives to this controller's object, so it has to exist
    // before the second pass.
    GameObject* liveController = GameObject::create("LiveEventModeController");
    liveController->addComponent<LiveEventModeController>();
    for (const MissionType type : {MissionType::Campaign, MissionType::LiveEvent}) {
        SCOPED_TRACE(type == MissionType::Campaign ? "campaign" : "live event");
        // Each pass gets its own stage, so entries of the campaign pass do not carry over to the
        // live event.
        hm::test::MissionStage local;
        ObjectiveData& entry = local.addFromTemplate(Resources::loadTemplate("Tests/Objectives/Scripted"));
        // A leftover parent index, planted to show that CreateObjective clears the list.
        entry.ParentObjectives = {4};
        local.play(type);
        GameObject* made = entry.CreateObjective();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->transform()->parent(),
                  type == MissionType::Campaign ? missionsObject->transform() : liveController->transform());
        EXPECT_EQ(made->name(), Localizer::text("OBJECTIVE_CAPTURE_AREA"));
        EXPECT_EQ(entry.ObjectiveObject.get(), made);
        ASSERT_NE(entry.Objective.get(), nullptr);
        EXPECT_EQ(entry.Objective->gameObject(), made);
        EXPECT_TRUE(entry.ParentObjectives.empty());
        // A new objective offers its own object as the one thing to be placed.
        const std::vector<GameObject*> places = entry.Objective->GetObjectiveObjects();
        ASSERT_EQ(places.size(), 1u);
        EXPECT_EQ(places[0], made);
        EXPECT_FALSE(entry.Objective->IsObjectiveActive()) << "it waits for the controller";
    }
}

TEST_F(ObjectiveCreation, ATemplateWithoutAnObjectiveAtItsRootIsLoggedAndLeftOut) {
    Resources::registerTemplate("Tests/Objectives/NoObjective", [] {
        GameObject* root = GameObject::create("Bare");
        // The Objective sits on a child on purpose: the lookup covers the root alone and must not
        // find it.
        GameObject::create("Child", root->transform())->addComponent<ScriptedObjective>();
        return root;
    });
    stage.addFromTemplate(Resources::loadTemplate("Tests/Objectives/NoObjective"));
    stage.addFromTemplate(nullptr);
    stage.play();
    ObjectiveData& entry = stage.mission->ObjectivesData[0];
    ObjectiveData& missing = stage.mission->ObjectivesData[1];
    EXPECT_EQ(entry.CreateObjective(), nullptr);
    // Both references stay empty after a failed creation, so the entry does not hold a half-made
    // objective.
    EXPECT_FALSE(entry.Objective);
    EXPECT_FALSE(entry.ObjectiveObject);
    EXPECT_TRUE(log->containsError("has no Objective at its root"));
    EXPECT_EQ(missing.CreateObjective(), nullptr);
    EXPECT_TRUE(log->containsError("has no template"));
    stepFrames(2);
    // Otherwise a mission whose objectives could not be made would count as won at once.
    EXPECT_FALSE(missions->AreAllMandatoryObjectivesCompleted()) << "an entry that could not be made is not done";
}

TEST_F(ObjectiveCreation, AKindWithoutTrackerTextsHasOnlyItsCompletedTextAtIndexZero) {
    ScriptedObjective* o = objective("Plain");
    play();
    ASSERT_EQ(o->trackerStates().size(), 1u);
    o->ObjectiveProgress(1.0f);
    // The completed text is the last in the list, so its index is the number of the kind's own
    // texts: 2 with two texts, 0 with none.
    EXPECT_EQ(o->TrackerState(), 0);
}

} // namespace

} // namespace hm::game::test
