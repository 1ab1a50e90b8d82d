/*
 * Draws names from the generator under a fixed seed and takes each one apart again to prove that
 * it is built from whole, different pieces of the list. The splitting helper does this by trial
 * and backtracking, since a name carries no marks between its pieces. Every sequence depends on
 * the shared Random state, so each test that draws names seeds it first. A last, separate test
 * covers the parsing of the names list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "game/core/NamesFetcher.h"
#include "game/services/PlayerNameGenerator.h"

namespace hm::game {
namespace {

// The pieces a name was made of, found by trying each piece at each point (no piece is a prefix
// that leaves a name unreadable, since pieces are never repeated and always whole).
bool splitsIntoPieces(const std::string& name, std::vector<std::string> left, std::vector<std::string>& used) {
    // Nothing left means every character was matched; the size check makes an empty name fail, as
    // it holds no piece.
    if (name.empty()) return used.size() >= 1;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const std::string& p = left[i];
        if (name.compare(0, p.size(), p) != 0) continue;
        std::vector<std::string> rest = left;
        // The piece is removed from a copy, so deeper calls can't use it twice while the other
        // attempts at this level still see the full list.
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        used.push_back(p);
        if (splitsIntoPieces(name.substr(p.size()), rest, used)) return true;
        // A dead end takes its piece back, so that used holds just the successful split.
        used.pop_back();
    }
    return false;
}

TEST(PlayerNames, ThePieceListHasThirtyTwoPiecesOfAtMostElevenCharacters) {
    const auto& pieces = PlayerNameGenerator::pieces();
    ASSERT_EQ(pieces.size(), 32u);
    EXPECT_EQ(pieces[10], "annihilator");
    EXPECT_EQ(pieces[17], "rider ");
    EXPECT_EQ(pieces[20].size(), 4u);
    EXPECT_EQ(pieces[26].size(), 7u);
    std::size_t longest = 0;
    for (const auto& p : pieces) longest = std::max(longest, p.size());
    EXPECT_EQ(longest, 11u);
}

TEST(PlayerNames, ANameIsTwoOrThreeDifferentPiecesWithinTwelveCharacters) {
    Random::initState(1234);
    std::vector<std::string> lower = PlayerNameGenerator::pieces();
    bool sawAnnihilator = false, sawRider = false, sawThree = false;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = PlayerNameGenerator::GenerateNewPlayerName();
        ASSERT_FALSE(name.empty());
        ASSERT_LE(name.size(), PlayerNameGenerator::kMaxNameLength) << name;
        ASSERT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        std::string key = name;
        // The listed pieces begin in lower case and the generator capitalises the name, so the
        // first letter is lowered before matching.
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
        std::vector<std::string> used;
        ASSERT_TRUE(splitsIntoPieces(key, lower, used)) << name << " is not made of different pieces";
        if (used.front() == "annihilator") {
            sawAnnihilator = true;
            EXPECT_EQ(name, "Annihilator") << "nothing fits after eleven characters";
        } else {
            EXPECT_GE(used.size(), 2u) << name;
        }
        // This piece brings its own trailing space, which must survive into the name.
        if (used.front() == "rider ") {
            sawRider = true;
            EXPECT_EQ(name.rfind("Rider ", 0), 0u) << name;
        }
        sawThree = sawThree || used.size() == 3;
        EXPECT_LE(used.size(), 3u);
    }
    EXPECT_TRUE(sawAnnihilator && sawRider && sawThree);
}

TEST(PlayerNames, TheSameSeedNamesTheSamePlayers) {
    Random::initState(99);
    std::vector<std::string> first;
    for (int i = 0; i < 20; ++i) first.push_back(PlayerNameGenerator::GenerateNewPlayerName());
    // Seeding again replays the sequence from its start.
    Random::initState(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PlayerNameGenerator::GenerateNewPlayerName(), first[static_cast<std::size_t>(i)]);
}

TEST(PlayerNames, TheNamesListKeepsEveryLineWithoutCarriageReturns) {
    // Four line breaks give five entries: the blank line and the end after the last break each
    // count as "".
    EXPECT_EQ(NamesFetcher::parse("Ann\r\nBo\r\n\r\nCy\n"), (std::vector<std::string>{"Ann", "Bo", "", "Cy", ""}));
    EXPECT_EQ(NamesFetcher::parse("one"), (std::vector<std::string>{"one"}));
    EXPECT_TRUE(NamesFetcher(nullptr).getList().empty());
    TextAsset asset("Names", "A\nB");
    EXPECT_EQ(NamesFetcher(&asset).getList(), (std::vector<std::string>{"A", "B"}));
}

} // namespace
} // namespace hm::game
