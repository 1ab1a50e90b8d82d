/*
 * Keeps the first ChestsConfig as the shared instance and loads chest assets by name from one
 * folder.
 */
#include "game/core/ChestsConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/core/PersistentInstance.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

namespace {
Ref<ChestsConfig> g_instance;
} // namespace

ChestsConfig* ChestsConfig::Instance() { return g_instance.get(); }

void ChestsConfig::awake() {
    if (!claimPersistentInstance(g_instance, this)) return;
}

TokenCurrencyChest* ChestsConfig::GetChest(const std::string& chestName) const {
    if (chestName.empty()) return nullptr;
    // The two parts are joined without a separator, so pathToChestsFolder must end with a slash.
    return Resources::load<TokenCurrencyChest>(pathToChestsFolder + chestName);
}

} // namespace hm::game
