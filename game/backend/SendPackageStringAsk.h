#pragma once

#include <string>

#include "game/backend/SendPackageBaseAsk.h"

namespace hm::game {

// Sends a text as the package, unchanged.
class SendPackageStringAsk : public SendPackageBaseAsk {
public:
    const std::string& PackageContents() const { return SerializedData; }
    void setPackageContents(const std::string& contents) { SerializedData = contents; }
    const char* askName() const override { return "SendPackageStringAsk"; }
};

} // namespace hm::game
