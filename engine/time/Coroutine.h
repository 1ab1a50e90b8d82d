#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace hm {

class Behaviour;

// What a routine can co_await. Routines are member or free functions returning Coroutine; take
// parameters by value (references dangle after the first suspension) and never make a capturing
// lambda a coroutine.
struct NextFrame {};
struct WaitFrames {
  int frames = 1;
};
struct WaitForSeconds {
  float seconds = 0;  // scaled game time; one instance may be awaited again and again
};
struct WaitForSecondsRealtime {
  float seconds = 0;
};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

inline NextFrame nextFrame() { return {}; }
inline WaitFrames waitFrames(int n) { return {n}; }
inline WaitForSeconds waitForSeconds(float s) { return {s}; }
inline WaitForSecondsRealtime waitForSecondsRealtime(float s) { return {s}; }
inline WaitForEndOfFrame waitForEndOfFrame() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> p) { return {std::move(p)}; }
inline WaitWhile waitWhile(std::function<bool()> p) { return {std::move(p)}; }

// Anything with keepWaiting() can be awaited; it is polled once per frame.
template <class T>
concept KeepWaiting = requires(const T& t) {
  { t.keepWaiting() } -> std::convertible_to<bool>;
};

class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool keepWaiting() const = 0;
};

class Coroutine;

namespace detail {

enum class WaitKind { None, Frames, ScaledTime, RealTime, EndOfFrame, Predicate, Child };

struct CoState;

struct CoPromiseBase {
  CoState* state = nullptr;
  std::exception_ptr error;
};

// Sets the wait on the running routine's state; implemented in Coroutine.cpp.
void setWait(CoState* s, WaitKind kind, double value, std::function<bool()> ready);
void awaitChild(CoState* s, Coroutine&& child);

}  // namespace detail

// The handle startCoroutine returns; empty when the routine could not be started.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::weak_ptr<detail::CoState> s) : state_(std::move(s)) {}
  bool isRunning() const;
  explicit operator bool() const { return !state_.expired(); }
  const std::weak_ptr<detail::CoState>& state() const { return state_; }
  bool operator==(const CoroutineHandle& o) const { return !state_.owner_before(o.state_) && !o.state_.owner_before(state_); }

 private:
  std::weak_ptr<detail::CoState> state_;
};

class Coroutine {
 public:
  struct promise_type : detail::CoPromiseBase {
    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return wait(detail::WaitKind::Frames, 1); }
    std::suspend_always await_transform(std::nullptr_t) { return wait(detail::WaitKind::Frames, 1); }
    std::suspend_always await_transform(WaitFrames w) { return wait(detail::WaitKind::Frames, w.frames < 1 ? 1 : w.frames); }
    std::suspend_always await_transform(const WaitForSeconds& w) { return wait(detail::WaitKind::ScaledTime, w.seconds); }
    std::suspend_always await_transform(const WaitForSecondsRealtime& w) { return wait(detail::WaitKind::RealTime, w.seconds); }
    std::suspend_always await_transform(WaitForEndOfFrame) { return wait(detail::WaitKind::EndOfFrame, 0); }
    std::suspend_always await_transform(WaitUntil w) { return wait(detail::WaitKind::Predicate, 0, std::move(w.predicate)); }
    std::suspend_always await_transform(WaitWhile w) {
      auto p = std::move(w.predicate);
      return wait(detail::WaitKind::Predicate, 0, [p = std::move(p)] { return !p || !p(); });
    }
    std::suspend_always await_transform(Coroutine&& child);
    std::suspend_always await_transform(const CoroutineHandle& h);
    template <KeepWaiting T>
    std::suspend_always await_transform(T&& op) {
      const auto* p = &op;  // a temporary lives until the end of the co_await expression
      return wait(detail::WaitKind::Predicate, 0, [p] { return !p->keepWaiting(); });
    }
    template <KeepWaiting T>
    std::suspend_always await_transform(const std::shared_ptr<T>& op) {
      return wait(detail::WaitKind::Predicate, 0, [op] { return !op || !op->keepWaiting(); });
    }

   private:
    std::suspend_always wait(detail::WaitKind k, double v, std::function<bool()> ready = {}) {
      detail::setWait(state, k, v, std::move(ready));
      return {};
    }
  };

  Coroutine() = default;
  explicit Coroutine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

 private:
  std::coroutine_handle<promise_type> handle_;
};

// Starting and stopping routines (Behaviour::startCoroutine forwards here).
namespace coroutines {
CoroutineHandle start(Behaviour* host, Coroutine routine, std::string name = {});
void stop(const CoroutineHandle& h);
void stopNamed(Behaviour* host, const std::string& name);
void stopAll(Behaviour* host);
// The routine being resumed right now, if any (nested starts use its host).
Behaviour* currentHost();
}  // namespace coroutines

}  // namespace hm
