/*
 * Checks objectives that are built from a list of step objectives and play them one after another.
 * The fixture registers a template for each of three scripted steps and wraps it in a data asset,
 * and a composite receives those assets before it is switched on. The tests start the mission,
 * drive the steps by hand and watch how the composite passes on progress, completion, guidance,
 * names and colour. Steps must be finished in order, because the composite moves to the next one
 * when the current one reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/objectives/MultipleAreaObjective.h"
#include "game/objectives/MultipleObjective.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

using hm::test::ScriptedObjective;

class CompositeObjectiveTest : public ObjectivesFixture {
protected:
    void SetUp() override {
        ObjectivesFixture::SetUp();
        for (const char* step : {"StepA", "StepB", "StepC"}) {
            const std::string path = std::string("Tests/Composite/") + step;
            // The lambda keeps the pointer and may run after the loop has ended. That works
            // because it points to a string literal, which lives as long as the program.
            Resources::registerTemplate(path, [step] {
                GameObject* root = GameObject::create(step);
                auto* o = root->addComponent<ScriptedObjective>();
                o->objectiveGeneralData.ObjectiveName = step;
                return root;
            });
            stepAssets.push_back(stage.asset(false, Resources::loadTemplate(path)));
        }
    }
    // Builds a composite of the given type from the three step assets. It stays switched off until
    // its name, steps and completion listener are set, so that it wakes complete, and it joins the
    // stage last.
    template <class T>
    T* composite() {
        GameObject* go = GameObject::create("Composite", missionsObject->transform());
        go->setActive(false);
        T* c = go->addComponent<T>();
        c->objectiveGeneralData.ObjectiveName = "OBJECTIVE_PATROL";
        for (ObjectiveDataAsset* a : stepAssets) c->objectivesDataAssets.emplace_back(a);
        c->objectiveCompletedCallback.addPersistentListener(c, "StandardEndObjectiveCallback");
        go->setActive(true);
        stage.add(c);
        return c;
    }
    // Gives access to the scripted controls of a step. The index is not checked and the cast gives
    // null for another type, so callers use it after the steps have been made.
    static ScriptedObjective* step(const std::vector<Ref<Objective>>& steps, std::size_t i) {
        return dynamic_cast<ScriptedObjective*>(steps[i].get());
    }
    std::vector<ObjectiveDataAsset*> stepAssets;
};

TEST_F(CompositeObjectiveTest, StepsRunInOrderAndTheProgressSumsThem) {
    MultipleObjective* c = composite<MultipleObjective>();
    objective("Other");
    play();
    ASSERT_EQ(c->objectives().size(), 3u);
    EXPECT_EQ(c->GetRequiredPlacesCount(), 4);
    EXPECT_EQ(stage.mission->GetRequiredSpawnPoints(), 5) << "the composite's four and the other objective's one";
    const std::vector<GameObject*> places = c->GetObjectiveObjects();
    ASSERT_EQ(places.size(), 4u) << "one per step, then the composite itself";
    EXPECT_EQ(places[0], c->objectives()[0]->gameObject());
    EXPECT_EQ(places[3], c->gameObject());
    // Asked for its places, a step of a composite answers with the composite's object instead of
    // its own.
    EXPECT_EQ(step(c->objectives(), 1)->GetObjectiveObjects(), (std::vector<GameObject*>{c->gameObject()}));
    EXPECT_EQ(c->objectives()[0]->gameObject()->transform()->parent(), missionsObject->transform());
    EXPECT_EQ(c->objectives()[0]->gameObject()->name(), "StepA");
    EXPECT_EQ(c->currentObjectiveIndex(), 0);
    EXPECT_TRUE(c->objectives()[0]->IsObjectiveActive()) << "the first step runs from the creation on";
    EXPECT_FALSE(c->objectives()[1]->IsObjectiveActive());

    // Reporting through the call advances the composite at once, with no frame between this and
    // the index check. Setting the progress field, as below, takes effect when a frame is stepped.
    step(c->objectives(), 0)->ObjectiveProgress(1.0f);
    EXPECT_EQ(c->currentObjectiveIndex(), 1);
    EXPECT_EQ(c->ObjectiveName(), "StepB") << "the composite's line names the current step";
    EXPECT_TRUE(c->objectives()[1]->IsObjectiveActive());
    EXPECT_TRUE(level->endGameCalls.empty()) << "a step's report is not the mission's";
    step(c->objectives(), 1)->progress = 0.5f;
    stepFrames(1);
    EXPECT_NEAR(c->ObjectiveProgress(), 0.5f, 1e-5f) << "1/3 + 0.5/3";

    int completions = 0;
    // Subscribed after the first step has finished. Two more steps finish from here on, yet the
    // event must come once, for the composite as a whole.
    c->ObjectiveCompletedEvent.add([&] { ++completions; });
    step(c->objectives(), 1)->ObjectiveProgress(1.0f);
    step(c->objectives(), 2)->ObjectiveProgress(1.0f);
    // One past the last step, as the indices run from 0 to 2. No current step is left in this
    // state.
    EXPECT_EQ(c->currentObjectiveIndex(), 3);
    EXPECT_TRUE(c->IsObjectiveCompleted());
    EXPECT_EQ(completions, 1);
    EXPECT_GT(paidCoins(CoinsSources::SOURCE_MANDATORY_OBJECTIVE), 0) << "the composite pays, as the entry";
}

TEST_F(CompositeObjectiveTest, GuidanceFollowsTheCurrentStepAndAfterTheLastAimsAtTheComposite) {
    MultipleObjective* c = composite<MultipleObjective>();
    objective("Other");
    play();
    c->objectives()[0]->transform()->setPosition({5, 0, 0});
    EXPECT_TRUE(c->GetIndicatorDestinationPosition() == Vector3(5, 0, 0));
    for (std::size_t i = 0; i < 3; ++i) step(c->objectives(), i)->ObjectiveProgress(1.0f);
    // Moved after the steps are done, so the destination must be read from the composite's present
    // position and cannot be a leftover of the first step's (5, 0, 0).
    c->transform()->setPosition({-2, 0, 1});
    EXPECT_TRUE(c->GetIndicatorDestinationPosition() == Vector3(-2, 0, 1));
    EXPECT_EQ(c->GetIndicatorRange(), 0.0f);
    EXPECT_TRUE(log->contains("has no current step", LogType::Warning));
}

TEST_F(CompositeObjectiveTest, TheAreaCompositeLightsItsRingWhileActiveAndNamesStepsLocalised) {
    MultipleAreaObjective* c = composite<MultipleAreaObjective>();
    c->areaSpecificData.AreaRadius = 3.0f;
    play();
    stepSeconds(0.6f);
    EXPECT_TRUE(c->isCircleActive()) << "it counts as entered whenever it is active";
    EXPECT_TRUE(c->HasObjectiveStarted());
    // This composite names its step objects with the localised text, where the plain one above
    // uses the name as it stands.
    EXPECT_EQ(c->objectives()[0]->gameObject()->name(), Localizer::text("StepA"));
    c->SetColor(Color(0, 1, 0, 1));
    // The last step is checked while the first is still running, which shows that the colour also
    // reaches steps whose turn has not come.
    EXPECT_TRUE(c->objectives()[2]->ObjectiveColor() == Color(0, 1, 0, 1)) << "every step takes the colour";
    // A quarter of the first of three steps: 0.25 / 3 is about 0.083 of the whole.
    step(c->objectives(), 0)->progress = 0.25f;
    stepFrames(1);
    EXPECT_NEAR(c->ObjectiveProgress(), 0.25f / 3.0f, 1e-5f);
}

} // namespace

} // namespace hm::game::test
