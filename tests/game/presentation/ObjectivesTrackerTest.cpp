// The objectives tracker: its rows, the fold three seconds in and on the arrow, completed rows
// collapsing with the golden ray, the star rows, and the completion banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/widgets/Typewriter.h"
#include "game/objectives/StarConditionHandler.h"
#include "game/presentation/ObjectiveDisplay.h"
#include "game/presentation/ObjectivesTracker.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {
namespace {

// Fixture for the tracker tests. A test adds its objectives, calls play() and then makeTracker(),
// because the tracker builds its rows from the mission it finds when it is activated.
class ObjectivesTrackerTest : public ObjectivesFixture {
protected:
    void SetUp() override {
        ObjectivesFixture::SetUp();
        level->gameObject()->setActive(true);
        // Stands in for the ray's asset, so the display can create one by path. The name given
        // here is the one rayOnHero() searches for.
        Resources::registerTemplate(ObjectiveDisplay::kCompletionRayPath, [] { return GameObject::create("GoldRay"); });
    }

    Image* image(const char* name, Transform* parent) {
        return RectTransform::create(name, parent)->gameObject()->addComponent<Image>();
    }
    // A row as the scene's template has it: the objective's parts, the star's parts, a typed label.
    GameObject* rowTemplate(Transform* parent) {
        RectTransform* row = RectTransform::create("Row", parent);
        // The height of 55 is the open size that the fold test compares against; a folded row ends
        // at -4.
        row->setSizeDelta(Vector2(300, 55));
        RectTransform* content = RectTransform::create("Content", row);
        content->setSizeDelta(Vector2(300, 128));
        auto* display = row->gameObject()->addComponent<ObjectiveDisplay>();
        display->ObjectiveColor = image("Color", content);
        display->Checkmark = image("Check", content);
        display->ObjectiveProgress = image("Progress", content);
        GameObject* effect = GameObject::create("Effect", content);
        // Starts switched off, so finding it active later proves that the row turned it on.
        effect->setActive(false);
        display->ObjectiveCompleteEffect = effect;
        auto* typewriter = row->gameObject()->addComponent<Typewriter>();
        typewriter->targetText = RectTransform::create("Label", content)->gameObject()->addComponent<Text>();
        display->ObjectiveNameTypeWriter = typewriter;
        // One template serves both kinds of row. The star part shares the label and the colour
        // image with the objective part, so a copy of the row carries both components and the
        // tracker's choice shows in which one is enabled.
        auto* star = row->gameObject()->addComponent<StarConditionHandler>();
        star->description = typewriter->targetText;
        star->starIcon = image("Star", content);
        star->starIconBg = image("StarBg", content);
        star->starProgressFill = image("StarFill", content);
        star->colorDot = display->ObjectiveColor;
        return row->gameObject();
    }
    // Builds a tracker whose root stays inactive until the headers, the template and the arrow are
    // assigned, since activation starts its set-up. One frame runs before it is returned, so the
    // rows exist and about 0.02 s of the three seconds before the automatic fold are already used.
    ObjectivesTracker* makeTracker() {
        RectTransform* root = RectTransform::create("Tracker");
        root->gameObject()->setActive(false);
        auto* tracker = root->gameObject()->addComponent<ObjectivesTracker>();
        tracker->MandatoryObjectivesHeader =
            RectTransform::create("Mandatory", root)->gameObject()->addComponent<ObjectiveDisplay>();
        tracker->OptionalObjectivesHeader =
            RectTransform::create("Optional", root)->gameObject()->addComponent<ObjectiveDisplay>();
        tracker->StarConditionsHeader = RectTransform::create("Stars", root)->gameObject();
        tracker->TemplateDisplay = rowTemplate(root);
        tracker->HideArrow = RectTransform::create("Arrow", root);
        root->gameObject()->setActive(true);
        stepFrames(1);
        return tracker;
    }
    // A missing image counts as off, so callers need no null check.
    static bool on(const Ref<Image>& image) { return image && image->gameObject()->activeSelf(); }
    // Looks through the hero's direct children and returns null if none is a ray. It matches part
    // of the name, so an instance whose name has something added to it is still found.
    GameObject* rayOnHero() const {
        Transform* t = hero->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (t->getChild(i)->gameObject()->name().find("GoldRay") != std::string::npos) return t->getChild(i)->gameObject();
        return nullptr;
    }
};

TEST_F(ObjectivesTrackerTest, OneMandatoryObjectiveGetsOneRowAndNoFoldArrow) {
    objective("Only");
    objective("Bonus", true);
    play();
    ObjectivesTracker* tracker = makeTracker();
    EXPECT_EQ(tracker->objectiveDisplays().size(), 1u) << "the bonus objective gets no row";
    EXPECT_FALSE(tracker->HideArrow->gameObject()->activeSelf());
    // The header's removal is checked one frame later, once the destruction has taken effect; the
    // reference then tests as false.
    stepFrames(1);
    EXPECT_FALSE(tracker->OptionalObjectivesHeader) << "the optional header is removed";
    EXPECT_FALSE(tracker->TemplateDisplay->activeSelf());
}

TEST_F(ObjectivesTrackerTest, TwoMandatoryObjectivesGetTheirRowsInMissionOrderAndTheFoldArrow) {
    objective("First");
    objective("Bonus", true);
    objective("Second");
    play();
    ObjectivesTracker* tracker = makeTracker();
    // The bonus objective stands between the two mandatory ones, so this shows that it is skipped
    // without disturbing the order of the others.
    const std::vector<ObjectiveDisplay*> rows = tracker->objectiveDisplays();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getObjective()->ObjectiveName(), "First");
    EXPECT_EQ(rows[1]->getObjective()->ObjectiveName(), "Second");
    EXPECT_LT(rows[0]->transform()->getSiblingIndex(), rows[1]->transform()->getSiblingIndex());
    EXPECT_TRUE(tracker->HideArrow->gameObject()->activeSelf());
}

