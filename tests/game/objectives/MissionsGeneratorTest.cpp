/*
 * Checks how missions and chapters are generated from a list of objective templates and a remotely
 * supplied pool of star conditions. begin() supplies the pool, fills the generator's lists and has
 * it parse the pool, after which the tests generate missions by number. Small helpers flatten a
 * mission into template paths, index pairs and condition strings, so whole missions can be
 * compared with one expectation. Since choices are random but tied to the number, the tests check
 * rules over a range of numbers or compare two runs of the same one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/objectives/FinishMissionStarCondition.h"
#include "game/objectives/KillXEnemiesStarCondition.h"
#include "game/objectives/LifeMaintainStarCondition.h"
#include "game/objectives/Mission.h"
#include "game/objectives/MissionsGenerator.h"
#include "game/objectives/ObjectiveDataAsset.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {

namespace {

class MissionsGeneratorTest : public LedgerFixture {
protected:
    // The remote pool, then a generator over five mandatory and two optional templates and three
    // kinds the pool can name.
    void begin(const std::string& pool) {
        start(pool.empty() ? std::string() : R"({"GenerateStarConditions": )" + pool + "}");
        kill.SWRVE_ID = "KILL_X_ENEMIES";
        life.SWRVE_ID = "LIFE_MAINTAIN";
        finish.SWRVE_ID = "FINISH_MISSION";
        for (const char* t : {"M0", "M1", "M2", "M3", "M4"}) generator.MandatoryObjectives.emplace_back(std::string("Objectives/") + t);
        for (const char* t : {"O0", "O1"}) generator.OptionalObjectives.emplace_back(std::string("Objectives/") + t);
        // The end and boss objectives are kept out of the lists above, so a random draw cannot
        // pick them.
        generator.EndObjective.setPath("Objectives/End");
        generator.BossObjective.setPath("Objectives/Boss");
        // The references point at the fixture's own members, which lets a test compare a looked-up
        // script by address.
        generator.StarConditionList = {AssetRef<StarConditionScript>(&kill), AssetRef<StarConditionScript>(&life),
                                       AssetRef<StarConditionScript>(&finish)};
        // This call reads the pool, so start() has to come before it; the generator itself is
        // constructed before the remote data exists.
        generator.UpdateVariables();
    }
    static std::vector<std::string> templates(const Mission& m) {
        std::vector<std::string> out;
        for (const ObjectiveData& e : m.ObjectivesData) out.push_back(e.ObjectiveDataAsset->MainTemplate.path());
        return out;
    }
    // Plain pairs can be compared with a literal list and put into a std::set, which the tests
    // below rely on.
    static std::vector<std::pair<int, int>> dependencies(const Mission& m) {
        std::vector<std::pair<int, int>> out;
        for (const ObjectiveDependency& d : m.ObjectivesDependencies) out.emplace_back(d.ParentIndex, d.ChildIndex);
        return out;
    }
    // Each star becomes kind=argument, for example LIFE_MAINTAIN=0.8, in slot order.
    static std::vector<std::string> stars(const Mission& m) {
        std::vector<std::string> out;
        for (const StarCondition& s : m.StarsConditionsList) out.push_back(s.StarConditionScript->SWRVE_ID + "=" + s.StarConditionParam);
        return out;
    }

    // An entry reads slot, kind, argument, mission type, where 0 fits both sorts of mission, 1 is
    // not for bosses and 2 is for bosses only. Entry 1 has a blank in its kind and is kept; entry
    // 4 is too short, entry 5 names a slot above MaxSlots and entry 6 has a type that is no
    // number, so these three are dropped. Kept are one entry for slot 0, two for slot 1 and one
    // for slot 2.
    static constexpr const char* kPool = R"({"Count": "7", "MaxSlots": "2", "GeneratedChaptersStarsRequirement": "15",
        "StarCondition_0": "0,FINISH_MISSION,0,0",
        "StarCondition_1": "1,LIFE_ MAINTAIN,0.6,0",
        "StarCondition_2": "1,LIFE_MAINTAIN,0.8,2",
        "StarCondition_3": "2,KILL_X_ENEMIES,30,1",
        "StarCondition_4": "2,KILL_X_ENEMIES",
        "StarCondition_5": "5,KILL_X_ENEMIES,10,0",
        "StarCondition_6": "2,KILL_X_ENEMIES,99,x"})";

    MissionsGenerator generator;
    KillXEnemiesStarCondition kill;
    LifeMaintainStarCondition life;
    FinishMissionStarCondition finish;
};

TEST_F(MissionsGeneratorTest, ThePoolKeepsWellFormedEntriesPerSlotWithBlanksRemovedFromKindIds) {
    begin(kPool);
    EXPECT_EQ(generator.GeneratedChaptersStarsRequirement, 15);
    const auto& slots = generator.generatedConditions();
    // MaxSlots is the highest slot index, not a count: 2 gives slots 0, 1 and 2.
    ASSERT_EQ(slots.size(), 3u);
    // Slots are held by pointer and can be null, so this has to pass before they are dereferenced.
    ASSERT_TRUE(slots[0] && slots[1] && slots[2]);
    ASSERT_EQ(slots[0]->conditions.size(), 1u);
    ASSERT_EQ(slots[1]->conditions.size(), 2u);
    EXPECT_EQ(slots[1]->conditions[0].conditionType, "LIFE_MAINTAIN");
    EXPECT_EQ(slots[1]->conditions[1].type, GeneratedStarConditionsType::ONLY_FOR_BOSS);
    ASSERT_EQ(slots[2]->conditions.size(), 1u) << "short entries, slots out of range and bad types are skipped";
    EXPECT_EQ(slots[2]->conditions[0].conditionArgs, "30");
    EXPECT_EQ(slots[2]->conditions[0].type, GeneratedStarConditionsType::NOT_FOR_BOSS);
}

TEST_F(MissionsGeneratorTest, AMissionHasTwoOrThreeMandatoriesAnOptionalAtMostAndTheEndWaitsForTheMandatories) {
    begin(kPool);
    // Thirty numbers exercise different draws; the trace names the number that broke a rule.
    for (int number = 1; number <= 30; ++number) {
        SCOPED_TRACE(number);
        GeneratedMission g = generator.GenerateRandomMission(number);
        const Mission& m = *g.mission;
        const std::vector<std::string> t = templates(m);
        ASSERT_GE(t.size(), 3u);
        EXPECT_EQ(t.back(), "Objectives/End");
        int mandatory = 0;
        int optional = 0;
        // i + 1 < size leaves out the last entry, the end objective, which is checked separately
        // above.
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (m.ObjectivesData[i].IsOptional()) {
                ++optional;
                // "Objectives/" is 11 characters long, so index 11 is the first letter of the
                // template's name: M for the mandatory list, O for the optional one.
                EXPECT_EQ(t[i][11], 'O');
            } else {
                ++mandatory;
                EXPECT_EQ(t[i][11], 'M');
                EXPECT_EQ(optional, 0) << "optional entries follow the mandatory ones";
            }
        }
        EXPECT_TRUE(mandatory == 2 || mandatory == 3);
        EXPECT_LE(optional, 1);
        EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), t.size()) << "no template twice";
        const int end = static_cast<int>(t.size()) - 1;
        std::set<std::pair<int, int>> deps;
        for (auto d : dependencies(m)) {
            // insert().second is false for a pair already present, so a dependency listed twice
            // fails here.
            EXPECT_TRUE(deps.insert(d).second);
            EXPECT_LT(d.first, d.second);
            if (d.second != end) {
                // The parent has a lower index than the child, so testing the child covers both.
                // With three mandatory entries, 0 to 2 passes, while 0 to 3 would make the bonus
                // wait.
                EXPECT_LT(d.second, mandatory) << "only mandatory objectives wait for each other";
            }
        }
        for (int i = 0; i < mandatory; ++i) EXPECT_TRUE(deps.count({i, end})) << i;
        if (optional) {
            // The bonus comes right after the mandatory entries, so its index equals their count:
            // with two of them the bonus is 2 and the end is 3.
            EXPECT_FALSE(deps.count({mandatory, end})) << "the end does not wait for the bonus";
        }
        // In this pool each slot has an entry an ordinary mission may use, so no star is missing.
        EXPECT_EQ(stars(m).size(), 3u);
    }
}

TEST_F(MissionsGeneratorTest, TheSameNumberGivesTheSameMission) {
    begin(kPool);
    GeneratedMission a = generator.GenerateRandomMission(41);
    // Generating another mission in between shows that the result depends on the number and not on
    // what was generated before.
    GeneratedMission noise = generator.GenerateRandomMission(7);
    GeneratedMission b = generator.GenerateRandomMission(41);
    EXPECT_EQ(templates(*a.mission), templates(*b.mission));
    EXPECT_EQ(dependencies(*a.mission), dependencies(*b.mission));
    EXPECT_EQ(stars(*a.mission), stars(*b.mission));
}

TEST_F(MissionsGeneratorTest, BossOnlyEntriesGradeOnlyBossMissions) {
    begin(R"({"Count": "3", "MaxSlots": "2",
        "StarCondition_0": "0,FINISH_MISSION,0,0",
        "StarCondition_1": "1,LIFE_MAINTAIN,0.8,2",
        "StarCondition_2": "2,KILL_X_ENEMIES,30,0"})");
    GeneratedMission ordinary = generator.GenerateRandomMission(3);
    // Slot 1 holds just a boss-only entry, so an ordinary mission skips the slot and ends up with
    // two stars; nothing is put in its place.
    EXPECT_EQ(stars(*ordinary.mission), (std::vector<std::string>{"FINISH_MISSION=0", "KILL_X_ENEMIES=30"}));
    GeneratedMission boss = generator.GenerateBossMission(3);
    EXPECT_EQ(stars(*boss.mission), (std::vector<std::string>{"FINISH_MISSION=0", "LIFE_MAINTAIN=0.8", "KILL_X_ENEMIES=30"}));
    // A boss mission has a fixed shape: the boss, then the end waiting for it, with nothing drawn
    // from the lists.
    EXPECT_EQ(templates(*boss.mission), (std::vector<std::string>{"Objectives/Boss", "Objectives/End"}));
    EXPECT_EQ(dependencies(*boss.mission), (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST_F(MissionsGeneratorTest, WithoutAPoolMissionsHaveNoStarsAndUnknownKindsGiveNone) {
    begin(R"({"Count": "0"})");
    EXPECT_TRUE(generator.generatedConditions().empty());
    EXPECT_TRUE(stars(*generator.GenerateRandomMission(5).mission).empty());
    EXPECT_EQ(generator.GetConditionScript("NO_SUCH_KIND"), nullptr);
    EXPECT_EQ(generator.GetConditionScript("LIFE_MAINTAIN"), &life);
}

TEST_F(MissionsGeneratorTest, AChapterHoldsSevenMissionsAndTheBoss) {
    begin(kPool);
    // The second argument is the number of the chapter's first mission, as the last check shows by
    // generating mission 20 on its own.
    GeneratedChapter chapter = generator.GenerateRandomChapter(2, 20);
    ASSERT_EQ(chapter.missions.size(), 8u);
    ASSERT_EQ(chapter.chapter->Missions.size(), 8u);
    EXPECT_EQ(templates(*chapter.missions.back().mission).front(), "Objectives/Boss");
    // The chapter refers to the very Mission objects held in chapter.missions, at the same
    // positions, not to copies.
    EXPECT_EQ(chapter.chapter->Missions[3].get(), chapter.missions[3].mission.get());
    EXPECT_EQ(templates(*chapter.missions[0].mission), templates(*generator.GenerateRandomMission(20).mission));
}

} // namespace

} // namespace hm::game::test
