#include "game/combat/CollectibleSource.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "game/core/GameData.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void CollectibleSource::awake() {
    coinsMultiplierFromObjectives = SWRVE::GetResourceAttribute<float>("Gameplay", "CoinsMultiplierForObjectives", 1.0f);
    coinsMultiplierFromEnemies = SWRVE::GetResourceAttribute<float>("Gameplay", "CoinsMultiplierForEnemies", 1.0f);
}

int CollectibleSource::drawCount() const {
    const int lo = std::min(minSpawnCount, maxSpawnCount);
    const int hi = std::max(minSpawnCount, maxSpawnCount);
    // Both ends included.
    return std::max(0, Random::range(lo, hi + 1));
}

void CollectibleSource::countCoins(int n) {
    GameData* gd = GameData::Instance();
    for (int i = 0; i < n; ++i) {
        float small = 0, medium = 0, large = 0;
        if (gd) {
            const CoinsValueAtPlayerLevel& f = gd->getCoinsValueFrequencies();
            small = std::max(0.0f, f.SmallCoinFrequency);
            medium = std::max(0.0f, f.MediumCoinFrequency);
            large = std::max(0.0f, f.LargeCoinFrequency);
        }
        const float sum = small + medium + large;
        if (sum <= 0.0f) {
            ++largeCoins;
            continue;
        }
        const float r = Random::range(0.0f, sum);
        if (r < small) ++smallCoins;
        else if (r < small + medium) ++mediumCoins;
        else ++largeCoins;
    }
}

void CollectibleSource::countCoinsWithMultiplier() {
    const float multiplier =
        coinSource == CoinsSources::SOURCE_ENEMY ? coinsMultiplierFromEnemies : coinsMultiplierFromObjectives;
    const int value = dropValue();
    const double target = static_cast<double>(value) * multiplier;
    if (!std::isfinite(target)) return;
    int d = static_cast<int>(std::floor(std::min(std::fabs(target - value), 1e9)));
    const int sign = target < value ? -1 : 1;
    while (d > 0) {
        if (d >= largeCoinsValue) {
            largeCoins += sign;
            d -= largeCoinsValue;
        } else if (d >= mediumCoinsValue) {
            mediumCoins += sign;
            d -= mediumCoinsValue;
        } else {
            smallCoins += sign;
            d -= smallCoinsValue;
        }
    }
    // Lowering may take a size below none; the other sizes keep the worth close.
    smallCoins = std::max(0, smallCoins);
    mediumCoins = std::max(0, mediumCoins);
    largeCoins = std::max(0, largeCoins);
}

void CollectibleSource::buildDrop() {
    smallCoins = mediumCoins = largeCoins = gems = 0;
    const int n = drawCount();
    if (currencyType == GameCurrency::GEMS) {
        gems = n;
        return;
    }
    countCoins(n);
    countCoinsWithMultiplier();
}

void CollectibleSource::spawnCollectibles(Transform* container, Vector3 center) {
    (void)container;
    (void)center;
    // Until the pick-ups exist the drop is booked where it springs from, so no coin is lost.
    collectCollectiblesImmidietaly();
}

void CollectibleSource::collectCollectiblesImmidietaly() {
    buildDrop();
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (currencyType == GameCurrency::GEMS) {
        if (gems > 0) gd->recordCollectible(GameCurrency::GEMS, gems, coinSource);
        return;
    }
    const int value = dropValue();
    if (value > 0) gd->recordCollectible(currencyType, value, coinSource);
}

} // namespace hm::game
