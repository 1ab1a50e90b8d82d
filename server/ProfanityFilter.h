#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hm::server {

// Censors listed words in player texts: every letter of a listed word (matched without regard to
// case, as a whole word) becomes '*'. Only languages whose words it knows are judged; for any
// other the answer is "unknown" and the text comes back unchanged.
class ProfanityFilter {
public:
    // Values as the client library passes them on (EProfanityCheckResult).
    enum class Result { Safe = 1, Censored = 2, Unknown = 3 };

    explicit ProfanityFilter(std::vector<std::string> words = {});

    Result check(std::string_view text, std::string_view languageCode, std::string& censored) const;
    static bool knowsLanguage(std::string_view languageCode);

private:
    std::vector<std::string> words_; // lower case
};

} // namespace hm::server
