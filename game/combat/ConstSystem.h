#pragma once

#include <string>

#include "game/combat/WeaponsAttributes.h"

namespace hm::game {

// A spread that stays the same however long the attack lasts.
class ConstSystem : public WeaponsAttributes {
public:
    float value = 0.0f;

    float GetValue(float /*time*/) const override { return value; }
    bool loadFromJson(const std::string& json) override;
};

} // namespace hm::game
