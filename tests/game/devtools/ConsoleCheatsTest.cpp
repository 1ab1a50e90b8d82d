/*
 * Feeds text lines to the developer console and checks what they change in the profile, the hero's
 * components and the console's own flags. A line passes through ConsoleCommandManager to the
 * ConsoleManager that the fixture creates, and cheats on the hero are read back from a hero built
 * from the real template. Commands treat bad arguments in different ways: some read them as zero,
 * others refuse the line and leave the state alone. The tests pin down which rule applies where.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/combat/PlayerHealthHandler.h"
#include "game/combat/PlayerShootingHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/core/CharacterIds.h"
#include "game/core/EquipmentConfig.h"
#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/ConsoleManager.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

void run(const std::string& line) { ConsoleCommandManager::CallConsoleCommand(line); }

// The real hero template, tables and profile hub, with the developer command set created as the
// scenes create it.
class ConsoleCheats : public ContentMissionFixture {
protected:
    // A fatal failure in the base SetUp only leaves that function, so it is checked here before
    // the console is created on a half-built mission.
    void SetUp() override {
        ContentMissionFixture::SetUp();
        if (HasFatalFailure()) return;
        console = ConsoleManager::create();
        ASSERT_EQ(ConsoleManager::Instance(), console);
    }
    void TearDown() override {
        // The flag is static and would otherwise carry over into the next test.
        ConsoleManager::unlockAllActiveSkills = false;
        ContentMissionFixture::TearDown();
    }

    // Builds a hero, registers it as the current player and lets two frames pass, so that its
    // components have started and taken over any cheat set earlier.
    GameObject* spawnHero() {
        GameObject* tpl = Resources::load<GameObject>("Characters/Hero");
        // EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_NE(tpl, nullptr);
        GameObject* go = instantiate(tpl);
        go->setName("Player");
        lc->player = go;
        stepFrames(2);
        return go;
    }

    ConsoleManager* console = nullptr;
};

// The first console wins. A later one removes its whole game object within a frame, not just its
// component, so nothing else should be placed on that object.
TEST_F(ConsoleCheats, ALaterCopyRemovesItselfAndTheFirstStaysTheInstance) {
    GameObject* copy = GameObject::create("SecondConsole");
    copy->addComponent<ConsoleManager>();
    stepFrames(1);
    EXPECT_EQ(ConsoleManager::Instance(), console);
    EXPECT_EQ(GameObject::find("SecondConsole"), nullptr);
    EXPECT_EQ(ConsoleManager::create(), console) << "create hands back the kept one";
}

TEST_F(ConsoleCheats, TheFlagRuleTogglesOnEmptyAndOtherwiseSwitchesOnAboveZero) {
    struct Case {
        const char* line;
        bool before;
        bool after;
    };
    // An argument that fails to parse counts as 0 and switches the flag off, so "god 1x" does not
    // toggle. Extra spaces around the number do not matter.
    for (Case c : {Case{"god", false, true}, Case{"god", true, false}, Case{"god 1", false, true},
                   Case{"god 5", false, true}, Case{"god  7 ", false, true}, Case{"god 0", true, false},
                   Case{"god -3", true, false}, Case{"god x", true, false}, Case{"god 1x", true, false}}) {
        // Set directly, so that each row starts from a known state whatever the previous one left
        // behind.
        console->godMode = c.before;
        run(c.line);
        EXPECT_EQ(console->godMode, c.after) << c.line;
    }
    // The robot's flag starts on, so its first bare command switches it off.
    run("rgod");
    EXPECT_FALSE(console->godModeRobo);
}

// The cheat is stored on the console, so it works before a hero exists and is picked up when the
// next one starts. Damage of 50 must then leave the health unchanged.
TEST_F(ConsoleCheats, GodWithoutAHeroStillSetsTheFlagAndTheNextHeroStartsInvulnerable) {
    run("god 1");
    EXPECT_TRUE(console->godMode);
    GameObject* hero = spawnHero();
    auto* health = hero->getComponent<PlayerHealthHandler>();
    ASSERT_NE(health, nullptr);
    EXPECT_TRUE(health->getGodMode());
    const float before = health->getHealth();
    health->getHit(Vector3::zero(), 50, DamageType::TYPE_DEFAULT, nullptr);
    EXPECT_FLOAT_EQ(health->getHealth(), before);

    // The start's entry is the command's own, so switching the cheat off really ends it.
    run("god 0");
    EXPECT_FALSE(health->getGodMode());
    health->getHit(Vector3::zero(), 50, DamageType::TYPE_DEFAULT, nullptr);
    EXPECT_LT(health->getHealth(), before);
}

// The kill command goes through the god mode check, so the cheat has to be switched off before it
// takes effect.
TEST_F(ConsoleCheats, KillPlayerEndsTheHeroUnlessGodModeHoldsIt) {
    GameObject* hero = spawnHero();
    auto* health = hero->getComponent<PlayerHealthHandler>();
    run("god 1");
    run("killPlayer");
    EXPECT_FALSE(health->isDead());
    run("god 0");
    run("killPlayer");
    EXPECT_TRUE(health->isDead());
}

TEST_F(ConsoleCheats, DamageOverrideAppliesAtOnceAndABareDmgKeepsIt) {
    GameObject* hero = spawnHero();
    auto* gun = hero->getComponent<PlayerShootingHandler>();
    ASSERT_NE(gun, nullptr);
    const float skillDamage = gun->GetSpecs()->damage;
    // A base damage above zero is needed to tell the override of 0 from the normal value.
    ASSERT_GT(skillDamage, 0.0f);

    // Zero is a real override here and not the off state; only a negative value restores the
    // skill's own damage.
    run("dmg 0");
    EXPECT_EQ(console->playerWeaponDamage, 0);
    EXPECT_FLOAT_EQ(gun->GetSpecs()->damage, 0.0f) << "the gun is equipped again with the override";
    run("dmg");
    EXPECT_EQ(console->playerWeaponDamage, 0) << "no argument only reports";
    run("dmg 250");
    EXPECT_FLOAT_EQ(gun->GetSpecs()->damage, 250.0f);
    run("dmg -1");
    EXPECT_FLOAT_EQ(gun->GetSpecs()->damage, skillDamage) << "a negative value ends the override";
}

TEST_F(ConsoleCheats, ReloadAndGearCooldownCheatsAreReadByTheHero) {
    GameObject* hero = spawnHero();
    auto* gun = hero->getComponent<PlayerShootingHandler>();
    const float reload = gun->getReloadTime();
    ASSERT_GT(reload, 0.0f);
    run("reload 1");
    EXPECT_EQ(gun->getReloadTime(), 0.0f);
    // Without an argument the command toggles, so this second call brings the normal reload time
    // back.
    run("reload");
    EXPECT_FLOAT_EQ(gun->getReloadTime(), reload);

    EquipmentSpecs* grenade = EquipmentConfig::getSpecs(EquipmentIds::GRENADE);
    ASSERT_NE(grenade, nullptr);
    auto* slot = GameObject::create("Slot")->addComponent<SkillSlot>();
    slot->init(grenade, hero);
    const float normal = slot->getCurrentCooldown();
    // The normal cooldown has to exceed 1, or the cheated value could not be told from it.
    ASSERT_GT(normal, 1.0f);
    run("cooldown 1");
    // The slot takes its cooldown in init, so it is initialised again after each command.
    slot->init(grenade, hero);
    EXPECT_FLOAT_EQ(slot->getCurrentCooldown(), 1.0f);
    run("cooldown 0");
    slot->init(grenade, hero);
    EXPECT_FLOAT_EQ(slot->getCurrentCooldown(), normal);
}

// Amounts that do not parse add nothing. The expected totals build up from command to command, so
// a line that should be refused would shift every later check.
TEST_F(ConsoleCheats, CurrencyAndTrophyCheatsOnlyAddWhatTheirArgumentsAllow) {
    const int coins = gd->getCoins();
    run("addCoins 100");
    run("addCoins abc");
    EXPECT_EQ(gd->getCoins(), coins + 100);

    run("addTrophies 40");
    EXPECT_EQ(gd->GetEventTrophies(), 40);
    run("setTrop 10");
    EXPECT_EQ(gd->GetEventTrophies(), 40) << "setTrop never lowers the count";
    run("setTrop 55");
    EXPECT_EQ(gd->GetEventTrophies(), 55);

    struct Case {
        const char* line;
        int a, b, c;
    };
    const int a0 = gd->getKeys(GameCurrency::KEYS_A), b0 = gd->getKeys(GameCurrency::KEYS_B),
              c0 = gd->getKeys(GameCurrency::KEYS_C);
    int a = a0, b = b0, c = c0;
    // Key letters work in either case, but the line must split into exactly a letter and a number.
    // "addKeys c  1" therefore fails on its doubled space, although the flag commands accept extra
    // spaces.
    for (Case k : {Case{"addKeys b 3", 0, 3, 0}, Case{"addKeys d 3", 0, 0, 0}, Case{"addKeys 3", 0, 0, 0},
                   Case{"addKeys a x", 0, 0, 0}, Case{"addKeys A 2", 2, 0, 0}, Case{"addKeys c  1", 0, 0, 0},
                   Case{"addKeys c 1 2", 0, 0, 0}}) {
        run(k.line);
        a += k.a;
        b += k.b;
        c += k.c;
        EXPECT_EQ(gd->getKeys(GameCurrency::KEYS_A), a) << k.line;
        EXPECT_EQ(gd->getKeys(GameCurrency::KEYS_B), b) << k.line;
        EXPECT_EQ(gd->getKeys(GameCurrency::KEYS_C), c) << k.line;
    }
}

// The first argument is the number of stars and the second the mission counted from 1, so "5 2"
// fills mission index 1 and the 5 is cut to the three stars available.
TEST_F(ConsoleCheats, StarCommandsSetOnlyTheStarsTheirMissionNamesAndBadLinesLeaveTheProfile) {
    run("setStarsOnMission 5 2");
    for (int star = 0; star < 3; ++star) EXPECT_TRUE(gd->isMissionStarObtained(1, star)) << star;
    EXPECT_FALSE(gd->isMissionStarObtained(0, 0));

    for (const char* bad : {"setStarsOnMission 0 3", "setStarsOnMission 2", "setStarsOnMission 2 0",
                            "setStarsOnMission 2 -4", "setStarsOnMission"}) {
        run(bad);
        // Index 1 is left out because the command above has already filled it.
        for (int mission : {0, 2, 3})
            for (int star = 0; star < 3; ++star)
                EXPECT_FALSE(gd->isMissionStarObtained(mission, star)) << bad;
    }

    // Four stars are spread from the first mission on, skipping those already set: three go to
    // index 0, none to index 1 and the last one to index 2.
    run("addStars 4");
    EXPECT_TRUE(gd->isMissionStarObtained(0, 0));
    EXPECT_TRUE(gd->isMissionStarObtained(0, 2));
    EXPECT_TRUE(gd->isMissionStarObtained(2, 0)) << "mission 2's stars were set already, so the walk goes on";
    EXPECT_FALSE(gd->isMissionStarObtained(2, 1));
}

// The walk must end with the campaign and not with the count, which would otherwise lead it
// through hundreds of millions of missions.
TEST_F(ConsoleCheats, ABigStarCountStopsAtTheCampaignsLastMission) {
    run("addStars 999999999");
    EXPECT_FALSE(gd->isMissionStarObtained(100000, 0));
}

TEST_F(ConsoleCheats, UnlockLevelsNeedsAPositiveCount) {
    const int highest = gd->getHighestCompletedLevel();
    run("unLvl 0");
    run("unLvl -2");
    EXPECT_EQ(gd->getHighestCompletedLevel(), highest);
    // The count is added to the highest completed level and is not an absolute level.
    run("unLvl 3");
    EXPECT_EQ(gd->getHighestCompletedLevel(), highest + 3);
}

// With 13 names the last valid index is 12. The text x must be refused and not read as 0, which
// would queue the first offer as well.
TEST_F(ConsoleCheats, AchievementOffersByIndexRegisterTheirNamesAndOutOfRangeDoesNothing) {
    run("addach 12");
    run("addach 13");
    run("addach -1");
    run("addach x");
    const std::vector<std::string> queued = gd->AchievementOffersToShow();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0], "AchievementOfferEventRank7");
    EXPECT_EQ(ConsoleManager::achievementOfferNames().size(), 13u);
    EXPECT_EQ(ConsoleManager::achievementOfferNames()[2], "AchievementOfferChapter3");
}

// Index 9 is clamped to 4 and -4 to 0. Text that is no number counts as 0; it follows the shotgun
// row so that an ignored command would be noticed.
TEST_F(ConsoleCheats, SetCharClampsItsIndexToTheFiveCharacters) {
    struct Case {
        const char* line;
        CharacterIds id;
    };
    for (Case c : {Case{"setchar 9", CharacterIds::CHARACTER_MACHINE_GUN},
                   Case{"setchar -4", CharacterIds::CHARACTER_ASSAULT_RIFLE},
                   Case{"setchar 2", CharacterIds::CHARACTER_SHOTGUN},
                   Case{"setchar x", CharacterIds::CHARACTER_ASSAULT_RIFLE}}) {
        run(c.line);
        EXPECT_EQ(gd->getSelectedCharacterId(), c.id) << c.line;
    }
    // Reports the selection left by the last row of the table.
    EXPECT_EQ(ConsoleManager::getchar(), "CHARACTER_ASSAULT_RIFLE");
}

// A lenient parse would turn abc into rank 0, so the command has to reject the text before it
// touches the profile.
TEST_F(ConsoleCheats, StrictCommandsRefuseTextThatIsNotANumber) {
    const int rank = gd->getPlayerProgressionClaimedLevelNumber();
    run("setRank abc");
    run("setRank");
    EXPECT_EQ(gd->getPlayerProgressionClaimedLevelNumber(), rank);
    run("setRank 4");
    EXPECT_EQ(gd->getPlayerProgressionClaimedLevelNumber(), 4);
}

// Spaces at the ends are ignored, but everything between them must be one number that fits the
// type. Failure gives 0, the same as a real zero, so a command that must tell them apart needs its
// own check.
TEST_F(ConsoleCheats, ArgumentHelpersParseTheWholeText) {
    struct Case {
        const char* text;
        int value;
    };
    for (Case c : {Case{"12", 12}, Case{" -3 ", -3}, Case{"+4", 4}, Case{"4x", 0}, Case{"", 0},
                   Case{"99999999999", 0}, Case{"1 2", 0}})
        EXPECT_EQ(ConsoleManager::getIntFromArgs(c.text), c.value) << c.text;
    EXPECT_FLOAT_EQ(ConsoleManager::getFloatFromArgs(" 2.5 "), 2.5f);
    EXPECT_FLOAT_EQ(ConsoleManager::getFloatFromArgs("2.5f"), 0.0f);
}

} // namespace
} // namespace hm::game::test
