#pragma once

#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

// Every chest definition the menus know: the main menu gives each its picture.
class DrovanChests : public JsonDataAsset<DrovanChests> {
public:
    static constexpr const char* kResourcePath = "Config/TokenCurrencyChests/DrovanChests";

    std::vector<AssetRef<TokenCurrencyChest>> Chests;

    HM_FIELDS(Chests)
};

} // namespace hm::game
