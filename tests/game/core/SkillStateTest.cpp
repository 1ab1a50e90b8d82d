/*
 * Exercises the skill side of the profile: levels, cards, bought lists, gear slots and the
 * selected character. The tests change this state through GameData and read it back either from
 * GameData, from the saved profile or from the Skill objects. Tests about plain bookkeeping need
 * just the started services, while those about locks, values, weapons and analytics also load the
 * shipped tables first. The bought list ties the parts together, since a skill listed there no
 * longer counts as locked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/CharacterConfig.h"
#include "game/core/GameData.h"
#include "game/core/RarityConfig.h"
#include "game/core/WeaponConfig.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

class SkillStateTest : public LedgerFixture {
protected:
    // A table with the shipped rows, as the loading scene makes it.
    template <class Table>
    Table* table(const char* name) {
        // The component has to exist before its rows are loaded into it. The checks are EXPECT and
        // not ASSERT because GoogleTest allows fatal assertions only in functions returning void;
        // the explicit test of text then prevents reading an empty result.
        auto* t = GameObject::create(name)->addComponent<Table>();
        const std::string path = std::string("resources/Config/Tables/") + name + ".json";
        auto text = Resources::readContentFile(path);
        EXPECT_TRUE(text) << path;
        if (text) {
            EXPECT_TRUE(t->loadSpecsFromJson(*text, path));
        }
        return t;
    }

    // The services, the shipped tables and the rank lists (which lock skills by rank).
    void startWithContent(const std::string& overlay = {}) {
        // Services first, then the tables, then one frame before the levels and skills are read.
        // The order matters to the tests below, which expect some skills to start out locked by
        // rank.
        start(overlay);
        table<CharacterConfig>("CharacterConfig");
        table<WeaponConfig>("WeaponConfig");
        table<RarityConfig>("RarityConfig");
        stepFrames(1);
        ASSERT_NE(gd->getDrovanLevels(), nullptr);
        skills = gd->getSkills();
        ASSERT_NE(skills, nullptr);
    }

    // An unknown id is reported as a failure but still returns null to the caller.
    Skill* skill(const std::string& id) {
        Skill* s = skills->findSkill(id);
        EXPECT_NE(s, nullptr) << id;
        return s;
    }

    // Upgrade types are passed to the value functions by pointer, so a test must take the object
    // from the skill's own list; the name serves only to find it.
    const SkillUpgradeType* typeNamed(const Skill& s, const std::string& name) {
        for (const SkillUpgradeType* t : s.GetUpgradeTypes())
            if (t->name() == name) return t;
        ADD_FAILURE() << s.Id << " has no " << name;
        return nullptr;
    }

    // Filled by startWithContent, so it stays null in tests that call just start.
    DrovanSkills* skills = nullptr;
};

// A missing record reads as 0 and is not created by reading. The first increase adds one record
// and the second changes it in place: 2 + 1 = 3, still a single entry.
TEST_F(SkillStateTest, LevelsAndCardsAreMadeByTheFirstChangeAndNotify) {
    start();
    int upgraded = 0, tokens = 0;
    gd->SkillUpgraded.add([&] { ++upgraded; });
    gd->TokensAdded.add([&] { ++tokens; });

    EXPECT_EQ(gd->getSkillLevel("TURRET"), 0);
    EXPECT_TRUE(profile().skills.empty()) << "reading creates no record";
    gd->increaseSkillLevel("TURRET", 2);
    EXPECT_EQ(gd->getSkillLevel("TURRET"), 2);
    ASSERT_EQ(profile().skills.size(), 1u);
    gd->increaseSkillLevel("TURRET", 1);
    EXPECT_EQ(gd->getSkillLevel("TURRET"), 3);
    EXPECT_EQ(profile().skills.size(), 1u);
    EXPECT_EQ(upgraded, 2);

    EXPECT_EQ(gd->getTokenCount("TURRET"), 0);
    gd->addTokens("TURRET", 5);
    // Card counts are not held at zero: 5 - 8 gives -3, and the listener is told of the removal as
    // well.
    gd->addTokens("TURRET", -8);
    EXPECT_EQ(gd->getTokenCount("TURRET"), -3);
    EXPECT_EQ(tokens, 2);
    // These changes do not ask for a save themselves, so a caller that wants them kept must call
    // savePlayerData.
    EXPECT_FALSE(gd->isSavePending());
}

// Adding an id twice leaves one entry and keeps the order of first purchase. The list of skills
// bought before their unlock is separate but follows the same rule.
TEST_F(SkillStateTest, BoughtListsKeepOneEntryPerSkill) {
    start();
    gd->AddBoughtSkillId("DECOY");
    gd->AddBoughtSkillId("DECOY");
    gd->AddBoughtSkillId("STIMPACK");
    EXPECT_EQ(gd->GetBoughtSkillsIds(), std::vector<std::string>({"DECOY", "STIMPACK"}));
    gd->AddBoughtBeforeUnlockSkillId("DECOY");
    gd->AddBoughtBeforeUnlockSkillId("DECOY");
    EXPECT_EQ(gd->GetBoughtBeforeUnlockSkillsIds(), std::vector<std::string>({"DECOY"}));
}

// isSkillActive returns the index of the first slot holding the gear, or -1 when there is none.
// NONE is searched like any other value, so here it finds the empty slot 2.
TEST_F(SkillStateTest, SlotsHoldGearByIndex) {
    start();
    EXPECT_EQ(gd->getActiveSkills(), (std::array<EquipmentIds, 3>{EquipmentIds::NONE, EquipmentIds::NONE, EquipmentIds::NONE}));
    gd->setActiveSkill(0, EquipmentIds::GRENADE);
    gd->setActiveSkill(1, EquipmentIds::TURRET);
    EXPECT_EQ(gd->isSkillActive(EquipmentIds::TURRET), 1);
    EXPECT_EQ(gd->isSkillActive(EquipmentIds::NONE), 2);
    EXPECT_EQ(gd->isSkillActive(EquipmentIds::DECOY), -1);
    gd->setActiveSkill(2, EquipmentIds::TURRET);  // no check for the same gear twice
    EXPECT_EQ(gd->isSkillActive(EquipmentIds::TURRET), 1);
    gd->getActiveSkills()[1] = EquipmentIds::DECOY;  // callers may write the slots themselves
    EXPECT_EQ(gd->isSkillActive(EquipmentIds::TURRET), 2);
    // Valid indexes are 0 to 2; a slot outside that range is logged as an error.
    gd->setActiveSkill(3, EquipmentIds::GRENADE);
    EXPECT_TRUE(log->containsError("no skill slot 3"));
}

TEST_F(SkillStateTest, TheSkillStateReadsBackAfterSaveAndLoad) {
    start();
    gd->increaseSkillLevel("GRENADE", 3);
    gd->increaseSkillLevel("CHARACTER_SHOTGUN", 1);
    gd->addTokens("GRENADE", 7);
    gd->addTokens("MINEFIELD", 2);
    gd->AddBoughtSkillId("MINEFIELD");
    gd->AddBoughtBeforeUnlockSkillId("MINEFIELD");
    // Slot 1 is left empty between two filled ones, so the reload has to restore positions and not
    // just the list of gear.
    gd->setActiveSkill(0, EquipmentIds::MINEFIELD);
    gd->setActiveSkill(2, EquipmentIds::HEALTH_PACK);
    profile().selectedCharacterId = CharacterIds::CHARACTER_FLAMETHROWER;
    // A copy, because the original profile goes away with its hub below.
    const PlayerData before = profile();
    gd->savePlayerData();
    stepFrames(1);

    // The old hub is destroyed before the new one is created, so what is read afterwards comes
    // from the save and not from memory. The old gd pointer is invalid from here until it is
    // reassigned.
    destroyImmediate(gd->gameObject());
    gd = GameObject::create("GameData")->addComponent<GameData>();
    ASSERT_NE(gd->getPlayerData(), nullptr);
    EXPECT_EQ(gd->getSkillLevel("GRENADE"), 3);
    EXPECT_EQ(gd->getSkillLevel("CHARACTER_SHOTGUN"), 1);
    EXPECT_EQ(gd->getSkillLevel("TURRET"), 0);
    EXPECT_EQ(gd->getTokenCount("GRENADE"), 7);
    EXPECT_EQ(gd->getTokenCount("MINEFIELD"), 2);
    EXPECT_EQ(gd->GetBoughtSkillsIds(), before.boughtSkillsIds);
    EXPECT_EQ(gd->GetBoughtBeforeUnlockSkillsIds(), std::vector<std::string>({"MINEFIELD"}));
    EXPECT_EQ(gd->getActiveSkills(), (std::array<EquipmentIds, 3>{EquipmentIds::MINEFIELD, EquipmentIds::NONE,
                                                                   EquipmentIds::HEALTH_PACK}));
    EXPECT_EQ(gd->getSelectedCharacterId(), CharacterIds::CHARACTER_FLAMETHROWER);
    EXPECT_EQ(profile().skills, before.skills);
    EXPECT_EQ(profile().tokens, before.tokens);
}

// Selecting does two independent things: it notifies only when the id differs from the current
// one, and it unlocks the character's skill in either case by adding it to the bought list.
TEST_F(SkillStateTest, SelectingACharacterNotifiesOnChangeAndAlwaysUnlocksItsSkill) {
    startWithContent();
    std::vector<CharacterIds> changes;
    gd->SelectedCharacterChanged.add([&](CharacterIds id) { changes.push_back(id); });
    Skill* shotgun = skill("CHARACTER_SHOTGUN");
    ASSERT_TRUE(shotgun->IsLocked()) << "its rank is not claimed yet";

    // Already selected (a profile loaded with a locked character): no notification, but unlocked.
    profile().selectedCharacterId = CharacterIds::CHARACTER_SHOTGUN;
    // The id was written straight into the profile above, so this call sees no change and must
    // still unlock the skill.
    gd->setSelectedCharacterId(CharacterIds::CHARACTER_SHOTGUN);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(shotgun->IsLocked());
    EXPECT_EQ(gd->GetBoughtSkillsIds(), std::vector<std::string>({"CHARACTER_SHOTGUN"}));

    Skill* flamethrower = skill("CHARACTER_FLAMETHROWER");
    ASSERT_TRUE(flamethrower->IsLocked());
    gd->setSelectedCharacterId(CharacterIds::CHARACTER_FLAMETHROWER);
    EXPECT_EQ(changes, std::vector<CharacterIds>({CharacterIds::CHARACTER_FLAMETHROWER}));
    EXPECT_EQ(gd->getSelectedCharacterId(), CharacterIds::CHARACTER_FLAMETHROWER);
    EXPECT_FALSE(flamethrower->IsLocked());
    EXPECT_EQ(gd->getSelectedCharacterSkill(), flamethrower);

    // The starter character's skill is not locked: nothing added.
    gd->setSelectedCharacterId(CharacterIds::CHARACTER_ASSAULT_RIFLE);
    EXPECT_EQ(gd->GetBoughtSkillsIds().size(), 2u);
}

// A locked skill is worth 0 at any offset, even though its level is already 2. Once bought, the
// offset is added to the level, so offset 1 previews level 3.
TEST_F(SkillStateTest, SkillValuesFollowLevelOffsetAndLock) {
    startWithContent();
    Skill* minefield = skill("MINEFIELD");
    ASSERT_TRUE(minefield->IsLocked());
    const SkillUpgradeType* cooldown = typeNamed(*minefield, "CooldownUpgrade");
    const SkillUpgradeType* damage = typeNamed(*minefield, "DamageIncreaseUpgrade");
    gd->increaseSkillLevel("MINEFIELD", 2);
    for (int offset : {0, 1, 5}) EXPECT_EQ(gd->getSkillValue("MINEFIELD", offset, damage), 0.0f) << offset;

    gd->AddBoughtSkillId("MINEFIELD");
    EXPECT_EQ(gd->getSkillValue("MINEFIELD", 0, damage), minefield->GetSkillValue(damage, 2));
    EXPECT_EQ(gd->getSkillValue("MINEFIELD", 1, damage), minefield->GetSkillValue(damage, 3)) << "an upgrade preview";
    // Guards the two checks above: if both levels had the same value, a call that ignored the
    // offset would pass too.
    EXPECT_NE(minefield->GetSkillValue(damage, 2), minefield->GetSkillValue(damage, 3));
    // No type: the skill's first one.
    ASSERT_EQ(minefield->GetUpgradeTypes().front(), cooldown);
    EXPECT_EQ(gd->getSkillValue("MINEFIELD", 0, nullptr), minefield->GetSkillValue(cooldown, 2));

    EXPECT_EQ(gd->getSkillValue("NO_SUCH_SKILL", 0, damage), 0.0f);
    EXPECT_TRUE(log->containsError("no skill NO_SUCH_SKILL"));
}

TEST_F(SkillStateTest, TheSelectedCharactersSkillAndWeapon) {
    startWithContent();
    Skill* rifle = skill("CHARACTER_ASSAULT_RIFLE");
    ASSERT_EQ(gd->getSelectedCharacterSkill(), rifle);
    const SkillUpgradeType* health = typeNamed(*rifle, "IncreasedHealthUpgrade");
    gd->increaseSkillLevel("CHARACTER_ASSAULT_RIFLE", 4);
    EXPECT_EQ(gd->getSelectedCharacterSkillValue(health), rifle->GetSkillValue(health, 4));
    Skill* minefield = skill("MINEFIELD");
    const SkillUpgradeType* radius = typeNamed(*minefield, "RadiusIncreaseUpgrade");
    // The radius type belongs to another skill. The value must come back as 0 without an error, so
    // HasUpgradeType is consulted before the value is read.
    EXPECT_FALSE(rifle->HasUpgradeType(radius));
    EXPECT_EQ(gd->getSelectedCharacterSkillValue(radius), 0.0f);
    EXPECT_FALSE(log->containsError("has no upgrade type")) << "a missing type is asked first, not read";

    const WeaponSpecs* weapon = gd->getActiveWeapon();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->id, WeaponIds::ASSAULT_RIFLE);
    ASSERT_NE(gd->getActiveMeleeWeapon(), nullptr);
    EXPECT_TRUE(gd->getActiveMeleeWeapon()->isMeleeAttack) << "the character's own melee weapon, not its gun";
    gd->setSelectedCharacterId(CharacterIds::CHARACTER_SHOTGUN);
    ASSERT_NE(gd->getActiveWeapon(), nullptr);
    EXPECT_EQ(gd->getActiveWeapon()->id, WeaponIds::SHOTGUN);
}

// The event holds one key per skill in dictionary order, followed by topMission. Locked skills
// read "empty", and unlocked ones are upgradable or not depending on their cards. The starter
// rifle was never bought, yet it counts as unlocked.
TEST_F(SkillStateTest, TheCardsSnapshotNamesEverySkillsState) {
    startWithContent();
    // The profile stores a zero-based index, while the event reports a number counted from 1, so 4
    // is sent as "5".
    profile().highestCompletedLevelIndex = 4;
    // Grenade is bought with cards enough for its next level; Turret is bought without cards;
    // Minefield waits for its rank.
    gd->AddBoughtSkillId("GRENADE");
    gd->AddBoughtSkillId("TURRET");
    gd->addTokens("GRENADE", 1000);
    gd->SendSkillStatusEvent();
    auto sent = events("cards.current");
    ASSERT_EQ(sent.size(), 1u);
    const SentEvent& e = sent[0];
    std::vector<std::string> expectedKeys;
    for (const auto& [id, s] : skills->SkillsDictionary) expectedKeys.push_back(id);
    expectedKeys.push_back("topMission");
    EXPECT_EQ(e.keys, expectedKeys);
    EXPECT_EQ(e.payload.at("GRENADE"), "upgradable");
    EXPECT_EQ(e.payload.at("TURRET"), "non_upgradable");
    EXPECT_EQ(e.payload.at("MINEFIELD"), "empty");
    EXPECT_EQ(e.payload.at("CHARACTER_ASSAULT_RIFLE"), "non_upgradable");
    EXPECT_EQ(e.payload.at("topMission"), "5");
}

} // namespace
} // namespace hm::game::test
