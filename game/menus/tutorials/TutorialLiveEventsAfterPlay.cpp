/*
 * Leads the player to the tile of an event he has progress in and counts the walk as done when he
 * presses it. Each rebuild of the panel's tiles calls refreshHighlight, which restarts
 * highlightRoutine; that routine picks the tile, shows the overlay if needed and wires the press
 * to tileClicked. The walk closes through endTutorial, which takes down what was shown,
 * unsubscribes and switches the object off. Since rebuilds can come at any moment of the walk,
 * _run, _ended and _inRoutine tell old presses, repeated endings and calls from inside the routine
 * apart.
 */
#include "game/menus/tutorials/TutorialLiveEventsAfterPlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/liveevents/LiveEventPopup.h"
#include "game/liveevents/LiveEventTile.h"
#include "game/liveevents/LiveEventsPanel.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/tutorials/TutorialManager.h"

namespace hm::game {

void TutorialLiveEventsAfterPlay::start() {
    if (!LiveEventsPanel) {
        Debug::logError("TutorialLiveEventsAfterPlay: no live-events panel; the walk ends here");
        endTutorial();
        return;
    }
    // The tiles may be there already, so the first pass does not wait for a rebuild.
    refreshHighlight();
    subscribe(true);
}

// Does nothing after endTutorial, which has already unsubscribed.
void TutorialLiveEventsAfterPlay::onDestroy() { subscribe(false); }

void TutorialLiveEventsAfterPlay::refreshHighlight() {
    if (_ended || !isActiveAndEnabled()) return;
    // What the last pass lifted may belong to tiles that the rebuild replaced. On the first call
    // _overlay is still empty and nothing happens.
    if (TutorialManager* overlay = _overlay.get()) overlay->RemoveAllUIElementsFromHightlight();
    if (_highlight) stopCoroutine(_highlight);
    _highlight = startCoroutine(highlightRoutine());
}

Coroutine TutorialLiveEventsAfterPlay::highlightRoutine() {
    // Several rebuilds within one frame end up as one pass, because each restart stops the routine
    // still waiting here.
    co_await waitForEndOfFrame();
    game::LiveEventsPanel* panel = LiveEventsPanel.get();
    GameData* gd = GameData::Instance();
    // No tiles yet: the panel's next rebuild brings them, and this routine runs again.
    if (!panel || !gd || panel->GetEventTilesList().empty()) co_return;
    const std::vector<Ref<LiveEventTile>> tiles = panel->GetEventTilesList();
    // The first tile with a progress of 0 or more wins: for progress values -1, 0 and 3 the loop
    // stops with played at 1. It stays at -1 when no event was played.
    int played = -1;
    for (std::size_t i = 0; i < tiles.size() && played < 0; ++i)
        if (const LiveEventTile* tile = tiles[i].get(); tile && gd->getTournamentProgress(tile->GetTournament().tournamentId) >= 0)
            played = static_cast<int>(i);
    // Tells endTutorial that it is being called from this very routine, which it must not stop.
    _inRoutine = true;
    // Ending here leaves the profile untouched, so the walk is not counted as completed.
    if (played < 0 || played > kLastTeachableTile || !gd->GetTournamentEndMessages().empty()) {
        endTutorial();
        co_return;
    }
    LiveEventTile* tile = tiles[static_cast<std::size_t>(played)].get();
    DelayedButton* enter = tile->enterButton.get();
    Button* end = tile->gameObject()->getComponentInChildren<Button>();
    if (!enter || !end) {
        Debug::logError("TutorialLiveEventsAfterPlay: the played event's tile has no button; the walk ends here");
        endTutorial();
        co_return;
    }
    _inRoutine = false;
    MenuStateManager* menu = MenuStateManager::Instance();
    // On later passes the flag is already set, so the overlay is not faded in again. If another
    // walk set it, startTutorial is skipped, _overlay stays empty and the routine leaves below
    // without showing anything.
    if (!menu || !menu->contextTutorialRunning) startTutorial();
    TutorialManager* overlay = _overlay.get();
    if (!overlay) co_return;
    _tile = played;
    overlay->HighlightUIElement(enter->gameObject(), true);
    setScrollEnabled(false);
    overlay->SetHandVisible(true);
    overlay->SetTutorialHand(enter->gameObject(), Vector2(0.1f, -0.1f));
    // Numbers the press of this pass. After a rebuild a button may still carry the callback of run
    // 1 while _run is 2; tileClicked then ignores the old one, so only the latest wiring counts.
    const int run = ++_run;
    Ref<TutorialLiveEventsAfterPlay> self(this);
    TutorialStep::SetEndButton(end, [self, run] {
        if (TutorialLiveEventsAfterPlay* s = self.get()) s->tileClicked(run);
    });
}

void TutorialLiveEventsAfterPlay::startTutorial() {
    TutorialManager* overlay = TutorialManager::Instance();
    Image* fade = overlay ? overlay->BackgroundFade.get() : nullptr;
    if (!fade) {
        Debug::logError("TutorialLiveEventsAfterPlay: no tutorial overlay in this scene; the walk ends here");
        return;
    }
    // Stored only once the fade is found, so the other methods do not touch an overlay this walk
    // has not shown.
    _overlay = overlay;
    step1_ClickEvent = std::make_shared<TutorialStep>();
    if (MenuStateManager* menu = MenuStateManager::Instance()) menu->contextTutorialRunning = true;
    _shown = true;
    fade->gameObject()->setActive(true);
    overlay->FadeBackgroundIn();
    overlay->SetHintText(Localizer::text("EVENTS_TUTORIAL_AFTER_PLAY"));
    overlay->SetHintVisible(true);
    if (auto* fadeRect = dynamic_cast<RectTransform*>(fade->transform()))
        overlay->SetTutorialHintRelativePosition(fadeRect, Vector2(0, -4.5f));
}

void TutorialLiveEventsAfterPlay::tileClicked(int run) {
    if (_ended || run != _run) return;
    if (GameData* gd = GameData::Instance()) {
        gd->tutorialLiveEventsCompleted(true);
        gd->tutorialLiveEventsPart2Completed(true);
        // Saved now: a walk the player finished must not come back after a restart.
        gd->savePlayerData();
    }
    endTutorial();
}

void TutorialLiveEventsAfterPlay::endTutorial() {
    if (_ended) return;
    // Set before the teardown, so a press or rebuild arriving from now on returns at once.
    _ended = true;
    // Only a walk that showed the overlay takes it down: another walk may be using it.
    if (_shown) {
        if (TutorialManager* overlay = _overlay.get()) {
            overlay->RemoveAllUIElementsFromHightlight();
            overlay->FadeBackgroundOut();
            if (Image* fade = overlay->BackgroundFade.get()) fade->gameObject()->setActive(false);
            overlay->SetHintVisible(false);
            overlay->SetHandVisible(false);
        }
        if (MenuStateManager* menu = MenuStateManager::Instance()) menu->contextTutorialRunning = false;
        _shown = false;
    }
    // When called from inside the routine only the handle is dropped; the co_return after the call
    // finishes it.
    if (_highlight && !_inRoutine) stopCoroutine(_highlight);
    _highlight = CoroutineHandle();
    _inRoutine = false;
    setScrollEnabled(true);
    subscribe(false);
    gameObject()->setActive(false);
}

// Quietly does nothing without a panel, a viewport or a ScrollRect on the viewport's own object,
// so endTutorial may call it even when the panel was missing from the start.
void TutorialLiveEventsAfterPlay::setScrollEnabled(bool enabled) {
    game::LiveEventsPanel* panel = LiveEventsPanel.get();
    RectTransform* viewport = panel ? panel->scrollViewport.get() : nullptr;
    if (ScrollRect* scroll = viewport ? viewport->gameObject()->getComponent<ScrollRect>() : nullptr) scroll->setEnabled(enabled);
}

void TutorialLiveEventsAfterPlay::subscribe(bool on) {
    game::LiveEventsPanel* panel = LiveEventsPanel.get();
    // Asking for the present state changes nothing, which lets endTutorial and onDestroy both
    // unsubscribe without adding or removing the handler twice.
    if (!panel || on == _subscribed) return;
    if (on) panel->eventsTilesRefreshed.add(this, &TutorialLiveEventsAfterPlay::refreshHighlight);
    else panel->eventsTilesRefreshed.remove(this, &TutorialLiveEventsAfterPlay::refreshHighlight);
    _subscribed = on;
}

} // namespace hm::game
