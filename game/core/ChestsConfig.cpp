#include "game/core/ChestsConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

namespace {
Ref<ChestsConfig> g_instance;
} // namespace

ChestsConfig* ChestsConfig::Instance() { return g_instance.get(); }

void ChestsConfig::awake() {
    if (g_instance && g_instance.get() != this) {
        destroy(gameObject());
        return;
    }
    g_instance = this;
    dontDestroyOnLoad(gameObject());
}

TokenCurrencyChest* ChestsConfig::GetChest(const std::string& chestName) const {
    if (chestName.empty()) return nullptr;
    return Resources::load<TokenCurrencyChest>(pathToChestsFolder + chestName);
}

} // namespace hm::game
