#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hm {

// Percent-encoding of URL parts (query values such as the support id).
class UrlEscape {
public:
    // Everything but A-Z a-z 0-9 - _ . ~ becomes %XX (upper-case hex, UTF-8 bytes).
    // With spaceAsPlus, a blank becomes '+' (form encoding).
    static std::string escape(std::string_view text, bool spaceAsPlus = false);
    // "%zz" or a cut-off "%4" gives none; with plusAsSpace, '+' reads as a blank.
    static std::optional<std::string> unescape(std::string_view text, bool plusAsSpace = false);
};

} // namespace hm
