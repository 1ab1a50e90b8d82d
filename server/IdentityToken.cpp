/*
 * Makes and checks signed text tokens that tie a network type and id to an expiry time. A token is
 * a prefix, a Base64 JSON payload, a dot and a hex HMAC, and both methods must agree on that
 * layout. The secret and the current time come from the caller.
 */
#include "server/IdentityToken.h"

#include "engine/text/Base64.h"
#include "engine/text/Json.h"
#include "server/Crypto.h"
#include "server/Protocol.h"

namespace hm::server {
namespace {
constexpr std::string_view kPrefix = "hmid1.";
}

std::string IdentityToken::make(std::string_view secret, int networkType, std::string_view networkId,
                                 std::int64_t expiresAt) {
    JsonValue payload = JsonValue::object();
    payload["t"] = networkType;
    payload["id"] = std::string(networkId);
    payload["exp"] = expiresAt;
    std::string body = std::string(kPrefix) + Base64::encode(Json::dump(payload));
    // The signature covers the prefix as well as the payload, so verify() must hash the same span.
    return body + "." + Crypto::hmacSha256Hex(secret, body);
}

IdentityToken::Check IdentityToken::verify(std::string_view secret, std::string_view token, int networkType,
                                           std::string_view networkId, std::int64_t now) {
    if (token.size() > Protocol::kMaxTokenBytes || token.substr(0, kPrefix.size()) != kPrefix) return Check::Malformed;
    std::size_t dot = token.rfind('.');
    // The prefix ends in a dot itself: "hmid1.abc" has its last dot at 5, below the prefix length
    // of 6, so it carries no signature.
    if (dot == std::string_view::npos || dot < kPrefix.size()) return Check::Malformed;
    std::string_view body = token.substr(0, dot);
    std::string_view signature = token.substr(dot + 1);
    // Checked before decoding, so only text signed with the secret reaches the JSON parser. An
    // empty secret matches nothing.
    if (secret.empty() || !Crypto::constantTimeEquals(Crypto::hmacSha256Hex(secret, body), signature))
        return Check::BadSignature;
    auto decoded = Base64::decodeToString(body.substr(kPrefix.size()));
    if (!decoded) return Check::Malformed;
    auto payload = Json::parse(*decoded);
    if (!payload || !payload->is_object()) return Check::Malformed;
    auto type = Protocol::readInt64(*payload, "t");
    auto id = Protocol::readString(*payload, "id");
    auto exp = Protocol::readInt64(*payload, "exp");
    if (!type || !id || !exp) return Check::Malformed;
    // Identity comes before expiry, so an expired token of another identity reports WrongIdentity.
    if (*type != networkType || *id != networkId) return Check::WrongIdentity;
    // The expiry moment itself is excluded: with exp 100, a token passes at 99 and is expired at
    // 100.
    if (*exp <= now) return Check::Expired;
    return Check::Valid;
}

const char* IdentityToken::checkName(Check check) {
    switch (check) {
    case Check::Valid: return "valid";
    case Check::Malformed: return "malformed";
    case Check::BadSignature: return "bad signature";
    case Check::Expired: return "expired";
    case Check::WrongIdentity: return "issued for another identity";
    }
    return "unknown";
}

} // namespace hm::server
