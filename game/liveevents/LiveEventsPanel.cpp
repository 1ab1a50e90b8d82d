/*
 * Shows the live-event tournaments as tiles on horizontally scrolled pages, one page per start
 * time, with navigation dots and a countdown. While the panel is enabled, update() polls
 * LiveEventsController and, once no request cycle is running, swaps the waiting indicator for a
 * freshly built tile map. Stored tournament end messages switch the map and the countdown to a
 * claim mode that shows the last played tiles instead of the schedule. The layout records the
 * start time of each page, scrolling picks one of them, and the countdown coroutine reads that
 * choice once per period.
 */
#include "game/liveevents/LiveEventsPanel.h"

#include <algorithm>
#include <map>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/liveevents/LiveEventPopup.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/services/SWRVE.h"

namespace hm::game {

// The page is cut into count slots of width f, and k pulls the tiles inwards on wide screens: 0 up
// to an aspect of about 1.684, 0.3 at 2.0, at most 0.45. With pageWidth 900 and three tiles on
// page 0, k = 0 gives x = 150, 450, 750, and k = 0.3 gives 195, 450, 705. Page n adds n *
// pageWidth.
float LiveEventsPanel::tileX(int page, int index, int count, float pageWidth, float aspect) {
    const float f = pageWidth / static_cast<float>(std::max(1, count));
    const float k = 0.3f * std::clamp((aspect - 1.6842105f) / 0.31578946f, 0.0f, 1.5f);
    return static_cast<float>(page) * pageWidth - f / 2 + f * k + static_cast<float>(index + 1) * f * (1 - k / 2);
}

void LiveEventsPanel::awake() {
    _eventsController = LiveEventsController::Instance();
    if (ScrollRectAutoSnap* snap = scrollRectAutoSnap.get())
        snap->scrollEndDelegate = [self = Ref<LiveEventsPanel>(this)](int from, int to) {
            // The callback outlives this call, so the captured reference is tested each time
            // before use.
            if (self) self->OnScrollEnd(from, to);
        };
    if (DotsNavigationHandler* dots = dotsNavigation.get())
        dots->onScrollAction = [self = Ref<LiveEventsPanel>(this)](int index) {
            if (self) self->OnScrollAction(index);
        };
    if (LightweightMaskTimer* timer = maskTimer.get()) timer->InitializeIfNotInitialized();
}

void LiveEventsPanel::onEnable() {
    if (!_eventsController) _eventsController = LiveEventsController::Instance();
    // Raising the in-progress flag here makes update() build the tiles on every enable, even when
    // the controller finished its request long ago.
    showRequestIndicator(true);
    _countdown = startCoroutine(countdownRoutine());
    SWRVE::SendEvent("menu.enterLiveEvent");
    const GameData* gd = GameData::Instance();
    // Shown only between the two tutorial states: part 1 done, the whole not yet completed.
    if (gd && !gd->tutorialLiveEventsCompleted() && gd->tutorialLiveEventsPart1Completed())
        if (GameObject* tutorial = tutorialLiveEventsAfterPlay.get()) tutorial->setActive(true);
}

void LiveEventsPanel::onDisable() {
    destroyTiles();
    stopAllCoroutines();
}

void LiveEventsPanel::update() {
    if (!_eventsController) _eventsController = LiveEventsController::Instance();
    const LiveEventsController* schedule = _eventsController.get();
    // A missing controller counts as a running request, so the indicator stays up until one is
    // found.
    const bool inProgress = !schedule || !schedule->IsRequestTournamentsCompleted();
    if (inProgress) {
        // Acts on the change only. A request cycle that starts while the panel is open hides the
        // view again, and its end rebuilds the map.
        if (!_tournamentsRequestInProgress) showRequestIndicator(true);
    } else if (_tournamentsRequestInProgress) {
        showRequestIndicator(false);
        CreateEventMap();
    }
}

void LiveEventsPanel::showRequestIndicator(bool shown) {
    _tournamentsRequestInProgress = shown;
    if (GameObject* view = panelView.get()) view->setActive(!shown);
    if (GameObject* indicator = requestInProgressIndicator.get()) indicator->setActive(shown);
}

void LiveEventsPanel::destroyTiles() {
    for (const Ref<LiveEventTile>& tile : _eventTiles)
        if (LiveEventTile* t = tile.get()) destroy(t->gameObject());
    _eventTiles.clear();
}

// Chooses the source of the tiles. With end messages but no stored layout the list stays empty, so
// the empty state appears rather than the schedule.
void LiveEventsPanel::CreateEventMap() {
    GameData* gd = GameData::Instance();
    std::vector<Tournament> tournaments;
    if (gd && !gd->GetTournamentEndMessages().empty()) {
        // Claim mode: the tiles the player last played, rebuilt from what the run start stored.
        if (const auto& layout = gd->getTournamentMapLayout())
            for (const auto& tile : layout->tiles) {
                Tournament t;
                // All claim tiles share the layout's start time and therefore land on a single
                // page.
                t.startTimestamp = layout->startTimestamp;
                t.endTimestamp = 0;
                t.tournamentId = tile.tournamentId;
                t.globalTournamentIds = {tile.globalTournamentId};
                t.gameMode = tile.gameMode;
                t.eventId = tile.eventId;
                tournaments.push_back(std::move(t));
            }
    } else if (const LiveEventsController* schedule = _eventsController.get()) {
        // The false flag keeps tournaments that have not started yet; these form the later pages.
        tournaments = schedule->GetTournaments(false);
    }
    LayOutTournaments(tournaments);
}

void LiveEventsPanel::LayOutTournaments(const std::vector<Tournament>& tournaments) {
    destroyTiles();
    _tournamentStartTimestamps.clear();
    if (DotsNavigationHandler* dots = dotsNavigation.get()) dots->ClearItems();

    // Pages by start time, each keeping the list's order.
    std::map<std::int64_t, std::vector<const Tournament*>> pages;
    // The map sorts by start time, so page 0 is the earliest. It holds pointers into the caller's
    // list, which must stay unchanged until the loop below is done.
    for (const Tournament& t : tournaments) pages[t.startTimestamp].push_back(&t);

    const float W = scrollViewport ? scrollViewport->rect().width : 0.0f;
    if (RectTransform* content = scrollContent.get()) {
        content->setSizeDelta(Vector2(W * static_cast<float>(pages.size()), content->sizeDelta().y));
        content->setAnchoredPosition(Vector2(0, content->anchoredPosition().y));
    }
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
    LiveEventTile* tpl = tileTemplate.get();
    const float templateY = tpl ? static_cast<RectTransform*>(tpl->transform())->anchoredPosition().y : 0.0f;
    int page = 0;
    // Numbers the tile names across all pages, whereas i restarts at 0 on each page.
    int running = 0;
    for (const auto& [start, list] : pages) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n && tpl && scrollContent; ++i) {
            LiveEventTile* tile = instantiate(tpl, scrollContent.get());
            tile->gameObject()->setName(tpl->gameObject()->name() + std::to_string(++running));
            if (auto* rect = dynamic_cast<RectTransform*>(tile->transform()))
                rect->setAnchoredPosition(Vector2(tileX(page, i, n, W, aspect), templateY));
            tile->liveEventsPanel = this;
            tile->gameObject()->setActive(true);
            tile->SetTournament(*list[static_cast<std::size_t>(i)]);
            // Alignment repeats every three tiles: indices 0, 1, 2, 3 give 0, 1, 2, 0.
            tile->SetTileAligment(i % 3);
            _eventTiles.emplace_back(tile);
        }
        _tournamentStartTimestamps.push_back(start);
        if (DotsNavigationHandler* dots = dotsNavigation.get()) dots->AddItem(nullptr);
        ++page;
    }
    if (DotsNavigationHandler* dots = dotsNavigation.get()) {
        dots->gameObject()->setActive(pages.size() > 1);
        if (!pages.empty()) dots->SetScrollIndex(0);
    }
    // The content was moved back to x = 0, so the countdown starts with the first page; 0 stands
    // for no page.
    _eventStartsTimestamp = _tournamentStartTimestamps.empty() ? 0 : _tournamentStartTimestamps.front();
    if (GameObject* empty = emptyState.get()) empty->setActive(pages.empty());
    eventsTilesRefreshed.invoke();
}

