#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "server/LogLimiter.h"

namespace hm::server {

// One client connection as the service sees it: the handshake so far, the device it proved to
// be and the account it is checked in to. The transport owns it and hands it to every call.
struct Session {
    std::uint64_t id = 0; // given by Service::open
    bool helloDone = false;
    bool authenticated = false;
    std::string serverNonce;
    std::string clientNonce;
    std::string gameVersion;
    std::string locale;
    std::uint32_t appId = 0;
    std::string secretHash;     // of the device secret; the secret itself is never kept
    std::int64_t deviceId = 0;  // 0 until the device is registered
    std::int64_t accountId = 0; // 0 while not checked in
    // Lines the service sends without being asked (another device took the account over...),
    // waiting for the transport to write them.
    std::deque<std::string> outbox;
    // Set when the connection must end after the outbox is written (a line that broke the framing).
    bool closeRequested = false;
    // Wrong client proofs on this connection, and the service time before which no other proof
    // is looked at.
    int failedProofs = 0;
    std::int64_t proofsBlockedUntil = 0;
    // Lines that are not requests are answered every time but logged only now and then.
    LogLimiter badLineLog;
};

} // namespace hm::server