TEST_F(ObjectivesTrackerTest, ThreeSecondsInWaitingRowsFoldAndActiveOnesStay) {
    objective("First");
    objective("Second");
    // Makes the second objective wait for the first. Its row therefore starts in the inactive
    // colour and is the one that folds.
    stage.dependency(0, 1);
    play();
    ObjectivesTracker* tracker = makeTracker();
    const std::vector<ObjectiveDisplay*> rows = tracker->objectiveDisplays();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ObjectiveNameTypeWriter->getText(), rows[0]->getObjective()->LocalizedObjectiveName())
        << "the row names its objective";
    EXPECT_TRUE(on(rows[0]->ObjectiveColor)) << "an active objective shows its colour";
    EXPECT_FALSE(on(rows[0]->ObjectiveProgress)) << "no fill at progress 0";
    EXPECT_EQ(rows[1]->ObjectiveNameTypeWriter->targetText->color(), rows[1]->_inactiveObjectiveColor);
    // With the frame from makeTracker() this is about 2.82 s, still before the fold. The next 0.6
    // s brings it to about 3.42 s, which also leaves time for the folding movement to finish.
    stepSeconds(2.8f);
    EXPECT_FALSE(tracker->objectivesHidden());
    stepSeconds(0.6f);
    EXPECT_TRUE(tracker->objectivesHidden());
    EXPECT_FLOAT_EQ(rows[0]->hidingProgress(), 0.0f);
    EXPECT_FLOAT_EQ(rows[1]->hidingProgress(), 1.0f);
    // The waiting row shrinks from 55 to -4 while the active one keeps its full height.
    EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(rows[1]->transform())->sizeDelta().y, -4.0f);
    EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(rows[0]->transform())->sizeDelta().y, 55.0f);
}

