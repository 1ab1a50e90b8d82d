#include "game/core/MainThreadExecManager.h"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "game/core/PersistentInstance.h"

namespace hm::game {

namespace {

Ref<MainThreadExecManager> g_instance;

// Process-wide rather than on the object: a caller on another thread must never touch an object
// that the main thread may be destroying.
std::mutex g_queueMutex;
std::deque<std::function<void()>> g_queue;

} // namespace

MainThreadExecManager* MainThreadExecManager::Instance() { return g_instance.get(); }

void MainThreadExecManager::Exec(std::function<void()> action) {
    if (!action) return;
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queue.push_back(std::move(action));
}

std::size_t MainThreadExecManager::pendingCount() {
    std::lock_guard<std::mutex> lock(g_queueMutex);
    return g_queue.size();
}

void MainThreadExecManager::awake() {
    _isInstance = claimPersistentInstance(g_instance, this);
    if (!_isInstance) return;
}

void MainThreadExecManager::update() {
    if (_isInstance) drain();
}

void MainThreadExecManager::drain() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard<std::mutex> lock(g_queueMutex);
            if (g_queue.empty()) return;
            action = std::move(g_queue.front());
            g_queue.pop_front();
        }
        // The lock is not held while the action runs, so it may queue more.
        try {
            action();
        } catch (const std::exception& e) {
            Debug::logError(std::string("MainThreadExecManager: a queued action failed: ") + e.what());
        } catch (...) {
            Debug::logError("MainThreadExecManager: a queued action failed");
        }
    }
}

void MainThreadExecManager::onDestroy() {
    if (g_instance.get() != this) return;
    g_instance = nullptr;
    // Nobody drains the queue any more; actions left in it may point at objects that are gone.
    std::size_t dropped = 0;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        dropped = g_queue.size();
        g_queue.clear();
    }
    if (dropped > 0)
        Debug::logWarning("MainThreadExecManager: " + std::to_string(dropped) +
                          " queued action(s) dropped with the manager");
}

} // namespace hm::game
