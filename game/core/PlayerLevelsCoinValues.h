#pragma once

#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/text/Fields.h"
#include "game/core/CoinsValueAtPlayerLevel.h"

namespace hm::game {

// The coin-drop weights by player level as a designer tunes them, ascending by PlayerLevel. The
// profile hub takes them when nothing set its own rows.
class PlayerLevelsCoinValues : public JsonDataAsset<PlayerLevelsCoinValues> {
public:
    static constexpr const char* kResourcePath = "Config/PlayerLevels/CoinsValueAtPlayerLevels";

    std::vector<CoinsValueAtPlayerLevel> coinsValueAtPlayerLevels;

    HM_FIELDS(coinsValueAtPlayerLevels)
};

} // namespace hm::game
