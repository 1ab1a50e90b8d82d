/*
 * Creates pick-up pools on request and names the template to copy when a pool can't supply a
 * pick-up. One flag per pool id remembers that its pool is known to exist, which makes repeated
 * requests cheap.
 */
#include "game/combat/CollectibleSourcesPoolHandler.h"

#include "game/core/PoolConfig.h"

namespace hm::game {

const char* CollectibleSourcesPoolHandler::templatePath(PoolIds id) {
    switch (id) {
    case PoolIds::POOLED_COLLECTIBLE_COIN_SMALL: return "Prefabs/3dCoinSmall";
    case PoolIds::POOLED_COLLECTIBLE_COIN_MEDIUM: return "Prefabs/3dCoinMedium";
    case PoolIds::POOLED_COLLECTIBLE_COIN_LARGE: return "Prefabs/3dCoinLarge";
    case PoolIds::POOLED_COLLECTIBLE_GEM: return "Prefabs/3dgem";
    default: return nullptr;
    }
}

void CollectibleSourcesPoolHandler::start() {
    PoolInit(PoolIds::POOLED_COLLECTIBLE_COIN_SMALL);
    PoolInit(PoolIds::POOLED_COLLECTIBLE_COIN_MEDIUM);
    PoolInit(PoolIds::POOLED_COLLECTIBLE_COIN_LARGE);
}

// Safe to repeat before every spawn: once the flag is set, the call returns without touching the
// pool configuration.
void CollectibleSourcesPoolHandler::PoolInit(PoolIds id) {
    bool* flag = nullptr;
    switch (id) {
    case PoolIds::POOLED_COLLECTIBLE_COIN_SMALL: flag = &IsSmallCoinPoolCreated; break;
    case PoolIds::POOLED_COLLECTIBLE_COIN_MEDIUM: flag = &IsMediumCoinPoolCreated; break;
    case PoolIds::POOLED_COLLECTIBLE_COIN_LARGE: flag = &IsLargeCoinPoolCreated; break;
    case PoolIds::POOLED_COLLECTIBLE_GEM: flag = &IsGemPoolCreated; break;
    default: return;
    }
    if (*flag) return;
    PoolSpecs* row = PoolConfig::hasInstance() ? PoolConfig::getSpecs(id) : nullptr;
    // The flag stays false here, so a later request tries again once the configuration has a row
    // for this id.
    if (!row) return;
    // The mission start usually made every pool already; growing it again would only double it.
    if (!PoolConfig::PoolExists(*row)) {
        row->poolSize = row->initialPoolSize;
        PoolConfig::AddNewElementsToPool(*row);
    }
    *flag = true;
}

} // namespace hm::game
