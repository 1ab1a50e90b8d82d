/*
 * A named colour of the interface: an id paired with its colour value.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/text/Json.h"
#include "game/core/ColorIds.h"
#include "game/core/ConfigJson.h"
#include "game/core/IListItem.h"

namespace hm::game {

struct ColorSpecs : IListItem<ColorIds> {
    Color color;

    // color is not listed here because readResources reads it, in its own text and array formats.
    HM_FIELDS(HM_LIST_ITEM_FIELDS)

    // "color": "#RRGGBB[AA]" or [r, g, b, a].
    void readResources(const JsonValue& row, const std::string& where) {
        ConfigJson::readColorField(row, "color", color, where);
    }
};

} // namespace hm::game
