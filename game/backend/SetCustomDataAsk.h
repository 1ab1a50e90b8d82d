#pragma once

#include "game/backend/SetCustomDataBaseAsk.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

// Sets a plain record as the custom data, as JSON (read back with GetCustomDataObject<T>).
template <class T>
class SetCustomDataAsk : public SetCustomDataBaseAsk {
public:
    const T& CustomData() const { return CachedData; }
    void setCustomData(const T& value) {
        CachedData = value;
        SerializedData = internal::Utils::SerializeData(value);
    }
    const char* askName() const override { return "SetCustomDataAsk"; }

private:
    T CachedData{};
};

} // namespace hm::game
