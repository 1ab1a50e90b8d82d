#pragma once

#include <string>

namespace hm::game {

// The deep-link commands the back end may send through the inbox, and nothing else: an inbox line
// never reaches the developer console or any other command set.
//
// A line holds commands separated by ';', each a word and its arguments separated by blanks.
// Known: "addcoins N" and "addgems N". The whole line is checked before anything runs: an unknown
// command, a missing, malformed or non-positive amount, or grants above the configured maximum of
// one message (remote "QUOR"/"InboxMaxCoins", default kDefaultMaxCoins, and "InboxMaxGems",
// default kDefaultMaxGems, summed over the line) refuse the whole line with a logged error.
class QUORInboxCommands {
public:
    QUORInboxCommands() = delete;

    static constexpr int kDefaultMaxCoins = 100000;
    static constexpr int kDefaultMaxGems = 5000;
    static constexpr const char* kSource = "Deeplink";

    // True when the line was run; false (logged) when it was refused or there is no profile.
    static bool execute(const std::string& commandLine);

    static int maxCoinsPerMessage();
    static int maxGemsPerMessage();
};

} // namespace hm::game
