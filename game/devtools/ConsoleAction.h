#pragma once

#include <functional>
#include <string>
#include <utility>

namespace hm::game {

// One developer command: its handler (given the argument text of the command line, possibly
// empty) and the help text the "help" command lists.
struct ConsoleAction {
    std::function<void(const std::string&)> Function;
    std::string Comment;

    ConsoleAction() = default;
    ConsoleAction(std::function<void(const std::string&)> function, std::string comment)
        : Function(std::move(function)), Comment(std::move(comment)) {}
};

} // namespace hm::game
