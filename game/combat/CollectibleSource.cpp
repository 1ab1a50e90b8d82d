/*
 * Turns a drop table into coins or gems, either as pick-ups in the world or as a direct credit to
 * the run. Building a drop clears the shared counters, draws a count and, for coins, splits it
 * into sizes and then scales the worth. The scaling adjusts counted coins, so it must follow the
 * split. The spawning path then makes one pick-up per counted unit, while the crediting path books
 * the total. Only the death callback rolls the drop chance; direct calls skip it.
 */
#include "game/combat/CollectibleSource.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "game/combat/CollectibleHandler.h"
#include "game/combat/CollectibleSourcesPoolHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/core/IResetable.h"
#include "game/core/PoolConfig.h"
#include "game/mission/LevelController.h"
#include "game/objectives/MissionController.h"
#include "game/services/SWRVE.h"

namespace hm::game {

// The default multiplier of 1 leaves a drop's worth as counted. The pooler and the health
// component may both be absent, so their uses test the reference first.
void CollectibleSource::awake() {
    coinsMultiplierFromObjectives = SWRVE::GetResourceAttribute<float>("Gameplay", "CoinsMultiplierForObjectives", 1.0f);
    coinsMultiplierFromEnemies = SWRVE::GetResourceAttribute<float>("Gameplay", "CoinsMultiplierForEnemies", 1.0f);
    if (LevelController* level = LevelController::Instance())
        CollectiblePooler = level->gameObject()->getComponent<CollectibleSourcesPoolHandler>();
    _healthHandler = gameObject()->getComponent<HealthHandler>();
}

void CollectibleSource::onEnable() {
    if (GameData* gd = GameData::Instance(); gd && gd->isLiveEventSession()) {
        setEnabled(false);
        return;
    }
    // The health component drops its callbacks after a death, so a pooled enemy gets one per life.
    if (HealthHandler* health = _healthHandler.get()) health->addOnDeathCallback({this, &CollectibleSource::onDeath});
}

// Swapped limits are put in order first, so 3 and 1 draw from 1 to 3 just as 1 and 3 do. A
// negative result becomes 0, an empty drop.
int CollectibleSource::drawCount() const {
    const int lo = std::min(minSpawnCount, maxSpawnCount);
    const int hi = std::max(minSpawnCount, maxSpawnCount);
    // Both ends included.
    return std::max(0, Random::range(lo, hi + 1));
}

float CollectibleSource::effectiveDropChance() const {
    float chance = dropChance;
    // The boost works on a local copy, so it doesn't pile up from death to death: a chance of 0.5
    // with a boost of 0.5 gives 0.75 each time.
    if (currencyType == GameCurrency::COINS)
        if (CoinsDropRateBoost > 0.0f) chance *= 1.0f + CoinsDropRateBoost;
    return chance;
}

void CollectibleSource::onDeath(GameObject* /*go*/) {
    if (MissionController* missions = MissionController::Instance(); missions && missions->AreAllMandatoryObjectivesCompleted())
        return;
    // The pick-ups become siblings of this object, not children, so they don't hang on the dying
    // one.
    if (Random::value() <= effectiveDropChance())
        spawnCollectibles(transform()->parent(), transform()->position() + Vector3(0, 1, 0));
}

// Adds to the size counters without clearing them, so callers zero them first. Each coin is drawn
// by cumulative weight: with frequencies 6, 3 and 1 the sum is 10, and a draw of 7 is past 6 but
// below 9, so it counts as medium.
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
        // Without game data or a positive frequency there is nothing to weigh, and the coin counts
        // as large.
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

// Shifts the worth by the whole part of the difference. A worth of 21 at 1.5 aims for 31.5, so 10
// is added as one large coin; at 0.5 the aim is 10.5, so 10 is taken away and 11 remains.
void CollectibleSource::countCoinsWithMultiplier() {
    const float multiplier =
        coinSource == CoinsSources::SOURCE_ENEMY ? coinsMultiplierFromEnemies : coinsMultiplierFromObjectives;
    const int value = dropValue();
    const double target = static_cast<double>(value) * multiplier;
    if (!std::isfinite(target)) return;
    // The cap keeps the conversion to int in range when the multiplier is huge.
    int d = static_cast<int>(std::floor(std::min(std::fabs(target - value), 1e9)));
    if (d < 1) return;
    if (target < value) {
        lowerCoins(d);
        return;
    }
    while (d > 0) {
        if (d >= largeCoinsValue) {
            ++largeCoins;
            d -= largeCoinsValue;
        } else if (d >= mediumCoinsValue) {
            ++mediumCoins;
            d -= mediumCoinsValue;
        } else {
            ++smallCoins;
            d -= smallCoinsValue;
        }
    }
}

// Takes d away, largest fitting coin first, among the coins the drop really has; when no coin
// small enough is left, one larger coin is changed into the rest. No count goes below zero and
// the worth falls by exactly d (never below nothing).
void CollectibleSource::lowerCoins(int d) {
    // With a multiplier of zero or less, this cap empties the drop and takes no more.
    d = std::min(d, dropValue());
    while (d > 0) {
        if (d >= largeCoinsValue && largeCoins > 0) {
            --largeCoins;
            d -= largeCoinsValue;
        } else if (d >= mediumCoinsValue && mediumCoins > 0) {
            --mediumCoins;
            d -= mediumCoinsValue;
        } else if (smallCoins > 0) {
            --smallCoins;
            d -= smallCoinsValue;
        } else if (mediumCoins > 0) {
            // Reached only when no small coin is left and d is below 5, so the change is 1 to 4
            // small coins.
            --mediumCoins;
            changeInto(mediumCoinsValue - d);
            d = 0;
        } else if (largeCoins > 0) {
            // Only large coins are left here and d is below 10. Taking 3 leaves 7 to give back, as
            // one medium and two small coins.
            --largeCoins;
            changeInto(largeCoinsValue - d);
            d = 0;
        } else {
            break;
        }
    }
}

void CollectibleSource::changeInto(int value) {
    while (value >= mediumCoinsValue) {
        ++mediumCoins;
        value -= mediumCoinsValue;
    }
    // The remainder converts one for one because a small coin is worth 1.
    smallCoins += value;
}

void CollectibleSource::spawnCollectibles(Transform* container, Vector3 center) {
    smallCoins = mediumCoins = largeCoins = gems = 0;
    const int n = drawCount();
    if (currencyType == GameCurrency::GEMS) {
        gems = n;
        // The callback comes off before the gems appear, so this source isn't called for another
        // death until onEnable registers it again.
        if (HealthHandler* health = _healthHandler.get()) health->removeOnDeathCallback({this, &CollectibleSource::onDeath});
        for (int i = 0; i < gems; ++i) spawnCollectible(container, center, PoolIds::POOLED_COLLECTIBLE_GEM);
        return;
    }
    if (currencyType != GameCurrency::COINS) return;
    countCoins(n);
    countCoinsWithMultiplier();
    for (int i = 0; i < smallCoins; ++i) spawnCollectible(container, center, PoolIds::POOLED_COLLECTIBLE_COIN_SMALL);
    for (int i = 0; i < mediumCoins; ++i) spawnCollectible(container, center, PoolIds::POOLED_COLLECTIBLE_COIN_MEDIUM);
    for (int i = 0; i < largeCoins; ++i) spawnCollectible(container, center, PoolIds::POOLED_COLLECTIBLE_COIN_LARGE);
}

int CollectibleSource::pickupWorth(PoolIds id) {
    switch (id) {
    case PoolIds::POOLED_COLLECTIBLE_COIN_MEDIUM: return mediumCoinsValue;
    case PoolIds::POOLED_COLLECTIBLE_COIN_LARGE: return largeCoinsValue;
    case PoolIds::POOLED_COLLECTIBLE_COIN_SMALL:
    case PoolIds::POOLED_COLLECTIBLE_GEM: return smallCoinsValue;
    default: return 0;
    }
}

GameObject* CollectibleSource::spawnOneCollectible(Transform* container, Vector3 center) {
    PoolIds id = PoolIds::POOLED_COLLECTIBLE_COIN_SMALL;
    if (currencyType == GameCurrency::GEMS) {
        id = PoolIds::POOLED_COLLECTIBLE_GEM;
    } else if (currencyType == GameCurrency::COINS) {
        // After one counted coin exactly one counter is 1, so at most one test below replaces the
        // small default. The multiplier isn't applied to a single pick-up.
        smallCoins = mediumCoins = largeCoins = 0;
        countCoins(1);
        if (mediumCoins > 0) id = PoolIds::POOLED_COLLECTIBLE_COIN_MEDIUM;
        if (largeCoins > 0) id = PoolIds::POOLED_COLLECTIBLE_COIN_LARGE;
    }
    return spawnCollectible(container, center, id);
}

GameObject* CollectibleSource::spawnCollectible(Transform* container, Vector3 center, PoolIds id) {
    if (CollectibleSourcesPoolHandler* pooler = CollectiblePooler.get()) pooler->PoolInit(id);
    const Quaternion rotation = transform()->rotation();
    GameObject* pickup = PoolConfig::hasInstance() ? PoolConfig::getFromPool(id) : nullptr;
    if (pickup) {
        pickup->transform()->setPosition(center);
        pickup->transform()->setRotation(rotation);
    } else {
        const char* path = CollectibleSourcesPoolHandler::templatePath(id);
        GameObject* tpl = path ? Resources::load<GameObject>(path) : nullptr;
        if (!tpl) {
            // Without anything to show, the pick-up's worth is booked where it springs from, so
            // no coin is lost.
            Debug::logError("CollectibleSource: no pick-up template for pool " + std::to_string(static_cast<int>(id)) +
                            "; its worth is credited at once");
            if (GameData* gd = GameData::Instance()) gd->recordCollectible(currencyType, pickupWorth(id), coinSource);
            return nullptr;
        }
        pickup = instantiate(tpl, center, rotation);
        if (!pickup) return nullptr;
        // A pool would have reset it; without that it would not know the hero to fly to.
        for (IResetable* r : pickup->getComponentsInChildren<IResetable>(true)) r->reset();
        if (auto* handler = pickup->getComponent<CollectibleHandler>()) handler->DestroyInsteadOfDisabling = true;
    }
    // Set on pooled pick-ups too, since those may still carry the values of an earlier use.
    if (auto* handler = pickup->getComponent<CollectibleHandler>()) {
        handler->coinSource = coinSource;
        handler->currencyType = currencyType;
    }
    if (container) pickup->transform()->setParent(container, true);
    return pickup;
}

// Builds the drop as spawnCollectibles does, but books it in one record: two large coins and a
// medium one are credited as 25.
void CollectibleSource::collectCollectiblesImmidietaly() {
    smallCoins = mediumCoins = largeCoins = gems = 0;
    const int n = drawCount();
    GameData* gd = GameData::Instance();
    if (currencyType == GameCurrency::GEMS) {
        gems = n;
        if (gd) gd->recordCollectible(GameCurrency::GEMS, n, coinSource);
        return;
    }
    if (currencyType != GameCurrency::COINS) {
        if (gd) gd->recordCollectible(currencyType, 0, coinSource);
        return;
    }
    countCoins(n);
    countCoinsWithMultiplier();
    if (gd) gd->recordCollectible(currencyType, dropValue(), coinSource);
}

} // namespace hm::game