TEST_F(ObjectivesTrackerTest, ATapBeforeTheAutoFoldKeepsTheListAsThePlayerLeftIt) {
    objective("First");
    objective("Second");
    stage.dependency(0, 1);
    play();
    ObjectivesTracker* tracker = makeTracker();
    // Two taps bring the list back to unfolded, so its state is the same as without a tap. What
    // differs is that the automatic fold no longer comes, and four seconds is enough to see that.
    tracker->ToggleHidingObjectives();
    tracker->ToggleHidingObjectives();
    stepSeconds(4.0f);
    EXPECT_FALSE(tracker->objectivesHidden());
    EXPECT_FLOAT_EQ(tracker->objectiveDisplays()[1]->hidingProgress(), 0.0f);
}

TEST_F(ObjectivesTrackerTest, ATapWhileThePauseHoldsTheGameDoesNothing) {
    objective("First");
    objective("Second");
    play();
    ObjectivesTracker* tracker = makeTracker();
    // A scale of 0.95 is refused just like a full stop, so a tap needs a game running faster than
    // that. A refused tap is not counted either.
    for (float scale : {0.0f, 0.95f}) {
        Time::setTimeScale(scale);
        tracker->ToggleHidingObjectives();
        EXPECT_FALSE(tracker->objectivesHidden()) << scale;
        EXPECT_EQ(tracker->toggleCalledCount(), 0);
    }
    Time::setTimeScale(1);
    tracker->ToggleHidingObjectives();
    EXPECT_TRUE(tracker->objectivesHidden());
    stepSeconds(0.6f);
    EXPECT_NEAR(tracker->HideArrow->localEulerAngles().z, 0.0f, 0.5f) << "the arrow turns while folding";
}

TEST_F(ObjectivesTrackerTest, AnObjectiveCompletedWhileFoldedCollapsesTwoSecondsLaterWithTheGoldenRay) {
    auto* first = objective("First");
    objective("Second");
    play();
    ObjectivesTracker* tracker = makeTracker();
    // Passes the automatic fold at three seconds. Both objectives are active here, so the list
    // counts as hidden while their rows stay open.
    stepSeconds(3.1f);
    ASSERT_TRUE(tracker->objectivesHidden());
    ObjectiveDisplay* row = tracker->objectiveDisplays()[0];
    EXPECT_FLOAT_EQ(row->hidingProgress(), 0.0f) << "active rows stay open";
    first->progress = 1.0f;
    // Setting the progress does not complete the objective by itself; a few frames let the
    // objective notice it and the row react.
    stepFrames(3);
    ASSERT_TRUE(first->IsObjectiveCompleted());
    EXPECT_TRUE(on(row->Checkmark));
    EXPECT_TRUE(row->ObjectiveCompleteEffect->activeSelf());
    // Real time: the collapse comes even while the game is paused.
    Time::setTimeScale(0);
    // Together with the three frames above, about 1.86 s of real time have passed, just short of
    // the two-second delay.
    stepSeconds(1.8f);
    EXPECT_FLOAT_EQ(row->hidingProgress(), 0.0f);
    Time::setTimeScale(1);
    // Real time is now about 2.66 s, enough for the delay and the fold. Had the paused stretch not
    // counted, only about 0.86 s would have passed and the row would still be open.
    stepSeconds(0.8f);
    EXPECT_FLOAT_EQ(row->hidingProgress(), 1.0f);
    EXPECT_NE(rayOnHero(), nullptr) << "the golden ray stands on the hero";
}

TEST_F(ObjectivesTrackerTest, UnfoldingDuringAPendingCollapseCancelsIt) {
    auto* first = objective("First");
    objective("Second");
    play();
    ObjectivesTracker* tracker = makeTracker();
    stepSeconds(3.1f);
    first->progress = 1.0f;
    stepSeconds(1.0f);
    ObjectiveDisplay* row = tracker->objectiveDisplays()[0];
    // One second after completion the row already reports hidden, although the two-second delay
    // before its collapse is still running.
    ASSERT_TRUE(row->isHidden());
    tracker->ToggleHidingObjectives();
    // Goes to about three seconds after completion, past the moment at which the collapse would
    // have started.
    stepSeconds(2.0f);
    EXPECT_FALSE(row->isHidden());
    EXPECT_FLOAT_EQ(row->hidingProgress(), 0.0f);
}

