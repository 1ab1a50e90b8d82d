/*
 * Loads the campaign from the game's content and checks the rules its missions have to keep to be
 * playable and gradable. The fixture gathers the missions once per test, by mission number and
 * then by chapter, into one list without repeats. One test walks that list through objectives,
 * dependencies and star conditions; the others pin the scripts of the first two missions and the
 * variety of star kinds. Failures carry the mission id or the template path, so a broken asset can
 * be found from the output.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/objectives/Mission.h"
#include "game/objectives/Objective.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {

namespace {

// The shipped missions, read from content/ as the game reads them.
class MissionContentTest : public test::EngineFixture {
protected:
    // A fatal failure here makes GoogleTest skip the test body, which is why the tests use
    // campaign without a null check of their own.
    void SetUp() override {
        EngineFixture::SetUp();
        content::registerTemplates();
        campaign = GalaxyCampaign::load();
        ASSERT_NE(campaign, nullptr);
        std::set<Mission*> seen;
        // insert().second is true only the first time a pointer is seen, so a mission reached both
        // by its number and through its chapter is listed once. Null entries are dropped.
        auto take = [&](Mission* m) {
            if (m && seen.insert(m).second) missions.push_back(m);
        };
        // Mission and chapter numbers start at 1, so both loops include their upper bound.
        for (int p = 1; p <= campaign->GetTotalDefinedMissions(); ++p) take(campaign->getDefinedMission(p));
        for (int c = 1; c <= campaign->GetDefinedChaptersAmount(); ++c)
            for (Mission* m : campaign->GetChapter(c)->GetAllMissions()) take(m);
        ASSERT_EQ(missions.size(), 23u) << "both chapters' planets and city tiles";
    }
    // The paths keep the order of the entries, so a position in the result is the same index the
    // dependencies use.
    static std::vector<std::string> templates(const Mission& m) {
        std::vector<std::string> out;
        for (const ObjectiveData& e : m.ObjectivesData) out.push_back(e.ObjectiveDataAsset->MainTemplate.path());
        return out;
    }
    GalaxyCampaign* campaign = nullptr;
    std::vector<Mission*> missions;
};

TEST_F(MissionContentTest, EveryMissionCanBeWonAndGradesThreeStars) {
    for (const Mission* m : missions) {
        SCOPED_TRACE(m->id);
        ASSERT_FALSE(m->ObjectivesData.empty());
        int mandatory = 0;
        for (const ObjectiveData& e : m->ObjectivesData) {
            const ObjectiveDataAsset* asset = e.ObjectiveDataAsset.get();
            // Fatal, unlike the EXPECT checks, because the lines below dereference the pointer.
            ASSERT_NE(asset, nullptr);
            const GameObject* tpl = asset->MainTemplate.get();
            ASSERT_NE(tpl, nullptr) << asset->MainTemplate.path();
            const auto* objective = tpl->getComponent<Objective>();
            ASSERT_NE(objective, nullptr) << "an Objective at the template's root";
            EXPECT_FALSE(objective->objectiveGeneralData.ObjectiveName.empty());
            EXPECT_FALSE(objective->objectiveCompletedCallback.getPersistentEventCount() == 0) << "it has a completion";
            // An optional objective adds 0, so a mission made up of optional ones alone would stay
            // at 0 and fail below.
            mandatory += asset->IsOptional ? 0 : 1;
        }
        EXPECT_GT(mandatory, 0);
        const int n = static_cast<int>(m->ObjectivesData.size());
        for (const ObjectiveDependency& d : m->ObjectivesDependencies) {
            // Dependencies refer to objectives by position: with three entries the valid indices
            // are 0 to 2.
            EXPECT_TRUE(d.ParentIndex >= 0 && d.ParentIndex < n && d.ChildIndex >= 0 && d.ChildIndex < n);
            // A strictly rising index also rules out longer loops, since a cycle would need at
            // least one edge back to a lower index.
            EXPECT_LT(d.ParentIndex, d.ChildIndex) << "parents come first, so nothing waits on itself";
        }
        ASSERT_EQ(m->StarsConditionsList.size(), 3u);
        for (const StarCondition& s : m->StarsConditionsList) {
            ASSERT_NE(s.StarConditionScript.get(), nullptr) << s.StarConditionScript.path();
            EXPECT_FALSE(s.StarConditionScript->SWRVE_ID.empty());
        }
        EXPECT_FALSE(m->HintId.empty());
        EXPECT_EQ(m->PlayerGridSpawnPoint, Vector2Int(0, 0));
    }
    // Checked after the loop, so errors logged while assets and templates were being reached count
    // too.
    EXPECT_EQ(log->count(LogType::Error), 0u);
}

TEST_F(MissionContentTest, TheFirstMissionsFollowTheTutorialsScripts) {
    const Mission* first = campaign->getDefinedMission(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(templates(*first), (std::vector<std::string>{"Objectives/CaptureArea", "Objectives/KillElite",
                                                           "Objectives/EvacuationArea"}));
    // The pairs are parent and child: the area (0) opens the elite (1), which opens the evacuation
    // (2).
    EXPECT_EQ(first->ObjectivesDependencies, (std::vector<ObjectiveDependency>{{0, 1}, {1, 2}}));
    const Mission* second = campaign->getDefinedMission(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(templates(*second), (std::vector<std::string>{"Objectives/SupplyDrop", "Objectives/EvacuationArea"}));
    // In both missions the evacuation is the last entry, so back() finds it whether there are
    // three objectives or two.
    for (const Mission* m : {first, second}) {
        const auto* evacuation =
            m->ObjectivesData.back().ObjectiveDataAsset->MainTemplate->getComponent<Objective>();
        EXPECT_NE(evacuation->objectiveCompletedCallback.getPersistentMethodName(0).find("Evacuate"), std::string::npos);
    }
}

TEST_F(MissionContentTest, StarKindsAreDistinctAssets) {
    std::set<std::string> ids;
    // The set folds equal ids together, so the size is the number of different kinds, however many
    // missions share one.
    for (const Mission* m : missions)
        for (const StarCondition& s : m->StarsConditionsList) ids.insert(s.StarConditionScript->SWRVE_ID);
    EXPECT_GE(ids.size(), 5u);
}

} // namespace

} // namespace hm::game
