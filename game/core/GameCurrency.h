#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// The currencies of the ledger. The values are stored in assets and sent, so never renumber them.
// Coins are "SC" and gems "HC" in analytics.
enum class GameCurrency : std::int32_t {
    COINS = 0,
    GEMS = 1,
    CRYSTALS = 2,
    KEYS_A = 3,
    KEYS_B = 4,
    KEYS_C = 5,
};

inline bool isKeyCurrency(GameCurrency c) {
    return c == GameCurrency::KEYS_A || c == GameCurrency::KEYS_B || c == GameCurrency::KEYS_C;
}

} // namespace hm::game

HM_ENUM_NAMES(hm::game::GameCurrency, COINS, GEMS, CRYSTALS, KEYS_A, KEYS_B, KEYS_C)
