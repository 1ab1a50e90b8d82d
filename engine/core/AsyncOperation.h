#pragma once
#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace hm {

class Object;

// Work that completes over frames (scene loads, resource loads, asset unloads). Awaitable from a
// routine; `completed` fires once, in the frame it finishes.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  bool keepWaiting() const { return !done_; }
  bool allowSceneActivation = true;
  int priority = 0;
  Event<AsyncOperation&>& completed() { return completed_; }

  void setProgress(float p) { progress_ = p; }
  void finish() {
    if (done_) return;
    done_ = true;
    completed_.invoke(*this);
  }

 private:
  bool done_ = false;
  float progress_ = 0;
  Event<AsyncOperation&> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

// A resource load: `asset` is set when done (null when the resource is missing).
class ResourceRequest : public AsyncOperation {
 public:
  Object* asset = nullptr;
};

}  // namespace hm
