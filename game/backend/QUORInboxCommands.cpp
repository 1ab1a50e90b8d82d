/*
 * Turns one inbox line into coin and gem grants, all or nothing. The first pass parses each
 * command and adds up the totals without touching the profile; the second pass books the collected
 * grants and saves once. Any refusal returns before the second pass, so no partial grant is left
 * behind.
 */
#include "game/backend/QUORInboxCommands.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

struct Grant {
    bool gems = false;
    std::int64_t amount = 0;
};

// Succeeds only if the number uses up the whole text: "12x" stops early and fails, as do "+5", an
// empty text and a value too large for 64 bits. "-5" does parse, so the caller must check the
// sign.
bool parseAmount(const std::string& text, std::int64_t& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

void refuse(const std::string& line, const std::string& why) {
    Debug::logError("QUORInboxCommands: refused the inbox command line \"" + line + "\": " + why);
}

} // namespace

int QUORInboxCommands::maxCoinsPerMessage() {
    return SWRVE::GetResourceAttribute<int>("QUOR", "InboxMaxCoins", kDefaultMaxCoins);
}

int QUORInboxCommands::maxGemsPerMessage() {
    return SWRVE::GetResourceAttribute<int>("QUOR", "InboxMaxGems", kDefaultMaxGems);
}

bool QUORInboxCommands::execute(const std::string& commandLine) {
    std::vector<Grant> grants;
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    for (const std::string& command : Strings::split(commandLine, ';')) {
        std::vector<std::string> words = Strings::splitBlanks(command);
        // Empty pieces are skipped, so a trailing ';' does no harm. A line made up of nothing else
        // is refused after the loop.
        if (words.empty()) continue;
        const std::string name = Strings::toLower(words[0]);
        if (name != "addcoins" && name != "addgems") {
            refuse(commandLine, "\"" + words[0] + "\" is not a command the back end may send");
            return false;
        }
        std::int64_t amount = 0;
        if (words.size() != 2 || !parseAmount(words[1], amount) || amount <= 0) {
            refuse(commandLine, "\"" + name + "\" needs one positive whole amount");
            return false;
        }
        Grant g{name == "addgems", amount};
        (g.gems ? gems : coins) += amount;
        // Coins and gems are totalled separately over the line. With the default maximum,
        // "addcoins 60000;addcoins 50000" reaches 110000 and is refused, though each part alone
        // would pass.
        if (coins > maxCoinsPerMessage() || gems > maxGemsPerMessage()) {
            refuse(commandLine, "the grants exceed the maximum of one message");
            return false;
        }
        grants.push_back(g);
    }
    if (grants.empty()) {
        refuse(commandLine, "it holds no command");
        return false;
    }
    // The profile is checked before the first grant, since addCoins and addGems are called through
    // data.
    GameData* data = GameData::Instance();
    PlayerData* profile = data ? data->getPlayerData() : nullptr;
    if (!profile) {
        refuse(commandLine, "there is no player profile");
        return false;
    }
    for (const Grant& g : grants) {
        // Through the ledger: its notifications, lifetime totals, overflow rule and analytics.
        const auto amount = static_cast<int>(g.amount);
        if (g.gems) {
            data->addGems(amount, kSource, true);
        } else {
            data->addCoins(amount, kSource, true);
        }
        HM_LOG("QUORInboxCommands: granted " + std::to_string(amount) + (g.gems ? " gems" : " coins") + " (" +
               kSource + ")");
    }
    data->savePlayerData();
    return true;
}

} // namespace hm::game
