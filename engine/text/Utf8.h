#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// UTF-8 without BOM is the only text encoding the game reads and writes.
// Invalid input never throws: each bad sequence decodes as U+FFFD.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool isValid(std::string_view text);
    // Bad sequences replaced by U+FFFD, good text returned unchanged.
    static std::string sanitize(std::string_view text);

    // Code point at `pos`, advancing `pos` past it (by one byte on a bad sequence).
    static char32_t decodeNext(std::string_view text, std::size_t& pos);
    static std::u32string decode(std::string_view text);
    // Surrogates and values above U+10FFFF are written as U+FFFD.
    static std::string encode(char32_t codePoint);
    static std::string encode(std::u32string_view codePoints);
    static void append(std::string& out, char32_t codePoint);

    static std::size_t length(std::string_view text); // in code points
    static std::string_view stripBom(std::string_view text);

    static std::vector<std::uint8_t> toBytes(std::string_view text);
    static std::string fromBytes(std::span<const std::uint8_t> bytes); // strips a BOM, sanitizes
};

} // namespace hm
