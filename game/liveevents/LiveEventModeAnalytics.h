#pragma once

namespace hm::game {

// The analytics events of live-event runs.
class LiveEventModeAnalytics {
public:
    LiveEventModeAnalytics() = delete;

    // "liveEvent.start": the run tournament's game mode ("name") and the player level.
    static void SendLiveEventStartSWRVEvent();
    // "liveEvent.end": how the run went, with its gear, health, kills, waves and league.
    static void SendLiveEventEndSWRVEvent(bool resultSuccess);
};

} // namespace hm::game
