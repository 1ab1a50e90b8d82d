#include "server/ProfanityFilter.h"

#include "engine/text/Strings.h"

#include <algorithm>
#include <cctype>

namespace hm::server {
namespace {

// A short list of English words every store's review would object to; a deployment can give its
// own list in the service configuration.
const char* const kDefaultWords[] = {"fuck", "fucking", "shit", "bitch", "bastard", "asshole", "cunt", "dick", "wanker"};

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

} // namespace

ProfanityFilter::ProfanityFilter(std::vector<std::string> words) {
    if (words.empty())
        for (const char* w : kDefaultWords) words.emplace_back(w);
    for (auto& w : words) {
        std::string lower = Strings::toLower(Strings::trim(w));
        if (!lower.empty()) words_.push_back(std::move(lower));
    }
}

bool ProfanityFilter::knowsLanguage(std::string_view languageCode) {
    // "en", "en-US", "en_GB"; an empty code counts as the default language.
    std::string lang = Strings::toLower(languageCode.substr(0, languageCode.find_first_of("-_")));
    return lang.empty() || lang == "en";
}

ProfanityFilter::Result ProfanityFilter::check(std::string_view text, std::string_view languageCode,
                                               std::string& censored) const {
    censored.assign(text);
    if (!knowsLanguage(languageCode)) return Result::Unknown;
    // ASCII lowering keeps byte positions, so matches map straight onto the original text.
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool changed = false;
    std::size_t i = 0;
    while (i < lower.size()) {
        if (!isWordChar(lower[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < lower.size() && isWordChar(lower[end])) ++end;
        std::string_view word(lower.data() + i, end - i);
        if (std::find(words_.begin(), words_.end(), word) != words_.end()) {
            std::fill(censored.begin() + static_cast<std::ptrdiff_t>(i), censored.begin() + static_cast<std::ptrdiff_t>(end), '*');
            changed = true;
        }
        i = end;
    }
    return changed ? Result::Censored : Result::Safe;
}

} // namespace hm::server
