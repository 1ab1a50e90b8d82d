#pragma once

#include <string>

namespace hm::game {

// Developer console lines for the menu's counters, so their animations can be seen without the
// screens that normally cause them: "flyxp [n]" grants n experience as a skill upgrade does (the
// tokens fly to the top bar), "lackcoins [n]" / "lackgems [n]" report a purchase that lacked n
// (gains show with the deep-link line "addcoins n").
class MenuConsoleCommands {
public:
    static void registerCommands();
    // Each answers whether it did anything.
    static bool flyXp(const std::string& args);
    static bool reportLack(const std::string& args, bool gems);
};

} // namespace hm::game
