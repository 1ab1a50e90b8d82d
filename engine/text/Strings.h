#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// String helpers with invariant rules. "Blank" means ASCII white space
// (space, tab, CR, LF, VT, FF) everywhere here.
class Strings {
public:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

    static std::string trim(std::string_view s);
    static std::string trimStart(std::string_view s);
    static std::string trimEnd(std::string_view s);
    static std::string_view trimView(std::string_view s);

    // Split at every `sep`, keeping empty parts ("a,,b" -> "a", "", "b").
    static std::vector<std::string> split(std::string_view s, char sep);
    // Split at runs of blanks, no empty parts ("  a  b " -> "a", "b").
    static std::vector<std::string> splitBlanks(std::string_view s);
    // "MaxHealthBonus" -> "Max", "Health", "Bonus": a break before every
    // upper-case letter except the first character.
    static std::vector<std::string> splitBeforeCapitals(std::string_view s);
    static std::string join(const std::vector<std::string>& parts, std::string_view sep);

    // Case mapping of ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic
    // letters on UTF-8 text; other characters pass through unchanged.
    static std::string toLower(std::string_view s);
    static std::string toUpper(std::string_view s);
    static char32_t toLower(char32_t c);
    static char32_t toUpper(char32_t c);
    static bool equalsIgnoreCase(std::string_view a, std::string_view b);

    static bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
    static bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
    static bool endsWith(std::string_view s, std::string_view p) {
        return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
    }
    // Every occurrence, left to right, not rescanning replaced text. An empty
    // `from` changes nothing.
    static std::string replace(std::string_view s, std::string_view from, std::string_view to);
    static bool isNullOrEmpty(std::string_view s) { return s.empty(); }
    static bool isNullOrWhiteSpace(std::string_view s);
    static std::string removeBlanks(std::string_view s);

    // FNV-1a, 32 bits: stable across runs, platforms and compilers, unlike std::hash.
    static std::uint32_t hash32(std::string_view s);
};

} // namespace hm
