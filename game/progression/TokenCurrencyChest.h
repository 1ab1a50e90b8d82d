#pragma once

#include <string>

#include "engine/core/JsonDataAsset.h"
#include "engine/text/Fields.h"

namespace hm::game {

// A chest definition, loaded by resource path "Config/TokenCurrencyChests/" + its name. So far
// only its name; the card roll, prices and reward rows arrive with the chest panels.
class TokenCurrencyChest : public JsonDataAsset<TokenCurrencyChest> {
public:
    // Text id of the chest's name.
    std::string ChestName;
    // Name of the chest's icon in the sprite atlas.
    std::string ChestIcon;

    HM_FIELDS(ChestName, ChestIcon)
};

} // namespace hm::game
