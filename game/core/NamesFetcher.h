#pragma once

#include <string>
#include <vector>

namespace hm {
class TextAsset;
}

namespace hm::game {

// A plain list of names, one per line, read from a text asset of the build. Every line counts,
// empty ones too (a trailing line end gives an empty last entry); CR-LF files read like LF ones.
class NamesFetcher {
public:
    NamesFetcher() = default;
    // A missing asset gives an empty list.
    explicit NamesFetcher(const TextAsset* fileWithNames);
    static std::vector<std::string> parse(const std::string& text);

    const std::vector<std::string>& getList() const { return namesList; }

private:
    std::vector<std::string> namesList;
};

} // namespace hm::game
