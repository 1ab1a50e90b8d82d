#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hm::platform {

// Stand-in for the on-device debug console package a tester uses on a phone: a log view and an
// editor of named console variables. Here it keeps the variables and the show / enable switches;
// the game's own debug window draws it (it listens for show requests). A player build removes it
// at start-up (remove()); every call on a removed console is then a quiet no-op, as the package
// must tolerate.
//
// Main thread only; variable changes are reported on the caller's thread.
class MobileDebugConsole {
public:
    // A text console variable. Handlers hear every change of the value (not a set to the same text).
    class Variable {
    public:
        using Handler = std::function<void(const Variable&)>;
        Variable(std::string name, std::string defaultValue);

        const std::string& name() const { return name_; }
        const std::string& defaultValue() const { return default_; }
        const std::string& value() const { return value_; }
        void setValue(const std::string& value);
        void addChangedHandler(Handler handler);
        std::size_t handlerCount() const { return handlers_.size(); }

    private:
        std::string name_;
        std::string default_;
        std::string value_;
        std::vector<Handler> handlers_;
    };

    MobileDebugConsole() = delete;

    // Declares a text variable; a second declaration of the same name returns the first one.
    static Variable& registerVariable(const std::string& name, const std::string& defaultValue);
    // The variable of that name, or none.
    static Variable* variable(const std::string& name);
    static std::vector<Variable*> variables();

    // Opens the console (asks its drawer to show it); nothing while disabled or removed.
    static void show();
    static void setEnabled(bool enabled);
    static bool isEnabled();
    // Gone for the rest of the process (player builds).
    static void remove();
    static bool isPresent();
    // How many times the console was opened; the drawer shows it when this moves.
    static int showCount();
    // The drawer of the console: called on every show().
    static void setShowHandler(std::function<void()> handler);

    // A fresh process (tests): present, enabled, no variables' handlers kept, no drawer.
    static void resetForTests();
};

} // namespace hm::platform
