#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Coroutine.h"

namespace hm::detail {

struct CoState {
  std::coroutine_handle<Coroutine::promise_type> handle;
  Behaviour* host = nullptr;
  std::shared_ptr<Liveness> hostLife;
  std::string name;
  WaitKind wait = WaitKind::None;
  double waitValue = 0;  // target frame, or target time
  int yieldFrame = 0;
  std::function<bool()> ready;
  std::shared_ptr<CoState> child;
  bool running = false;  // inside resume() right now
  bool done = false;
  bool stopped = false;
  ~CoState();
};

// Owns every running routine; resumed by the frame loop after update, and at the end of the frame
// for routines waiting for it.
class CoroutineScheduler {
 public:
  static CoroutineScheduler* current() { return current_; }
  CoroutineScheduler();
  ~CoroutineScheduler();

  CoroutineHandle start(Behaviour* host, Coroutine routine, std::string name);
  void stop(const std::shared_ptr<CoState>& s);
  void stopNamed(Behaviour* host, const std::string& name);
  void stopAll(Behaviour* host);
  // Resumes every routine whose wait is over; endOfFrame selects the end-of-frame waiters.
  void resume(bool endOfFrame);
  size_t count() const { return states_.size(); }
  CoState* running() const { return running_; }

 private:
  bool isReady(CoState& s, bool endOfFrame) const;
  void step(const std::shared_ptr<CoState>& s);
  void finish(CoState& s);
  void sweep();

  static CoroutineScheduler* current_;
  std::vector<std::shared_ptr<CoState>> states_;
  CoState* running_ = nullptr;
  bool dirty_ = false;
};

}  // namespace hm::detail
