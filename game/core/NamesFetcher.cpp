/*
 * Splits the text at LF and strips carriage returns from both ends of each piece, keeping pieces
 * that end up empty, so an entry's index is its line number counted from zero.
 */
#include "game/core/NamesFetcher.h"

#include "engine/core/Resources.h"
#include "engine/text/Strings.h"

namespace hm::game {

NamesFetcher::NamesFetcher(const TextAsset* fileWithNames) {
    if (fileWithNames) namesList = parse(fileWithNames->text);
}

std::vector<std::string> NamesFetcher::parse(const std::string& text) {
    std::vector<std::string> names;
    for (std::string line : Strings::split(text, '\n')) {
        std::size_t first = 0;
        std::size_t last = line.size();
        while (first < last && line[first] == '\r') ++first;
        while (last > first && line[last - 1] == '\r') --last;
        names.push_back(line.substr(first, last - first));
    }
    return names;
}

} // namespace hm::game
