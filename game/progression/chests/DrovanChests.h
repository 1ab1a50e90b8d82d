#pragma once

#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/JsonDataAsset.h"
#include "engine/core/Resources.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

// Every chest definition the menus know: the main menu gives each its picture.
class DrovanChests : public JsonDataAsset<DrovanChests> {
public:
    static constexpr const char* kResourcePath = "Config/TokenCurrencyChests/DrovanChests";

    std::vector<AssetRef<TokenCurrencyChest>> Chests;

    // The game's list, loaded once; null (logged) when the asset is missing.
    static DrovanChests* load() {
        DrovanChests* chests = Resources::load<DrovanChests>(kResourcePath);
        if (!chests) Debug::logError(std::string("Missing asset '") + kResourcePath + "'");
        return chests;
    }

    HM_FIELDS(Chests)
};

} // namespace hm::game
