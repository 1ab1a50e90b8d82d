#include <gtest/gtest.h>

#include "server/Crypto.h"
#include "server/IdentityToken.h"

namespace hm::server {
namespace {

TEST(Crypto, DigestsMatchPublishedVectors) {
    EXPECT_EQ(Crypto::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // RFC 4231, test case 2.
    EXPECT_EQ(Crypto::hmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, RandomTextIsHexOfTheAskedLengthAndNeverRepeats) {
    std::string a = Crypto::randomHex(16);
    std::string b = Crypto::randomHex(16);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Crypto::randomHex(0).empty());
}

TEST(Crypto, TheClientProofDependsOnEveryPart) {
    std::string base = Crypto::clientProof("k", "p", "s", "c");
    EXPECT_NE(base, Crypto::clientProof("K", "p", "s", "c"));
    EXPECT_NE(base, Crypto::clientProof("k", "P", "s", "c"));
    EXPECT_NE(base, Crypto::clientProof("k", "p", "S", "c"));
    EXPECT_NE(base, Crypto::clientProof("k", "p", "s", "C"));
    EXPECT_TRUE(Crypto::constantTimeEquals(base, Crypto::clientProof("k", "p", "s", "c")));
    EXPECT_FALSE(Crypto::constantTimeEquals(base, base.substr(1)));
}

TEST(IdentityTokens, OnlyATokenSignedForThatIdentityAndStillValidPasses) {
    const std::string secret = "provider-secret-123456";
    const std::int64_t now = 1700000000;
    std::string good = IdentityToken::make(secret, 1, "fb-1", now + 60);
    std::string tampered = good;
    tampered[tampered.size() - 1] = tampered.back() == '0' ? '1' : '0';
    struct Case {
        std::string token;
        std::string secret;
        int type;
        std::string id;
        IdentityToken::Check expected;
    };
    const Case cases[] = {
        {good, secret, 1, "fb-1", IdentityToken::Check::Valid},
        {good, "another-secret-123456", 1, "fb-1", IdentityToken::Check::BadSignature},
        {good, secret, 1, "fb-2", IdentityToken::Check::WrongIdentity},
        {good, secret, 3, "fb-1", IdentityToken::Check::WrongIdentity},
        {tampered, secret, 1, "fb-1", IdentityToken::Check::BadSignature},
        {IdentityToken::make(secret, 1, "fb-1", now - 1), secret, 1, "fb-1", IdentityToken::Check::Expired},
        {"", secret, 1, "fb-1", IdentityToken::Check::Malformed},
        {"fb-1", secret, 1, "fb-1", IdentityToken::Check::Malformed},
        {good, "", 1, "fb-1", IdentityToken::Check::BadSignature},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdentityToken::verify(c.secret, c.token, c.type, c.id, now), c.expected)
            << IdentityToken::checkName(c.expected) << " for " << c.id;
}

} // namespace
} // namespace hm::server
