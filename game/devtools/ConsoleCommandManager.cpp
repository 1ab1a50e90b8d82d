/*
 * Keeps the command table as one list in registration order and runs typed lines against it.
 * Registering, looking up and removing all lower-case the name first, so stored keys and searched
 * names agree. A typed line is split into name and arguments, its handler is copied out of the
 * table, and whatever the handler throws ends in the error log. The help command is an entry like
 * the others.
 */
#include "game/devtools/ConsoleCommandManager.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"

namespace hm::game {

namespace {

using Entry = std::pair<std::string, ConsoleAction>;

// Registration order is the listing order; a few hundred commands at most, so a list is enough.
struct Registry {
    std::vector<Entry> entries;

    // The pointer holds only until an entry is added or removed, because the vector may then move
    // its elements.
    Entry* find(const std::string& key) {
        for (auto& e : entries)
            if (e.first == key) return &e;
        return nullptr;
    }
    void remove(const std::string& key) {
        std::erase_if(entries, [&](const Entry& e) { return e.first == key; });
    }
};

void listCommandsHandler(const std::string& filter);

Registry& registry() {
    // The table is built on first use with help already in it, so it is usable however early
    // another object registers a command.
    static Registry r = [] {
        Registry init;
        init.entries.emplace_back("help", ConsoleAction(listCommandsHandler, "Lists all commands available to be called from console"));
        return init;
    }();
    return r;
}

void listCommandsHandler(const std::string& filter) {
    // Information-level: a release build walks the list and shows nothing, like every info line.
    HM_LOG(ConsoleCommandManager::helpText(filter));
    (void)filter;
}

std::string lowerName(const std::string& name) { return Strings::toLower(name); }

// Leading white space of any kind goes (tabs typed on a phone keyboard too); trailing stays.
std::string trimLeadingWhiteSpace(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (Strings::isBlank(static_cast<char>(c))) {
            ++i;
        } else if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA0) {
            i += 2;  // no-break space
        } else {
            break;
        }
    }
    return s.substr(i);
}

} // namespace

void ConsoleCommandManager::RegisterConsoleCommand(const std::string& functionName, Handler function,
                                                   const std::string& comment) {
    Registry& r = registry();
    std::string key = lowerName(functionName);
    // Removing first keeps one entry per name; find stops at the first match and would otherwise
    // go on returning the old handler.
    r.remove(key);
    r.entries.emplace_back(std::move(key), ConsoleAction(std::move(function), comment));
}

void ConsoleCommandManager::RegisterConsoleCommand(const std::string& functionName, NoArgHandler function,
                                                   const std::string& comment) {
    RegisterConsoleCommand(
        functionName,
        Handler([fn = std::move(function)](const std::string&) {
            // The wrapper itself is never empty, so the empty-handler check in CallConsoleCommand
            // cannot catch an empty function inside it; this test does.
            if (fn) fn();
        }),
        comment);
}

void ConsoleCommandManager::UnregisterConsoleCommand(const std::string& functionName) {
    registry().remove(lowerName(functionName));
}

bool ConsoleCommandManager::IsConsoleCommandRegistered(const std::string& functionName) {
    return registry().find(lowerName(functionName)) != nullptr;
}

void ConsoleCommandManager::CallConsoleCommand(const std::string& consoleInput) {
    if (consoleInput.empty()) return;
    std::size_t blank = consoleInput.find(' ');
    std::string name = lowerName(consoleInput.substr(0, blank));
    // For "addCoins  5" the cut after the first space leaves " 5", which is trimmed to "5";
    // without a space the arguments are empty.
    std::string args = blank == std::string::npos ? std::string() : trimLeadingWhiteSpace(consoleInput.substr(blank + 1));

    Entry* entry = registry().find(name);
    if (!entry) {
        Debug::logWarning(name + " console command was not found");
        return;
    }
    // Copy: the handler may re-register or unregister itself (or others) while it runs.
    Handler handler = entry->second.Function;
    if (!handler) return;
    try {
        handler(args);
    } catch (const std::exception& e) {
        Debug::logError("Console command \"" + name + "\" failed: " + e.what());
    } catch (...) {
        Debug::logError("Console command \"" + name + "\" failed with an unknown error");
    }
}

std::vector<std::string> ConsoleCommandManager::commandNames() {
    std::vector<std::string> out;
    for (const auto& e : registry().entries) out.push_back(e.first);
    return out;
}

std::string ConsoleCommandManager::helpText(const std::string& commandPart) {
    std::string text;
    for (const auto& [name, action] : registry().entries) {
        // The filter may match anywhere in the lower-cased name, so "coin" lists addcoins, and an
        // empty filter lists everything.
        if (!commandPart.empty() && name.find(commandPart) == std::string::npos) continue;
        text += name + " - " + action.Comment + "\n";
    }
    return text;
}

void ConsoleCommandManager::ListCommands(const std::string& commandPart) { listCommandsHandler(commandPart); }

} // namespace hm::game
