#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/liveevents/DotsNavigationHandler.h"
#include "game/liveevents/LiveEventTile.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/liveevents/Tournament.h"
#include "game/menus/scroll/ScrollRectAutoSnap.h"

namespace hm::game {

// The main menu's live-events screen: once the live-event service's tournament request is done,
// the current tournaments as tiles on a horizontally paged map (one page per start time, the
// earliest first, with dots when there are several) and a countdown to the start or end of the
// event. While ended tournaments' results wait, the map shows the tournaments last played, each
// claimable one with its claim view, and the countdown asks the player to collect the rewards.
// With no tournament at all it shows its empty-state line and no countdown.
class LiveEventsPanel : public Behaviour {
    HM_COMPONENT(LiveEventsPanel)

public:
    static constexpr float kCountdownPeriod = 0.2f;

    // ---- authored ----
    Ref<GameObject> panelView;
    Ref<GameObject> requestInProgressIndicator;
    Ref<RectTransform> scrollViewport;
    Ref<RectTransform> scrollContent;
    Ref<ScrollRectAutoSnap> scrollRectAutoSnap;
    Ref<LiveEventTile> tileTemplate;
    Ref<Text> timerPrefix;
    Ref<LightweightMaskTimer> maskTimer;
    Ref<GameObject> informationPanel;
    Ref<DotsNavigationHandler> dotsNavigation;
    // The line shown instead of the map and the countdown while the schedule has no tournament.
    Ref<GameObject> emptyState;
    Ref<GameObject> tutorialLiveEventsAfterPlay;
    Event<> eventsTilesRefreshed;

    void RefreshEvents() { CreateEventMap(); }
    void CreateEventMap();
    // The map of these tournaments: pages by start time, tiles, dots (CreateEventMap's second half).
    void LayOutTournaments(const std::vector<Tournament>& tournaments);
    void ShowInfo();
    const std::vector<Ref<LiveEventTile>>& GetEventTilesList() const { return _eventTiles; }
    void OnScrollEnd(int scrollFromIndex, int scrollToIndex);
    void OnScrollAction(int index);

    // ---- read by checks ----
    const std::vector<std::int64_t>& pageStartTimestamps() const { return _tournamentStartTimestamps; }
    std::int64_t eventStartsTimestamp() const { return _eventStartsTimestamp; }
    bool isRequestIndicatorShown() const { return _tournamentsRequestInProgress; }
    // The tiles' x on page p of n tiles for a page width w and screen aspect.
    static float tileX(int page, int index, int count, float pageWidth, float aspect);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Coroutine countdownRoutine();
    void showRequestIndicator(bool shown);
    void destroyTiles();
    void updateCountdown(const std::string& endsIn, const std::string& startsIn, const std::string& collect);

    Ref<LiveEventsController> _eventsController;
    bool _tournamentsRequestInProgress = false;
    std::vector<Ref<LiveEventTile>> _eventTiles;
    std::vector<std::int64_t> _tournamentStartTimestamps;
    std::int64_t _eventStartsTimestamp = 0;
    CoroutineHandle _countdown;
};

} // namespace hm::game
