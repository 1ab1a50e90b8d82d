/*
 * Keeps a process-wide registry of named text variables together with the switches that decide
 * whether a console may open. Variables are created once by registerVariable() and then shared by
 * reference; setValue() tells their handlers about changes. show() does no drawing: it counts the
 * request and calls the one registered show handler.
 */
#include "platform/debugconsole/MobileDebugConsole.h"

#include <map>
#include <utility>

namespace hm::platform {

namespace {

struct State {
    // Stable addresses: callers keep references to their variables.
    std::map<std::string, std::unique_ptr<MobileDebugConsole::Variable>> variables;
    // Keeps the order of registration, which the map, sorted by name, loses. The pointers are
    // non-owning and stay valid because entries are never erased from the map.
    std::vector<MobileDebugConsole::Variable*> order;
    bool enabled = true;
    bool present = true;
    int shows = 0;
    std::function<void()> showHandler;
};

State& state() {
    static State s;
    return s;
}

} // namespace

MobileDebugConsole::Variable::Variable(std::string name, std::string defaultValue)
    : name_(std::move(name)), default_(std::move(defaultValue)), value_(default_) {}

void MobileDebugConsole::Variable::setValue(const std::string& value) {
    // Setting the same text stops here, which also ends the recursion when a handler sets the
    // value it was just told about.
    if (value == value_) return;
    value_ = value;
    // A handler may add handlers; walk a copy so that does not invalidate the walk.
    const std::vector<Handler> handlers = handlers_;
    // Handlers receive the variable itself, not a snapshot: if the first one sets another value, a
    // nested round runs at once and the later handlers of this round see the newer text. A handler
    // added during the walk first hears the next change.
    for (const Handler& handler : handlers)
        if (handler) handler(*this);
}

void MobileDebugConsole::Variable::addChangedHandler(Handler handler) { handlers_.push_back(std::move(handler)); }

MobileDebugConsole::Variable& MobileDebugConsole::registerVariable(const std::string& name,
                                                                   const std::string& defaultValue) {
    State& s = state();
    auto it = s.variables.find(name);
    // An existing variable keeps its current value and its first default; the default passed now
    // is ignored.
    if (it != s.variables.end()) return *it->second;
    auto made = std::make_unique<Variable>(name, defaultValue);
    // Taken before the pointer moves into the map; the move transfers ownership but leaves the
    // object where it is.
    Variable& ref = *made;
    s.variables.emplace(name, std::move(made));
    s.order.push_back(&ref);
    return ref;
}

MobileDebugConsole::Variable* MobileDebugConsole::variable(const std::string& name) {
    State& s = state();
    auto it = s.variables.find(name);
    return it == s.variables.end() ? nullptr : it->second.get();
}

std::vector<MobileDebugConsole::Variable*> MobileDebugConsole::variables() { return state().order; }

void MobileDebugConsole::show() {
    State& s = state();
    if (!s.present || !s.enabled) return;
    // Counted before the handler runs, so a handler that reads showCount() already sees this
    // request.
    ++s.shows;
    if (s.showHandler) s.showHandler();
}

void MobileDebugConsole::setEnabled(bool enabled) {
    State& s = state();
    // Ignored once the console is removed, so a late setEnabled(true) cannot bring it back.
    if (s.present) s.enabled = enabled;
}

bool MobileDebugConsole::isEnabled() { return state().present && state().enabled; }

void MobileDebugConsole::remove() {
    State& s = state();
    s.present = false;
    s.enabled = false;
}

bool MobileDebugConsole::isPresent() { return state().present; }

int MobileDebugConsole::showCount() { return state().shows; }

void MobileDebugConsole::setShowHandler(std::function<void()> handler) { state().showHandler = std::move(handler); }

void MobileDebugConsole::resetForTests() {
    // Assigning fresh contents into the existing objects keeps their addresses, so references held
    // by callers and the pointers in order stay valid. It bypasses setValue(), so no handler hears
    // of the reset.
    State& s = state();
    // Variables stay (a process declares them once); only their values and handlers start over.
    for (Variable* v : s.order) {
        *v = Variable(v->name(), v->defaultValue());
    }
    s.enabled = true;
    s.present = true;
    s.shows = 0;
    s.showHandler = nullptr;
}

} // namespace hm::platform
