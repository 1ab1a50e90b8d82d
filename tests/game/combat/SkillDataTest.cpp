/*
 * Builds skills, upgrade types and a category in memory and checks how ids, level values, remote
 * overrides, card counts, locks and texts are worked out from them. The helpers follow the order
 * that loading needs: names and lists first, then initialize or onLoaded, which derive the rest.
 * Tests that depend on the player start a profile, and those on remote values write a config file
 * before the services start. Static SkillLinks hooks stand in for other game systems and are
 * cleared around each test. The closing test reads the shipped upgrade types from disk instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Json.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/combat/SkillCategory.h"
#include "game/combat/SkillLinks.h"
#include "game/combat/SkillUpgradeType.h"
#include "game/core/GameData.h"
#include "game/core/PlayerData.h"
#include "game/core/RarityConfig.h"
#include "game/core/RaritySpecs.h"
#include "game/services/SWRVE.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Skills built in code: the test owns every asset and points the references straight at them.
class SkillDataTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SkillLinks::reset();
        category = std::make_unique<SkillCategory>();
        category->setName("ActiveSkill");
        category->ResourcePrefix = "Gear_";
    }
    void TearDown() override {
        SkillLinks::reset();
        EngineFixture::TearDown();
    }

    // The name has to be set before initialize, which derives the Id from it. The fixture owns the
    // type, and the returned pointer stays valid as more are added, because the vector moves the
    // owners and not the objects.
    SkillUpgradeType* type(const std::string& name) {
        auto t = std::make_unique<SkillUpgradeType>();
        t->setName(name);
        t->initialize();
        types.push_back(std::move(t));
        return types.back().get();
    }

    // A skill named `name` with one upgrade per (type, values) pair, loaded as an asset would be.
    std::unique_ptr<Skill> skill(const std::string& name,
                                 const std::vector<std::pair<SkillUpgradeType*, std::vector<float>>>& upgrades) {
        auto s = std::make_unique<Skill>();
        s->setName(name);
        for (const auto& [t, values] : upgrades) {
            SkillUpgrade u;
            // The reference is pointed straight at the object, so no asset path has to resolve. A
            // null type is allowed and gives an entry without a type.
            u.UpgradeType = t;
            u.Values = values;
            s->skillUpgrades.push_back(u);
        }
        s->Category = category.get();
        // Comes last because it works on what was set above: it derives the Id, cuts the value
        // lists to one length, maps the types, logs faulty entries and signs the skill up for
        // scene changes.
        s->onLoaded();
        return s;
    }

    GameData* startProfile() {
        gd = GameObject::create("GameData")->addComponent<GameData>();
        return gd;
    }
    // Needs startProfile first, since `gd` is null until then.
    PlayerData& profile() { return *gd->getPlayerData(); }

    // Remote values as the analytics stand-in serves them (the data folder's overlay).
    void startRemote(const std::string& json) {
        // The file must be in place before the components exist, as they read it while starting.
        // The half second of stepping gives them time to deliver the values.
        Files::writeText((dataDir / "remote-config.json").string(), json);
        GameObject* go = GameObject::create("SWRVE");
        go->addComponent<platform::AnalyticsSDK>();
        go->addComponent<SWRVE>();
        stepSeconds(0.5f);
    }

    std::unique_ptr<SkillCategory> category;
    std::vector<std::unique_ptr<SkillUpgradeType>> types;
    GameData* gd = nullptr;
};

TEST_F(SkillDataTest, IdsDeriveFromAssetNames) {
    struct Case {
        const char* name;
        const char* id;
    };
    // An underscore goes before each capital except a leading one, even between two capitals, so
    // ABc becomes A_BC. Digits do not split a word, and a small first letter is simply raised.
    const Case cases[] = {{"CharacterAssaultRifle", "CHARACTER_ASSAULT_RIFLE"},
                          {"HealthPack", "HEALTH_PACK"},
                          {"Grenade", "GRENADE"},
                          {"ABc", "A_BC"},
                          {"Turret2x", "TURRET2X"},
                          {"weaponRange", "WEAPON_RANGE"}};
    SkillUpgradeType* t = type("DamageIncreaseUpgrade");
    EXPECT_EQ(t->Id, "DAMAGE_INCREASE_UPGRADE");
    for (const Case& c : cases) {
        auto s = skill(c.name, {{t, {1}}});
        EXPECT_EQ(s->Id, c.id) << c.name;
    }
}

TEST_F(SkillDataTest, LevelsOutsideTheListReadTheEnds) {
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    auto s = skill("Grenade", {{damage, {10, 20, 30}}});
    EXPECT_EQ(s->Levels(), 3);
    // Levels count from 0 and are clamped to the list: -3 reads index 0, while 3 and 100 both read
    // index 2.
    EXPECT_FLOAT_EQ(s->GetSkillValue(damage, -3), 10);
    EXPECT_FLOAT_EQ(s->GetSkillValue(damage, 1), 20);
    EXPECT_FLOAT_EQ(s->GetSkillValue(damage, 3), 30);
    EXPECT_FLOAT_EQ(s->GetSkillValue(damage, 100), 30);
}

TEST_F(SkillDataTest, LoadingTrimsLongerListsToTheFirstEntrysLevels) {
    SkillUpgradeType* cooldown = type("CooldownUpgrade");
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    auto s = skill("Grenade", {{cooldown, {1, 2, 3, 4, 5}}, {damage, {10, 20, 30, 40, 50, 60, 70}}});
    EXPECT_EQ(s->Levels(), 5);
    EXPECT_EQ(s->skillUpgrades[1].Values.size(), 5u);
    // Loading cut the list to five values, so level 6 reads the last one kept, 50, and the 70 that
    // stood at that index is gone.
    EXPECT_FLOAT_EQ(s->GetSkillValue(damage, 6), 50);
}

TEST_F(SkillDataTest, UnknownOrDuplicateUpgradeTypesAreLoggedAndSafe) {
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    SkillUpgradeType* radius = type("RadiusIncreaseUpgrade");
    auto s = skill("Grenade", {{damage, {10, 20}}, {damage, {99, 99}}, {nullptr, {7, 7}}});
    EXPECT_TRUE(log->containsError("has upgrade type DamageIncreaseUpgrade twice"));
    // The first entry of a type stays in force; entries without a type are left out of the map.
    EXPECT_FLOAT_EQ(s->GetSkillValue(damage, 1), 20);
    EXPECT_EQ(s->GetUpgradeTypes(), std::vector<const SkillUpgradeType*>{damage});

    EXPECT_FALSE(s->HasUpgradeType(radius));
    // A type the skill lacks reads as 0 and is logged, so a caller cannot tell it from a real
    // value of 0 without asking HasUpgradeType. A null type also reads as 0.
    EXPECT_FLOAT_EQ(s->GetSkillValue(radius, 0), 0);
    EXPECT_TRUE(log->containsError("has no upgrade type RadiusIncreaseUpgrade"));
    EXPECT_FLOAT_EQ(s->GetSkillValue(nullptr, 0), 0);
}

TEST_F(SkillDataTest, ASkillWithoutUpgradesHasNoLevelsAndSaysSo) {
    auto s = skill("Decoy", {});
    EXPECT_TRUE(log->containsError("Skill Decoy has no upgrades"));
    // The card and upgrade queries have to cope with a level count of 0, where "the last level"
    // would be -1.
    EXPECT_EQ(s->Levels(), 0);
    EXPECT_FALSE(s->CanSkillBeUpgraded());
    EXPECT_EQ(s->GetAmountOfTokensNeededToMax(), 0);
}

TEST_F(SkillDataTest, RemoteRefreshReplacesValuesAndPriceFromThePrefixedResource) {
    // Two resources differ only in case: the lookup must use the asset name, Grenade, and not the
    // Id, GRENADE, whose list would leave a single level. The damage list matches no entry of this
    // skill and is ignored. Spaces after commas are accepted.
    startRemote(R"({"Gear_Grenade": {"CooldownUpgrade": "9, 8.5,8", "DamageIncreaseUpgrade": "1,2,3",
                                      "BuyCost": "750", "BuyCurrency": "HC"},
                    "Gear_GRENADE": {"CooldownUpgrade": "1"}})");
    SkillUpgradeType* cooldown = type("CooldownUpgrade");
    SkillUpgradeType* radius = type("RadiusIncreaseUpgrade");
    auto s = skill("Grenade", {{cooldown, {12, 11}}, {radius, {4, 5}}});
    s->BuyCost = 500;

    // Set up when loaded: the next change of the active scene re-reads the values.
    SceneManager::activeSceneChanged().invoke(Scene(), Scene());

    EXPECT_EQ(s->skillUpgrades[0].Values, (std::vector<float>{9, 8.5f, 8}));
    EXPECT_EQ(s->skillUpgrades[1].Values, (std::vector<float>{4, 5}));  // no attribute: kept
    // The first entry sets the level count, so it grows from 2 to 3 although the radius list still
    // holds two values. Level 2 of the radius would then read its last value, 5.
    EXPECT_EQ(s->Levels(), 3);
    EXPECT_EQ(s->BuyCost, 750);
    EXPECT_EQ(s->BuyCurrency, "HC");
    EXPECT_TRUE(s->IsBoughtWithGems());
    EXPECT_FLOAT_EQ(s->GetSkillValue(cooldown, 2), 8);
}

TEST_F(SkillDataTest, MalformedOrEmptyRemoteListsKeepTheHeldValues) {
    startRemote(R"({"Gear_Grenade": {"CooldownUpgrade": "9,eight,7", "RadiusIncreaseUpgrade": "",
                                      "BuyCost": "lots"}})");
    SkillUpgradeType* cooldown = type("CooldownUpgrade");
    SkillUpgradeType* radius = type("RadiusIncreaseUpgrade");
    auto s = skill("Grenade", {{cooldown, {12, 11}}, {radius, {4, 5}}});
    s->BuyCost = 500;
    // One bad element rejects the whole list, so 9 and 7 are not taken over either. An empty list
    // and a price that is no number are likewise passed over, and the currency, absent here, stays
    // at its default.
    s->updateVariables();
    EXPECT_EQ(s->skillUpgrades[0].Values, (std::vector<float>{12, 11}));
    EXPECT_EQ(s->skillUpgrades[1].Values, (std::vector<float>{4, 5}));
    EXPECT_EQ(s->BuyCost, 500);
    EXPECT_EQ(s->BuyCurrency, "SC");
}

TEST_F(SkillDataTest, ALongerRemoteFirstListChangesTheLevelCount) {
    startRemote(R"({"Gear_Grenade": {"CooldownUpgrade": "8,7,6,5,4,3,2,1"}})");
    startProfile();
    SkillUpgradeType* cooldown = type("CooldownUpgrade");
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    auto s = skill("Grenade", {{cooldown, {5, 4, 3, 2, 1}}, {damage, {10, 20, 30, 40, 50, 60, 70}}});
    s->updateVariables();
    EXPECT_EQ(s->Levels(), 8);
    // Loading had already cut the damage list to the five levels of the cooldown, down to 10
    // through 50. The longer remote list raises the count to 8 but does not bring 60 and 70 back,
    // so the new levels repeat 50.
    for (int level = 5; level <= 7; ++level) EXPECT_FLOAT_EQ(s->GetSkillValue(damage, level), 50) << level;

    // With 8 levels the last one is number 7: level 6 still leaves one step, and the next call
    // reaches the end.
    gd->increaseSkillLevel(s->Id, 6);
    EXPECT_FALSE(s->IsMaxLevel());
    gd->increaseSkillLevel(s->Id, 1);
    EXPECT_TRUE(s->IsMaxLevel());
}

TEST_F(SkillDataTest, ASkillThatIsGoneIsNotRefreshed) {
    startRemote(R"({"Gear_Grenade": {"CooldownUpgrade": "1,2"}})");
    SkillUpgradeType* cooldown = type("CooldownUpgrade");
    auto s = skill("Grenade", {{cooldown, {5, 4}}});
    // Destroying the skill has to end its subscription to the scene event. The test passes if the
    // call below returns without touching freed memory, so there is no value to compare.
    s.reset();
    SceneManager::activeSceneChanged().invoke(Scene(), Scene());  // must not reach the freed skill
    SUCCEED();
}

TEST_F(SkillDataTest, ValuesAtThePlayersLevel) {
    startProfile();
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    auto s = skill("Grenade", {{damage, {10, 20, 30}}});
    // A skill with no saved level counts as level 0, and without a level argument the value
    // follows the profile.
    EXPECT_FLOAT_EQ(s->GetSkillValue(damage), 10);
    gd->increaseSkillLevel("GRENADE", 2);
    EXPECT_FLOAT_EQ(s->GetSkillValue(damage), 30);
    EXPECT_TRUE(s->IsMaxLevel());
}

TEST_F(SkillDataTest, CardCountsFollowTheRarityTable) {
    startProfile();
    const std::vector<int> required = {2, 4, 8, 16};
    // Stands in for the rarity table; levels past the list repeat its last entry. It captures a
    // local by reference, so it must not be called after the test body, and TearDown clears it.
    SkillLinks::requiredTokensAtLevel = [&](RarityIds, int level) {
        return required[static_cast<std::size_t>(std::min<int>(level, static_cast<int>(required.size()) - 1))];
    };
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    auto s = skill("Turret", {{damage, {1, 2, 3, 4, 5}}});
    PlayerData::increaseSavedLevel(profile().tokens, "TURRET", 3);
    // Five levels mean four steps, at 2 + 4 + 8 + 16 = 30 cards. With 3 in hand, 27 are missing.
    EXPECT_EQ(s->GetAmountOfTokensNeededToMax(), 30);
    EXPECT_EQ(s->GetAggregatedAmountOfTokens(), 3);
    EXPECT_EQ(s->GetAmountOfMissingTokens(), 27);
    EXPECT_TRUE(s->CanSkillBeUpgraded());  // 3 cards, 2 needed at level 0

    gd->increaseSkillLevel("TURRET", 3);
    // The total adds the cards that the levels reached so far have cost, 2 + 4 + 8 = 14, to the 3
    // in hand. Raising the level here does not take cards from the profile, so those 3 remain.
    EXPECT_EQ(s->GetAggregatedAmountOfTokens(), 14 + 3);
    EXPECT_FALSE(s->CanSkillBeUpgraded());  // 16 needed at level 3
    // Brings the hand to 16, exactly the price of the last step, and the total to 14 + 16 = 30.
    // Nothing is missing, although the step itself has yet to be taken.
    PlayerData::increaseSavedLevel(profile().tokens, "TURRET", 13);
    EXPECT_TRUE(s->CanSkillBeUpgraded());
    EXPECT_EQ(s->GetAmountOfMissingTokens(), 0);
    EXPECT_TRUE(s->AreAllTokensFound());

    gd->increaseSkillLevel("TURRET", 1);  // the last level: nothing more to upgrade
    EXPECT_FALSE(s->CanSkillBeUpgraded());
}

TEST_F(SkillDataTest, WithoutLinksCardsComeFromTheRarityTable) {
    startProfile();
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    auto s = skill("Turret", {{damage, {1, 2, 3, 4}}});
    s->UpgradePrices = RarityIds::EPIC;
    EXPECT_EQ(s->GetAmountOfTokensNeededToMax(), 0);  // no table yet: nothing to pay
    EXPECT_TRUE(log->containsError("No config added to the scene!"));

    auto* table = GameObject::create("RarityConfig")->addComponent<RarityConfig>();
    RaritySpecs common;
    common.id = RarityIds::COMMON;
    common.CardsRequiredForLevel = {1};
    RaritySpecs epic;
    epic.id = RarityIds::EPIC;
    epic.CardsRequiredForLevel = {3, 5};
    // The common row is there so that a lookup by position instead of by id would show: it would
    // give 1 + 1 + 1 = 3 and not 13.
    table->specs = {common, epic};
    // Four levels mean three steps, while the row has two prices, so the second one counts twice.
    EXPECT_EQ(s->GetAmountOfTokensNeededToMax(), 3 + 5 + 5);  // past the row's end its last entry
    PlayerData::increaseSavedLevel(profile().tokens, "TURRET", 2);
    // The first step costs 3 cards, so 2 are too few and the third one makes the difference.
    EXPECT_FALSE(s->CanSkillBeUpgraded());
    PlayerData::increaseSavedLevel(profile().tokens, "TURRET", 1);
    EXPECT_TRUE(s->CanSkillBeUpgraded());
}

TEST_F(SkillDataTest, ASingleLevelSkillNeedsNoCards) {
    startProfile();
    SkillLinks::requiredTokensAtLevel = [](RarityIds, int) { return 5; };
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    auto s = skill("Decoy", {{damage, {7}}});
    // Plenty of cards in hand shows that the refusal comes from the missing next level and not
    // from the price. Level 0 is the last one here, so the skill is at its maximum from the start.
    PlayerData::increaseSavedLevel(profile().tokens, "DECOY", 50);
    EXPECT_EQ(s->GetAmountOfTokensNeededToMax(), 0);
    EXPECT_EQ(s->GetAmountOfMissingTokens(), 0);
    EXPECT_FALSE(s->CanSkillBeUpgraded());
    EXPECT_TRUE(s->IsMaxLevel());
}

TEST_F(SkillDataTest, LockingByRankAndPurchase) {
    startProfile();
    int asked = 0;
    // The hook counts its calls to show that the rank is kept per skill. A rank of 0 means that no
    // rank rewards the skill, so it is never locked by rank.
    SkillLinks::requiredRankNumber = [&](const Skill& sk) {
        ++asked;
        return sk.Id == "MINEFIELD" ? 5 : 0;
    };
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    auto minefield = skill("Minefield", {{damage, {1}}});
    auto grenade = skill("Grenade", {{damage, {1}}});

    profile().progressionClaimedRankNumber = 4;
    EXPECT_TRUE(minefield->IsLocked());
    EXPECT_FALSE(grenade->IsLocked());  // no rank rewards it
    // Reaching the required rank is enough; it need not be passed. Going back to 0 afterwards
    // makes sure that the purchase alone lifts the lock.
    profile().progressionClaimedRankNumber = 5;
    EXPECT_FALSE(minefield->IsLocked());
    profile().progressionClaimedRankNumber = 0;
    gd->AddBoughtSkillId("MINEFIELD");
    EXPECT_FALSE(minefield->IsLocked());  // bought: never locked

    EXPECT_EQ(minefield->GetRequiredRankNuber(), 5);
    // Minefield was asked several times and grenade once, yet the hook ran once for each, so the
    // answer 0 is kept as well.
    EXPECT_EQ(asked, 2);  // once per skill, then kept

    EXPECT_FALSE(minefield->IsBoughtBeforeUnlock());
    // Kept in a list of its own: the ordinary purchase above did not set this mark.
    gd->AddBoughtBeforeUnlockSkillId("MINEFIELD");
    EXPECT_TRUE(minefield->IsBoughtBeforeUnlock());
}

TEST_F(SkillDataTest, ARankAskedBeforeTheRankListIsLinkedIsNotKept) {
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    auto s = skill("Minefield", {{damage, {1}}});
    // Without a hook the answer is 0 but must not be stored, or the skill would stay unlocked
    // after the rank list is linked.
    EXPECT_EQ(s->GetRequiredRankNuber(), 0);
    SkillLinks::requiredRankNumber = [](const Skill&) { return 3; };
    EXPECT_EQ(s->GetRequiredRankNuber(), 3);
    EXPECT_TRUE(s->IsLocked());  // no profile: claimed rank 0
}

TEST_F(SkillDataTest, TextsGoThroughTheStringTable) {
    // Wrapping the id makes visible which key was looked up. Skills put SKILL_ before their Id and
    // _DESC after it for the description, whereas a category uses its own name id and an upgrade
    // type its bare Id.
    SkillLinks::localize = [](const std::string& id) { return "<" + id + ">"; };
    SkillLinks::rarityName = [](RarityIds r) { return r == RarityIds::EPIC ? std::string("Epic") : std::string(); };
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    auto s = skill("HealthPack", {{damage, {1}}});
    s->UpgradePrices = RarityIds::EPIC;
    category->CategoryNameId = "SKILL_CATEGORY_GEAR";
    EXPECT_EQ(s->GetName(), "<SKILL_HEALTH_PACK>");
    EXPECT_EQ(s->GetDescription(), "<SKILL_HEALTH_PACK_DESC>");
    EXPECT_EQ(s->GetRarity(), "Epic");
    EXPECT_EQ(category->GetCategoryName(), "<SKILL_CATEGORY_GEAR>");
    EXPECT_EQ(damage->GetShortDescription(), "<DAMAGE_INCREASE_UPGRADE>");
}

TEST_F(SkillDataTest, DisplayFormats) {
    // Any id other than UNIT_S comes back with a # in front, so a wrongly cut tag would show in
    // the result.
    SkillLinks::localize = [](const std::string& id) { return id == "UNIT_S" ? std::string("sec") : "#" + id; };
    struct Case {
        const char* format;
        const char* shown;
    };
    const Case cases[] = {
        {"{0}<lang>UNIT_S</lang>", "{0}sec"},
        {"<lang>UNIT_S</lang>: {0} <lang>UNIT_S</lang>", "sec: {0} <lang>UNIT_S</lang>"},  // only the first
        {"+{0}%", "+{0}%"},
        {"", ""},
        {"{0} <lang>UNIT_S", "{0} <lang>UNIT_S"},  // unclosed: kept as written
    };
    SkillUpgradeType* t = type("CooldownUpgrade");
    for (const Case& c : cases) {
        t->ValueDisplayFormat = c.format;
        // This call resolves the language tag and leaves {0} in place; the number goes in later,
        // in GetDisplayedValueText.
        EXPECT_EQ(t->GetValueDisplayFormat(), c.shown) << c.format;
    }
    EXPECT_TRUE(log->contains("without \"</lang>\"", LogType::Warning));

    t->ValueDisplayFormat = "{0}<lang>UNIT_S</lang>";
    t->DisplayedValueMultiplier = 10;
    // The multiplier applies before formatting: 0.25 * 10 gives 2.5, shown without trailing zeros.
    EXPECT_EQ(t->GetDisplayedValueText(0.25f), "2.5sec");
    t->ValueDisplayFormat.clear();
    t->DisplayedValueMultiplier = 1;
    // With no format the number stands alone, and a whole value shows no decimal point.
    EXPECT_EQ(t->GetDisplayedValueText(3.0f), "3");
}

TEST_F(SkillDataTest, RegistryKeepsDeclarationOrderAndRefusesDuplicateIds) {
    SkillUpgradeType* damage = type("DamageIncreaseUpgrade");
    auto rifle = skill("CharacterAssaultRifle", {{damage, {1}}});
    auto grenade = skill("Grenade", {{damage, {1}}});
    auto copy = skill("Grenade", {{damage, {2}}});
    DrovanSkills registry;
    // The fields are filled in an order other than their declaration, to show that the declaration
    // decides. Grenade is declared before Decoy, so its skill claims the id first and the one
    // under Decoy is refused and logged.
    registry.Decoy = grenade.get();
    registry.CharacterAssaultRifle = rifle.get();
    registry.Grenade = copy.get();
    registry.initialize();
    ASSERT_EQ(registry.SkillsDictionary.size(), 2u);
    EXPECT_EQ(registry.SkillsDictionary[0].first, "CHARACTER_ASSAULT_RIFLE");
    EXPECT_EQ(registry.SkillsDictionary[1].second, copy.get());  // Grenade comes before Decoy
    EXPECT_TRUE(log->containsError("Two skills have the id GRENADE"));
    EXPECT_EQ(registry.findSkill("GRENADE"), copy.get());
    // An unknown id gives null, without falling back to another skill.
    EXPECT_EQ(registry.findSkill("TURRET"), nullptr);
}

TEST_F(SkillDataTest, SkillReadsItsJsonForm) {
    auto s = std::make_unique<Skill>();
    ASSERT_TRUE(s->loadFromJson(R"({"Icon":"SkillIcon_Turret","UpgradePrices":1,
        "skillUpgrades":[{"UpgradeType":null,"Values":[1,2]}],"Category":"Config/Skills/Categories/ActiveSkill",
        "BuyCost":800,"BuyCurrency":"SC","CharacterWeaponId":-1,"Id":"IGNORED"})"));
    // Enums are stored as numbers: 1 reads as RARE and -1 as NOT_SET. The category is kept as a
    // path, which this test checks without resolving it.
    EXPECT_EQ(s->UpgradePrices, RarityIds::RARE);
    EXPECT_EQ(s->Category.path(), "Config/Skills/Categories/ActiveSkill");
    EXPECT_EQ(s->CharacterWeaponId, WeaponIds::NOT_SET);
    EXPECT_EQ(s->BuyCost, 800);
    s->setName("Turret");
    s->initialize();
    // The Id in the file is ignored; it comes from the asset name, which has to be set before
    // initialize.
    EXPECT_EQ(s->Id, "TURRET");
    // Levels come from the length of the first list even when its entry has no type, while the
    // type map leaves that entry out.
    EXPECT_EQ(s->Levels(), 2);
    EXPECT_TRUE(s->GetUpgradeTypes().empty());
}

} // namespace
} // namespace hm::game

namespace hm::game {
namespace {

// The upgrade lines of the skill screens show each upgrade type's icon: every one is drawn from
// the sprite list, not the initials fallback.
TEST(SkillUpgradeTypeContent, EveryUpgradeTypeNamesAListedIcon) {
    SpriteAtlas::reload();
    const std::filesystem::path folder =
        std::filesystem::path(Resources::contentRoot()) / "resources/Config/Skills/UpgradeTypes";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        auto text = Files::readText(entry.path().string());
        // An unreadable or malformed file ends the test at once, as there is nothing to look up;
        // an unlisted icon is recorded and the loop goes on, so one run names all of them.
        ASSERT_TRUE(text.has_value()) << entry.path();
        auto json = Json::parse(*text);
        ASSERT_TRUE(json.has_value() && json->is_object()) << entry.path();
        const std::string icon = json->value("Icon", std::string());
        EXPECT_TRUE(SpriteAtlas::isListed(icon)) << entry.path().filename() << " names " << icon;
        ++checked;
    }
    // An empty folder would otherwise pass without a single icon having been looked at.
    EXPECT_GT(checked, 0) << "no upgrade types in " << folder;
}

} // namespace
} // namespace hm::game
