#pragma once

#include <string>

#include "game/backend/SetCustomDataBaseAsk.h"

namespace hm::game {

// Sets a text as the custom data, unchanged.
class SetCustomDataAsStringAsk : public SetCustomDataBaseAsk {
public:
    const std::string& CustomData() const { return SerializedData; }
    void setCustomData(const std::string& data) { SerializedData = data; }
    const char* askName() const override { return "SetCustomDataAsStringAsk"; }
};

} // namespace hm::game
