#pragma once

#include "engine/core/Component.h"

namespace hm::game {

// Marks an authored tile object for export; it carries no data.
class TileExporter : public Component {
    HM_COMPONENT(TileExporter)
};

} // namespace hm::game
