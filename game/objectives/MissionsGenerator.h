#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"

namespace hm::game {

// The mission generator's settings; the campaign reads only its hint list so far.
class MissionsGenerator : public JsonDataAsset<MissionsGenerator> {
public:
    // Text ids of the hints shown on the planet screens.
    std::vector<std::string> HintsIds;

    HM_FIELDS(HintsIds)
};

} // namespace hm::game
