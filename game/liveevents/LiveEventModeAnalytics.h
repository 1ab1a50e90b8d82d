#pragma once

namespace hm::game {

// The analytics events of live-event runs.
class LiveEventModeAnalytics {
public:
    LiveEventModeAnalytics() = delete;

    // "liveEvent.start": the run tournament's game mode ("name") and the player level.
    static void SendLiveEventStartSWRVEvent();
};

} // namespace hm::game
