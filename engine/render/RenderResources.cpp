#include "engine/render/RenderResources.h"

#include <atomic>
#include <mutex>

namespace hm {

namespace {
std::atomic<uint64_t> g_next{1};
// Assets may be dropped on a worker thread (a loader giving up); the list is guarded.
std::mutex g_mutex;
std::vector<uint64_t> g_released;
}  // namespace

uint64_t RenderResources::nextId() { return g_next++; }

void RenderResources::released(uint64_t id) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Without a back end draining the list it would only grow; keep it bounded.
  if (g_released.size() > 100000) g_released.erase(g_released.begin(), g_released.begin() + 50000);
  g_released.push_back(id);
}

std::vector<uint64_t> RenderResources::takeReleased() {
  std::lock_guard<std::mutex> lock(g_mutex);
  std::vector<uint64_t> out;
  out.swap(g_released);
  return out;
}

}  // namespace hm
