#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace hm {

// The component as a T, or null: what dynamic_cast<T*> answers, remembered per concrete type.
// Lookups by type run for every component of an object on each getComponent, and a failed
// dynamic_cast walks the whole class graph (comparing type names); a concrete type's answer never
// changes, so after its first sight a lookup costs one typeid and a probe of a small table.
template <class T>
T* componentCast(Component* c) {
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else if constexpr (ComponentKind<T>::bit != 0) {
    return c && (c->componentKinds() & ComponentKind<T>::bit) ? static_cast<T*>(c) : nullptr;
  } else {
    if (!c) return nullptr;
    // How a concrete type becomes a T: not at all, by a plain downcast, or (a base reached only
    // across a branch of the class graph) by dynamic_cast each time.
    enum : unsigned char { kNone = 1, kStatic = 2, kDynamic = 3 };
    struct Slot {
      const std::type_info* type;
      unsigned char how;
    };
    struct Table {
      std::vector<Slot> slots = std::vector<Slot>(32, Slot{nullptr, 0});
      size_t used = 0;
      bool* gone;
      explicit Table(bool* g) : gone(g) {}
      ~Table() { *gone = true; }
    };
    // Per thread, so a worker looking components up never races the main thread's table. Objects
    // torn down after the thread's table (an engine held in a static) ask dynamic_cast directly.
    thread_local bool gone = false;
    const std::type_info* type = &typeid(*c);
    auto answer = [c](unsigned char how) -> T* {
      if (how == kNone) return nullptr;
      if constexpr (requires(Component* p) { static_cast<T*>(p); })
        if (how == kStatic) return static_cast<T*>(c);
      return dynamic_cast<T*>(c);
    };
    // Casts come in runs of one type (the rect of every object of a panel, every behaviour of a
    // list): the last type's answer is kept apart from the table, in plain thread-locals that need
    // no set-up on each use.
    thread_local const std::type_info* lastType = nullptr;
    thread_local unsigned char lastHow = 0;
    if (type == lastType) return answer(lastHow);
    if (gone) return dynamic_cast<T*>(c);
    thread_local Table table(&gone);
    auto probe = [](const std::vector<Slot>& t, const std::type_info* key) {
      const size_t mask = t.size() - 1;
      size_t i = (reinterpret_cast<std::uintptr_t>(key) >> 4) & mask;
      while (t[i].type && t[i].type != key) i = (i + 1) & mask;
      return i;
    };
    std::vector<Slot>& slots = table.slots;
    size_t i = probe(slots, type);
    const unsigned char how = slots[i].how;
    if (!slots[i].type) {
      T* d = dynamic_cast<T*>(c);
      unsigned char learned = kNone;
      if (d) {
        learned = kDynamic;
        if constexpr (requires(Component* p) { static_cast<T*>(p); })
          if (static_cast<T*>(c) == d) learned = kStatic;
      }
      if ((table.used + 1) * 2 > slots.size()) {
        std::vector<Slot> grown(slots.size() * 2, Slot{nullptr, 0});
        for (const Slot& s : slots)
          if (s.type) grown[probe(grown, s.type)] = s;
        slots.swap(grown);
        i = probe(slots, type);
      }
      slots[i] = Slot{type, learned};
      ++table.used;
      lastType = type;
      lastHow = learned;
      return d;
    }
    lastType = type;
    lastHow = how;
    return answer(how);
  }
}

}  // namespace hm
