#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace hm::game {

// A comparable callback that knows the object it belongs to. Made from (object, member function)
// it equals every other made from the same pair, like hm::Callback; when that object is an engine
// Object (a component, a game object) the callback goes quiet once the object is destroyed, so a
// subscriber that is gone without unsubscribing (a withdrawn ghost, a destroyed spawner) is never
// called. A plain function can be tied to an owner the same way with boundTo().
template <class... Args>
class TrackedCallback {
public:
    TrackedCallback() = default;

    template <class C>
    TrackedCallback(C* object, void (C::*method)(Args...)) : fn_(object, method) {
        bindOwner(object);
    }

    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, TrackedCallback>>>
    TrackedCallback(F&& f) : fn_(std::forward<F>(f)) {}  // NOLINT: a function converts to a callback

    // A plain function that must not outlive `owner` (null: no owner, always callable).
    template <class F>
    static TrackedCallback boundTo(const Object* owner, F&& f) {
        TrackedCallback c(std::forward<F>(f));
        if (owner) c.life_ = owner->liveness();
        return c;
    }

    void operator()(Args... args) const {
        if (!expired()) fn_(std::forward<Args>(args)...);
    }

    // True once the object the callback belongs to has been destroyed.
    bool expired() const { return life_ && !life_->object; }
    explicit operator bool() const { return static_cast<bool>(fn_) && !expired(); }

    // Equal when both call the same member function on the same object (plain functions never are).
    bool operator==(const TrackedCallback& o) const { return fn_ == o.fn_; }
    const void* target() const { return fn_.target(); }

private:
    template <class C>
    void bindOwner(C* object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Object, C>) {
            life_ = static_cast<const Object*>(object)->liveness();
        } else if constexpr (std::is_polymorphic_v<C>) {
            if (auto* o = dynamic_cast<const Object*>(object)) life_ = o->liveness();
        }
    }

    Callback<Args...> fn_;
    // The owner's liveness token, shared with it (not a Ref: a copied holder must keep pointing at
    // the object the function really calls).
    std::shared_ptr<detail::Liveness> life_;
};

// A multicast notification of TrackedCallbacks, run synchronously in the order added; the
// handlers of destroyed subscribers are skipped and dropped.
//
// Subscriptions are run-time state: a copy of the holder (instantiate) starts with none, as a copy
// of a live actor must not call back into whoever watched the original.
template <class... Args>
class TrackedEvent : public EventList<TrackedCallback<Args...>, Args...> {
public:
    TrackedEvent() = default;
    TrackedEvent(const TrackedEvent& /*other*/) : EventList<TrackedCallback<Args...>, Args...>() {}
    TrackedEvent& operator=(const TrackedEvent&) = delete;
};

} // namespace hm::game