TEST_F(ObjectivesTrackerTest, AnObjectiveCompletedWhileUnfoldedOnlyShowsItsEffect) {
    auto* first = objective("First");
    objective("Second");
    play();
    ObjectivesTracker* tracker = makeTracker();
    first->progress = 1.0f;
    // Longer than the two-second delay, so a collapse begun on completion would show in the
    // progress and would have left a ray on the hero.
    stepSeconds(3.0f);
    ObjectiveDisplay* row = tracker->objectiveDisplays()[0];
    ASSERT_TRUE(first->IsObjectiveCompleted());
    EXPECT_TRUE(row->ObjectiveCompleteEffect->activeSelf());
    EXPECT_FLOAT_EQ(row->hidingProgress(), 0.0f);
    EXPECT_EQ(rayOnHero(), nullptr);
}

TEST_F(ObjectivesTrackerTest, InALiveEventMissionTheTrackerSwitchesItselfOff) {
    objective("First");
    play(MissionType::LiveEvent);
    ObjectivesTracker* tracker = makeTracker();
    EXPECT_FALSE(tracker->gameObject()->activeSelf());
    // activeSelf() reads the header's own flag, so the header is switched off itself and not
    // merely hidden by its inactive parent.
    EXPECT_FALSE(tracker->MandatoryObjectivesHeader->gameObject()->activeSelf());
}

TEST_F(ObjectivesTrackerTest, OnlyStarsNotYetEarnedGetRowsAndCityMapRunsShowNone) {
    objective("First");
    for (int i = 0; i < 3; ++i) stage.mission->StarsConditionsList.push_back(StarCondition{});
    play();
    GameData* gd = GameData::Instance();
    // Must come before the tracker is made, because the rows are decided while it is being built.
    // With one of three stars earned, two rows remain.
    gd->setMissionStar(gd->getSessionLevel(), 1);
    ObjectivesTracker* tracker = makeTracker();
    Transform* root = tracker->transform();
    int starRows = 0;
    // Counts the tracker's children that have an enabled star part. The enabled test matters
    // because the template brings this component along in objective rows too, and the template
    // itself is left out by identity.
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* star = root->getChild(i)->gameObject()->getComponent<StarConditionHandler>();
            star && star->enabled() && root->getChild(i)->gameObject() != tracker->TemplateDisplay.get())
            ++starRows;
    EXPECT_EQ(starRows, 2);
    EXPECT_TRUE(tracker->StarConditionsHeader->activeSelf());
    // Star rows stand right below their header.
    EXPECT_EQ(root->getChild(tracker->StarConditionsHeader->transform()->getSiblingIndex() + 1)
                  ->gameObject()
                  ->getComponent<StarConditionHandler>()
                  ->enabled(),
              true);
    // The first tracker goes away completely, with a frame to finish its destruction, before a
    // second one is built in the same scene.
    destroy(tracker->gameObject());
    stepFrames(1);

    // The mission still has two stars to earn, so the flag alone accounts for the hidden header.
    // It is set back at the end because the session data is shared.
    gd->getSessionData().startedByCityMap = true;
    ObjectivesTracker* cityRun = makeTracker();
    EXPECT_FALSE(cityRun->StarConditionsHeader->activeSelf());
    gd->getSessionData().startedByCityMap = false;
}

TEST_F(ObjectivesTrackerTest, TheBannerOfACompletedObjectiveGoesAwayAfterFourSecondsEveryTime) {
    GameObject* popup = missions->ObjectivePopupComplete.get();
    // The second round shows that the four seconds start again with each activation. 3.8 s and 4.2
    // s lie on either side of the limit.
    for (int i = 0; i < 2; ++i) {
        popup->setActive(true);
        stepSeconds(3.8f);
        EXPECT_TRUE(popup->activeSelf()) << i;
        stepSeconds(0.4f);
        EXPECT_FALSE(popup->activeSelf()) << i;
    }
}

} // namespace
} // namespace hm::game::test
