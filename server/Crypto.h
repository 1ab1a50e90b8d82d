#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hm::server {

// The few primitives the service and the client library need, over OpenSSL's libcrypto.
class Crypto {
public:
    // Lower-case hex digests.
    static std::string sha256Hex(std::string_view data);
    // Only a checksum (of a config text, for clients to notice changes), never for security.
    static std::string md5Hex(std::string_view data);
    static std::string hmacSha256Hex(std::string_view key, std::string_view message);
    // Hex text of `bytes` bytes from the system's cryptographic generator; empty when it fails
    // (callers treat that as an error rather than fall back to something guessable).
    static std::string randomHex(std::size_t bytes);
    // Compares without an early exit, so the time taken says nothing about where texts differ.
    static bool constantTimeEquals(std::string_view a, std::string_view b);

    // The proof a client gives that it was built with the deployment's cipher key and password,
    // bound to both nonces of the handshake so that a recorded proof cannot be replayed.
    static std::string clientProof(std::string_view cipherKey, std::string_view cipherPassword,
                                   std::string_view serverNonce, std::string_view clientNonce);
};

} // namespace hm::server
