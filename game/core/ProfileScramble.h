#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace hm::game {

// The per-byte scramble of the stored profile. The table is the one setting both directions use;
// changing it makes every stored profile unreadable, so it never changes once shipped.
//   scramble:   b[i] = (profilePrimes[i % 7] + b[i]) XOR 0xFF
//   unscramble: b[i] = (NOT b[i]) - profilePrimes[i % 7]
// Only each entry's low 8 bits take effect. A text whose second byte is 0x78 (the packer header's
// second byte) is read as unscrambled, so the second entry must not be 15 modulo 256: that entry
// would scramble 0x78 into 0x78.
struct ProfileScramble {
    static constexpr std::array<std::int32_t, 7> profilePrimes = {131, 197, 61, 239, 89, 173, 227};

    static void scramble(std::span<std::uint8_t> bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>((profilePrimes[i % 7] + bytes[i]) ^ 0xFF);
    }
    static void unscramble(std::span<std::uint8_t> bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(~bytes[i]) - profilePrimes[i % 7]);
    }
};

static_assert(((ProfileScramble::profilePrimes[1] % 256) + 256) % 256 != 15,
              "a scrambled profile would look unscrambled: its second byte would stay 0x78");

} // namespace hm::game
