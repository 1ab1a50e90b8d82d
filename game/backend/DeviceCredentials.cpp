/*
 * Creates, checks and stores the install's secret; deviceSecret reuses a well-formed stored one
 * and otherwise replaces it.
 */
#include "game/backend/DeviceCredentials.h"

#include <sys/random.h>

#include <cstdint>
#include <stdexcept>

#include "engine/app/Debug.h"
#include "engine/app/PlayerPrefs.h"

namespace hm::game {
namespace {

std::string freshSecret() {
    std::uint8_t bytes[32];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        // getrandom may deliver fewer bytes than asked, so the loop continues behind those already
        // filled.
        ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n <= 0) throw std::runtime_error("the system's random source failed");
        got += static_cast<std::size_t>(n);
    }
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : bytes) {
        // High half first, always two digits: 0x0A becomes "0a", which keeps the length at 64.
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 0xF]);
    }
    return hex;
}

} // namespace

bool DeviceCredentials::isWellFormed(const std::string& secret) {
    if (secret.size() != 64) return false;
    // Lower case only, matching what freshSecret writes.
    for (char c : secret)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string DeviceCredentials::deviceSecret() {
    std::string secret = PlayerPrefs::getString(kPrefsKey);
    if (isWellFormed(secret)) return secret;
    // An empty text is the normal first start and gets no warning.
    if (!secret.empty())
        Debug::logWarning("The stored back-end device secret is damaged; this install gets a new one (and a new account)");
    secret = freshSecret();
    PlayerPrefs::setString(kPrefsKey, secret);
    // Saved before it is handed out, so the next start finds the same secret.
    PlayerPrefs::save();
    return secret;
}

} // namespace hm::game
