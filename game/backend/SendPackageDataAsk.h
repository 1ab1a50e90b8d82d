#pragma once

#include "game/backend/SendPackageBaseAsk.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

// Sends a plain record as the package, as JSON. Reading the contents gives back the record that
// was set, not one read back from the text.
template <class T>
class SendPackageDataAsk : public SendPackageBaseAsk {
public:
    const T& PackageContents() const { return CachedData; }
    void setPackageContents(const T& value) {
        CachedData = value;
        SerializedData = internal::Utils::SerializeData(value);
    }
    const char* askName() const override { return "SendPackageDataAsk"; }

private:
    T CachedData{};
};

} // namespace hm::game
