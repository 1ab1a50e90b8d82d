#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Object.h"

namespace hm {

namespace detail {

// While instantiate() copies a hierarchy, every Ref copied into the new objects registers here so
// that refs pointing inside the copied hierarchy can be redirected to the copies afterwards.
class CloneContext {
 public:
  using Fixup = void (*)(void* ref, const std::unordered_map<Object*, Object*>& map);

  static CloneContext* current() { return current_; }

  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  void map(Object* original, Object* copy) { objects_[original] = copy; }
  void track(void* ref, Fixup fixup) { refs_[ref] = fixup; }
  void untrack(void* ref) { refs_.erase(ref); }
  // Redirects every tracked ref and closes the context.
  void apply();

 private:
  static thread_local CloneContext* current_;
  CloneContext* previous_;
  std::unordered_map<Object*, Object*> objects_;
  std::unordered_map<void*, Fixup> refs_;
};

template <class T>
Object* asObject(T* p) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<Object*>(p);
  } else {
    return dynamic_cast<Object*>(p);
  }
}

template <class T, class U>
T* castFromObject(U* o) {
  if constexpr (std::is_base_of_v<Object, T> && std::is_base_of_v<T, U>) {
    return static_cast<T*>(o);
  } else {
    return dynamic_cast<T*>(o);
  }
}

}  // namespace detail

// A weak handle to an object or component (or an interface it implements). It reads as empty once
// its target has been destroyed: "if (ref)" is the "is it still there?" test.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { reset(p); }
  Ref(const Ref& o) : live_(o.live_), ptr_(o.ptr_) { track(); }
  Ref(Ref&& o) noexcept : live_(std::move(o.live_)), ptr_(o.ptr_) {
    o.ptr_ = nullptr;
    track();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {
    reset(o.get());
    track();
  }
  ~Ref() {
    if (auto* ctx = detail::CloneContext::current()) ctx->untrack(this);
  }
  Ref& operator=(const Ref& o) {
    live_ = o.live_;
    ptr_ = o.ptr_;
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    live_ = std::move(o.live_);
    ptr_ = o.ptr_;
    o.ptr_ = nullptr;
    return *this;
  }
  Ref& operator=(T* p) {
    reset(p);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    reset(nullptr);
    return *this;
  }

  T* get() const { return (live_ && live_->object) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  void reset(T* p = nullptr) {
    if (p) {
      Object* o = detail::asObject(p);
      live_ = o ? o->liveness() : nullptr;
      ptr_ = o ? p : nullptr;
    } else {
      live_.reset();
      ptr_ = nullptr;
    }
  }

  // True when this ref was set to something that has since been destroyed.
  bool wasDestroyed() const { return live_ && !live_->object; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  void track() {
    if (auto* ctx = detail::CloneContext::current()) ctx->track(this, &Ref::fixup);
  }
  static void fixup(void* self, const std::unordered_map<Object*, Object*>& map) {
    auto* r = static_cast<Ref*>(self);
    if (!r->live_ || !r->live_->object) return;
    auto it = map.find(r->live_->object);
    if (it != map.end()) r->reset(detail::castFromObject<T>(it->second));
  }

  std::shared_ptr<detail::Liveness> live_;
  T* ptr_ = nullptr;
};

}  // namespace hm
