#include "game/liveevents/LiveEventsController.h"

#include "engine/core/Engine.h"
#include "game/core/Utils.h"

namespace hm::game {

namespace {
Ref<LiveEventsController> g_instance;
}

LiveEventsController* LiveEventsController::Instance() {
    if (!g_instance) g_instance = findObjectOfType<LiveEventsController>();
    return g_instance.get();
}

void LiveEventsController::onDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

void LiveEventsController::RequestTournaments(float delaySeconds) {
    const std::int64_t now = Utils::getSystemTimestamp();
    if (now < _nextRequestTimestamp) return;
    _requestInProgress = true;
    _nextRequestTimestamp = now + kSecondsBetweenRequests;
    startCoroutine(requestAfter(delaySeconds));
}

Coroutine LiveEventsController::requestAfter(float delaySeconds) {
    if (delaySeconds > 0) co_await waitForSecondsRealtime(delaySeconds);
    ++_requests;
    _requestInProgress = false;
    onEventRequestAction.invoke();
}

} // namespace hm::game
