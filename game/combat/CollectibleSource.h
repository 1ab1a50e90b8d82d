#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/CoinsSources.h"
#include "game/core/GameCurrency.h"

namespace hm::game {

// The drop table of one object: how many pick-ups, of which currency, from which source. The
// mission controller adds one for a moment to pay out an objective's coins.
//
// So far a drop is built (count, coin sizes, the remote multiplier of its source) and booked in
// the run at once; the pick-ups that spring out and fly to the hero come with the drops.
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

    void spawnCollectibles(Transform* container, Vector3 center);
    void collectCollectiblesImmidietaly();

    // The worth of the drop being built.
    int dropValue() const { return smallCoins * smallCoinsValue + mediumCoins * mediumCoinsValue + largeCoins * largeCoinsValue; }
    // n coins split by the player's coin-size frequencies.
    void countCoins(int n);
    // Adjusts the coins so that their worth is scaled by the source's remote multiplier.
    void countCoinsWithMultiplier();

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    int drawCount() const;
    void buildDrop();
};

} // namespace hm::game
