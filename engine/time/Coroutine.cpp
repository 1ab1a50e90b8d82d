/*
 * Runs C++ coroutines as frame-driven routines. start wraps a routine's frame in a shared CoState,
 * keeps it in states_ and runs it to its first suspension; each co_await records on that state
 * what to wait for, and resume later steps the routines whose wait is over. finish only marks a
 * routine done, while sweep drops the state and with it the frame, so a routine can be stopped
 * from inside its own body. The free functions at the end act on the current scheduler.
 */
#include "engine/time/Coroutine.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/time/CoroutineScheduler.h"
#include "engine/time/Time.h"

namespace hm {

namespace detail {

CoroutineScheduler* CoroutineScheduler::current_ = nullptr;

CoState::~CoState() {
  if (handle) handle.destroy();
}

// Stores timed waits as absolute targets: 0.5 s awaited at scaled time 2.0 gives a waitValue of
// 2.5. A null state means no scheduler has started the routine, so there is nothing to record on.
void setWait(CoState* s, WaitKind kind, double value, std::function<bool()> ready) {
  if (!s) return;
  s->wait = kind;
  s->yieldFrame = Time::frameCount();
  s->ready = std::move(ready);
  switch (kind) {
    case WaitKind::Frames: s->waitValue = Time::frameCount() + value; break;
    case WaitKind::ScaledTime: s->waitValue = Time::timeAsDouble() + value; break;
    case WaitKind::RealTime: s->waitValue = Time::realtimeSinceStartupAsDouble() + value; break;
    default: s->waitValue = value; break;
  }
}

// The child runs at once under the parent's host, up to its first suspension. If it already
// finished there, the parent is ready at the next regular pass.
void awaitChild(CoState* s, Coroutine&& child) {
  if (!s) return;
  auto* sched = CoroutineScheduler::current();
  auto h = sched ? sched->start(s->host, std::move(child), {}) : CoroutineHandle();
  s->wait = WaitKind::Child;
  s->yieldFrame = Time::frameCount();
  s->child = h.state().lock();
}

CoroutineScheduler::CoroutineScheduler() { current_ = this; }

CoroutineScheduler::~CoroutineScheduler() {
  // Frames are destroyed with their states; locals' destructors may not start new routines.
  auto states = std::move(states_);
  states.clear();
  if (current_ == this) current_ = nullptr;
}

CoroutineHandle CoroutineScheduler::start(Behaviour* host, Coroutine routine, std::string name) {
  if (!routine) return {};
  auto s = std::make_shared<CoState>();
  s->handle = routine.release();
  s->host = host;
  s->hostLife = host ? host->liveness() : nullptr;
  s->name = std::move(name);
  // Must be set before step, since the first co_await reaches its state through the promise.
  s->handle.promise().state = s.get();
  if (host) host->coroutineCount++;
  states_.push_back(s);
  // A routine runs at once up to its first suspension, like a call.
  step(s);
  return CoroutineHandle(s);
}

// The done flag makes this take effect once, which keeps coroutineCount in balance with start. The
// host is touched only while its liveness record still points to an object. Ending a parent also
// stops the child it waits for.
void CoroutineScheduler::finish(CoState& s) {
  if (s.done) return;
  s.done = true;
  dirty_ = true;
  if (s.host && s.hostLife && s.hostLife->object) s.host->coroutineCount--;
  if (s.child && !s.child->done) stop(s.child);
}

void CoroutineScheduler::stop(const std::shared_ptr<CoState>& s) {
  if (!s || s->done) return;
  s->stopped = true;
  finish(*s);
}

void CoroutineScheduler::stopNamed(Behaviour* host, const std::string& name) {
  for (size_t i = 0; i < states_.size(); ++i) {
    auto s = states_[i];
    if (!s->done && s->host == host && s->name == name) stop(s);
  }
}

void CoroutineScheduler::stopAll(Behaviour* host) {
  if (host && host->coroutineCount <= 0) return;
  for (size_t i = 0; i < states_.size(); ++i) {
    auto s = states_[i];
    if (!s->done && s->host == host) stop(s);
  }
}

bool CoroutineScheduler::isReady(CoState& s, bool endOfFrame) const {
  if (s.done || s.running) return false;
  if (endOfFrame) return s.wait == WaitKind::EndOfFrame;
  // Timed and predicate waits must cross into a later frame, so even a zero-second wait does not
  // resume in the frame that made it.
  const bool laterFrame = Time::frameCount() > s.yieldFrame;
  switch (s.wait) {
    case WaitKind::None: return true;
    case WaitKind::Frames: return Time::frameCount() >= s.waitValue;
    case WaitKind::ScaledTime: return laterFrame && Time::timeAsDouble() >= s.waitValue - kTimeEpsilon;
    case WaitKind::RealTime: return laterFrame && Time::realtimeSinceStartupAsDouble() >= s.waitValue - kTimeEpsilon;
    case WaitKind::EndOfFrame: return false;
    case WaitKind::Predicate: return laterFrame && (!s.ready || s.ready());
    case WaitKind::Child: return !s.child || s.child->done;
  }
  return false;
}

void CoroutineScheduler::step(const std::shared_ptr<CoState>& s) {
  if (s->hostLife && !s->hostLife->object) {
    finish(*s);
    return;
  }
  s->wait = WaitKind::None;
  s->ready = nullptr;
  s->child.reset();
  // Saved because a routine may start another from its body, which nests one step inside another.
  CoState* previous = running_;
  running_ = s.get();
  s->running = true;
  s->handle.resume();
  s->running = false;
  running_ = previous;
  // The exception is logged and goes no further; a parent waiting on this child sees it as done
  // and carries on.
  if (auto err = s->handle.promise().error) {
    s->handle.promise().error = nullptr;
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& e) {
      Debug::logException(e);
    } catch (...) {
      Debug::logError("Coroutine ended by an unknown exception");
    }
    finish(*s);
    return;
  }
  if (s->handle.done()) finish(*s);
}

void CoroutineScheduler::resume(bool endOfFrame) {
  // Routines started during this pass wait for the next one.
  const size_t n = states_.size();
  for (size_t i = 0; i < n && i < states_.size(); ++i) {
    auto s = states_[i];
    if (s->stopped || s->done) continue;
    if (s->hostLife && !s->hostLife->object) {
      finish(*s);
      continue;
    }
    if (isReady(*s, endOfFrame)) step(s);
  }
  sweep();
}

void CoroutineScheduler::sweep() {
  // Erasing a state destroys its frame, so nothing is erased while a routine is being resumed.
  if (!dirty_ || running_) return;
  dirty_ = false;
  std::erase_if(states_, [](const std::shared_ptr<CoState>& s) { return s->done && !s->running; });
}

}  // namespace detail

