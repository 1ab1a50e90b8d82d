#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// Standard alphabet, '=' padding, no line breaks (the stored profile is one
// Base64 string, so the text must match what every other decoder expects).
class Base64 {
public:
    static std::string encode(std::span<const std::uint8_t> bytes);
    static std::string encode(std::string_view bytes);

    // Strict: only the standard alphabet, length a multiple of four, padding
    // only at the end. ASCII blanks are skipped (pasted text often carries a
    // trailing newline). Anything else gives none.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
    static std::optional<std::string> decodeToString(std::string_view text);
};

} // namespace hm
