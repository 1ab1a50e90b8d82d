/*
 * Lets a caller wait for several coroutines at once through a shared counter: each wrapped routine
 * raises it, runs, and lowers it.
 */
#include "game/core/JoinableGroup.h"

#include "engine/core/Ref.h"

namespace hm::game {

namespace {

// Parameters are taken by value because the coroutine outlives its caller; its own shared pointer
// keeps the counter alive after the group is gone.
Coroutine countInto(std::shared_ptr<int> numActive, Ref<Behaviour> target, Coroutine routine) {
    ++*numActive;
    CoroutineHandle handle;
    if (target) handle = target->startCoroutine(std::move(routine));
    if (handle.isRunning()) co_await handle;
    --*numActive;
}

Coroutine joinAll(std::shared_ptr<int> numActive) {
    while (*numActive > 0) co_await waitForEndOfFrame();
}

} // namespace

JoinableGroup JoinableGroup::With(Behaviour* target, std::vector<Coroutine> routines) {
    JoinableGroup group;
    if (!target) return group;
    for (Coroutine& routine : routines) target->startCoroutine(group.Add(target, std::move(routine)));
    return group;
}

Coroutine JoinableGroup::Add(Behaviour* target, Coroutine routine) const {
    return countInto(_numActive, Ref<Behaviour>(target), std::move(routine));
}

Coroutine JoinableGroup::Join() const { return joinAll(_numActive); }

} // namespace hm::game
