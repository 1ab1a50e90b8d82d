#pragma once

#include <string>

namespace hm::game {

// The secret that identifies this install to the back end. Made once, at the first start, from
// the system's random source (32 bytes as 64 hex digits) and kept in the stored settings; every
// connection authenticates with it, so the account stays this device's. Never logged.
class DeviceCredentials {
public:
    static constexpr const char* kPrefsKey = "QUORDeviceSecret";

    DeviceCredentials() = delete;

    // The stored secret, made and saved first when there is none (or the stored text is not one).
    static std::string deviceSecret();
    static bool isWellFormed(const std::string& secret);
};

} // namespace hm::game
