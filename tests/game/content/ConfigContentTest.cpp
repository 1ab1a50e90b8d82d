/*
 * Checks the authored configuration tables against their enumerations, the templates they name and
 * the pools built from them. The fixture registers templates and then creates the tables, so a
 * test can read a row and follow its path straight to a template. Some tests only read rows, while
 * others change pool sizes, draw from pools or replace the engine, and so rely on the fixture
 * setting things up afresh. Log content is part of the result in several tests, which clear it
 * first when only later messages should count.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "content/templates/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/MovementHandler.h"
#include "game/combat/MuzzleFlash.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/CharacterConfig.h"
#include "game/core/ChestsConfig.h"
#include "game/core/ColorConfig.h"
#include "game/core/EnemyConfig.h"
#include "game/core/EquipmentConfig.h"
#include "game/core/PoolConfig.h"
#include "game/core/RarityConfig.h"
#include "game/core/SkillGroupConfig.h"
#include "game/core/SoundConfig.h"
#include "game/core/WeaponConfig.h"
#include "game/progression/TokenCurrencyChest.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class ConfigContentTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content::registerTemplates();
        content::createConfigTables();
    }

    // Every named value of the enumeration except "none" (-1) has a row.
    template <class Table, class E>
    void expectARowPerId() {
        // Row ids are gathered once and the enumeration is then walked against them. The check
        // runs one way: an enumeration value without a row fails, while a repeated id simply
        // collapses in the set.
        std::set<int> seen;
        for (const auto& row : Table::getSpecsList()) seen.insert(static_cast<int>(row.id));
        for (const auto& [value, name] : EnumNames<E>::names) {
            if (static_cast<int>(value) == -1) continue;
            EXPECT_TRUE(seen.count(static_cast<int>(value))) << Table::staticTypeName() << " has no row for " << name;
        }
    }

    // A template that shows something: a renderer (mesh or sprite) or a UI graphic (a world-space
    // label) in its hierarchy.
    void expectVisibleTemplate(const std::string& path, const std::string& what) {
        GameObject* tpl = Resources::loadTemplate(path);
        ASSERT_NE(tpl, nullptr) << what << ": no template at '" << path << "'";
        // Fails only when both searches come back empty, so a single renderer or a single graphic
        // anywhere in the hierarchy is enough.
        EXPECT_FALSE(tpl->getComponentsInChildren<Renderer>(true).empty() &&
                     tpl->getComponentsInChildren<Graphic>(true).empty())
            << what << ": '" << path << "' shows nothing";
    }
};

TEST_F(ConfigContentTest, EveryTableHasARowForEveryIdItsEnumerationNames) {
    expectARowPerId<CharacterConfig, CharacterIds>();
    expectARowPerId<ColorConfig, ColorIds>();
    expectARowPerId<EnemyConfig, EnemyIds>();
    expectARowPerId<EquipmentConfig, EquipmentIds>();
    expectARowPerId<PoolConfig, PoolIds>();
    expectARowPerId<RarityConfig, RarityIds>();
    expectARowPerId<SkillGroupConfig, SkillGroupIds>();
    expectARowPerId<SoundConfig, SoundIds>();
    expectARowPerId<WeaponConfig, WeaponIds>();
    // The log is not cleared beforehand, so errors raised while SetUp created the tables are
    // counted too.
    EXPECT_EQ(log->count(LogType::Error), 0u) << "the authored tables read without a complaint";
}

TEST_F(ConfigContentTest, EveryRowWithObjectsPointsAtAVisibleTemplate) {
    for (const auto& row : EnemyConfig::getSpecsList()) {
        expectVisibleTemplate(row.resourcePath, row.name);
        EXPECT_GT(row.poolSize, 0) << row.name;
        EXPECT_GT(row.xp, 0) << row.name;
    }
    for (const auto& row : PoolConfig::getSpecsList()) {
        expectVisibleTemplate(row.resourcePath, row.name);
        EXPECT_GT(row.poolSize, 0) << row.name;
    }
    for (const auto& row : EquipmentConfig::getSpecsList()) {
        expectVisibleTemplate(row.resourcePath, row.name);
        EXPECT_NE(row.Skill.get(), nullptr) << row.name << " names no skill asset";
    }
    for (const auto& row : WeaponConfig::getSpecsList()) {
        // A melee row needs no projectile template and no pool, but the optional model paths below
        // are still checked for it.
        if (!row.isMeleeAttack) {
            expectVisibleTemplate(row.resourcePath, row.name);
            EXPECT_GT(row.poolSize, 0) << row.name;
        }
        // An empty path means the weapon has no such object; a path that is filled in must lead to
        // something visible. Pointers are used so the strings are not copied into the list.
        for (const std::string* path : {&row.weaponPrefabPath, &row.muzzleFlashPath, &row.aimIndicatorPrefabPath})
            if (!path->empty()) expectVisibleTemplate(*path, row.name);
    }
    for (const auto& row : CharacterConfig::getSpecsList()) {
        ASSERT_FALSE(row.CharacterAttachments.empty()) << row.name;
        for (const auto& a : row.CharacterAttachments) {
            ASSERT_TRUE(a.Attachment) << row.name;
            EXPECT_FALSE(a.Attachment->getComponentsInChildren<MeshRenderer>(true).empty()) << row.name;
        }
        EXPECT_NE(row.CharacterSkill.get(), nullptr) << row.name << " names no skill asset";
        // Here WeaponIds is the row's own field, not the enumeration: the weapon a character names
        // must have a row in the weapon table.
        EXPECT_NE(WeaponConfig::getSpecs(row.WeaponIds), nullptr) << row.name;
    }
}

TEST_F(ConfigContentTest, EveryGunFiresASweptProjectileWithItsOwnLookSpreadAndFlash) {
    // Collects distinct projectile paths to compare with the gun count at the end. If seven guns
    // included two with the same path, the set would hold 6 against a count of 7 and the test
    // would fail.
    std::set<std::string> looks;
    std::size_t guns = 0;
    for (const auto& row : WeaponConfig::getSpecsList()) {
        if (row.isMeleeAttack) continue;
        ++guns;
        GameObject* tpl = Resources::loadTemplate(row.resourcePath);
        ASSERT_NE(tpl, nullptr) << row.name;
        const auto* bullet = tpl->getComponent<BulletHandler>();
        ASSERT_NE(bullet, nullptr) << row.name << ": no projectile component";
        // The special enemies' guns shoot at the hero's side; every other gun is the hero's or his turret's.
        const bool enemyGun = std::string_view(row.name).starts_with("ENEMY_");
        // The side comes from the row's name alone, so a new enemy gun needs the ENEMY_ prefix or
        // its hostile bullet will fail here. The same flag exempts enemy guns from the hit effect
        // check.
        EXPECT_EQ(bullet->type, enemyGun ? HealthType::TYPE_HOSTILE : HealthType::TYPE_FRIENDLY) << row.name;
        if (!enemyGun) {
            EXPECT_NE(bullet->hitFxPrefab.get(), nullptr) << row.name << ": no hit effect";
        }
        EXPECT_NE(tpl->getComponent<MovementHandler>(), nullptr) << row.name << ": no mover";
        const auto* collider = tpl->getComponent<Collider>();
        ASSERT_NE(collider, nullptr) << row.name;
        EXPECT_TRUE(collider->isTrigger()) << row.name;
        const auto* body = tpl->getComponent<Rigidbody>();
        ASSERT_NE(body, nullptr) << row.name;
        // With discrete detection a fast body can be in front of a thin collider at one physics
        // step and behind it at the next, with no contact reported.
        EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode::Continuous) << row.name << " would tunnel";
        EXPECT_TRUE(tpl->compareTag("Bullet")) << row.name;
        EXPECT_NE(row.spreadOfFire.get(), nullptr) << row.name << ": no spread asset";
        if (row.isWeaponWithMuzzleFlash) {
            GameObject* flash = Resources::loadTemplate(row.muzzleFlashPath);
            ASSERT_NE(flash, nullptr) << row.name;
            EXPECT_NE(flash->getComponent<MuzzleFlash>(), nullptr) << row.name;
        }
        looks.insert(row.resourcePath);
    }
    EXPECT_EQ(looks.size(), guns) << "a projectile template of its own per gun";
    EXPECT_GE(guns, 6u);
}

TEST_F(ConfigContentTest, EverySoundHasSourcesAndAClipRoutedThroughTheMixer) {
    for (auto& row : SoundConfig::getSpecsList()) {
        ASSERT_FALSE(row.sources.empty()) << row.name;
        ASSERT_FALSE(row.sounds.empty()) << row.name;
        ASSERT_TRUE(row.sounds.front()) << row.name;
        EXPECT_GT(row.sounds.front()->length(), 0.0f) << row.name;
        ASSERT_TRUE(row.audioMixerGroup) << row.name;
        // The name prefix decides the expected mixer group: MUSIC_ rows must use "Music" and all
        // other rows "SFX". A new music row without that prefix would be held to the effects
        // group.
        const std::string expected = std::string_view(row.name).starts_with("MUSIC_") ? "Music" : "SFX";
        EXPECT_EQ(row.audioMixerGroup->name(), expected) << row.name;
        // Asks for a source the way playback would, with the row's first clip, then checks that
        // the source obtained carries the row's group and sits on an active object.
        AudioSource* source = row.getSource(row.sounds.front().get());
        ASSERT_NE(source, nullptr) << row.name;
        EXPECT_EQ(source->outputAudioMixerGroup(), row.audioMixerGroup.get()) << row.name;
        EXPECT_TRUE(source->gameObject()->activeInHierarchy()) << row.name;
    }
}

TEST_F(ConfigContentTest, EnemyExplosionsArePooledAtHalfTheirEnemy) {
    // Enemies may name the same explosion, so ids go into a set and each is checked once after the
    // sizes are recalculated.
    std::set<int> named;
    for (const auto& enemy : EnemyConfig::getSpecsList()) {
        // The link from enemy to explosion lives on the health component of the enemy's template,
        // not in the enemy table, so the template has to be loaded to find it.
        auto* health = Resources::loadTemplate(enemy.resourcePath)->getComponent<HealthHandler>();
        ASSERT_NE(health, nullptr) << enemy.name;
        ASSERT_NE(PoolConfig::getSpecs(health->PooledZombieExplosion), nullptr) << enemy.name;
        named.insert(static_cast<int>(health->PooledZombieExplosion));
    }
    // The rows are edited in place, and this must happen before the explosion sizes are derived
    // from them. Nine is odd on purpose: half is 4.5 and the expected 5 shows rounding up, where
    // integer division would give 4. The expected size stays 5 even for an explosion that several
    // enemies name.
    for (auto& enemy : EnemyConfig::getSpecsList()) enemy.poolSize = enemy.initialPoolSize = 9;
    PoolConfig::initializeEnemiesExplosions();
    for (int id : named) {
        EXPECT_EQ(PoolConfig::getSpecs(static_cast<PoolIds>(id))->poolSize, 5);
        EXPECT_EQ(PoolConfig::getSpecs(static_cast<PoolIds>(id))->initialPoolSize, 5);
    }
}

TEST_F(ConfigContentTest, AMissionOfAbout150LiveEnemiesNeverGrowsAPool) {
    EnemyConfig::createPools();
    WeaponConfig::createPools();
    PoolConfig::createPools();
    EquipmentConfig::createPools(std::vector<EquipmentIds>{EquipmentIds::GRENADE, EquipmentIds::TURRET,
                                                           EquipmentIds::MINEFIELD});
    // Cleared after the pools are built, so the checks at the end see only messages from taking
    // objects out.
    log->clear();
    const auto& enemies = EnemyConfig::getSpecsList();
    int taken = 0;
    // Takes enemies in rotation through the table, so the load is spread evenly: with ten rows
    // each would supply 15 of the 150. Nothing is handed back, so all of them are out at the same
    // time.
    for (int i = 0; taken < 150; ++i) {
        GameObject* go = EnemyConfig::getFromPool(enemies[static_cast<std::size_t>(i) % enemies.size()].id);
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(go->activeInHierarchy());
        ++taken;
    }
    // A burst of pick-ups and blood as those enemies die.
    for (int i = 0; i < 40; ++i) ASSERT_NE(PoolConfig::getFromPool(PoolIds::POOLED_BLOOD_FX_GREEN), nullptr);
    for (int i = 0; i < 40; ++i) ASSERT_NE(PoolConfig::getFromPool(PoolIds::POOLED_COLLECTIBLE_COIN_SMALL), nullptr);
    for (int i = 0; i < 30; ++i) ASSERT_NE(WeaponConfig::getFromPool(WeaponIds::MACHINE_GUN), nullptr);
    // This warning text is what the test treats as the sign of a pool running short. One check
    // after all the draws covers enemies, effects, coins and bullets together.
    EXPECT_FALSE(log->contains("IMPORTANT!", LogType::Warning));
    EXPECT_EQ(log->count(LogType::Error), 0u);
}

TEST_F(ConfigContentTest, EveryGearTakesItsCooldownFromItsSkill) {
    for (const auto& row : EquipmentConfig::getSpecsList()) EXPECT_GT(row.GetCooldown(), 0.0f) << row.name;
    // A row built by hand with no skill exercises the fallback: the cooldown is zero and an error
    // names the gear. The log is cleared first so the error found must come from this call.
    EquipmentSpecs without;
    without.name = "bare";
    log->clear();
    EXPECT_EQ(without.GetCooldown(), 0.0f);
    EXPECT_TRUE(log->containsError("Gear bare has no skill to take its cooldown from"));
}

TEST_F(ConfigContentTest, PlacingTheTablesAgainKeepsTheFirstOnes) {
    EnemyConfig* enemies = EnemyConfig::getInstance();
    SoundConfig* sounds = SoundConfig::getInstance();
    content::createConfigTables();
    // Gives any duplicate tables a frame to be removed before the objects are counted. The pointer
    // comparisons show that the first instances stayed, and the counts show that no second copy
    // remains.
    stepFrames(1);
    EXPECT_EQ(EnemyConfig::getInstance(), enemies);
    EXPECT_EQ(SoundConfig::getInstance(), sounds);
    EXPECT_EQ(findObjectsOfType<EnemyConfig>(true).size(), 1u);
    EXPECT_EQ(findObjectsOfType<ChestsConfig>(true).size(), 1u);
}

TEST_F(ConfigContentTest, TablesPlacedByASceneBuilderOutliveTheirScene) {
    // The old engine is destroyed before the new one is built; a plain assignment would construct
    // the second while the first still existed. It also discards the tables SetUp placed, so the
    // ones seen later come from the scene builder.
    engine.reset();
    engine = std::make_unique<Engine>(Engine::Options{true, 0.02f, true});
    SceneManager::registerScene("TablesFirstScene", [](Scene) { content::createConfigTables(); });
    SceneManager::registerScene("TablesNextScene", [](Scene) { GameObject::create("Marker"); });
    SceneManager::loadScene("TablesFirstScene");
    ASSERT_TRUE(EnemyConfig::hasInstance());
    // Makes sure there are sources to begin with, so the final loop has something to look at.
    ASSERT_FALSE(SoundConfig::getSpecsList().front().sources.empty());
    SceneManager::loadScene("TablesNextScene");
    stepFrames(1);
    EXPECT_TRUE(EnemyConfig::hasInstance());
    EXPECT_TRUE(RarityConfig::hasInstance());
    EXPECT_NE(ChestsConfig::Instance(), nullptr);
    // Tests the handles themselves, since a list that kept its length could still hold sources
    // that went away with the first scene.
    for (const auto& source : SoundConfig::getSpecsList().front().sources) EXPECT_TRUE(source) << "sources persist";
}

TEST_F(ConfigContentTest, TheChestFolderHoldsTheChestsByName) {
    ASSERT_NE(ChestsConfig::Instance(), nullptr);
    for (const char* name : {"COMMON_CHEST", "RARE_CHEST", "EPIC_CHEST", "GALACTIC_CHEST"}) {
        TokenCurrencyChest* chest = ChestsConfig::Instance()->GetChest(name);
        ASSERT_NE(chest, nullptr) << name;
        // Comparing the chest's own name rules out a lookup that answers with some other chest:
        // asking for RARE_CHEST must not yield COMMON_CHEST.
        EXPECT_EQ(chest->ChestName, name);
    }
}

TEST_F(ConfigContentTest, RarityCurvesAndColoursAreAuthored) {
    for (const auto& row : RarityConfig::getSpecsList()) {
        EXPECT_FALSE(row.UpgradePrices.empty()) << row.name;
        EXPECT_FALSE(row.CardsRequiredForLevel.empty()) << row.name;
        EXPECT_FALSE(row.XpGain.empty()) << row.name;
        // A fully transparent colour would draw nothing, so zero alpha counts as not authored.
        EXPECT_GT(row.MediumColour.a, 0.0f) << row.name;
    }
    EXPECT_EQ(ColorConfig::getSpecs(ColorIds::COLOR_ERROR)->color.r, 1.0f);
}

} // namespace
} // namespace hm::game
