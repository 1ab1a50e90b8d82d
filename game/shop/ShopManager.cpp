#include "game/shop/ShopManager.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "game/core/GameData.h"
#include "game/core/PersistentInstance.h"

namespace hm::game {

namespace {
Ref<ShopManager> g_instance;
}

ShopManager* ShopManager::Instance() { return g_instance.get(); }

void ShopManager::awake() {
    if (!claimPersistentInstance(g_instance, this)) return;
}

void ShopManager::onDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

float ShopManager::GetAverageDollarPurchaseCost() const {
    GameData* gd = GameData::Instance();
    const PlayerData* p = gd ? gd->getPlayerData() : nullptr;
    if (!p || p->verifiedPurchasesIds.empty() || p->verifiedPurchasesDollarPrices.empty()) return 0;
    const auto& prices = p->verifiedPurchasesDollarPrices;
    const std::size_t n = std::min<std::size_t>(5, prices.size());
    float sum = 0;
    for (std::size_t i = prices.size() - n; i < prices.size(); ++i) sum += prices[i];
    return sum / static_cast<float>(n);
}

void ShopManager::ForceShopInitialize() {
    // No store is built in yet: there is nothing to start, and the shop stays uninitialised.
    Debug::logWarning("ShopManager: no store to initialise");
}

} // namespace hm::game
