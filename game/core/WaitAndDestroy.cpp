/*
 * Counts down in real time from each enable and then destroys the object or switches it off, with
 * Restart beginning the count afresh.
 */
#include "game/core/WaitAndDestroy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace hm::game {

void WaitAndDestroy::onEnable() { _routine = startCoroutine(delay()); }

void WaitAndDestroy::Restart() {
    if (_routine) stopCoroutine(_routine);
    _routine = {};
    // While disabled, nothing is started here; onEnable starts the count later.
    if (isActiveAndEnabled()) _routine = startCoroutine(delay());
}

Coroutine WaitAndDestroy::delay() {
    auto wait = waitForSecondsRealtime(WaitTime);
    co_await wait;
    DestroyOrDisable();
}

void WaitAndDestroy::DestroyOrDisable() {
    if (DisableInsteadOfDestroy) {
        if (_routine) stopCoroutine(_routine);
        _routine = {};
        gameObject()->setActive(false);
    } else {
        destroy(gameObject());
    }
}

} // namespace hm::game