std::suspend_always Coroutine::promise_type::await_transform(Coroutine&& child) {
  detail::awaitChild(state, std::move(child));
  return {};
}

std::suspend_always Coroutine::promise_type::await_transform(const CoroutineHandle& h) {
  auto s = h.state().lock();
  // Captures the weak pointer, so waiting does not keep the other routine's state alive; an
  // expired state counts as finished.
  detail::setWait(state, detail::WaitKind::Predicate, 0, [w = h.state()] {
    auto st = w.lock();
    return !st || st->done;
  });
  (void)s;
  return {};
}

bool CoroutineHandle::isRunning() const {
  auto s = state_.lock();
  return s && !s->done;
}

namespace coroutines {

CoroutineHandle start(Behaviour* host, Coroutine routine, std::string name) {
  auto* sched = detail::CoroutineScheduler::current();
  if (!sched) {
    Debug::logError("Coroutine started with no engine running");
    return {};
  }
  return sched->start(host, std::move(routine), std::move(name));
}

void stop(const CoroutineHandle& h) {
  if (auto* sched = detail::CoroutineScheduler::current()) sched->stop(h.state().lock());
}

void stopNamed(Behaviour* host, const std::string& name) {
  if (auto* sched = detail::CoroutineScheduler::current()) sched->stopNamed(host, name);
}

void stopAll(Behaviour* host) {
  if (auto* sched = detail::CoroutineScheduler::current()) sched->stopAll(host);
}

// Null both when nothing is being resumed and when the running routine has no host.
Behaviour* currentHost() {
  auto* sched = detail::CoroutineScheduler::current();
  return sched && sched->running() ? sched->running()->host : nullptr;
}

}  // namespace coroutines

}  // namespace hm
