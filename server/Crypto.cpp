/*
 * Wraps OpenSSL's digest, HMAC and random calls and hands their results back as lower-case hex
 * text. An OpenSSL failure comes back as an empty string, not an exception, so callers must check
 * for it where it matters. Nothing is kept between calls.
 */
#include "server/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <vector>

namespace hm::server {
namespace {

std::string toHex(const unsigned char* data, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high nibble goes first, so byte 0x3A becomes "3a" and the text is exactly twice as
        // long as the data.
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0xF]);
    }
    return out;
}

} // namespace

std::string Crypto::sha256Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
    return toHex(digest, size);
}

std::string Crypto::md5Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
    return toHex(digest, size);
}

std::string Crypto::hmacSha256Hex(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size))
        return {};
    return toHex(digest, size);
}

std::string Crypto::randomHex(std::size_t bytes) {
    std::vector<unsigned char> buf(bytes);
    if (bytes == 0 || RAND_bytes(buf.data(), static_cast<int>(bytes)) != 1) return {};
    return toHex(buf.data(), buf.size());
}

bool Crypto::constantTimeEquals(std::string_view a, std::string_view b) {
    // Equal lengths are also what lets the loop index b by a's size.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // Differences are OR-ed together, so a later matching byte cannot clear an earlier mismatch:
    // 'a' ^ 'b' leaves 3 in diff for good.
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

std::string Crypto::clientProof(std::string_view cipherKey, std::string_view cipherPassword,
                                std::string_view serverNonce, std::string_view clientNonce) {
    std::string key;
    key.append(cipherKey).append(":").append(cipherPassword);
    // Both sides must build identical bytes, server nonce first: nonces "s" and "c" give
    // "hm-client-proof|s|c".
    std::string message = "hm-client-proof|";
    message.append(serverNonce).append("|").append(clientNonce);
    return hmacSha256Hex(key, message);
}

} // namespace hm::server
