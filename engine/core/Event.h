#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace hm {

// A callback that can be compared: one made from (object, member function) equals any other made
// from the same pair, so a handler can be removed with a freshly made equal callback.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                              !std::is_same_v<std::decay_t<F>, Callback>>>
  Callback(F&& f) : fn_(std::forward<F>(f)) {}

  template <class C>
  Callback(C* object, void (C::*method)(Args...)) : object_(object) {
    fn_ = [object, method](Args... a) { (object->*method)(std::forward<Args>(a)...); };
    keySize_ = sizeof(method);
    static_assert(sizeof(method) <= sizeof(key_));
    std::memcpy(key_.data(), &method, sizeof(method));
  }

  void operator()(Args... a) const {
    if (fn_) fn_(std::forward<Args>(a)...);
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }

  // Plain lambdas never compare equal (not even to themselves): remove them by their id.
  bool operator==(const Callback& o) const {
    return object_ && object_ == o.object_ && keySize_ == o.keySize_ &&
           std::memcmp(key_.data(), o.key_.data(), keySize_) == 0;
  }
  const void* target() const { return object_; }

 private:
  std::function<void(Args...)> fn_;
  const void* object_ = nullptr;
  std::array<unsigned char, 32> key_{};
  size_t keySize_ = 0;
};

// A multicast list of handlers, run synchronously in the order handlers were added. Handlers added
// while it runs wait for the next invoke; handlers removed while it runs are skipped. A handler type
// that can tell it has gone stale (an `expired()` member: its subscriber was destroyed) is skipped
// and dropped when it is reached. Event below is the everyday form.
template <class HandlerType, class... Args>
class EventList {
 public:
  using Handler = HandlerType;

  int add(Handler h) {
    int id = ++lastId_;
    entries_.push_back({std::move(h), id, false});
    return id;
  }
  template <class C>
  int add(C* object, void (C::*method)(Args...)) {
    return add(Handler(object, method));
  }
  // Removes the most recently added equal handler, as removing from a multicast delegate does.
  bool remove(const Handler& h) {
    for (size_t i = entries_.size(); i-- > 0;) {
      if (!entries_[i].removed && entries_[i].fn == h) {
        erase(i);
        return true;
      }
    }
    return false;
  }
  template <class C>
  bool remove(C* object, void (C::*method)(Args...)) {
    return remove(Handler(object, method));
  }
  bool removeById(int id) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (!entries_[i].removed && entries_[i].id == id) {
        erase(i);
        return true;
      }
    }
    return false;
  }
  // Removes every handler bound to this object.
  void removeTarget(const void* object) {
    for (size_t i = entries_.size(); i-- > 0;)
      if (!entries_[i].removed && entries_[i].fn.target() == object) erase(i);
  }
  void clear() {
    for (size_t i = entries_.size(); i-- > 0;) erase(i);
  }

  EventList& operator+=(Handler h) {
    add(std::move(h));
    return *this;
  }
  EventList& operator-=(const Handler& h) {
    remove(h);
    return *this;
  }

  void invoke(Args... args) {
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
      if (entries_[i].removed) continue;
      if (isExpired(entries_[i].fn)) {
        erase(i);
        continue;
      }
      // Copy: the handler may remove itself or add others, which may reallocate the list.
      Handler h = entries_[i].fn;
      h(args...);
    }
    if (--depth_ == 0 && dirty_) compact();
  }
  void operator()(Args... args) { invoke(std::forward<Args>(args)...); }

  // Live handlers (removed ones and stale ones do not count).
  size_t count() const {
    size_t c = 0;
    for (auto& e : entries_) c += (e.removed || isExpired(e.fn)) ? 0 : 1;
    return c;
  }
  bool empty() const { return count() == 0; }

 private:
  struct Entry {
    Handler fn;
    int id;
    bool removed;
  };
  static bool isExpired(const Handler& h) {
    if constexpr (requires { h.expired(); }) {
      return h.expired();
    } else {
      return false;
    }
  }
  void erase(size_t i) {
    if (depth_ > 0) {
      entries_[i].removed = true;
      dirty_ = true;
    } else {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  void compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    dirty_ = false;
  }

  std::vector<Entry> entries_;
  int lastId_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

// Multicast notification of comparable callbacks.
template <class... Args>
class Event : public EventList<Callback<Args...>, Args...> {};

}  // namespace hm
