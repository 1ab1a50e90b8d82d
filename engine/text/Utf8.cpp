/*
 * Checks, decodes and writes UTF-8. Reading rests on sequenceAt, which judges a single sequence;
 * isValid stops at its first failure, while decodeNext turns a failure into U+FFFD and moves on by
 * one byte. Writing rests on append, which replaces values that UTF-8 cannot hold. sanitize joins
 * the two halves by decoding and appending again.
 */
#include "engine/text/Utf8.h"

namespace hm {
namespace {

// Returns the length of the well-formed sequence at pos and its code point, or 0.
std::size_t sequenceAt(std::string_view s, std::size_t pos, char32_t& cp) {
    // The caller must make sure pos is inside the text, as the first byte is read unchecked. When
    // 0 is returned, cp may hold a partial value and must be ignored.
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(pos);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    std::size_t n;
    char32_t min;
    // Lead bytes 0xC0 and 0xC1 could only start overlong forms, and 0x80 to 0xBF are continuation
    // bytes, so they end in the last branch.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (pos + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        unsigned char cc = b(pos + i);
        if ((cc & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 decodes below min, ED A0 80 to the
    // surrogate 0xD800, and F4 90 80 80 to 0x110000.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

} // namespace

bool Utf8::isValid(std::string_view text) {
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        std::size_t n = sequenceAt(text, pos, cp);
        if (n == 0) return false;
        pos += n;
    }
    return true;
}

std::string Utf8::sanitize(std::string_view text) {
    if (isValid(text)) return std::string(text);
    std::string out;
    // A replaced byte grows to three, so bad input can be longer after cleaning; the extra 8 only
    // covers a few such cases.
    out.reserve(text.size() + 8);
    std::size_t pos = 0;
    while (pos < text.size()) append(out, decodeNext(text, pos));
    return out;
}

char32_t Utf8::decodeNext(std::string_view text, std::size_t& pos) {
    // At the end pos does not move, so callers must test pos themselves rather than loop until
    // some result appears.
    if (pos >= text.size()) return kReplacement;
    char32_t cp;
    std::size_t n = sequenceAt(text, pos, cp);
    if (n == 0) {
        // Stepping a single byte lets a good character right after a broken one still be read. A
        // cut-off E2 82 therefore gives two U+FFFD.
        ++pos;
        return kReplacement;
    }
    pos += n;
    return cp;
}

std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) out.push_back(decodeNext(text, pos));
    return out;
}

void Utf8::append(std::string& out, char32_t cp) {
    // Done before the length is chosen, so the replacement is itself written as three bytes, EF BF
    // BD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::encode(char32_t codePoint) {
    std::string out;
    append(out, codePoint);
    return out;
}

std::string Utf8::encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) append(out, c);
    return out;
}

std::size_t Utf8::length(std::string_view text) {
    std::size_t pos = 0, n = 0;
    while (pos < text.size()) {
        // Advances in the same steps as decode, so the count equals the size of its result, with
        // each bad byte counted as one.
        decodeNext(text, pos);
        ++n;
    }
    return n;
}

std::string_view Utf8::stripBom(std::string_view text) {
    // Removes one mark at most and returns a view into the same memory.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

std::vector<std::uint8_t> Utf8::toBytes(std::string_view text) {
    return std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                     reinterpret_cast<const std::uint8_t*>(text.data()) + text.size());
}

std::string Utf8::fromBytes(std::span<const std::uint8_t> bytes) {
    std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The mark is itself well-formed UTF-8, so sanitize would keep it; it has to be stripped
    // separately. The result is a copy and does not depend on bytes afterwards.
    return sanitize(stripBom(s));
}

} // namespace hm
