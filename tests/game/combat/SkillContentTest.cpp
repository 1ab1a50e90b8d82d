/*
 * Loads the real skill registry through DrovanSkills::load and checks it against the id enums and
 * against what the game code asks of a skill. The tests walk the registry in two ways: through
 * SkillsDictionary for skills by id, and through visitFields for the reference fields themselves.
 * New skills, ids or references therefore need matching content before these tests pass.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/text/Fields.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/combat/SkillLinks.h"
#include "game/core/CharacterIds.h"
#include "game/core/EquipmentIds.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// The shipped skill data, read from content/ as the game reads it.
class SkillContentTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // SkillLinks holds static hooks that outlast a test. They are cleared on both sides, so a
        // hook set by one test, such as the localizer below, cannot leak into another.
        SkillLinks::reset();
        skills = DrovanSkills::load();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `skills`
        // without checking it.
        ASSERT_NE(skills, nullptr);
    }
    void TearDown() override {
        SkillLinks::reset();
        EngineFixture::TearDown();
    }
    DrovanSkills* skills = nullptr;
};

TEST_F(SkillContentTest, EveryCharacterAndGearIdHasItsSkill) {
    std::set<std::string> expected;
    for (const auto& [id, name] : EnumNames<CharacterIds>::names)
        if (id != CharacterIds::CHARACTER_NONE) expected.insert(std::string(name));
    for (const auto& [id, name] : EnumNames<EquipmentIds>::names)
        if (id != EquipmentIds::NONE) expected.insert(std::string(name));
    std::set<std::string> found;
    for (const auto& [id, skill] : skills->SkillsDictionary) found.insert(id);
    // Comparing whole sets catches both directions: an id without a skill and a skill whose id is
    // in neither enum.
    EXPECT_EQ(found, expected);
    EXPECT_EQ(skills->SkillsDictionary.front().first, "CHARACTER_ASSAULT_RIFLE");
    EXPECT_FALSE(log->count(LogType::Error)) << "loading logged errors";
}

TEST_F(SkillContentTest, EveryRegistryReferenceResolves) {
    int refs = 0;
    visitFields(*skills, [&](const char* field, const auto& ref) {
        // Picks the asset references at compile time by the calls they support; fields of other
        // kinds, such as the dictionary, compile to nothing.
        if constexpr (requires { ref.path(); ref.get(); }) {
            ++refs;
            EXPECT_NE(ref.get(), nullptr) << field;
            EXPECT_EQ(ref.get()->name(), std::string(field)) << "the asset carries the registry's name";
        }
    });
    // Guards against a visitor that silently skips fields. Adding a reference to the registry, or
    // removing one, means changing this number.
    EXPECT_EQ(refs, 34);
}

TEST_F(SkillContentTest, SkillsCarryWhatTheirReadersAsk) {
    const DrovanSkills& d = *skills;
    for (const auto& [id, skill] : d.SkillsDictionary) {
        SCOPED_TRACE(id);
        EXPECT_GE(skill->Levels(), 2);
        for (const SkillUpgrade& u : skill->GetSkillUpgrades()) {
            EXPECT_NE(u.UpgradeType.get(), nullptr);
            // Equal list lengths matter because levels past the end of a list read its last value,
            // which would hide a missing entry.
            EXPECT_EQ(static_cast<int>(u.Values.size()), skill->Levels());
        }
        EXPECT_TRUE(skill->BuyCurrency == "SC" || skill->BuyCurrency == "HC");
        EXPECT_GE(skill->BuyCost, 0);
        const int rarity = static_cast<int>(skill->UpgradePrices);
        EXPECT_TRUE(rarity >= 0 && rarity <= 3);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It splits the skills into characters and gear, which have different rules below.
        const bool character = id.rfind("CHARACTER_", 0) == 0;
        // Compares addresses: the skill has to refer to the same loaded category object as the
        // registry, not to an equal copy.
        EXPECT_EQ(skill->Category.get(), character ? d.CharacterSkill.get() : d.ActiveSkill.get());
        if (character) {
            for (const AssetRef<SkillUpgradeType>* t : {&d.IncreasedHealthUpgrade, &d.MovementSpeedUpgrade, &d.WeaponDamage,
                                                        &d.WeaponRange, &d.WeaponInitialAmmo})
                EXPECT_TRUE(skill->HasUpgradeType(t->get())) << t->path();
            // CHARACTER_SHOTGUN carries SHOTGUN.
            auto weapon = enumToName(skill->CharacterWeaponId);
            ASSERT_TRUE(weapon);
            EXPECT_EQ("CHARACTER_" + std::string(*weapon), id);
        } else {
            EXPECT_TRUE(skill->HasUpgradeType(d.CooldownUpgrade.get()));  // every gear slot has a cooldown
            EXPECT_EQ(skill->CharacterWeaponId, WeaponIds::NOT_SET);
        }
    }
    EXPECT_TRUE(d.HealthPack->HasUpgradeType(d.HealIncreaseUpgrade.get()));
    EXPECT_TRUE(d.HealthPack->HasUpgradeType(d.FasterHealingUpgrade.get()));
    EXPECT_TRUE(d.OrbitalStrike->HasUpgradeType(d.StrikesIncreaseUpgrade.get()));
    EXPECT_TRUE(d.Minefield->HasUpgradeType(d.CountIncreaseUpgrade.get()));
    EXPECT_TRUE(d.Turret->HasUpgradeType(d.ArmourIncreaseUpgrade.get()));
    EXPECT_TRUE(d.Stimpack->HasUpgradeType(d.SpeedIncreaseUpgrade.get()));
    EXPECT_TRUE(d.CharacterMachineGun->HasUpgradeType(d.MachineGunUpgrade.get()));
}

TEST_F(SkillContentTest, CategoriesNameDistinctRemoteResources) {
    EXPECT_FALSE(skills->ActiveSkill->ResourcePrefix.empty());
    EXPECT_FALSE(skills->CharacterSkill->ResourcePrefix.empty());
    // The prefix plus the asset name forms the name of a skill's remote resource, as in
    // Gear_Grenade, so a shared prefix would mix the two groups.
    EXPECT_NE(skills->ActiveSkill->ResourcePrefix, skills->CharacterSkill->ResourcePrefix);
}

TEST_F(SkillContentTest, DisplayFormatsResolveCleanly) {
    SkillLinks::localize = [](const std::string& id) { return "[" + id + "]"; };
    visitFields(*skills, [&](const char* field, const auto& ref) {
        // Selects the upgrade type references, the ones whose asset has a display format.
        if constexpr (requires { ref->ValueDisplayFormat; }) {
            const std::string shown = ref->GetDisplayedValueText(1.5f);
            EXPECT_EQ(shown.find("<lang>"), std::string::npos) << field;
            EXPECT_EQ(shown.find("{0}"), std::string::npos) << field;
        }
    });
    // An unclosed language tag is kept as written and logged as a warning, so this catches it
    // along with the search for leftover tags.
    EXPECT_EQ(log->count(LogType::Warning), 0u);
}

} // namespace
} // namespace hm::game
