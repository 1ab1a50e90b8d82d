#pragma once

#include <string>
#include <vector>

namespace hm::game {

// Random nicknames ("Cosmicdragon", "Sirpiestar") from a fixed list of word pieces: two or three
// different pieces, at most 12 characters in all, the first letter upper-cased. Draws from the
// engine's global random generator, so a seeded run names the same players.
class PlayerNameGenerator {
public:
    PlayerNameGenerator() = delete;

    static std::string GenerateNewPlayerName();
    // The pieces in their fixed order (filled on first use).
    static const std::vector<std::string>& pieces();

    static constexpr std::size_t kMaxNameLength = 12;

private:
    static void CreateListOfFirstNameSyllables();
    static std::string CreateNewName();
    static std::vector<std::string> firstNameSyllables;
};

} // namespace hm::game
