#pragma once
#include <exception>
#include <utility>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm {

// Finding and calling the handlers of an event on objects.
class ExecuteEvents {
 public:
  ExecuteEvents() = delete;

  // A component that is live: not being destroyed and, for behaviours, active and enabled.
  static bool isLive(const Component* c) {
    if (!c || c->isDestroyRequested()) return false;
    auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
  }

  template <class I>
  static bool canHandle(const GameObject* go) {
    if (!go) return false;
    for (auto& c : go->components())
      if (dynamic_cast<I*>(c.get()) && isLive(c.get())) return true;
    return false;
  }

  // The object itself, or its nearest ancestor, that has a live handler of I.
  template <class I>
  static GameObject* getEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
      if (canHandle<I>(g)) return g;
    return nullptr;
  }

  // Calls fn on every live handler of I on `target`. A handler that destroys or disables another
  // in the middle is skipped; exceptions are logged and the rest still run.
  template <class I, class F>
  static bool execute(GameObject* target, F&& fn) {
    if (!target) return false;
    std::vector<std::pair<I*, Ref<Component>>> handlers;
    for (auto& c : target->components())
      if (auto* h = dynamic_cast<I*>(c.get()); h && isLive(c.get())) handlers.emplace_back(h, Ref<Component>(c.get()));
    for (auto& [h, ref] : handlers) {
      if (!ref || !isLive(ref.get())) continue;
      try {
        fn(*h);
      } catch (const std::exception& e) {
        Debug::logException(e);
      }
    }
    return !handlers.empty();
  }

  // The object that handled it; null when none did, or when a handler destroyed it.
  template <class I, class F>
  static GameObject* executeHierarchy(GameObject* root, F&& fn) {
    Ref<GameObject> handler = getEventHandler<I>(root);
    if (handler) execute<I>(handler.get(), std::forward<F>(fn));
    return handler.get();
  }
};

}  // namespace hm
