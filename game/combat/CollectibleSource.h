#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/CollectibleSourcesPoolHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/core/CoinsSources.h"
#include "game/core/GameCurrency.h"
#include "game/core/PoolIds.h"

namespace hm::game {

// The drop table of one object: how many pick-ups, of which currency, from which source. Enemy
// templates carry it and drop when they die; the mission controller adds one for a moment to pay
// out an objective's coins, as pick-ups or straight into the run. A live-event run drops nothing:
// every source switches itself off there.
class CollectibleSource : public Behaviour {
    HM_COMPONENT(CollectibleSource)

public:
    static constexpr int smallCoinsValue = 1;
    static constexpr int mediumCoinsValue = 5;
    static constexpr int largeCoinsValue = 10;

    int minSpawnCount = 1;
    int maxSpawnCount = 1;
    float dropChance = 1.0f;
    CoinsSources coinSource = CoinsSources::SOURCE_MANDATORY_OBJECTIVE;
    GameCurrency currencyType = GameCurrency::COINS;
    float coinsMultiplierFromObjectives = 1.0f;
    float coinsMultiplierFromEnemies = 1.0f;

    // The drop being built.
    int smallCoins = 0;
    int mediumCoins = 0;
    int largeCoins = 0;
    int gems = 0;

    Ref<CollectibleSourcesPoolHandler> CollectiblePooler;

    // A tuning factor on the coin drop chance (1 + boost when above 0); nothing changes it at run
    // time.
    static inline float CoinsDropRateBoost = 0.0f;

    // Builds one drop and spawns its pick-ups at center, parented to container.
    void spawnCollectibles(Transform* container, Vector3 center);
    // Builds one drop and credits it without pick-ups.
    void collectCollectiblesImmidietaly();
    // One pick-up of that pool (its template when no pool can give one).
    GameObject* spawnCollectible(Transform* container, Vector3 center, PoolIds id);
    // One pick-up of the source's currency, its coin size drawn as for a drop.
    GameObject* spawnOneCollectible(Transform* container, Vector3 center);
    // The death callback.
    void onDeath(GameObject* go);

    // The worth of the drop being built.
    int dropValue() const { return smallCoins * smallCoinsValue + mediumCoins * mediumCoinsValue + largeCoins * largeCoinsValue; }
    // n coins split by the player's coin-size frequencies.
    void countCoins(int n);
    // Adjusts the coins so that their worth is scaled by the source's remote multiplier.
    void countCoinsWithMultiplier();
    // What one pick-up of a pool id is worth when it is credited without being shown.
    static int pickupWorth(PoolIds id);
    // The chance that a death drops anything, boosted for coins (never stored back).
    float effectiveDropChance() const;

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    int drawCount() const;
    void lowerCoins(int d);
    void changeInto(int value);

    Ref<HealthHandler> _healthHandler;
};

} // namespace hm::game
