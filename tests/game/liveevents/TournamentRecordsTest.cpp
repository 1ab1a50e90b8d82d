/*
 * Checks how a tournament's raw texts are parsed and how its record finds a waiting result and
 * judges its entry requirement. The plain tests call the static parsers of TournamentData and need
 * no setup. The fixture tests call startWith first, which starts the profile with remote values
 * and loads the tables that decide which skills are locked. They then build records by hand, which
 * read messages, remote values and skill levels from that profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/CharacterConfig.h"
#include "game/core/GameData.h"
#include "game/core/RarityConfig.h"
#include "game/core/WeaponConfig.h"
#include "game/liveevents/Tournament.h"
#include "game/liveevents/TournamentData.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

struct IdsCase {
    const char* text;
    std::vector<std::int32_t> ids;
};

// A piece that is no number still keeps its position as 0, so "17,x,19" gives 17, 0, 19. The list
// is never empty: an empty text is one empty piece and gives a single 0, and the comma at the end
// of "5," adds one more.
TEST(TournamentRecordTexts, GlobalTournamentIdsReadEveryPieceAndABadPieceAsZero) {
    const IdsCase cases[] = {
        {"\"17,18,19,20,21\"", {17, 18, 19, 20, 21}},
        {"17,x,19", {17, 0, 19}},
        {"", {0}},
        {"\"\"", {0}},
        {"5,", {5, 0}},
        {" 7 ,8", {7, 8}},
    };
    for (const IdsCase& c : cases) EXPECT_EQ(TournamentData::parseGlobalTournamentIds(c.text), c.ids) << c.text;
}

// A missing value leaves a tournament switched on, while a text that is no number switches it off,
// just as 0 and negative numbers do.
TEST(TournamentRecordTexts, ActiveIsEmptyOrAPositiveNumber) {
    const std::pair<const char*, bool> cases[] = {{"", true},   {"0", false},  {"1", true},
                                                  {"yes", false}, {"-3", false}, {"12", true}};
    for (const auto& [text, active] : cases) EXPECT_EQ(TournamentData::parseActive(text), active) << text;
}

TEST(TournamentRecordTexts, GameModeLosesQuotesAndBackslashesAndIsUpperCase) {
    EXPECT_EQ(TournamentData::parseGameMode("\"horde\""), "HORDE");
    // The backslashes sit just inside the quotes and show up at the ends only once those are gone,
    // so the order of the two steps matters.
    EXPECT_EQ(TournamentData::parseGameMode("\"\\killing_feast\\\""), "KILLING_FEAST") << "quotes first, then backslashes";
    EXPECT_EQ(TournamentData::parseGameMode("challenge_rush"), "CHALLENGE_RUSH");
    EXPECT_EQ(TournamentData::parseEventId("x7"), 0);
    EXPECT_EQ(TournamentData::parseEventId("42"), 42);
}

// The records with the profile hub, the shipped skills and remote values.
class TournamentRecords : public LedgerFixture {
protected:
    void startWith(const std::string& overlay = {}) {
        start(overlay);
        // The shipped tables, as the loading scene makes them: the rank list locks skills.
        table<CharacterConfig>("CharacterConfig");
        table<WeaponConfig>("WeaponConfig");
        table<RarityConfig>("RarityConfig");
        stepFrames(1);
        ASSERT_NE(gd->getDrovanLevels(), nullptr);
        ASSERT_NE(gd->getSkills(), nullptr);
    }
    // Puts the table component on an object of its own and fills it from the JSON file of the same
    // name. A missing file or a refused text fails here, not later as a skill with an odd lock
    // state.
    template <class Table>
    void table(const char* name) {
        const std::string path = std::string("resources/Config/Tables/") + name + ".json";
        auto text = Resources::readContentFile(path);
        ASSERT_TRUE(text) << path;
        ASSERT_TRUE(GameObject::create(name)->addComponent<Table>()->loadSpecsFromJson(*text, path));
    }

    static QUORManager::TournamentEndMessage message(int tid, int score) {
        QUORManager::TournamentEndMessage m;
        m.tid = tid;
        m.sv = score;
        return m;
    }
};

// The tournament's own id outranks its global ids whatever the order of arrival, and among
// messages with the same id the oldest wins.
TEST_F(TournamentRecords, AMessageOfTheTournamentComesFirstThenOneOfItsGlobalTournaments) {
    startWith();
    Tournament t;
    t.tournamentId = 4;
    t.globalTournamentIds = {41, 42, 43};
    EXPECT_FALSE(t.HasRewardsToClaim());

    // Id 99 belongs neither to the tournament nor to its global ids, so this message must be
    // passed over although it was stored first.
    gd->AddTournamentEndMessage(message(99, 1));
    gd->AddTournamentEndMessage(message(42, 2));
    ASSERT_TRUE(t.HasRewardsToClaim()) << "the second global tournament's result";
    EXPECT_EQ(t.GetTournamentMessage()->sv, 2);

    gd->AddTournamentEndMessage(message(4, 3));
    gd->AddTournamentEndMessage(message(4, 4));
    EXPECT_EQ(t.GetTournamentMessage()->sv, 3) << "its own, the first stored one";
}

TEST_F(TournamentRecords, TheRequirementIsReadFromRemoteValuesWithLoggedFallbacks) {
    startWith(R"({"Tournament7": {"RequirementId": "CHARACTER_SHOTGUN", "LevelRequirement": "3",
                                   "MustFulfillRequirement": "False"},
                  "Tournament8": {"RequirementId": "NO_SUCH_SKILL", "MustFulfillRequirement": "maybe"}})");
    Tournament seven;
    seven.tournamentId = 7;
    seven.UpdateTournamentRequirement();
    EXPECT_EQ(seven.tournamentRequirement.RequirementSkillId, "CHARACTER_SHOTGUN");
    EXPECT_EQ(seven.tournamentRequirement.RequiredLevel, 3);
    EXPECT_FALSE(seven.tournamentRequirement.MustFulfillRequirement);
    // The shotgun is still locked in a new profile, so only the False flag can let the player in.
    EXPECT_TRUE(seven.tournamentRequirement.IsRequirementFulfilled()) << "False lets every player in";

    Tournament eight;
    eight.tournamentId = 8;
    eight.UpdateTournamentRequirement();
    // Each value falls back by itself: an unknown skill becomes the assault rifle, a missing level
    // becomes 1, and a flag that cannot be read counts as true. Tournament 9, with no remote
    // values at all, ends up with the same three.
    EXPECT_EQ(eight.tournamentRequirement.RequirementSkillId, "CHARACTER_ASSAULT_RIFLE");
    EXPECT_EQ(eight.tournamentRequirement.RequiredLevel, 1);
    EXPECT_TRUE(eight.tournamentRequirement.MustFulfillRequirement);

    Tournament none;
    none.tournamentId = 9;
    none.UpdateTournamentRequirement();
    EXPECT_EQ(none.tournamentRequirement.RequirementSkillId, "CHARACTER_ASSAULT_RIFLE");
    EXPECT_EQ(none.tournamentRequirement.RequiredLevel, 1);
    EXPECT_TRUE(none.tournamentRequirement.MustFulfillRequirement);
}

TEST_F(TournamentRecords, ALevelRequirementCountsStoredLevelsFromOneAndALockedSkillFails) {
    startWith();
    ASSERT_FALSE(gd->getSkills()->findSkill("CHARACTER_ASSAULT_RIFLE")->IsLocked());
    // Stored levels count from 0 and required ones from 1. Stored 1 is level 2 and fails a
    // requirement of 3; stored 2 is level 3 and meets it.
    TournamentRequirement rifle{"CHARACTER_ASSAULT_RIFLE", 3, true};
    gd->increaseSkillLevel("CHARACTER_ASSAULT_RIFLE", 1);
    ASSERT_EQ(gd->getSkillLevel("CHARACTER_ASSAULT_RIFLE"), 1);
    EXPECT_FALSE(rifle.IsRequirementFulfilled()) << "level 2 of 3";
    gd->increaseSkillLevel("CHARACTER_ASSAULT_RIFLE", 1);
    ASSERT_EQ(gd->getSkillLevel("CHARACTER_ASSAULT_RIFLE"), 2);
    EXPECT_TRUE(rifle.IsRequirementFulfilled()) << "stored 2 is level 3";

    Skill* shotgun = gd->getSkills()->findSkill("CHARACTER_SHOTGUN");
    ASSERT_TRUE(shotgun->IsLocked());
    // Raising the stored level does not unlock the skill. Stored 5 is level 6, far above the
    // required 1, yet the requirement fails because of the lock.
    gd->increaseSkillLevel("CHARACTER_SHOTGUN", 5);
    EXPECT_FALSE((TournamentRequirement{"CHARACTER_SHOTGUN", 1, true}.IsRequirementFulfilled()));
    EXPECT_TRUE((TournamentRequirement{"CHARACTER_SHOTGUN", 1, false}.IsRequirementFulfilled()));
    EXPECT_TRUE((TournamentRequirement{"NOT_A_SKILL", 9, true}.IsRequirementFulfilled())) << "an unknown skill locks nothing";
}

} // namespace
} // namespace hm::game::test