void LiveEventsPanel::ShowInfo() {
    if (GameObject* info = informationPanel.get()) info->setActive(true);
}

void LiveEventsPanel::OnScrollEnd(int scrollFromIndex, int scrollToIndex) {
    if (scrollFromIndex != scrollToIndex)
        if (LightweightMaskTimer* timer = maskTimer.get()) {
            // Resetting the scale first keeps a punch cut short by the next scroll from leaving
            // the timer at the wrong size.
            timer->transform()->setLocalScale(Vector3(1, 1, 1));
            if (auto punch = timer->PunchScaleTimer(Vector3(0.2f, 0.2f, 0.2f), 0.25f, 1, 1.0f))
                punch->SetEase(tween::Ease::OutExpo);
        }
    // An index outside the pages leaves the countdown on its previous start time.
    if (scrollToIndex >= 0 && scrollToIndex < static_cast<int>(_tournamentStartTimestamps.size()))
        _eventStartsTimestamp = _tournamentStartTimestamps[static_cast<std::size_t>(scrollToIndex)];
    if (DotsNavigationHandler* dots = dotsNavigation.get()) dots->SetScrollIndex(scrollToIndex);
}

void LiveEventsPanel::OnScrollAction(int index) {
    ScrollRectAutoSnap* snap = scrollRectAutoSnap.get();
    // Choosing the page already in view starts no scroll.
    if (snap && index != snap->GetCurrentSegment()) snap->ScrollToSegment(index);
}

