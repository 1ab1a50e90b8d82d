/*
 * Lets developers trigger the menu's experience and shortage reactions from the console. Both
 * commands read an optional amount, fall back to a default when it is left out, and refuse zero,
 * negative or unreadable values. They then act on the shared GameData and fail without it. Only
 * flyXp changes and saves the profile here.
 */
#include "game/devtools/MenuConsoleCommands.h"

#include <optional>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/menus/topbar/XpToTopbarTransportHandler.h"

namespace hm::game {

namespace {

// The first word as a whole number, `fallback` when there is none; none when it is not a number.
std::optional<int> amount(const std::string& args, int fallback) {
    const std::string text = Strings::trim(args);
    if (text.empty()) return fallback;
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // stoi stops at the first character that does not fit, so text left over means no number:
        // "50" gives 50, "50 coins" gives none.
        if (used != text.size()) return std::nullopt;
        return value;
    } catch (...) {
        // stoi throws both for text without digits and for a value too large for int.
        return std::nullopt;
    }
}

} // namespace

void MenuConsoleCommands::registerCommands() {
    ConsoleCommandManager::RegisterConsoleCommand(
        "flyxp", ConsoleCommandManager::Handler([](const std::string& a) { (void)flyXp(a); }),
        "[n] grants n experience (default 100) that flies to the top bar");
    ConsoleCommandManager::RegisterConsoleCommand(
        "lackcoins", ConsoleCommandManager::Handler([](const std::string& a) { (void)reportLack(a, false); }),
        "[n] reports a purchase that lacked n coins");
    ConsoleCommandManager::RegisterConsoleCommand(
        "lackgems", ConsoleCommandManager::Handler([](const std::string& a) { (void)reportLack(a, true); }),
        "[n] reports a purchase that lacked n gems");
}

// Grants the experience even when no top bar is found; only the animation is left out then.
bool MenuConsoleCommands::flyXp(const std::string& args) {
    GameData* data = GameData::Instance();
    const std::optional<int> xp = amount(args, 100);
    if (!data || !xp || *xp <= 0) {
        Debug::logWarning("flyxp: needs the profile and a positive amount, got '" + args + "'");
        return false;
    }
    GameObject* bar = GameObject::find("TopBar");
    // The animation must start before addXp, since it is given the level and experience from
    // before the gain.
    if (auto* transport = bar ? bar->getComponent<XpToTopbarTransportHandler>() : nullptr)
        transport->AnimateXp(*xp, data->getPlayerLevel(), data->getPlayerXp());
    data->addXp(*xp);
    data->savePlayerData();
    return true;
}

// An empty argument reports 10. Refusals are not logged, unlike those of flyXp.
bool MenuConsoleCommands::reportLack(const std::string& args, bool gems) {
    GameData* data = GameData::Instance();
    const std::optional<int> value = amount(args, 10);
    if (!data || !value || *value <= 0) return false;
    if (gems) data->notEnoughGemsForPurchase(*value);
    else data->notEnoughCoinsForPurchase(*value);
    return true;
}

} // namespace hm::game
