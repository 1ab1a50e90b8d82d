/*
 * Builds a nickname by drawing word pieces from a shared list without putting them back. Both
 * public calls fill the list if it is still empty, and CreateNewName relies on that. After each
 * draw the pieces that no longer fit the remaining length are removed, so the result needs no
 * trimming.
 */
#include "game/services/PlayerNameGenerator.h"

#include <cctype>

#include "engine/math/Random.h"

namespace hm::game {

std::vector<std::string> PlayerNameGenerator::firstNameSyllables;

void PlayerNameGenerator::CreateListOfFirstNameSyllables() {
    // "rider " keeps its blank: followed by another piece it reads as two words.
    firstNameSyllables = {"magic",  "lethal", "marvel", "king",    "lord",     "sir",         "game",  "star",
                          "cherry", "swag",   "annihilator", "juicy", "sweet", "sugar",       "daddy", "cosmic",
                          "galactic", "rider ", "super", "hercules", "wolf",   "bunny",       "eagle", "dragon",
                          "pie",    "doge",   "phantom", "soft",   "twin",     "lady",        "killer", "almost"};
}

const std::vector<std::string>& PlayerNameGenerator::pieces() {
    if (firstNameSyllables.empty()) CreateListOfFirstNameSyllables();
    return firstNameSyllables;
}

std::string PlayerNameGenerator::GenerateNewPlayerName() {
    if (firstNameSyllables.empty()) CreateListOfFirstNameSyllables();
    return CreateNewName();
}

std::string PlayerNameGenerator::CreateNewName() {
    // The upper bound is exclusive, as the index draw below also requires, so count is 2 or 3.
    const int count = Random::range(2, 4);
    std::vector<std::string> left = firstNameSyllables;
    std::string name;
    std::size_t budget = kMaxNameLength;
    for (int i = 0; i < count && !left.empty(); ++i) {
        const int index = Random::range(0, static_cast<int>(left.size()));
        const std::string piece = left[static_cast<std::size_t>(index)];
        name += piece;
        left.erase(left.begin() + index);
        // The first draw is unfiltered, so no listed piece may be longer than kMaxNameLength, or
        // this unsigned subtraction would wrap. "galactic" leaves 4; "king" then leaves 0, which
        // empties the list and ends the loop.
        budget -= piece.size();
        std::erase_if(left, [budget](const std::string& p) { return p.size() > budget; });
    }
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

} // namespace hm::game
