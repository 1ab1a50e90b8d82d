/*
 * Checks the static pooling and lookup functions of PoolConfig, and the lookups of
 * EquipmentConfig, on small tables made by hand or read from JSON. The statics work on the one
 * registered table, so a test first adds a table and fills its rows, then calls createPools, and
 * only then takes objects with getFromPool. Results are read back from the table's public state
 * (the pool map, the container, the usedPooledObjects marks) and from the engine log. An object
 * goes back to its pool simply by being set inactive; no call returns it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/core/EquipmentConfig.h"
#include "game/core/IResetable.h"
#include "game/core/PoolConfig.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Counts its resets and records, across every copy, the order in which resets ran.
std::vector<std::string> g_resetOrder;

// Two of these sit on the box template, so one take of a pooled object adds two labels to
// g_resetOrder.
class CountingResetable : public Behaviour, public IResetable {
    HM_COMPONENT(CountingResetable)
public:
    std::string label;
    int resets = 0;
    // Starts true so that a reset that never ran fails the check just as a reset on an active
    // object does.
    bool activeWhenReset = true;
    void reset() override {
        ++resets;
        // The state has to be caught inside the reset: by the time getFromPool returns, the object
        // is active and the order of the two can no longer be seen.
        activeWhenReset = gameObject()->activeSelf();
        g_resetOrder.push_back(label);
    }
};

constexpr const char* kBoxPath = "Tests/Pools/Box";

// The components go on as "first", then "second"; the reset test expects the labels in this same
// order.
void registerTestTemplates() {
    Resources::registerTemplate(kBoxPath, [] {
        GameObject* root = GameObject::create("Box");
        root->addComponent<CountingResetable>()->label = "first";
        root->addComponent<CountingResetable>()->label = "second";
        return root;
    });
}

// Both sizes get the same number, so a test that needs them to differ must set the fields itself,
// as the JSON test does. An empty path makes a row that has no template.
PoolSpecs row(PoolIds id, int poolSize, std::string path = kBoxPath) {
    PoolSpecs r;
    r.id = id;
    r.resourcePath = std::move(path);
    r.poolSize = poolSize;
    r.initialPoolSize = poolSize;
    r.SetName();
    return r;
}

class ListConfigTest : public test::EngineFixture {
protected:
    // The template must be known before a test fills its pools. The order list lives outside the
    // fixture and would otherwise carry labels over from the test before.
    void SetUp() override {
        EngineFixture::SetUp();
        registerTestTemplates();
        g_resetOrder.clear();
    }

    // The component is added first and gets its rows afterwards, so createPools must come after
    // this call, never from within the component's own wake-up.
    PoolConfig* makeTable(std::vector<PoolSpecs> rows, bool preventIncrease = false) {
        GameObject* go = GameObject::create("PoolConfig");
        auto* table = go->addComponent<PoolConfig>();
        table->specs = std::move(rows);
        table->preventPoolIncrease = preventIncrease;
        return table;
    }

    // Finds the slot by object address and gives -1 when the object is in none. The pools must
    // exist, since the map is read without a check.
    static int indexIn(PoolIds id, GameObject* go) {
        const auto& entries = PoolConfig::getInstance()->pool->at(static_cast<int>(id));
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].get() == go) return static_cast<int>(i);
        return -1;
    }

    // Counts slots, including those in use and those that hold no object. Use it only for an id
    // that has a pool; PoolExists answers for the rest.
    static std::size_t poolLength(PoolIds id) { return PoolConfig::getInstance()->pool->at(static_cast<int>(id)).size(); }
};

// The expected log texts spell out these two ids, so changing an id here means changing those
// strings too.
constexpr PoolIds kA = PoolIds::POOLED_GROUND_EXPLOSION;
constexpr PoolIds kB = PoolIds::POOLED_ARCTIC_SPAWN;

TEST_F(ListConfigTest, TakingReusesTheFirstFreeIndexAndKeepsTheHighWaterMark) {
    makeTable({row(kA, 3)});
    PoolConfig::createPools();
    GameObject* a = PoolConfig::getFromPool(kA);
    GameObject* b = PoolConfig::getFromPool(kA);
    GameObject* c = PoolConfig::getFromPool(kA);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(indexIn(kA, a), 0);
    EXPECT_EQ(indexIn(kA, b), 1);
    EXPECT_EQ(indexIn(kA, c), 2);
    // The mark is the highest index handed out, not a count: three takes used 0, 1 and 2, which
    // leaves 2.
    EXPECT_EQ(PoolConfig::getInstance()->usedPooledObjects.at(static_cast<int>(kA)), 2);

    // Frees index 1 while 0 and 2 stay in use. The next take fills that gap, and the mark stays at
    // 2 because 1 is below it.
    b->setActive(false);
    GameObject* again = PoolConfig::getFromPool(kA);
    EXPECT_EQ(again, b);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(PoolConfig::getInstance()->usedPooledObjects.at(static_cast<int>(kA)), 2);
    EXPECT_EQ(poolLength(kA), 3u);
}

TEST_F(ListConfigTest, ADryPoolGrowsByFiveWithTheTuningWarning) {
    makeTable({row(kA, 10)});
    PoolConfig::createPools();
    for (int i = 0; i < 10; ++i) ASSERT_NE(PoolConfig::getFromPool(kA), nullptr);
    // Drops what the first ten takes logged, so the warning can only come from the eleventh.
    log->clear();
    GameObject* extra = PoolConfig::getFromPool(kA);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(poolLength(kA), 15u);
    // The ten old entries fill 0 to 9, so the object handed out is the first of the five new ones,
    // at 10.
    EXPECT_EQ(indexIn(kA, extra), 10);
    EXPECT_TRUE(log->contains("IMPORTANT! Increased POOLED_GROUND_EXPLOSION pool size to 15. Consider increasing default "
                              "pool size for this type. Level 0",
                              LogType::Warning));
    // The other new entries are waiting, inactive, under the container.
    const auto& entries = PoolConfig::getInstance()->pool->at(static_cast<int>(kA));
    // Index 10 was just handed out and is active, so the four spares are 11 to 14.
    for (std::size_t i = 11; i < entries.size(); ++i) {
        ASSERT_TRUE(entries[i]);
        EXPECT_FALSE(entries[i]->activeSelf());
        EXPECT_EQ(entries[i]->transform()->parent(), PoolConfig::getInstance()->_container->transform());
    }
}

TEST_F(ListConfigTest, PreventPoolIncreaseYieldsNothingFromADryPool) {
    makeTable({row(kA, 10)}, true);
    PoolConfig::createPools();
    for (int i = 0; i < 10; ++i) ASSERT_NE(PoolConfig::getFromPool(kA), nullptr);
    log->clear();
    // With the table's flag set, the eleventh take gives null instead of growing the pool, and no
    // tuning warning is logged.
    EXPECT_EQ(PoolConfig::getFromPool(kA), nullptr);
    EXPECT_EQ(poolLength(kA), 10u);
    EXPECT_FALSE(log->contains("IMPORTANT!", LogType::Warning));
}

TEST_F(ListConfigTest, TakenObjectsAreResetInComponentOrderBeforeTheyWake) {
    makeTable({row(kA, 2)});
    PoolConfig::createPools();
    GameObject* go = PoolConfig::getFromPool(kA);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(g_resetOrder, (std::vector<std::string>{"first", "second"}));
    auto comps = go->getComponents<CountingResetable>();
    ASSERT_EQ(comps.size(), 2u);
    EXPECT_EQ(comps[0]->resets, 1);
    // False means the reset ran while the object was still inactive, so components are back in
    // their starting state before the object becomes active.
    EXPECT_FALSE(comps[0]->activeWhenReset);
    // A reused object is reset again.
    go->setActive(false);
    // Index 0 is free again and comes before the untouched index 1, so the same object returns and
    // the pointers in comps still hold.
    ASSERT_EQ(PoolConfig::getFromPool(kA), go);
    EXPECT_EQ(comps[0]->resets, 2);
}

TEST_F(ListConfigTest, CreatePoolsFillsInactiveCopiesUnderANamedContainerAndRegistersTheCommand) {
    makeTable({row(kA, 4), row(kB, 2), row(PoolIds::POOLED_TICKET, 0)});
    PoolConfig::createPools();
    PoolConfig* t = PoolConfig::getInstance();
    ASSERT_TRUE(t->_container);
    EXPECT_EQ(t->_container->name(), "PoolContainer_PoolIds");
    // Four copies for the first row, two for the second and none for the row of size 0.
    EXPECT_EQ(t->_container->transform()->childCount(), 6);
    EXPECT_EQ(poolLength(kA), 4u);
    EXPECT_EQ(poolLength(kB), 2u);
    // A row without a size has no pool, and taking from it makes none.
    EXPECT_FALSE(PoolConfig::PoolExists(row(PoolIds::POOLED_TICKET, 0)));
    // The existence check is repeated after this take because a failed take must not leave an
    // empty pool behind.
    EXPECT_EQ(PoolConfig::getFromPool(PoolIds::POOLED_TICKET), nullptr);
    EXPECT_FALSE(PoolConfig::PoolExists(row(PoolIds::POOLED_TICKET, 0)));
    for (const auto& e : t->pool->at(static_cast<int>(kA))) EXPECT_FALSE(e->activeSelf());
    EXPECT_TRUE(ConsoleCommandManager::IsConsoleCommandRegistered("dicpoolids"));
}

TEST_F(ListConfigTest, CreatePoolsWithAListPoolsOnlyTheListedRows) {
    makeTable({row(kA, 2), row(kB, 2)});
    // The table holds both rows, but only the id in the list gets a pool.
    PoolConfig::createPools(std::vector<PoolIds>{kB});
    EXPECT_FALSE(PoolConfig::PoolExists(row(kA, 2)));
    EXPECT_TRUE(PoolConfig::PoolExists(row(kB, 2)));
}

TEST_F(ListConfigTest, ClearingTwiceWarnsTheSecondTime) {
    makeTable({row(kA, 3)});
    PoolConfig::createPools();
    GameObject* taken = PoolConfig::getFromPool(kA);
    // The raw pointer is of no use once the object is destroyed; the Ref turns false instead and
    // can still be asked.
    Ref<GameObject> takenRef(taken);
    PoolConfig::clearPools();
    EXPECT_FALSE(PoolConfig::getInstance()->pool.has_value());
    EXPECT_FALSE(log->contains("Clearing pool that was already null, intentional?", LogType::Warning));
    PoolConfig::clearPools();
    EXPECT_TRUE(log->contains("Clearing pool that was already null, intentional?", LogType::Warning));
    // Destruction is carried out during the frame, not inside clearPools, so the Ref is checked
    // after one step.
    stepFrames(1);
    EXPECT_FALSE(takenRef) << "pooled objects are destroyed with their pools";
    // The container and the high-water marks stay.
    EXPECT_TRUE(PoolConfig::getInstance()->_container);
    // The single take used index 0, so 0 is the mark it left.
    EXPECT_EQ(PoolConfig::getInstance()->usedPooledObjects.at(static_cast<int>(kA)), 0);
    EXPECT_EQ(PoolConfig::getFromPool(kA), nullptr);
}

TEST_F(ListConfigTest, ASecondTableOfATypeGoesAtOnceAndTheFirstKeepsServing) {
    PoolConfig* first = makeTable({row(kA, 1)});
    GameObject* secondObject = GameObject::create("PoolConfig2");
    auto* second = secondObject->addComponent<PoolConfig>();
    // The rejected table is only marked for destruction, so its fields can still be written in
    // this frame. The row for kB shows later that lookups do not see this table.
    second->specs = {row(kB, 1)};
    EXPECT_FALSE(secondObject->activeSelf());
    EXPECT_TRUE(secondObject->isDestroyRequested());
    EXPECT_EQ(PoolConfig::getInstance(), first);
    Ref<GameObject> secondRef(secondObject);
    stepFrames(1);
    EXPECT_FALSE(secondRef);
    // The row of the first table is found at 0, while the id that only the second table had gives
    // -1.
    EXPECT_EQ(PoolConfig::getIndex(kA), 0);
    EXPECT_EQ(PoolConfig::getIndex(kB), -1);
    // The first table persists across scene loads.
    EXPECT_EQ(first->gameObject()->scene().handle(), engine->persistentScene()->handle);
}

TEST_F(ListConfigTest, LookupsScanFromTheFirstRowAndNameLookupIsCaseSensitive) {
    GameObject* go = GameObject::create("EquipmentConfig");
    auto* t = go->addComponent<EquipmentConfig>();
    // The misses in the cases below are expected to give this same id.
    t->defaultId = EquipmentIds::NONE;
    EquipmentSpecs grenade;
    grenade.id = EquipmentIds::GRENADE;
    grenade.name = "first";
    // A copy with the same id but another name, so that the name tells which of the two rows a
    // lookup found.
    EquipmentSpecs again = grenade;
    again.name = "second";
    EquipmentSpecs turret;
    turret.id = EquipmentIds::TURRET;
    t->specs = {grenade, turret, again};

    struct Case {
        const char* text;
        EquipmentIds expected;
    };
    // Only the exact text matches: lower case, a trailing space and the empty text all miss.
    for (const Case& c : {Case{"GRENADE", EquipmentIds::GRENADE}, Case{"grenade", EquipmentIds::NONE},
                          Case{"TURRET", EquipmentIds::TURRET}, Case{"", EquipmentIds::NONE},
                          Case{"GRENADE ", EquipmentIds::NONE}})
        EXPECT_EQ(EquipmentConfig::getIdByStringId(c.text), c.expected) << c.text;
    EXPECT_EQ(EquipmentConfig::getIndex(EquipmentIds::GRENADE), 0);
    EXPECT_EQ(EquipmentConfig::getSpecs(EquipmentIds::GRENADE)->name, "first");
    EXPECT_EQ(EquipmentConfig::getIndex(EquipmentIds::DECOY), -1);
    EXPECT_EQ(EquipmentConfig::getSpecs(EquipmentIds::DECOY), nullptr);
    // This has to come last. It overwrites the names with the id's text, and the "first" and
    // "second" that tell the duplicate rows apart would be gone.
    EquipmentConfig::SetEditorSpecsNames();
    EXPECT_EQ(t->specs[2].name, "GRENADE");
}

TEST_F(ListConfigTest, WithoutATableLookupsFailSafelyAndSayWhy) {
    EXPECT_EQ(PoolConfig::getInstance(), nullptr);
    EXPECT_TRUE(log->containsError("No config added to the scene!"));
    EXPECT_EQ(PoolConfig::getIndex(kA), -1);
    EXPECT_EQ(PoolConfig::getSpecs(kA), nullptr);
    EXPECT_EQ(PoolConfig::getFromPool(kA), nullptr);
    EXPECT_TRUE(PoolConfig::getSpecsList().empty());
    // Nothing is checked after these two calls; they only have to return without a table.
    PoolConfig::createPools();
    PoolConfig::clearPools();
}

TEST_F(ListConfigTest, ARowWithoutATemplateHandsOutNothingAndNeverGrowsForever) {
    makeTable({row(kA, 3, ""), row(kB, 2, "Tests/Pools/NoSuchTemplate")});
    PoolConfig::createPools();
    EXPECT_TRUE(log->containsError("no object template at 'Tests/Pools/NoSuchTemplate'"));
    // The three slots exist although no object could be made for them, so a pool's length says
    // nothing about how many objects it can give.
    EXPECT_EQ(poolLength(kA), 3u);
    EXPECT_EQ(PoolConfig::getFromPool(kA), nullptr);
    EXPECT_EQ(PoolConfig::getFromPool(kB), nullptr);
    // The failed takes did not add five slots as a dry pool would. Growing cannot help a row
    // without a template, and each further take would only lengthen the array.
    EXPECT_EQ(poolLength(kA), 3u);
    EXPECT_EQ(poolLength(kB), 2u);
}

TEST_F(ListConfigTest, ObjectsDestroyedElsewhereAreSkipped) {
    makeTable({row(kA, 3)});
    PoolConfig::createPools();
    GameObject* first = PoolConfig::getInstance()->pool->at(static_cast<int>(kA))[0].get();
    destroy(first);
    // The slot's reference becomes empty once the frame has carried out the destruction.
    stepFrames(1);
    GameObject* taken = PoolConfig::getFromPool(kA);
    // The dead slot keeps its place, so the next live object is still at index 1.
    EXPECT_EQ(indexIn(kA, taken), 1);
}

TEST_F(ListConfigTest, AddNewElementsToPoolCreatesGrowsOrAddsAsThePoolMapRequires) {
    PoolConfig* t = makeTable({row(kA, 2), row(kB, 3)});
    // No map yet: pools for that row only, with a new container.
    PoolConfig::AddNewElementsToPool(*PoolConfig::getSpecs(kB));
    ASSERT_TRUE(t->pool.has_value());
    EXPECT_EQ(poolLength(kB), 3u);
    EXPECT_FALSE(PoolConfig::PoolExists(*PoolConfig::getSpecs(kA)));
    // A second requester grows the pool by the row's size, and says so.
    log->clear();
    PoolConfig::AddNewElementsToPool(*PoolConfig::getSpecs(kB));
    // Three slots from the first call plus the row's own three. The fixed step of five applies to
    // getFromPool on a dry pool, not here.
    EXPECT_EQ(poolLength(kB), 6u);
    EXPECT_TRUE(log->contains("Increased POOLED_ARCTIC_SPAWN pool size to 6", LogType::Warning));
    // A row without a pool while others exist gets its own array under the same container.
    GameObject* container = t->_container.get();
    PoolConfig::AddNewElementsToPool(*PoolConfig::getSpecs(kA));
    EXPECT_EQ(poolLength(kA), 2u);
    EXPECT_EQ(t->_container.get(), container);
    EXPECT_EQ(t->pool->at(static_cast<int>(kA))[0]->transform()->parent(), container->transform());
}

TEST_F(ListConfigTest, ATableReadsItsRowsFromAuthoredJson) {
    PoolConfig* t = makeTable({});
    // An id may be given by name or by number, and 13 is read as POOLED_ITEM_BEACON. A row without
    // a name takes the id's text, while a given name such as "Beacon" is kept. One bad id does not
    // fail the load: the call still returns true and the rest of that row is read. Rows are
    // counted from 0 in the error, so the third is "row 2".
    ASSERT_TRUE(t->loadSpecsFromJson(R"({
        "defaultId": "POOLED_UNNASSIGNED",
        "preventPoolIncrease": true,
        "specs": [
            {"id": "POOLED_WARP_IN", "resourcePath": "Tests/Pools/Box", "poolSize": 4, "initialPoolSize": 2},
            {"id": 13, "name": "Beacon", "poolSize": 1},
            {"id": "POOLED_NO_SUCH_THING", "poolSize": 9}
        ]})",
                                     "test table"));
    ASSERT_EQ(t->specs.size(), 3u);
    EXPECT_EQ(t->defaultId, PoolIds::POOLED_UNNASSIGNED);
    EXPECT_TRUE(t->preventPoolIncrease);
    EXPECT_EQ(t->specs[0].id, PoolIds::POOLED_WARP_IN);
    EXPECT_EQ(t->specs[0].name, "POOLED_WARP_IN");
    EXPECT_EQ(t->specs[0].poolSize, 4);
    EXPECT_EQ(t->specs[0].initialPoolSize, 2);
    EXPECT_EQ(t->specs[1].id, PoolIds::POOLED_ITEM_BEACON);
    EXPECT_EQ(t->specs[1].name, "Beacon");
    // An unknown name is reported with its row and leaves the field at its default.
    EXPECT_TRUE(log->containsError("test table row 2: cannot read id from \"POOLED_NO_SUCH_THING\""));
    EXPECT_EQ(t->specs[2].poolSize, 9);

    EXPECT_FALSE(t->loadSpecsFromJson("not json", "broken table"));
    EXPECT_TRUE(log->containsError("broken table: not a configuration table"));
    EXPECT_EQ(t->specs.size(), 3u) << "a table that cannot be read keeps its rows";
}

} // namespace
} // namespace hm::game
