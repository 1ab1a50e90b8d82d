#pragma once

#include "game/core/CharacterSpecs.h"
#include "game/core/ListConfig.h"

namespace hm::game {

// The playable characters. No pools.
class CharacterConfig : public ListConfig<CharacterConfig, CharacterSpecs, CharacterIds> {
    HM_COMPONENT(CharacterConfig)

public:
    static constexpr const char* idTypeName = "CharacterIds";
};

} // namespace hm::game
