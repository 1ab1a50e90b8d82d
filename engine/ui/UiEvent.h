#pragma once
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace hm {

namespace detail {
inline std::string uiEventArg(bool v) { return v ? "True" : "False"; }
inline std::string uiEventArg(const std::string& v) { return v; }
template <class T>
std::string uiEventArg(const T& v) {
  if constexpr (std::is_arithmetic_v<T>) {
    std::ostringstream s;
    s << v;
    return s.str();
  } else {
    return {};
  }
}
}  // namespace detail

// A control's notification list (a button's onClick, a slider's onValueChanged). Two kinds of
// entries run on invoke, in this order:
//  - persistent ones, authored on a template: a target behaviour and the name of a message it
//    registered (registerMessage); each can be switched off. A one-value event passes its value to
//    them as text unless the entry has an argument of its own.
//  - run-time listeners added by code; removeAllListeners removes only these.
// A copy (instantiate) keeps the persistent entries, with targets inside the copied hierarchy
// redirected to the copies; run-time listeners belong to the instance they were added to.
template <class... Args>
class UiEvent {
 public:
  using Listener = Callback<Args...>;

  UiEvent() = default;
  UiEvent(const UiEvent& o) : persistent_(o.persistent_) {}
  UiEvent& operator=(const UiEvent& o) {
    persistent_ = o.persistent_;
    return *this;
  }

  // Returns an id removeListener(int) takes; plain lambdas can only be removed that way.
  int addListener(Listener l) { return runtime_.add(std::move(l)); }
  template <class C>
  int addListener(C* object, void (C::*method)(Args...)) {
    return runtime_.add(object, method);
  }
  bool removeListener(const Listener& l) { return runtime_.remove(l); }
  template <class C>
  bool removeListener(C* object, void (C::*method)(Args...)) {
    return runtime_.remove(object, method);
  }
  bool removeListener(int id) { return runtime_.removeById(id); }
  void removeAllListeners() { runtime_.clear(); }
  size_t listenerCount() const { return runtime_.count(); }

  void addPersistentListener(Behaviour* target, std::string methodName, std::string argument = {}) {
    persistent_.push_back({Ref<Behaviour>(target), std::move(methodName), std::move(argument), true});
  }
  int getPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  std::string getPersistentMethodName(int index) const {
    return valid(index) ? persistent_[static_cast<size_t>(index)].methodName : std::string();
  }
  Behaviour* getPersistentTarget(int index) const {
    return valid(index) ? persistent_[static_cast<size_t>(index)].target.get() : nullptr;
  }
  void setPersistentListenerState(int index, bool enabled) {
    if (valid(index)) persistent_[static_cast<size_t>(index)].enabled = enabled;
  }
  bool persistentListenerEnabled(int index) const {
    return valid(index) && persistent_[static_cast<size_t>(index)].enabled;
  }

  void invoke(Args... args) {
    // Copied first: a listener may change the list.
    const auto persistent = persistent_;
    std::string value;
    if constexpr (sizeof...(Args) == 1) value = detail::uiEventArg(args...);
    for (const auto& p : persistent) {
      Behaviour* t = p.target.get();
      if (!p.enabled || !t) continue;
      t->receiveMessage(p.methodName, p.argument.empty() ? value : p.argument);
    }
    runtime_.invoke(args...);
  }

 private:
  struct Persistent {
    Ref<Behaviour> target;
    std::string methodName;
    std::string argument;
    bool enabled = true;
  };
  bool valid(int i) const { return i >= 0 && i < static_cast<int>(persistent_.size()); }

  std::vector<Persistent> persistent_;
  Event<Args...> runtime_;
};

}  // namespace hm
