#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hm::server {

// Access tokens of an identity provider (the social network), as the service checks them before
// an identity is linked to an account or used to check in: knowing someone's network id is not
// enough, the caller must hold a token the provider signed for that id.
//
// Form: "hmid1." + Base64(JSON {"t":type,"id":networkId,"exp":seconds}) + "." + hex HMAC-SHA256
// of everything before the last dot, keyed by the provider's secret.
class IdentityToken {
public:
    enum class Check { Valid, Malformed, BadSignature, Expired, WrongIdentity };

    static std::string make(std::string_view secret, int networkType, std::string_view networkId, std::int64_t expiresAt);
    static Check verify(std::string_view secret, std::string_view token, int networkType, std::string_view networkId,
                        std::int64_t now);
    static const char* checkName(Check check);
};

} // namespace hm::server