// The cases are tested in order of priority: rewards to collect, then nothing to count, then a
// running or a coming event. The claim text therefore shows even while a request is in progress.
void LiveEventsPanel::updateCountdown(const std::string& endsIn, const std::string& startsIn,
                                      const std::string& collect) {
    Text* prefix = timerPrefix.get();
    LightweightMaskTimer* timer = maskTimer.get();
    GameData* gd = GameData::Instance();
    auto show = [&](bool shown) {
        if (prefix) prefix->gameObject()->setActive(shown);
        if (timer) timer->gameObject()->setActive(shown);
    };
    if (gd && !gd->GetTournamentEndMessages().empty()) {
        show(true);
        if (prefix) prefix->setText(collect);
        if (timer) timer->HideAllTimerElements();
        return;
    }
    // No page: nothing to count down to.
    if (_tournamentStartTimestamps.empty() || _tournamentsRequestInProgress) {
        show(false);
        return;
    }
    show(true);
    const std::int64_t now = Utils::getSystemTimestamp();
    if (now >= _eventStartsTimestamp) {
        if (prefix) prefix->setText(endsIn);
        // The remaining time is that of the controller's current event, not of the page. It is -1
        // when nothing is current, which the clamp below turns into 0.
        const std::int64_t left = _eventsController ? _eventsController->GetRemainingTimeOfCurrentEvent() : 0;
        if (timer) timer->SetTime(static_cast<float>(std::max<std::int64_t>(0, left)));
    } else {
        if (prefix) prefix->setText(startsIn);
        // With a start at 1000 and now at 940, the timer is set to 60.
        if (timer) timer->SetTime(static_cast<float>(_eventStartsTimestamp - now));
    }
}

// The texts are looked up once per enable and reused on each pass. The loop has no exit of its
// own; onDisable() stops it.
Coroutine LiveEventsPanel::countdownRoutine() {
    const std::string endsIn = Localizer::text("ENDS_IN_NO_PARAMETER");
    const std::string startsIn = Localizer::text("STARTS_IN") + " ";
    const std::string collect = Localizer::text("LIVE_EVENTS_COLLECT_REWARDS");
    while (true) {
        updateCountdown(endsIn, startsIn, collect);
        co_await waitForSeconds(kCountdownPeriod);
    }
}

} // namespace hm::game
