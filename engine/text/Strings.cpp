/*
 * Trims, splits, joins, replaces, compares and hashes text. Splitting, trimming and hashing work
 * byte by byte, which leaves UTF-8 intact because blanks and ASCII letters never occur inside a
 * multi-byte sequence. Case mapping instead needs whole code points: the char32_t overloads of
 * toLower and toUpper hold the letter rules, mapCase runs them over UTF-8 text through Utf8, and
 * equalsIgnoreCase builds on toLower. No state is kept between calls.
 */
#include "engine/text/Strings.h"

#include "engine/text/Utf8.h"

namespace hm {

// The result points into the caller's text, so it must not outlive that text. Input made only of
// blanks is already empty after the first loop.
std::string_view Strings::trimView(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Strings::trim(std::string_view s) { return std::string(trimView(s)); }

std::string Strings::trimStart(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    return std::string(s);
}

std::string Strings::trimEnd(std::string_view s) {
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::vector<std::string> Strings::split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = s.find(sep, start);
        // After a separator at the very end, start equals s.size(), which substr still accepts:
        // "a," gives "a" and "", and empty input gives one empty part.
        if (p == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            return out;
        }
        out.emplace_back(s.substr(start, p - start));
        start = p + 1;
    }
}

std::vector<std::string> Strings::splitBlanks(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        std::size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        // Blanks at the end of the text leave i equal to start, and this test drops the empty part
        // they would add.
        if (i > start) out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

std::vector<std::string> Strings::splitBeforeCapitals(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Each ASCII capital starts a part, so a run of them falls apart: "HPMax" gives "H", "P",
        // "Max". Empty input gives no parts.
        if (i > 0 && s[i] >= 'A' && s[i] <= 'Z') {
            out.push_back(std::move(cur));
            cur.clear();
        }
        cur.push_back(s[i]);
    }
    if (!s.empty()) out.push_back(std::move(cur));
    return out;
}

std::string Strings::join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The separator depends on the index, not on whether out is empty, so empty parts survive
        // and join undoes split: "a", "", "b" with "," gives "a,,b".
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

char32_t Strings::toLower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    // 0xD7 is the multiplication sign, which sits among the capital letters; toUpper skips the
    // division sign 0xF7 for the same reason.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    // Upper and lower case alternate here, so a partner is one step away. The excluded values have
    // no partner beside them, and the even/odd rule would turn them into unrelated letters.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // In these two stretches the capitals are odd: 0x139 maps to 0x13A. Elsewhere they are
        // even: 0x100 maps to 0x101.
        bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

char32_t Strings::toUpper(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    // Final sigma shares its capital with 0x3C3. This must come before the range below, which
    // would map it to 0x3A2, a value with no letter.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3CB) return c - 32;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 63;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

namespace {
template <class Map>
std::string mapCase(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        auto c = static_cast<unsigned char>(s[pos]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(map(c)));
            ++pos;
            continue;
        }
        std::size_t start = pos;
        char32_t cp = Utf8::decodeNext(s, pos);
        // A real U+FFFD in the text takes three bytes, so a step of just one byte marks an
        // unreadable byte. Without the position test the two cases would look alike.
        if (cp == Utf8::kReplacement && pos == start + 1) {
            out.push_back(s[start]); // keep bytes we cannot read as they were
            continue;
        }
        Utf8::append(out, map(cp));
    }
    return out;
}
} // namespace

std::string Strings::toLower(std::string_view s) {
    return mapCase(s, [](char32_t c) { return Strings::toLower(c); });
}

std::string Strings::toUpper(std::string_view s) {
    return mapCase(s, [](char32_t c) { return Strings::toUpper(c); });
}

bool Strings::equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() == b.size()) {
        bool ascii = true;
        for (std::size_t i = 0; i < a.size(); ++i) {
            auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if (x >= 0x80 || y >= 0x80) {
                ascii = false;
                break;
            }
            // Up to here both texts are ASCII and the same length, so one differing pair settles
            // the answer without building any strings.
            if (toLower(char32_t{x}) != toLower(char32_t{y})) return false;
        }
        if (ascii) return true;
    }
    return toLower(a) == toLower(b);
}

std::string Strings::replace(std::string_view s, std::string_view from, std::string_view to) {
    // An empty search text is found at every position without moving start forward, so the loop
    // below would never end.
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = s.find(from, start);
        if (p == std::string_view::npos) break;
        out.append(s.substr(start, p - start));
        out.append(to);
        // Continuing behind the match keeps matches from overlapping: replacing "aa" by "b" in
        // "aaa" gives "ba".
        start = p + from.size();
    }
    out.append(s.substr(start));
    return out;
}

bool Strings::isNullOrWhiteSpace(std::string_view s) {
    for (char c : s)
        if (!isBlank(c)) return false;
    return true;
}

std::string Strings::removeBlanks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (!isBlank(c)) out.push_back(c);
    return out;
}

std::uint32_t Strings::hash32(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (char c : s) {
        // The cast stops a signed char from spreading its sign into the upper bits, which would
        // make the hash of non-ASCII text depend on the platform. The multiplication wraps modulo
        // 2^32 by design of the unsigned type.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

} // namespace hm
