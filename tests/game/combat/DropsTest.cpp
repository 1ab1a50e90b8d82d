/*
 * Drives coin and gem drops through the game's own components: a source is asked to spawn,
 * directly or by killing its enemy, and the pick-ups are followed through hop, landing, attraction
 * and credit to the session counters in gd. Nothing moves between steps, because stepFrames and
 * stepSeconds advance the game clock by hand. Pools have to be made before a pooled spawn, and the
 * gem test leaves them out on purpose to reach the template path. The hop angle and the coin boost
 * are static, so they outlive a test and are put back to zero. The last tests cover the related
 * scatterers: the supply crate and the circle spawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/combat/CollectibleHandler.h"
#include "game/combat/CollectibleSource.h"
#include "game/combat/CollectibleSourcesPoolHandler.h"
#include "game/combat/CollectibleSpawn.h"
#include "game/combat/SupplyCrateHandler.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"
#include "game/liveevents/Tournament.h"
#include "game/objectives/MissionController.h"
#include "tests/game/combat/HealthTestSupport.h"
#include "tests/support/PoolTestSupport.h"

namespace hm::game::test {
namespace {

// The real pick-up templates and pool table with the profile hub: what a mission has.
class Drops : public ContentMissionFixture {
protected:
    // A fatal failure in the base SetUp leaves only that function, so it is checked here before
    // hero is used. The hop angle is static, and resetting it keeps one test's spawns from turning
    // the hops of the next.
    void SetUp() override {
        ContentMissionFixture::SetUp();
        if (HasFatalFailure()) return;
        hero->transform()->setPosition({0, 0, 0});
        CollectibleHandler::jumpAngle = 0;
    }

    // There is no gem pool here, so a test that wants pooled gems has to add one.
    void makePickupPools() {
        PoolConfig::createPools(std::vector<PoolIds>{PoolIds::POOLED_COLLECTIBLE_COIN_SMALL, PoolIds::POOLED_COLLECTIBLE_COIN_MEDIUM,
                                                     PoolIds::POOLED_COLLECTIBLE_COIN_LARGE,
                                                     PoolIds::POOLED_FLOATING_TEXT_DISPLAYER});
    }

    // Equal minimum and maximum make the drawn count fixed, whatever the random state. The default
    // place is 20 units from the hero, who stands at the origin.
    CollectibleSource* makeSource(CoinsSources kind, int count, Vector3 at = {20, 0, 0}) {
        GameObject* go = GameObject::create("Source");
        go->transform()->setPosition(at);
        auto* source = go->addComponent<CollectibleSource>();
        source->coinSource = kind;
        source->minSpawnCount = source->maxSpawnCount = count;
        return source;
    }

    // An enemy with a drop table of `count` coins.
    HealthHandler* makeDroppingEnemy(int count, Vector3 at) {
        // Ten health is far below the 1000 damage that kill deals, so one hit is enough.
        return makeActor("Enemy", 10.0f, HealthType::TYPE_HOSTILE, at, true, [count](GameObject* go) {
            auto* source = go->addComponent<CollectibleSource>();
            source->coinSource = CoinsSources::SOURCE_ENEMY;
            source->minSpawnCount = source->maxSpawnCount = count;
        });
    }

    // Walks pool by pool, so the result is grouped by kind and not in spawn order. It holds active
    // pick-ups only: one that was collected and put back drops out of the next call.
    std::vector<CollectibleHandler*> livePickups() {
        std::vector<CollectibleHandler*> out;
        for (PoolIds id : {PoolIds::POOLED_COLLECTIBLE_COIN_SMALL, PoolIds::POOLED_COLLECTIBLE_COIN_MEDIUM,
                           PoolIds::POOLED_COLLECTIBLE_COIN_LARGE, PoolIds::POOLED_COLLECTIBLE_GEM})
            for (GameObject* go : hm::test::activePooled<PoolConfig>(id)) out.push_back(go->getComponent<CollectibleHandler>());
        return out;
    }

    // Goes through getHit instead of calling the source, so the drop has to be set off by the
    // death itself. There is no push and no attacker.
    void kill(HealthHandler* h) { h->getHit(Vector3::zero(), 1000.0f, DamageType::TYPE_DEFAULT, nullptr); }

};

TEST_F(Drops, TheMultiplierAddsAndTakesCoinsLargestFirstAndNeverBelowNone) {
    // The first three numbers are the coins before, the last three the coins after. A small coin
    // is worth 1, a medium 5 and a large 10.
    struct Case {
        int small, medium, large;
        float multiplier;
        int small2, medium2, large2;
    };
    // Take 2/1/1 at 0.5: 2 + 5 + 10 = 17, half of it is 8.5 less, the fraction goes and 8 is
    // taken. The 9 that remain are 4 small and 1 medium.
    const Case cases[] = {
        {3, 1, 0, 2.0f, 6, 2, 0},    // worth 8 doubled: one medium and three small added
        {3, 1, 0, 1.0f, 3, 1, 0},    // unchanged
        {3, 1, 0, 1.1f, 3, 1, 0},    // less than a coin of difference changes nothing
        {0, 0, 1, 3.0f, 0, 0, 3},    // 20 more: two large
        {2, 1, 1, 0.5f, 4, 1, 0},    // 17 -> 9 (the fraction of the difference is dropped): change for the large
        {0, 0, 1, 0.5f, 0, 1, 0},    // 10 -> 5: no coin small enough, the large is changed
        {0, 0, 2, 0.25f, 0, 1, 0},   // 20 -> 5
        {3, 0, 1, 0.0f, 0, 0, 0},    // nothing left, nothing negative
    };
    for (const Case& c : cases) {
        CollectibleSource* source = makeSource(CoinsSources::SOURCE_ENEMY, 1);
        source->coinsMultiplierFromEnemies = c.multiplier;
        source->smallCoins = c.small;
        source->mediumCoins = c.medium;
        source->largeCoins = c.large;
        // Rewrites the three counts in place, which is why each case starts from a new source.
        source->countCoinsWithMultiplier();
        const std::string what = std::to_string(c.small) + "/" + std::to_string(c.medium) + "/" +
                                 std::to_string(c.large) + " x" + std::to_string(c.multiplier);
        EXPECT_EQ(source->smallCoins, c.small2) << what;
        EXPECT_EQ(source->mediumCoins, c.medium2) << what;
        EXPECT_EQ(source->largeCoins, c.large2) << what;
        const int before = c.small + 5 * c.medium + 10 * c.large;
        // The floor is taken of the size of the difference, not of the new total, so rounding
        // favours the old value in both directions: 8 x 1.1 differs by 0.8 and stays 8, and 17 x
        // 0.5 gives 9, not 8.
        const int change = static_cast<int>(std::floor(std::fabs(before * c.multiplier - before)));
        EXPECT_EQ(source->dropValue(), before * c.multiplier >= before ? before + change : before - change) << what;
    }
}

// The two multipliers differ so that a mix-up shows: one large coin is worth 10, which makes 20
// with the objective factor and would make 50 with the enemy one.
TEST_F(Drops, ObjectiveSourcesUseTheObjectiveMultiplier) {
    CollectibleSource* source = makeSource(CoinsSources::SOURCE_BONUS_OBJECTIVE, 1);
    source->coinsMultiplierFromObjectives = 2.0f;
    source->coinsMultiplierFromEnemies = 5.0f;
    source->largeCoins = 1;
    source->countCoinsWithMultiplier();
    EXPECT_EQ(source->dropValue(), 20);
}

// Distances are stored squared, and during the hop the squared value is halved. For the enemy's
// coin 90000 becomes 45000, whose root is 212.1. For the objective's coin 300 becomes 150, so
// 17.32 units shrink to 12.25.
TEST_F(Drops, AttractionDistancesFollowAutomaticCollectionTheHopAndTheObjectives) {
    makePickupPools();
    CollectibleSource* enemy = makeSource(CoinsSources::SOURCE_ENEMY, 1);
    CollectibleSource* mandatory = makeSource(CoinsSources::SOURCE_MANDATORY_OBJECTIVE, 1);
    GameObject* a = enemy->spawnCollectible(nullptr, {30, 1, 0}, PoolIds::POOLED_COLLECTIBLE_COIN_SMALL);
    GameObject* b = mandatory->spawnCollectible(nullptr, {-30, 1, 0}, PoolIds::POOLED_COLLECTIBLE_COIN_SMALL);
    ASSERT_TRUE(a && b);
    auto* fromEnemy = a->getComponent<CollectibleHandler>();
    auto* fromObjective = b->getComponent<CollectibleHandler>();
    EXPECT_FLOAT_EQ(fromEnemy->attractionSqrDistance, 300.0f * 300.0f) << "automatic collection is on by default";
    stepFrames(1);
    EXPECT_NEAR(std::sqrt(fromEnemy->attractionSqrDistance), 212.1f, 0.1f) << "during the hop";
    EXPECT_NEAR(std::sqrt(fromObjective->attractionSqrDistance), 12.25f, 0.01f);
    // The hero far away: neither is attracted before its hop ends.
    hero->transform()->setPosition({0, 0, 500});
    // The coins lie about 500 units from the hero now, beyond even the 300 of automatic
    // collection, and 1.1 seconds outlast the hop.
    stepSeconds(1.1f);
    EXPECT_TRUE(fromEnemy->isJumpEnded);
    EXPECT_NEAR(std::sqrt(fromEnemy->attractionSqrDistance), 300.0f, 0.01f);
    EXPECT_NEAR(std::sqrt(fromObjective->attractionSqrDistance), 17.32f, 0.01f);
    fromEnemy->onObjectivesStatusChanged();
    EXPECT_FLOAT_EQ(fromEnemy->attractionSqrDistance, 300.0f * 300.0f) << "objectives not done: no change";
}

// The setting has to arrive before the coin is spawned, hence the wait between writing the file
// and making the pools. The reach is then 3 units, stored as 9.
TEST_F(Drops, WithoutAutomaticCollectionACoinComesOnlyFromThreeUnits) {
    Files::writeText((dataDir / "remote-config.json").string(), R"({"Gameplay": {"AutoCollectCoins": "false"}})");
    // The remote values arrive after the service's delay.
    stepSeconds(0.5f);
    makePickupPools();
    CollectibleSource* enemy = makeSource(CoinsSources::SOURCE_ENEMY, 1);
    GameObject* go = enemy->spawnCollectible(nullptr, {10, 1, 0}, PoolIds::POOLED_COLLECTIBLE_COIN_SMALL);
    ASSERT_NE(go, nullptr);
    auto* coin = go->getComponent<CollectibleHandler>();
    EXPECT_FLOAT_EQ(coin->attractionSqrDistance, 9.0f);
    stepSeconds(1.1f);
    ASSERT_TRUE(coin->isJumpEnded);
    // The hop carries the coin away from its spawn point, so the hero is placed relative to where
    // it came down.
    const Vector3 landed = coin->transform()->position();
    // The 0.5 of height does not decide the outcome: with it the squared distance is 9.61 + 0.25 =
    // 9.86, still above 9, and for the 2.9 below it is 8.41 + 0.25 = 8.66, still under 9.
    hero->transform()->setPosition(landed + Vector3(3.1f, -0.5f, 0));
    stepSeconds(0.5f);
    EXPECT_FALSE(coin->isAttracted);
    hero->transform()->setPosition(landed + Vector3(2.9f, -0.5f, 0));
    stepFrames(1);
    EXPECT_TRUE(coin->isAttracted);
}

TEST_F(Drops, ADyingEnemysCoinsHopThenFlyToTheHeroAndAreCredited) {
    makePickupPools();
    // A fixed seed makes the random part of the drop repeat from run to run.
    Random::initState(7);
    HealthHandler* enemy = makeDroppingEnemy(4, {6, 0, 0});
    const int before = gd->getSessionEnemyCoins();
    kill(enemy);
    std::vector<CollectibleHandler*> pickups = livePickups();
    ASSERT_FALSE(pickups.empty());
    // The worth is summed from the pick-ups themselves, because coins of different sizes do not
    // add up to their number. It has to be done now, while they are still out of their pools.
    int worth = 0;
    for (CollectibleHandler* p : pickups) {
        EXPECT_EQ(p->coinSource, CoinsSources::SOURCE_ENEMY);
        worth += p->currencyAmount;
    }
    // At 0.9 seconds the coins are still hopping, although the hero at 6 units is well within
    // reach. By 1.7 seconds they have landed, flown and been credited.
    stepSeconds(0.9f);
    EXPECT_EQ(gd->getSessionEnemyCoins(), before) << "no coin flies during its hop";
    stepSeconds(0.8f);
    EXPECT_EQ(gd->getSessionEnemyCoins(), before + worth);
    EXPECT_TRUE(livePickups().empty()) << "collected coins go back to their pools";
}

// Attraction and landing are separate flags: at 2 units the coin is attracted within two frames,
// but the flight has to wait for isJumpEnded.
TEST_F(Drops, AHeroReachedDuringTheHopWaitsForTheLandingAndFliesFromThere) {
    makePickupPools();
    CollectibleSource* source = makeSource(CoinsSources::SOURCE_ENEMY, 1);
    GameObject* go = source->spawnCollectible(nullptr, {2, 1, 0}, PoolIds::POOLED_COLLECTIBLE_COIN_SMALL);
    ASSERT_NE(go, nullptr);
    auto* coin = go->getComponent<CollectibleHandler>();
    stepFrames(2);
    EXPECT_TRUE(coin->isAttracted);
    EXPECT_FALSE(coin->isJumpEnded);
    stepSeconds(1.0f);
    // After a second the coin may have landed or may already have reached the hero, and both are
    // fine. attractionPosition keeps the start of the flight in either case.
    ASSERT_TRUE(coin->isJumpEnded || coin->collected());
    EXPECT_NEAR(coin->attractionPosition.y, CollectibleHandler::kLandingHeight, 1e-3f) << "the flight starts where it landed";
}

TEST_F(Drops, APickupMadeFromItsTemplateKnowsTheHeroAndIsDestroyedWhenCollected) {
    // No pools at all: the gem comes from its template.
    CollectibleSource* source = makeSource(CoinsSources::SOURCE_ENEMY, 1);
    source->currencyType = GameCurrency::GEMS;
    GameObject* go = source->spawnCollectible(nullptr, {3, 1, 0}, PoolIds::POOLED_COLLECTIBLE_GEM);
    ASSERT_NE(go, nullptr);
    auto* gem = go->getComponent<CollectibleHandler>();
    // A pick-up without a pool has nowhere to go back to, so it is marked to be destroyed instead
    // of switched off.
    EXPECT_TRUE(gem->DestroyInsteadOfDisabling);
    EXPECT_EQ(gem->player.get(), hero);
    // The Ref turns false once the object is destroyed, which a raw pointer cannot show. After the
    // two seconds go and gem must not be used any more.
    Ref<GameObject> ref(go);
    const int before = gd->getSessionGemCount();
    stepSeconds(2.0f);
    EXPECT_EQ(gd->getSessionGemCount(), before + 1);
    EXPECT_FALSE(ref);
}

TEST_F(Drops, NoDropsInALiveEventRun) {
    makePickupPools();
    // The event has to be set before the enemy is made, since its source is already expected to be
    // disabled right after creation.
    gd->setSessionLiveEvent(Tournament{});
    HealthHandler* enemy = makeDroppingEnemy(3, {6, 0, 0});
    EXPECT_FALSE(enemy->getComponent<CollectibleSource>()->enabled());
    kill(enemy);
    EXPECT_TRUE(livePickups().empty());
}

TEST_F(Drops, OnceTheMandatoryObjectivesAreDoneEnemiesDropNothingAndCoinsComeFromTenUnits) {
    makePickupPools();
    // A run without objectives left to do counts as all done.
    auto* missions = GameObject::create("MissionController")->addComponent<MissionController>();
    // The controller needs a frame before Instance returns it and its objectives count as done.
    stepFrames(1);
    ASSERT_EQ(MissionController::Instance(), missions);
    ASSERT_TRUE(missions->AreAllMandatoryObjectivesCompleted());
    CollectibleSource* source = makeSource(CoinsSources::SOURCE_ENEMY, 1);
    // A direct spawn still works with the objectives done. It is the enemy's death further down
    // that yields nothing.
    GameObject* go = source->spawnCollectible(nullptr, {40, 1, 0}, PoolIds::POOLED_COLLECTIBLE_COIN_SMALL);
    ASSERT_NE(go, nullptr);
    auto* coin = go->getComponent<CollectibleHandler>();
    // At 900 units the hero is out of reach of the 300 that applies until the event, so the coin
    // is still lying there when its distance changes to 10 units, stored as 100.
    hero->transform()->setPosition({0, 0, 900});
    stepSeconds(1.1f);
    missions->ObjectivesStatusChanged.invoke();
    EXPECT_FLOAT_EQ(coin->attractionSqrDistance, 100.0f);

    HealthHandler* enemy = makeDroppingEnemy(3, {6, 0, 0});
    // The coin from above is still active, so the count is compared with the one before the kill
    // and not with zero.
    const std::size_t before = livePickups().size();
    kill(enemy);
    EXPECT_EQ(livePickups().size(), before);
}

TEST_F(Drops, TheCoinBoostRaisesEachChanceWithoutCompounding) {
    CollectibleSource* source = makeSource(CoinsSources::SOURCE_ENEMY, 1);
    source->dropChance = 0.2f;
    CollectibleSource::CoinsDropRateBoost = 0.5f;
    // The boost scales the chance: 0.2 x (1 + 0.5) = 0.3. Three calls in a row would show 0.3,
    // 0.45 and 0.675 if the result were written back to dropChance.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(source->effectiveDropChance(), 0.3f);
    EXPECT_FLOAT_EQ(source->dropChance, 0.2f);
    source->currencyType = GameCurrency::GEMS;
    EXPECT_FLOAT_EQ(source->effectiveDropChance(), 0.2f) << "the boost is for coins";
    // The boost is static and would carry over into later tests. The checks above are EXPECTs, so
    // this line runs even when one of them fails.
    CollectibleSource::CoinsDropRateBoost = 0.0f;
}

TEST_F(Drops, ImmediateCreditBooksTheWholeDropAtOnce) {
    CollectibleSource* source = makeSource(CoinsSources::SOURCE_MANDATORY_OBJECTIVE, 5);
    const int before = gd->getSessionMandatoryObjectivesCoins();
    source->collectCollectiblesImmidietaly();
    // dropValue is read after the credit, so it describes the coins that were just booked. It may
    // exceed 5 because five coins can include medium or large ones, but it cannot be less.
    EXPECT_EQ(gd->getSessionMandatoryObjectivesCoins(), before + source->dropValue());
    EXPECT_GE(source->dropValue(), 5);
    CollectibleSource* gems = makeSource(CoinsSources::SOURCE_BONUS_OBJECTIVE, 2);
    gems->currencyType = GameCurrency::GEMS;
    const int gemsBefore = gd->getSessionGemCount();
    gems->collectCollectiblesImmidietaly();
    EXPECT_EQ(gd->getSessionGemCount(), gemsBefore + 2);
}

TEST_F(Drops, TheCoordinatorsPoolHandlerMakesEachPickupPoolOnce) {
    auto* pooler = GameObject::create("Pools")->addComponent<CollectibleSourcesPoolHandler>();
    stepFrames(1);
    PoolConfig* table = PoolConfig::getInstance();
    ASSERT_TRUE(table->pool);
    const std::size_t small = table->pool->at(static_cast<int>(PoolIds::POOLED_COLLECTIBLE_COIN_SMALL)).size();
    EXPECT_GT(small, 0u);
    EXPECT_EQ(table->pool->count(static_cast<int>(PoolIds::POOLED_COLLECTIBLE_GEM)), 0u) << "gems wait for a gem drop";
    // Asking again for a pool that exists must not add to it, so the size stays as first measured.
    pooler->PoolInit(PoolIds::POOLED_COLLECTIBLE_COIN_SMALL);
    EXPECT_EQ(table->pool->at(static_cast<int>(PoolIds::POOLED_COLLECTIBLE_COIN_SMALL)).size(), small);
    pooler->PoolInit(PoolIds::POOLED_COLLECTIBLE_GEM);
    EXPECT_TRUE(pooler->IsGemPoolCreated);
    pooler->PoolInit(PoolIds::POOLED_GROUND_EXPLOSION);
    EXPECT_EQ(table->pool->count(static_cast<int>(PoolIds::POOLED_GROUND_EXPLOSION)), 0u) << "not a pick-up";
}

// The crate is broken by damage, and its ammunition is replaced by an empty marker so that only
// the placing is tested.
TEST_F(Drops, ABrokenSupplyCrateScattersItsAmmunitionAroundItself) {
    GameObject* tpl = Resources::load<GameObject>("Prefabs/SupplyCrate");
    ASSERT_NE(tpl, nullptr);
    GameObject* crate = instantiate(tpl, Vector3(10, 0, 10), Quaternion::identity());
    auto* handler = crate->getComponent<SupplyCrateHandler>();
    ASSERT_NE(handler, nullptr);
    Ref<GameObject> body = handler->SupplyContainer;
    stepFrames(2);
    GameObject* marker = GameObject::create("AmmoMarker");
    // An inactive marker can be copied without anything on it starting to run. The copies are
    // found by the name they get, among the root objects of the scene.
    marker->setActive(false);
    handler->AmmoDropPrefab = marker;
    handler->SpawnedAmmoCrates = 4;
    kill(crate->getComponent<HealthHandler>());
    stepFrames(1);
    EXPECT_FALSE(body) << "the crate's body is gone";
    std::vector<Vector3> at;
    for (GameObject* root : crate->scene().getRootGameObjects())
        if (root->name() == "AmmoMarker(Clone)") at.push_back(root->transform()->position());
    ASSERT_EQ(at.size(), 4u);
    // Four drops are 360 / 4 = 90 degrees apart on a circle of radius 1 round (10, 10), beginning
    // at +z and turning towards +x. The comparison by index relies on the copies being listed in
    // spawn order.
    const Vector3 expected[] = {{10, 0, 11}, {11, 0, 10}, {10, 0, 9}, {9, 0, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(at[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(at[i].z, expected[i].z, 1e-4f) << i;
    }
}

TEST_F(Drops, ACircleSpawnMakesExactlyTheCountItDraws) {
    GameObject* go = GameObject::create("Sparkle");
    auto* spawn = go->addComponent<CollectibleSpawn>();
    spawn->minSpawnCount = spawn->maxSpawnCount = 3;
    // Equal limits fix the radius at 2, and with the circle centred on the origin a child's
    // distance is simply the length of its position.
    spawn->minDistance = spawn->maxDistance = 2.0f;
    GameObject* container = GameObject::create("Container");
    spawn->spawnCollectibles(container->transform(), {0, 0, 0});
    EXPECT_EQ(container->transform()->childCount(), 3);
    for (int i = 0; i < container->transform()->childCount(); ++i)
        EXPECT_NEAR(container->transform()->getChild(i)->position().magnitude(), 2.0f, 1e-4f);
    // A count of zero is valid and adds nothing, so the three children of the first call are still
    // the whole content.
    spawn->minSpawnCount = spawn->maxSpawnCount = 0;
    spawn->spawnCollectibles(container->transform(), {0, 0, 0});
    EXPECT_EQ(container->transform()->childCount(), 3);
}

} // namespace
} // namespace hm::game::test
