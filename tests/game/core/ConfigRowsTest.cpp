/*
 * Tests the tables of rows that configure enemies, pools, rarities, sounds, weapons and chests.
 * Most tests create a table on an object, put rows into it directly and call its static functions,
 * which find the table through its single instance. The largest group covers enemy pool sizing: a
 * mission's objective spawners and weighted enemy list, together with the scene's city spawner,
 * are turned into pool sizes that are written back into the rows. The rest check lookups at the
 * edges of tables, rules applied when rows are read, remote overrides and which table wins when a
 * second one appears.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/HealthHandler.h"
#include "game/core/ChestsConfig.h"
#include "game/core/EnemyConfig.h"
#include "game/core/ExampleConfig.h"
#include "game/core/PoolConfig.h"
#include "game/core/RarityConfig.h"
#include "game/core/SoundConfig.h"
#include "game/core/WeaponConfig.h"
#include "game/enemies/CityEnemySpawner.h"
#include "game/enemies/EnemySpawner.h"
#include "game/mission/LevelController.h"
#include "game/objectives/Mission.h"
#include "game/progression/TokenCurrencyChest.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

constexpr EnemyIds kPlain = EnemyIds::ENEMY_ZOMBIE_PLAIN;
constexpr EnemyIds kRunner = EnemyIds::ENEMY_ZOMBIE_RUNNER;
constexpr EnemyIds kPunk = EnemyIds::ENEMY_ZOMBIE_PUNK;
constexpr EnemyIds kBomber = EnemyIds::ENEMY_ZOMBIE_BOMBER;

// A live-event mode's spawner: reports its enemies' rows after giving them its own cap.
class ModeSpawner : public EnemySpawner {
    HM_COMPONENT(ModeSpawner)
public:
    std::vector<EnemyIds> enemies;
    // Asking for the list also overwrites the pool sizes of the shared rows with this spawner's
    // cap. Two spawners with the same enemy therefore write to the same row, and a caller that
    // adds up caps has to take each value before it asks the next spawner.
    std::optional<std::vector<EnemySpecs*>> GetSpawnerEnemySpecs() override {
        std::vector<EnemySpecs*> rows;
        for (EnemyIds id : enemies) {
            EnemySpecs* row = EnemyConfig::getSpecs(id);
            if (!row) continue;
            row->initialPoolSize = spawnerSettings.MaxEnemiesCount;
            row->poolSize = spawnerSettings.MaxEnemiesCount;
            rows.push_back(row);
        }
        return rows;
    }
};

// The enemy's box has a known size and centre, which the test of the restored shape compares
// against. The second template has no health component, for the case where an explosion id cannot
// be found.
void registerEnemyTemplates() {
    Resources::registerTemplate("Tests/Rows/Enemy", [] {
        GameObject* root = GameObject::create("Enemy");
        auto* box = root->addComponent<BoxCollider>();
        box->setSize({1, 2, 1});
        box->setCenter({0, 1, 0});
        root->addComponent<HealthHandler>()->PooledZombieExplosion = PoolIds::POOLED_PUNK_ZOMBIE_EXPLOSION;
        return root;
    });
    Resources::registerTemplate("Tests/Rows/NoHealthEnemy", [] { return GameObject::create("NoHealthEnemy"); });
    Resources::registerTemplate("Tests/Rows/SoundSource", [] {
        GameObject* root = GameObject::create("SoundSource");
        // Switched off so that sources made for a pool do not start playing as soon as they become
        // active.
        root->addComponent<AudioSource>()->playOnAwake = false;
        return root;
    });
}

// Both pool sizes start out equal, so a test can tell afterwards whether the sizing changed either
// of them.
EnemySpecs enemyRow(EnemyIds id, int poolSize, const char* path = "Tests/Rows/Enemy") {
    EnemySpecs r;
    r.id = id;
    r.poolSize = poolSize;
    r.initialPoolSize = poolSize;
    r.resourcePath = path;
    r.SetName();
    return r;
}

class ConfigRowsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registerEnemyTemplates();
    }

    // The rows go straight into the component, so lookups and sizing work without a data asset or
    // a stepped frame.
    EnemyConfig* makeEnemies(std::vector<EnemySpecs> rows) {
        auto* t = GameObject::create("EnemyConfig")->addComponent<EnemyConfig>();
        t->specs = std::move(rows);
        return t;
    }

    // An objective object carrying spawners with these caps (0 entries: none).
    GameObject* objective(std::vector<int> caps) {
        GameObject* go = GameObject::create("Objective");
        // One spawner is added per cap, so several caps end up on the same object and an empty
        // list leaves it without a spawner.
        for (int cap : caps) go->addComponent<EnemySpawner>()->spawnerSettings.MaxEnemiesCount = cap;
        return go;
    }

    // The scene's coordinator with a city spawner planning `count` enemies (4 cells of count / 4).
    void cityWith(int count, bool enabled) {
        GameObject* go = GameObject::create("LevelController");
        auto* level = go->addComponent<LevelController>();
        auto* city = go->addComponent<CityEnemySpawner>();
        city->mapDivisionFactor = 0.5f;
        // Whole-number division: 20 gives 5 per cell and 20 in all. A count that is not a multiple
        // of 4 would lose its remainder, for example 30 gives 7 per cell and only 28 in all.
        city->perAreaMonsterCount = count / 4;
        city->setEnabled(enabled);
        level->cityEnemySpawner = city;
    }

    // A mission entry whose asset's template is this object (the fixture keeps the asset).
    ObjectiveData entry(GameObject* tpl) {
        auto asset = std::make_unique<ObjectiveDataAsset>();
        asset->MainTemplate.set(tpl);
        ObjectiveData e;
        e.ObjectiveDataAsset.set(asset.get());
        // The entry holds only a raw pointer to the asset. Ownership goes to the fixture's list,
        // so the asset outlives the mission that refers to it.
        assets.push_back(std::move(asset));
        return e;
    }
    std::vector<std::unique_ptr<ObjectiveDataAsset>> assets;

    // Objectives keep the order given, and so do the weights. The same enemy may appear more than
    // once; nothing is merged here, as that is left to the sizing under test.
    Mission campaign(std::vector<GameObject*> objectives, std::vector<std::pair<EnemyIds, float>> weights) {
        Mission m;
        m.id = "test_mission";
        m.MissionType = MissionType::Campaign;
        for (GameObject* o : objectives) m.ObjectivesData.push_back(entry(o));
        for (auto [id, w] : weights) m.EasyModeWeights.push_back(WeightedEnemy{id, w, false});
        return m;
    }

    // Reads the row without a null check, so it may only be asked about enemies that the test has
    // put into the table.
    static int size(EnemyIds id) { return EnemyConfig::getSpecs(id)->poolSize; }
    static int initialSize(EnemyIds id) { return EnemyConfig::getSpecs(id)->initialPoolSize; }
};

// ---- enemy pool sizing ----

TEST_F(ConfigRowsTest, CampaignSizingSharesAThirdOfTheCapsByWeight) {
    makeEnemies({enemyRow(kPlain, 12), enemyRow(kRunner, 12), enemyRow(kPunk, 12), enemyRow(kBomber, 7)});
    cityWith(20, true);
    // The largest objective cap counts (30), objectives without a spawner are skipped.
    Mission m = campaign({objective({30}), objective({}), objective({10})}, {{kPlain, 2}, {kRunner, 1}, {kPunk, 1}});
    // The caps add up to 30 + 20 = 50, and a third of that, cut, is 16. The weights sum to 4, so
    // plain gets 16 * 2 / 4 = 8 and the other two get 4 each.
    EnemyConfig::initialize(&m);
    EXPECT_EQ(size(kPlain), 8);
    EXPECT_EQ(size(kRunner), 4);
    EXPECT_EQ(size(kPunk), 4);
    EXPECT_EQ(initialSize(kPlain), 8);
    EXPECT_FLOAT_EQ(EnemyConfig::getSpecs(kPlain)->weight, 2.0f);
    EXPECT_EQ(size(kBomber), 7) << "an enemy the mission does not list keeps its size";
}

TEST_F(ConfigRowsTest, AnEnemyListedTwiceGetsThePoolOfBothItsShares) {
    makeEnemies({enemyRow(kPlain, 7), enemyRow(kRunner, 7)});
    // Plain twice (once as an elite): 3 of 4 shares of a total of 20.
    Mission m = campaign({objective({60})}, {{kPlain, 2}, {kRunner, 1}, {kPlain, 1}});
    // The total is 60 / 3 = 20. Plain's entries give 20 * 2 / 4 = 10 and 20 * 1 / 4 = 5, which
    // must add up to 15; if the later entry replaced the earlier one, only 5 would remain. The
    // weights add up in the same way.
    EnemyConfig::initialize(&m);
    EXPECT_EQ(size(kPlain), 15);
    EXPECT_EQ(size(kRunner), 5);
    EXPECT_FLOAT_EQ(EnemyConfig::getSpecs(kPlain)->weight, 3.0f);
}

TEST_F(ConfigRowsTest, CampaignSizingCases) {
    struct Case {
        const char* what;
        int objectiveCap;
        int cityCount;  // -1: no coordinator
        bool cityEnabled;
        std::vector<float> weights;  // for plain, runner, punk
        std::vector<int> expected;
    };
    // The totals behind the cases are 2 / 3, cut to 0, then 30 / 3 = 10 twice, 50 / 3, cut to 16,
    // and 84 / 3 = 28. In the second case 10 * 1 / 4 = 2.5 is cut to 2; with the city counted, the
    // sizes would be 8, 4 and 4. In the fourth the weight sum is 0, so the share must not be
    // computed by dividing by it.
    const Case cases[] = {
        {"a total of 0 still gives every listed enemy one", 2, -1, true, {2, 1, 1}, {1, 1, 1}},
        {"a switched-off city spawner does not count", 30, 20, false, {2, 1, 1}, {5, 2, 2}},
        {"sizes are cut to whole numbers, at least 1", 30, 0, true, {8, 1, 1}, {8, 1, 1}},
        {"weights that add up to nothing give the smallest pools", 30, 20, true, {0, 0, 0}, {1, 1, 1}},
        {"one enemy takes the whole total", 60, 24, true, {5}, {28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a table and a coordinator of its own, so it gets a new engine. The old
        // one is destroyed first, so that two engines never exist side by side.
        engine.reset();
        engine = std::make_unique<Engine>(Engine::Options{true, 0.02f, true});
        makeEnemies({enemyRow(kPlain, 12), enemyRow(kRunner, 12), enemyRow(kPunk, 12)});
        if (c.cityCount >= 0) cityWith(c.cityCount, c.cityEnabled);
        const EnemyIds ids[] = {kPlain, kRunner, kPunk};
        std::vector<std::pair<EnemyIds, float>> weights;
        // A case may list fewer weights than there are enemies. The last one names plain alone,
        // and only as many sizes as it expects are checked.
        for (std::size_t i = 0; i < c.weights.size(); ++i) weights.emplace_back(ids[i], c.weights[i]);
        Mission m = campaign({objective({c.objectiveCap})}, weights);
        EnemyConfig::initialize(&m);
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(size(ids[i]), c.expected[i]) << i;
    }
}

TEST_F(ConfigRowsTest, AMissionReadFromItsAssetSizesThePoolsFromItsObjectiveTemplates) {
    Resources::registerTemplate("Tests/Rows/Objective30", [] {
        GameObject* root = GameObject::create("Objective30");
        root->addComponent<EnemySpawner>()->spawnerSettings.MaxEnemiesCount = 30;
        return root;
    });
    // The asset names its template by path and the mission names the asset by path, so the sizing
    // has to resolve two references before it reaches the spawner's cap.
    Resources::registerAsset("Tests/Rows/ObjectiveAsset30", [] {
        auto asset = std::make_unique<ObjectiveDataAsset>();
        asset->MainTemplate.setPath("Tests/Rows/Objective30");
        return std::unique_ptr<Object>(std::move(asset));
    });
    makeEnemies({enemyRow(kPlain, 12), enemyRow(kRunner, 12)});
    Mission m;
    ASSERT_TRUE(m.loadFromJson(R"({"id": "m1", "MissionType": 0,
        "EasyModeWeights": [{"EnemyId": 23, "Weight": 3}, {"EnemyId": 31, "Weight": 1}],
        "ObjectivesData": [{"ObjectiveDataAsset": "Tests/Rows/ObjectiveAsset30"}, {"ObjectiveDataAsset": null}]})"));
    // The entry with a null asset stays in the list. The sizing has to step over it, not stop or
    // fail there.
    ASSERT_EQ(m.ObjectivesData.size(), 2u);
    EnemyConfig::initialize(&m);
    EXPECT_EQ(size(kPlain), 7);  // 3/4 of 30/3, cut
    EXPECT_EQ(size(kRunner), 2);
}

TEST_F(ConfigRowsTest, AnEnemyWithoutARowIsReportedAndSkipped) {
    makeEnemies({enemyRow(kPlain, 12)});
    Mission m = campaign({objective({30})}, {{kPlain, 1}, {kRunner, 1}});
    // If the runner's weight were still in the sum, plain would get 10 * 1 / 2 = 5. Leaving it out
    // gives plain the whole total of 30 / 3 = 10.
    EnemyConfig::initialize(&m);
    EXPECT_TRUE(log->contains("ENEMY_ZOMBIE_RUNNER, which has no enemy row", LogType::Warning));
    EXPECT_EQ(size(kPlain), 10) << "the skipped entry's weight does not count";
}

TEST_F(ConfigRowsTest, LiveEventSizingAddsTheCapsOfEverySpawnerOfTheFirstObjective) {
    makeEnemies({enemyRow(kPlain, 12), enemyRow(kRunner, 12), enemyRow(kPunk, 3)});
    GameObject* first = GameObject::create("ModeObjective");
    auto* a = first->addComponent<ModeSpawner>();
    a->spawnerSettings.MaxEnemiesCount = 10;
    a->enemies = {kPlain};
    auto* b = first->addComponent<ModeSpawner>();
    b->spawnerSettings.MaxEnemiesCount = 15;
    b->enemies = {kPlain, kRunner};
    first->addComponent<EnemySpawner>()->spawnerSettings.MaxEnemiesCount = 99;  // reports no list
    GameObject* second = GameObject::create("Later");
    auto* c = second->addComponent<ModeSpawner>();
    c->spawnerSettings.MaxEnemiesCount = 40;
    c->enemies = {kPunk};

    Mission m;
    m.MissionType = MissionType::LiveEvent;
    m.ObjectivesData.push_back(entry(first));
    m.ObjectivesData.push_back(entry(second));
    // Plain is reported by two spawners of the first objective, so it gets 10 + 15 = 25, while the
    // runner is reported by one and gets 15. Unlike campaign sizing, the caps are neither divided
    // by three nor shared out by weight.
    EnemyConfig::initialize(&m);
    EXPECT_EQ(size(kPlain), 25);
    EXPECT_EQ(initialSize(kPlain), 25);
    EXPECT_EQ(size(kRunner), 15);
    EXPECT_EQ(size(kPunk), 3) << "only the first objective's spawners size the pools";
}

TEST_F(ConfigRowsTest, InitializeClearsTheEnemyPoolsFirst) {
    makeEnemies({enemyRow(kPlain, 2)});
    Mission m = campaign({objective({9})}, {{kPlain, 1}});
    // After a run set-up the pools are already gone.
    EnemyConfig::initialize(&m);
    EXPECT_TRUE(log->contains("Clearing pool that was already null, intentional?", LogType::Warning));
    EnemyConfig::createPools();
    // A Ref to one pooled object, taken while the pool exists, so the test can see later that the
    // object itself was destroyed and not just dropped from the pool.
    Ref<GameObject> pooled(EnemyConfig::getInstance()->pool->at(static_cast<int>(kPlain))[0].get());
    // The first call has already logged this warning, so the log is emptied before checking that
    // the second call does not log it again.
    log->clear();
    EnemyConfig::initialize(&m);
    EXPECT_FALSE(log->contains("Clearing pool that was already null", LogType::Warning));
    EXPECT_FALSE(EnemyConfig::getInstance()->pool.has_value());
    // The pool is gone as soon as initialize returns, but its objects are only checked after a
    // frame, which gives a deferred destruction time to happen.
    stepFrames(1);
    EXPECT_FALSE(pooled);
}

TEST_F(ConfigRowsTest, ATakenEnemyGetsItsFirstShapeBack) {
    makeEnemies({enemyRow(kPlain, 1)});
    EnemyConfig::createPools();
    // The pool holds a single enemy. That makes sure the second take below returns the same
    // object, the one whose shape has been changed.
    GameObject* go = EnemyConfig::getFromPool(kPlain);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(EnemyConfig::getSpecs(kPlain)->initialized);
    // An elite modifier grows it while it is in use.
    go->transform()->setLocalScale({1.5f, 1.5f, 1.5f});
    auto* box = go->getComponent<BoxCollider>();
    box->setSize({1, 3, 1});
    box->setCenter({0, 1.5f, 0});
    // Switching the object off is what hands it back: the next take finds it inactive and reuses
    // it.
    go->setActive(false);
    ASSERT_EQ(EnemyConfig::getFromPool(kPlain), go);
    // Scale, box size and box centre all have to return to the template's values. If one were
    // missed, an enemy that was once an elite would keep a body or a hit box of the wrong size on
    // its next use.
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(box->size(), Vector3(1, 2, 1));
    EXPECT_EQ(box->center(), Vector3(0, 1, 0));
}

TEST_F(ConfigRowsTest, ExplosionPoolsGetHalfOfTheirEnemyAndTheLastEnemyDecides) {
    makeEnemies({enemyRow(kPlain, 5), enemyRow(kRunner, 7), enemyRow(kBomber, 9, "Tests/Rows/NoHealthEnemy")});
    // Makes the runner's two sizes differ, so that the explosion's size and initial size can be
    // told apart in the result.
    EnemyConfig::getSpecs(kRunner)->initialPoolSize = 3;
    auto* pools = GameObject::create("PoolConfig")->addComponent<PoolConfig>();
    PoolSpecs explosion;
    explosion.id = PoolIds::POOLED_PUNK_ZOMBIE_EXPLOSION;
    explosion.poolSize = 50;
    pools->specs = {explosion};
    // Plain and runner name the same explosion, and the runner comes later, so its sizes win: 7 /
    // 2 = 3.5 becomes 4 and 3 / 2 = 1.5 becomes 2. The 50 written in the row is replaced. The
    // bomber comes last but has no health component, so it only leaves a warning.
    PoolConfig::initializeEnemiesExplosions();
    EXPECT_EQ(PoolConfig::getSpecs(PoolIds::POOLED_PUNK_ZOMBIE_EXPLOSION)->poolSize, 4);
    EXPECT_EQ(PoolConfig::getSpecs(PoolIds::POOLED_PUNK_ZOMBIE_EXPLOSION)->initialPoolSize, 2);
    EXPECT_TRUE(log->contains("ENEMY_ZOMBIE_BOMBER has no health component", LogType::Warning));
}

// ---- rarities ----

TEST_F(ConfigRowsTest, RarityLookupsClampToTheirTables) {
    RaritySpecs r;
    r.UpgradePrices = {10, 20, 30};
    r.CardsRequiredForLevel = {1, 2, 3};
    r.XpGain = {5, 6};
    struct Case {
        int level, price, tokens, xp;
    };
    // A level past the end takes the last entry: level 2 gives 6 XP because that table has only
    // two entries. Below the start the tables differ: level -1 gives the first price and the first
    // XP value, but 0 required tokens.
    for (const Case& c : {Case{0, 10, 1, 5}, Case{1, 20, 2, 6}, Case{2, 30, 3, 6}, Case{7, 30, 3, 6}, Case{-1, 10, 0, 5}}) {
        EXPECT_EQ(r.getPriceAtLevel(c.level), c.price) << c.level;
        EXPECT_EQ(r.getRequiredTokensAtLevel(c.level), c.tokens) << c.level;
        EXPECT_EQ(r.getXpGain(c.level), c.xp) << c.level;
    }
    RaritySpecs empty;
    // An empty table has no entry to clamp to, so each lookup answers 0 and does not read out of
    // range.
    EXPECT_EQ(empty.getPriceAtLevel(3), 0);
    EXPECT_EQ(empty.getRequiredTokensAtLevel(3), 0);
    EXPECT_EQ(empty.getXpGain(0), 0);
    // A number outside the named rarities must give an empty name, not a read past a list of
    // names.
    empty.id = static_cast<RarityIds>(9);
    EXPECT_EQ(empty.getRarityString(), "");
}

TEST_F(ConfigRowsTest, RarityCurvesFollowRemoteConfigurationAtStartAndAtEverySceneChange) {
    // The delay is set to zero only while the component is created and put back right after, so
    // that other tests keep the normal delay.
    platform::AnalyticsSDK::setDefaultRemoteDelay(0.0f);
    GameObject* sdkObject = GameObject::create("SDK");
    sdkObject->addComponent<platform::AnalyticsSDK>();
    // The configuration has to be available again when the next scene is loaded, so its object
    // must survive that load.
    dontDestroyOnLoad(sdkObject);
    platform::AnalyticsSDK::setDefaultRemoteDelay(platform::AnalyticsSDK::kDefaultRemoteDelay);
    // The lists arrive as text. One part that is not a number rejects the whole list, so "4,x"
    // leaves 7 and 8 in place and does not produce a list holding only 4.
    Files::writeText((dataDir / "remote-config.json").string(),
                     R"({"CardsRarity_EPIC": {"UpgradePrices": "1,2,3", "RequiredTokens": "4,x"}})");
    stepFrames(2);
    ASSERT_TRUE(platform::AnalyticsSDK::instance()->resourcesArrived());

    GameObject* go = GameObject::create("RarityConfig");
    auto* t = go->addComponent<RarityConfig>();
    RaritySpecs epic;
    epic.id = RarityIds::EPIC;
    epic.UpgradePrices = {100};
    epic.CardsRequiredForLevel = {7, 8};
    epic.XpGain = {9};
    RaritySpecs common;
    common.id = RarityIds::COMMON;
    common.UpgradePrices = {5};
    t->specs = {common, epic};
    // The rows are filled in after the component is added; the stepped frame lets the table start
    // and lay the remote values over them.
    stepFrames(1);
    EXPECT_EQ(t->specs[1].UpgradePrices, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t->specs[1].CardsRequiredForLevel, (std::vector<int>{7, 8})) << "a malformed list keeps the build value";
    EXPECT_EQ(t->specs[1].XpGain, (std::vector<int>{9}));
    EXPECT_EQ(t->specs[0].UpgradePrices, (std::vector<int>{5}));

    // The new file no longer mentions the epic rarity. Its prices must stay at 1, 2, 3 and not
    // fall back to the 100 set by the test.
    Files::writeText((dataDir / "remote-config.json").string(), R"({"CardsRarity_COMMON": {"XpGain": "11,12"}})");
    platform::AnalyticsSDK::instance()->reloadRemoteResources();
    SceneManager::registerScene("RarityNextScene", [](Scene) { GameObject::create("Marker"); });
    SceneManager::loadScene("RarityNextScene");
    // No frame is stepped after the load, so the values have to be in place when loadScene
    // returns. The table is still read here, so it must also outlive the scene change.
    EXPECT_EQ(t->specs[0].XpGain, (std::vector<int>{11, 12}));
    EXPECT_EQ(t->specs[1].UpgradePrices, (std::vector<int>{1, 2, 3})) << "values taken earlier are the new defaults";
}

// ---- sounds ----

TEST_F(ConfigRowsTest, SoundSourcesAreMadeWithTheTableAndUsedInTurn) {
    auto mixer = AudioMixer::createDefault();
    AudioMixerGroup* sfx = mixer->findMatchingGroups("SFX").front();
    GameObject* go = GameObject::create("SoundConfig");
    // The object is kept inactive while the rows are filled in. The sources are made when the
    // table wakes, so on an active object that would happen before the rows existed.
    go->setActive(false);
    auto* t = go->addComponent<SoundConfig>();
    SoundSpecs three;
    three.id = SoundIds::SOUND_EXPLOSION;
    three.resourcePath = "Tests/Rows/SoundSource";
    three.poolSize = 3;
    three.audioMixerGroup = sfx;
    // This row sets no pool size, so it gets no sources, and asking it for one below must give
    // null.
    SoundSpecs none;
    none.id = SoundIds::SOUND_ALARM;
    none.resourcePath = "Tests/Rows/SoundSource";
    t->specs = {three, none};
    go->setActive(true);

    SoundSpecs* row = SoundConfig::getSpecs(SoundIds::SOUND_EXPLOSION);
    ASSERT_EQ(row->sources.size(), 3u);
    for (const auto& s : row->sources) {
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->gameObject()->activeSelf());
        EXPECT_EQ(s->transform()->parent(), go->transform()) << "sources persist with the table";
        EXPECT_EQ(s->outputAudioMixerGroup(), sfx);
    }
    auto clip = AudioSynth::tone("beep", Waveform::Sine, 440, 0.1f);
    std::vector<AudioSource*> order;
    // The position moves on before a source is picked, so the first request gets index 1, then 2,
    // 0 and 1 again. The fourth request reuses a source, which must then carry the clip it was
    // asked for.
    for (int i = 0; i < 4; ++i) order.push_back(row->getSource(clip.get()));
    EXPECT_EQ(order[0], row->sources[1].get());
    EXPECT_EQ(order[1], row->sources[2].get());
    EXPECT_EQ(order[2], row->sources[0].get());
    EXPECT_EQ(order[3], row->sources[1].get());
    EXPECT_EQ(order[3]->clip(), clip.get());
    EXPECT_EQ(SoundConfig::getSpecs(SoundIds::SOUND_ALARM)->getSource(clip.get()), nullptr);

    // A later sound table neither takes over nor goes away.
    GameObject* later = GameObject::create("SoundConfig2");
    later->addComponent<SoundConfig>();
    stepFrames(1);
    // The first table stays in charge, yet the later object is neither switched off nor destroyed.
    // The chest table treats a second one differently.
    EXPECT_EQ(SoundConfig::getInstance(), t);
    EXPECT_TRUE(later->activeSelf());
    EXPECT_FALSE(later->isDestroyRequested());
}

// ---- weapons ----

TEST_F(ConfigRowsTest, CorrectedFireRateFitsWholeShotsIntoABurstAndIsAlwaysDefined) {
    struct Case {
        float burst, rate, modifier, expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The number of shots is rounded up and the burst divided by it: 1 / 0.3 = 3.33 gives 4 shots,
    // so 0.25 seconds. The modifier then scales that to 0.25 * 0.7 = 0.175, and fitting again, 1 /
    // 0.175 = 5.71 gives 6 shots. With a burst of 2 and a rate of 0.5, exactly 4 shots fit and the
    // rate is unchanged.
    const Case cases[] = {
        {1, 0.3f, 0.7f, 1.0f / 6},  // 4 shots fit, scaled 0.175, 6 then fit
        {1, 0.3f, 1, 0.25f},
        {2, 0.5f, 1, 0.5f},
        {0, 1, 1, 1},               // the default burst time: the plain interval
        {0, 0.5f, 0.8f, 0.4f},
        {1, 0, 1, 0},               // no interval
        {1, 0.3f, 0, 0},            // a modifier that removes the interval
        {1, 0.3f, -2, 0},
        {1, 0.3f, nan, 0.25f},      // a broken modifier is ignored
        {nan, 0.3f, 1, 0.3f},
    };
    for (const Case& c : cases) {
        WeaponSpecs w;
        w.fireBurstTime = c.burst;
        w.firerate = c.rate;
        const float got = w.GetCorrectedFireRate(c.modifier);
        EXPECT_TRUE(std::isfinite(got)) << c.burst << " " << c.rate << " " << c.modifier;
        EXPECT_NEAR(got, c.expected, 1e-6f) << c.burst << " " << c.rate << " " << c.modifier;
    }
}

TEST_F(ConfigRowsTest, WeaponRowRuleClearsTheFieldsOfTheOtherKind) {
    // Fields of both kinds are filled with values that differ from their cleared state, so each
    // check below can tell a cleared field from one that was left alone.
    WeaponSpecs w;
    w.resourcePath = "Weapons/Bullets/X";
    w.muzzleFlashPath = "Weapons/MuzzleFlash";
    w.projectileSpeed = 30;
    w.reloadTime = 2;
    w.muzzleFlashTime = 0.1f;
    w.isWeaponWithMuzzleFlash = true;
    w.clipSize = 10;
    w.bulletForce = 40;
    w.nrOfBullets = 3;
    w.meleeAttackAngle = 90;
    w.meleeHitFx = PoolIds::POOLED_BLOOD_FX_GREEN;
    w.meleeKnockbackForce = 5;
    w.meleeContactDelay = 0.2f;

    WeaponSpecs melee = w.copy();
    melee.isMeleeAttack = true;
    // Cleared does not mean zero everywhere: speed, times and clip size become -1, the bullet
    // force becomes 1, the number of bullets 0 and the paths empty. Code that reads a melee row
    // has to expect these values.
    melee.validate();
    EXPECT_EQ(melee.projectileSpeed, -1);
    EXPECT_EQ(melee.reloadTime, -1);
    EXPECT_EQ(melee.muzzleFlashTime, -1);
    EXPECT_FALSE(melee.isWeaponWithMuzzleFlash);
    EXPECT_EQ(melee.clipSize, -1);
    EXPECT_EQ(melee.bulletForce, 1);
    EXPECT_EQ(melee.resourcePath, "");
    EXPECT_EQ(melee.muzzleFlashPath, "");
    EXPECT_EQ(melee.nrOfBullets, 0);
    EXPECT_EQ(melee.meleeAttackAngle, 90) << "melee fields stay on a melee row";

    melee.isMeleeAttack = false;
    // The same row now changes kind. Its ranged values were overwritten by the first call and do
    // not come back, so only the melee fields are checked here.
    melee.validate();
    EXPECT_EQ(melee.meleeAttackAngle, 0);
    EXPECT_EQ(melee.meleeHitFx, PoolIds::POOLED_UNNASSIGNED);
    EXPECT_EQ(melee.meleeKnockbackForce, 0);
    EXPECT_EQ(melee.meleeContactDelay, 0);
    EXPECT_EQ(w.projectileSpeed, 30) << "a copy is a row of its own";
}

TEST_F(ConfigRowsTest, TablesApplyTheirRowRulesWhenTheirDataIsRead) {
    auto* weapons = GameObject::create("WeaponConfig")->addComponent<WeaponConfig>();
    // The row rule runs during loading, with no call to validate from here. The sword loses its
    // path and clip size but keeps its melee effect; the shotgun is not marked as melee, so its
    // angle of 30 is dropped and its 5 bullets stay.
    ASSERT_TRUE(weapons->loadSpecsFromJson(
        R"({"specs": [{"id": "SCRAP_SWORD", "isMeleeAttack": true, "resourcePath": "x", "clipSize": 5,
                       "meleeHitFx": "POOLED_BLOOD_FX_GREEN", "damageType": "TYPE_CRITICAL"},
                      {"id": "SHOTGUN", "meleeAttackAngle": 30, "nrOfBullets": 5}]})",
        "weapons"));
    EXPECT_EQ(weapons->specs[0].clipSize, -1);
    EXPECT_EQ(weapons->specs[0].resourcePath, "");
    EXPECT_EQ(weapons->specs[0].meleeHitFx, PoolIds::POOLED_BLOOD_FX_GREEN);
    EXPECT_EQ(weapons->specs[0].damageType, DamageType::TYPE_CRITICAL);
    EXPECT_EQ(weapons->specs[1].meleeAttackAngle, 0);
    EXPECT_EQ(weapons->specs[1].nrOfBullets, 5);
    EXPECT_EQ(weapons->specs[1].firerate, 1.0f) << "unwritten fields keep a new row's defaults";
    EXPECT_EQ(weapons->specs[1].maxSegmentsAtATime, 5);

    auto* examples = GameObject::create("ExampleConfig")->addComponent<ExampleConfig>();
    ASSERT_TRUE(examples->loadSpecsFromJson(R"({"specs": [{"id": "ID_FIRST", "exampleInt": -4}]})", "examples"));
    // The example table has a rule of its own that also runs on loading: the -4 from the data
    // comes out as 0.
    EXPECT_EQ(examples->specs[0].exampleInt, 0);
}

// ---- chests ----

TEST_F(ConfigRowsTest, ChestsAreFoundByNameInTheChestFolder) {
    auto* chests = GameObject::create("ChestsConfig")->addComponent<ChestsConfig>();
    // The instance is available as soon as the component is added, before any frame has run.
    EXPECT_EQ(ChestsConfig::Instance(), chests);
    TokenCurrencyChest* epic = chests->GetChest("EPIC_CHEST");
    ASSERT_NE(epic, nullptr);
    EXPECT_EQ(epic->ChestName, "EPIC_CHEST");
    // An unknown name and an empty one both give null, so callers have to check the result.
    EXPECT_EQ(chests->GetChest("NO_SUCH_CHEST"), nullptr);
    EXPECT_EQ(chests->GetChest(""), nullptr);
    GameObject* later = GameObject::create("ChestsConfig2");
    later->addComponent<ChestsConfig>();
    // Unlike a second sound table, a second chest table takes its whole object with it. The Ref is
    // needed to see that, since a raw pointer would dangle after the next frame.
    Ref<GameObject> laterRef(later);
    stepFrames(1);
    EXPECT_FALSE(laterRef);
    EXPECT_EQ(ChestsConfig::Instance(), chests);
}

} // namespace
} // namespace hm::game
