/*
 * Checks how the running game records progress for two kinds of levels. Planet levels are
 * addressed by index and store bits in the byte lists completedObjectives and collectedStars; city
 * missions are addressed by Mission pointer and have records of their own in the profile. Tests
 * that need chapters call build first, then startProfile, and then drive gd; some add listen to
 * collect the events raised. Since gd and profile() work on the same profile object, a call on one
 * is checked through the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/devtools/ConsoleCommandManager.h"
#include "tests/game/core/SessionTestSupport.h"

namespace hm::game {
namespace {

class ProgressTest : public test::SessionFixture {
protected:
    PlayerData& profile() { return *gd->getPlayerData(); }

    std::vector<int> completions;
    std::vector<int> starTotals;

    // The handlers write to the fixture's own lists; a test has to call this before the actions
    // whose events it counts.
    void listen() {
        gd->MissionCompleted.add([this](int n) { completions.push_back(n); });
        gd->MissionStarsAmountChanged.add([this](int n) { starTotals.push_back(n); });
    }
};

TEST_F(ProgressTest, APlanetCompletionRaisesTheHighestLevelOnlyTheFirstTime) {
    startProfile();
    listen();
    profile().highestCompletedLevelIndex = 4;

    gd->setLevelAsCompleted(5);
    EXPECT_EQ(profile().highestCompletedLevelIndex, 5);
    EXPECT_TRUE(gd->CompletedCurrentLevelFirstTime);
    EXPECT_GE(profile().completedObjectives.size(), 6u);
    // The event carries the index plus one: finishing index 5 reports 6. City missions report 0
    // instead.
    EXPECT_EQ(completions, (std::vector<int>{6}));

    gd->setLevelAsCompleted(3);
    EXPECT_EQ(profile().highestCompletedLevelIndex, 5);
    EXPECT_FALSE(gd->CompletedCurrentLevelFirstTime);
    EXPECT_TRUE(gd->isLevelCompleted(5));
    EXPECT_FALSE(gd->isLevelCompleted(6));
}

TEST_F(ProgressTest, UnlockingLevelsCompletesEachAndAsksForASave) {
    startProfile();
    stepFrames(1);  // the new profile's own save
    // Completes indices 0 to 2, which is why the highest level is 2 and three bytes exist. The
    // frame stepped before has to clear the first save request, or isSavePending would prove
    // nothing.
    gd->setCompletedLevels(3);
    EXPECT_EQ(gd->getHighestCompletedLevel(), 2);
    EXPECT_EQ(profile().completedObjectives.size(), 3u);
    EXPECT_TRUE(gd->isSavePending());
}

TEST_F(ProgressTest, ObjectiveAndCrystalBitsShareTheLevelsByte) {
    startProfile();
    gd->setLevelAsCompleted(2);
    gd->setCrystalsCollected(2, 0);
    gd->setOptionalObjectiveOnMissionAsCompleted(2, 1);
    // Objective n uses bit n, counted from the low end, and crystal n uses bit 7 - n: crystal 0
    // gives 1000'0000 and objective 1 gives 0000'0010.
    EXPECT_EQ(profile().completedObjectives[2], 0b1000'0010);
    EXPECT_TRUE(gd->isCrystalsCollected(2, 0));
    EXPECT_FALSE(gd->isCrystalsCollected(2, 1));
    EXPECT_TRUE(gd->isOptionalObjectiveOnMissionCompleted(2, 1));
    EXPECT_FALSE(gd->isOptionalObjectiveOnMissionCompleted(2, 0));
    // Beyond the stored bytes every query is false.
    EXPECT_FALSE(gd->isCrystalsCollected(9, 0));
    EXPECT_FALSE(gd->isOptionalObjectiveOnMissionCompleted(9, 1));
}

TEST_F(ProgressTest, EveryPerLevelByteWriterGrowsTheListPastItsEnd) {
    startProfile();
    struct Case {
        const char* what;
        void (*write)(GameData&);
        std::size_t byte;
        std::uint8_t value;
    };
    // Crystal 3 is bit 7 - 3 = 4 and objective 3 is bit 3. Writing to byte 4 of an empty list
    // makes it five long; the later write to byte 6 makes it seven, with byte 5 filled with 0.
    const Case cases[] = {
        {"crystal", [](GameData& g) { g.setCrystalsCollected(4, 3); }, 4, 0b0001'0000},
        {"objective", [](GameData& g) { g.setOptionalObjectiveOnMissionAsCompleted(6, 3); }, 6, 0b0000'1000},
    };
    for (const Case& c : cases) {
        c.write(*gd);
        ASSERT_GT(profile().completedObjectives.size(), c.byte) << c.what;
        EXPECT_EQ(profile().completedObjectives[c.byte], c.value) << c.what;
    }
    EXPECT_EQ(profile().completedObjectives.size(), 7u);
    EXPECT_EQ(profile().completedObjectives[5], 0);
    EXPECT_TRUE(gd->isCrystalsCollected(4, 3));
    EXPECT_FALSE(log->containsError("setCrystalsCollected"));
}

TEST_F(ProgressTest, IndicesWithoutABitAreRefusedInsteadOfCorruptingTheNeighbours) {
    startProfile();
    gd->setCrystalsCollected(0, 8);
    gd->setOptionalObjectiveOnMissionAsCompleted(0, -1);
    gd->setCrystalsCollected(-1, 0);
    gd->setMissionStar(0, 3);  // would be star 0 of level 1
    EXPECT_TRUE(profile().completedObjectives.empty());
    EXPECT_TRUE(profile().collectedStars.empty());
    EXPECT_TRUE(log->containsError("setCrystalsCollected"));
    EXPECT_TRUE(log->containsError("setMissionStar"));
    EXPECT_FALSE(gd->isMissionStarObtained(1, 0));
}

TEST_F(ProgressTest, StarsUseThreeBitsPerLevelTwoLevelsAByte) {
    startProfile();
    listen();
    gd->setMissionStar(3, 2);
    ASSERT_EQ(profile().collectedStars.size(), 2u);
    // The byte is level / 2 and the bit is (level % 2) * 3 + star. Level 3, star 2 gives byte 1
    // and bit 3 + 2 = 5; level 4, star 0 gives byte 2 and bit 0.
    EXPECT_EQ(profile().collectedStars[1], 0b0010'0000);
    EXPECT_EQ(profile().starsCount, 1);
    gd->setMissionStar(3, 2);
    EXPECT_EQ(profile().starsCount, 1);
    EXPECT_EQ(starTotals, (std::vector<int>{1, 1}));  // raised even when nothing changed

    gd->setMissionStar(4, 0);
    ASSERT_EQ(profile().collectedStars.size(), 3u);
    EXPECT_EQ(profile().collectedStars[2], 0b0000'0001);
    EXPECT_TRUE(gd->isMissionStarObtained(4, 0));
    EXPECT_FALSE(gd->isMissionStarObtained(5, 0));
    EXPECT_TRUE(gd->isMissionStarObtained(3, 2));
    EXPECT_FALSE(gd->isMissionStarObtained(2, 2));
    EXPECT_FALSE(gd->isMissionStarObtained(40, 0));
    EXPECT_EQ(gd->getStarsCount(), 2);
}

TEST_F(ProgressTest, ThreeStarCountsAndTheHighestFullyStarredChapter) {
    build({chapter("A", 2), chapter("B", 3)});
    startProfile();
    // Chapter A owns levels 0 and 1, chapter B levels 2 to 4; this completes 0 to 3. The chapter
    // result is a number counted from 1 and needs each level of the chapter completed with all
    // three stars.
    gd->setCompletedLevels(4);
    auto allStars = [&](int level) {
        for (int s = 0; s < 3; ++s) gd->setMissionStar(level, s);
    };
    allStars(0);
    allStars(1);
    allStars(3);
    gd->setMissionStar(2, 0);
    EXPECT_EQ(gd->getNumberOfMissionsWithThreeStars(), 3);
    EXPECT_EQ(gd->getHighestNumberOfChapterWithAllMisionsHavingThreeStars(), 1);  // level 2 lacks stars
    allStars(2);
    EXPECT_EQ(gd->getHighestNumberOfChapterWithAllMisionsHavingThreeStars(), 1);  // level 4 not completed
    gd->setLevelAsCompleted(4);
    allStars(4);
    EXPECT_EQ(gd->getHighestNumberOfChapterWithAllMisionsHavingThreeStars(), 2);
    EXPECT_EQ(gd->getNumberOfMissionsWithThreeStars(), 5);
}

TEST_F(ProgressTest, ACityMapCompletionRewritesTheMissionsByte) {
    build({chapter("A", 0, 2)});
    startProfile();
    listen();
    Mission* m = find("A_C1");
    gd->SetLevelAsCompleted(m);
    EXPECT_TRUE(gd->CompletedCurrentLevelFirstTime);
    gd->setOptionalObjectiveOnMissionAsCompleted(m, 0);
    gd->setCrystalsCollected(m, 1);
    // Objective 0 is bit 0 and crystal 1 is bit 7 - 1 = 6. These bits are set after the completion
    // because completing a city mission, as the repeat below shows, sets its byte back to 0.
    EXPECT_EQ(profile().GetMissionData("A_C1")->completedObjectives, 0b0100'0001);
    EXPECT_TRUE(gd->isOptionalObjectiveOnMissionCompleted(m, 0));
    EXPECT_TRUE(gd->isCrystalsCollected(m, 1));
    EXPECT_TRUE(gd->IsMissionComplete(m));

    gd->SetLevelAsCompleted(m);
    EXPECT_FALSE(gd->CompletedCurrentLevelFirstTime);
    EXPECT_EQ(profile().GetMissionData("A_C1")->completedObjectives, 0);
    EXPECT_EQ(completions, (std::vector<int>{0, 0}));

    // Bits may be set before a completion: the record is made, not finished.
    Mission* other = find("A_C2");
    gd->setCrystalsCollected(other, 0);
    EXPECT_FALSE(gd->IsMissionComplete(other));
    EXPECT_TRUE(gd->isCrystalsCollected(other, 0));
    EXPECT_FALSE(gd->isOptionalObjectiveOnMissionCompleted(mission("NONE"), 0));
}

TEST_F(ProgressTest, ObjectiveExperienceOnThePlanetMap) {
    build({chapter("A", 8)});
    startProfile();
    profile().highestCompletedLevelIndex = 6;
    gd->setSessionDataForLevel(7, campaign.getDefinedMission(8));
    // On a first run of a planet level the amount goes to the mandatory total even with an
    // optional index of 1. The mission number passed to the session is the index plus one, 8 for
    // level 7.
    EXPECT_TRUE(gd->recordObjectiveComplete(100, 1));
    EXPECT_EQ(gd->getSessionMandatoryObjectivesXp(), 100);
    EXPECT_EQ(gd->getSessionOptionalObjectivesXp(), 0);

    // A replay: optional objective 1 pays while its bit is unset, mandatory ones never.
    gd->setLevelAsCompleted(7);
    // Opening the session again, now with the level completed, makes it a replay and starts the
    // totals afresh; the mandatory 100 from above is gone at the end.
    gd->setSessionDataForLevel(7, campaign.getDefinedMission(8));
    EXPECT_TRUE(gd->recordObjectiveComplete(100, 1));
    EXPECT_EQ(gd->getSessionOptionalObjectivesXp(), 100);
    EXPECT_FALSE(gd->recordObjectiveComplete(50, -1));
    gd->setOptionalObjectiveOnMissionAsCompleted(7, 1);
    EXPECT_FALSE(gd->recordObjectiveComplete(100, 1));
    EXPECT_EQ(gd->getSessionOptionalObjectivesXp(), 100);
    EXPECT_EQ(gd->getSessionMandatoryObjectivesXp(), 0);
}

TEST_F(ProgressTest, ObjectiveExperienceOnTheCityMap) {
    build({chapter("A", 0, 2)});
    startProfile();
    Mission* m = find("A_C1");
    gd->setSessionDataForLevel(m);
    EXPECT_TRUE(gd->recordObjectiveComplete(100, -1));
    EXPECT_EQ(gd->getSessionMandatoryObjectivesXp(), 100);
    EXPECT_TRUE(gd->recordObjectiveComplete(30, 0));  // no record yet: no bits
    EXPECT_EQ(gd->getSessionOptionalObjectivesXp(), 30);

    gd->SetLevelAsCompleted(m);
    gd->setOptionalObjectiveOnMissionAsCompleted(m, 0);
    gd->setSessionDataForLevel(m);
    // After completion the mandatory objective and optional 0, whose bit is set, pay nothing;
    // optional 1 still has its bit clear and pays 20.
    EXPECT_FALSE(gd->recordObjectiveComplete(100, -1));
    EXPECT_FALSE(gd->recordObjectiveComplete(30, 0));
    EXPECT_TRUE(gd->recordObjectiveComplete(20, 1));
    EXPECT_EQ(gd->getSessionMandatoryObjectivesXp(), 0);
    EXPECT_EQ(gd->getSessionOptionalObjectivesXp(), 20);
}

TEST_F(ProgressTest, ASuccessfulRunEndsInSuccessAndAsksForASave) {
    build({chapter("A", 1)});
    startProfile();
    // Uses up the save request of the new profile, so the pending one at the end comes from this
    // run.
    stepFrames(1);
    gd->setSessionDataForLevel(0, campaign.GetFirstMission());
    gd->levelCompleted();
    EXPECT_EQ(gd->getReturningFromLevelState(), LevelEndState::STATE_SUCCESS);
    EXPECT_TRUE(gd->isSavePending());
}

TEST_F(ProgressTest, ChaptersFollowTheirCityMissions) {
    Chapter* a = chapter("A", 1, 2);
    // Has a planet level but no city missions, so it counts as complete from the start;
    // GetNextChapter still returns it, while GetCurrentChapter passes over it.
    Chapter* b = chapter("B", 1, 0);
    Chapter* c = chapter("C", 1, 2);
    build({a, b, c});
    startProfile();
    EXPECT_EQ(gd->GetCurrentChapter(), a);
    EXPECT_TRUE(gd->IsChapterComplete(b));  // no missions
    EXPECT_EQ(gd->GetNextChapter(a), b);
    EXPECT_EQ(gd->GetNextChapter(c), nullptr);
    EXPECT_EQ(gd->GetUncompletedMissions(a), (std::vector<Mission*>{find("A_C1"), find("A_C2")}));

    gd->SetLevelAsCompleted(find("A_C2"));
    EXPECT_EQ(gd->GetUncompletedMissions(a), (std::vector<Mission*>{find("A_C1")}));
    EXPECT_EQ(gd->GetCompleteMissionCount(), 1);
    gd->SetLevelAsCompleted(find("A_C1"));
    EXPECT_TRUE(gd->IsChapterComplete(a));
    EXPECT_EQ(gd->GetCurrentChapter(), c);  // B has nothing to complete
    gd->SetLevelAsCompleted(find("C_C1"));
    gd->SetLevelAsCompleted(find("C_C2"));
    EXPECT_EQ(gd->GetCurrentChapter(), c);  // all complete: the last one
    EXPECT_EQ(gd->GetCompleteMissionCount(), 4);
}

TEST_F(ProgressTest, FinishingAMissionByIdWalksTheCityGrids) {
    build({chapter("A", 0, 1), chapter("B", 0, 3)});
    startProfile();
    // The mission is the third of the second chapter, so a search that stops in the first chapter
    // or at its first mission would miss it.
    ConsoleCommandManager::CallConsoleCommand("finishMission B_C3");
    EXPECT_TRUE(gd->IsMissionComplete(find("B_C3")));
    EXPECT_FALSE(gd->IsMissionComplete(find("B_C1")));

    gd->FinishMission("b_c1");  // exact text only
    EXPECT_TRUE(log->containsError("Mission b_c1 not found!"));
    EXPECT_FALSE(gd->IsMissionComplete(find("B_C1")));

    ConsoleCommandManager::CallConsoleCommand("clearMissionProgress");
    EXPECT_FALSE(gd->IsMissionComplete(find("B_C3")));
}

TEST_F(ProgressTest, ProgressSurvivesASaveAndALoad) {
    build({chapter("A", 0, 1)});
    startProfile();
    gd->setLevelAsCompleted(3);
    gd->setCrystalsCollected(3, 2);
    gd->setMissionStar(3, 1);
    gd->SetLevelAsCompleted(find("A_C1"));
    gd->setOptionalObjectiveOnMissionAsCompleted(find("A_C1"), 2);
    auto text = GameData::encodeProfileText(profile());
    ASSERT_TRUE(text.has_value());
    auto loaded = GameData::decodeProfileText(*text);
    ASSERT_TRUE(loaded.has_value());
    // Puts the decoded copy in place of the live profile, so the checks below read through gd what
    // the text carried, both the planet lists and the city record.
    profile() = *loaded;
    EXPECT_TRUE(gd->isLevelCompleted(3));
    EXPECT_TRUE(gd->isCrystalsCollected(3, 2));
    EXPECT_TRUE(gd->isMissionStarObtained(3, 1));
    EXPECT_TRUE(gd->IsMissionComplete(find("A_C1")));
    EXPECT_TRUE(gd->isOptionalObjectiveOnMissionCompleted(find("A_C1"), 2));
}

TEST_F(ProgressTest, SectorValuesAndTheCutsceneSwitch) {
    startProfile();
    // The sector does not go below 1 here: a 0 reads back as 1.
    gd->SetLastCinematicSector(0);
    EXPECT_EQ(gd->GetLastCinematicSector(), 1);
    gd->SetLastCinematicSector(4);
    EXPECT_EQ(gd->GetLastCinematicSector(), 4);
    EXPECT_EQ(gd->GetGuarantedCompletedSectorHint(), -1);
    gd->SetGuarantedCompletedSectorHint(2);
    EXPECT_EQ(gd->GetGuarantedCompletedSectorHint(), 2);
    EXPECT_FALSE(gd->shouldShowCutscene());
    gd->enableCutscenes(true);
    EXPECT_TRUE(gd->shouldShowCutscene());
}

} // namespace
} // namespace hm::game
