/*
 * Leads the player through four steps, each ended by a tap, and saves the walk as played once it
 * is over. onEnable binds four TutorialStep objects to the step methods and runs the first; a tap
 * on the button armed through leadsOn runs the next. _step holds the position and _run tells one
 * switch-on from the next, so stale taps are dropped. From step 2 on, tile rebuilds on the panel
 * call refreshHighlight, which lifts the tiles anew at the end of the frame. finish and abandon
 * both save the walk as played, while onDisable only takes the overlay down.
 */
#include "game/menus/tutorials/TutorialLiveEventsUnlocked.h"

#include <algorithm>
#include <string>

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
#include "game/services/SWRVE.h"

namespace hm::game {

void TutorialLiveEventsUnlocked::onEnable() {
    // Raised first, so that actions armed by an earlier run no longer match and their taps do
    // nothing.
    ++_run;
    _step = 0;
    _inRoutine = false;
    TutorialManager* overlay = TutorialManager::Instance();
    _overlay = overlay;
    Image* fade = overlay ? overlay->BackgroundFade.get() : nullptr;
    if (!fade) {
        // _shown is still false here, so abandon leaves the overlay alone and only ends the walk
        // and saves it as played.
        abandon("the tutorial overlay");
        return;
    }
    _fade = fade->gameObject();
    step1_ClickEventsSidebarButton = std::make_shared<TutorialStep>();
    step2_EventsExplanation = std::make_shared<TutorialStep>();
    step3_FirstEventExplanation = std::make_shared<TutorialStep>();
    step4_ClickFirstEvent = std::make_shared<TutorialStep>();
    _fade->setActive(true);
    overlay->FadeBackgroundIn();
    // Set before step 1 runs: step 1 may abandon the walk, and putOverlayAway takes the overlay
    // down only while _shown is true.
    _shown = true;
    if (MenuStateManager* menu = MenuStateManager::Instance()) menu->contextTutorialRunning = true;

    Ref<TutorialLiveEventsUnlocked> self(this);
    step1_ClickEventsSidebarButton->AddOnExecuteAction([self] {
        if (TutorialLiveEventsUnlocked* s = self.get()) s->step1ClickEventsSidebarButton();
    });
    step2_EventsExplanation->AddOnExecuteAction([self] {
        if (TutorialLiveEventsUnlocked* s = self.get()) s->step2EventsExplanation();
    });
    step3_FirstEventExplanation->AddOnExecuteAction([self] {
        if (TutorialLiveEventsUnlocked* s = self.get()) s->step3FirstEventExplanation();
    });
    step4_ClickFirstEvent->AddOnExecuteAction([self] {
        if (TutorialLiveEventsUnlocked* s = self.get()) s->step4ClickFirstEvent();
    });
    step1_ClickEventsSidebarButton->Execute();
    // Step 1 may have abandoned the walk and left _step at 5; then the back button stays as it was
    // and no start is reported.
    if (!isRunning()) return;
    if (GameData* gd = GameData::Instance()) gd->disableAndroidBackButton();
    SWRVE::SendEvent("eventstutorial.Started");
}

void TutorialLiveEventsUnlocked::onDisable() {
    // Switched off half-way: the overlay goes, the flag stays clear and the walk starts again.
    if (isRunning()) {
        // Step 4 may have switched the scrolling off, so it is switched on again whichever step
        // was showing.
        setScrollEnabled(true);
        putOverlayAway();
        _step = 0;
    }
    subscribe(false);
}

// Two checks at the time of the tap decide whether it counts. If run 1 was interrupted in step 1
// and run 2 is now in step 1, the action holding run 1 fails and the one holding run 2 passes. The
// fade's button serves both step 2 and step 3, so once _step is 3 the action armed for step 2 no
// longer fits.
std::function<void()> TutorialLiveEventsUnlocked::leadsOn(int fromStep, void (TutorialLiveEventsUnlocked::*next)()) {
    Ref<TutorialLiveEventsUnlocked> self(this);
    const int run = _run;
    // A listener of an earlier, interrupted run stays on its button; it must not move this run on.
    return [self, run, fromStep, next] {
        TutorialLiveEventsUnlocked* s = self.get();
        if (s && s->_run == run && s->_step == fromStep) (s->*next)();
    };
}

void TutorialLiveEventsUnlocked::step1ClickEventsSidebarButton() {
    _step = 1;
    TutorialManager* overlay = _overlay.get();
    GameObject* sidebar = EventsSidebarSectionButton.get();
    Button* button = sidebar ? sidebar->getComponent<Button>() : nullptr;
    auto* sidebarRect = sidebar ? dynamic_cast<RectTransform*>(sidebar->transform()) : nullptr;
    if (!overlay || !button || !sidebarRect) {
        abandon("the side bar's events button");
        return;
    }
    TutorialStep::SetEndButton(button, leadsOn(1, &TutorialLiveEventsUnlocked::executeStep2));
    overlay->RemoveAllUIElementsFromHightlight();
    overlay->FadeBackgroundOutIn();
    overlay->SetHintVisible(true);
    overlay->SetHandVisible(true);
    // The hand is moved at the end of the frame, when the calls below have already lifted the
    // button.
    startCoroutine(delayedHandMovement(sidebar, Vector2(0.35f, 0)));
    overlay->HighlightUIElement(sidebar, true);
    overlay->SetHintText(Localizer::text("EVENTS_TUTORIAL_UNLOCKED"));
    // The offset counts in sizes of the hint box, not of the button: a hint of 400 by 100 lands
    // 340 along x and 350 along y from the button's centre.
    overlay->SetTutorialHintRelativePosition(sidebarRect, Vector2(0.85f, 3.5f));
}

void TutorialLiveEventsUnlocked::step2EventsExplanation() {
    _step = 2;
    TutorialManager* overlay = _overlay.get();
    GameObject* fade = _fade.get();
    Button* fadeButton = fade ? fade->getComponent<Button>() : nullptr;
    auto* fadeRect = fade ? dynamic_cast<RectTransform*>(fade->transform()) : nullptr;
    if (!overlay || !fadeButton || !fadeRect) {
        abandon("the fade's button");
        return;
    }
    // The remaining steps work on the panel's tiles, so a missing panel ends the walk here, before
    // the fade's button is armed.
    if (!LiveEventsPanel) {
        abandon("the live-events panel");
        return;
    }
    TutorialStep::SetEndButton(fadeButton, leadsOn(2, &TutorialLiveEventsUnlocked::executeStep3));
    overlay->RemoveAllUIElementsFromHightlight();
    overlay->FadeBackgroundOutIn();
    overlay->SetTutorialHand(fade, Vector2(0.3f, -0.32f));
    overlay->SetHintText(Localizer::text("EVENTS_TUTORIAL_REWARDS"));
    overlay->SetHintVisible(true);
    overlay->SetTutorialHintRelativePosition(fadeRect, Vector2(0, -4.5f));
    // With an amount of 0 the refresh only drops what was lifted, here the side bar's button, and
    // lifts no tile.
    tilesToHighlightAmount = 0;
    refreshHighlight();
    // Steps 3 and 4 rely on this subscription too; it lasts until putOverlayAway or onDisable
    // removes it.
    subscribe(true);
}

void TutorialLiveEventsUnlocked::step3FirstEventExplanation() {
    _step = 3;
    GameObject* fade = _fade.get();
    Button* fadeButton = fade ? fade->getComponent<Button>() : nullptr;
    if (!fadeButton) {
        abandon("the fade's button");
        return;
    }
    TutorialStep::SetEndButton(fadeButton, leadsOn(3, &TutorialLiveEventsUnlocked::executeStep4));
    tilesToHighlightAmount = 0;
    refreshHighlight();
    if (TutorialManager* overlay = _overlay.get()) overlay->SetHintText(Localizer::text("EVENTS_TUTORIAL_GAME_MODES"));
}

// Both fields are set before refreshHighlight because the routine reads them. No button is armed
// here: the one that ends the walk sits in the first tile, so highlightRoutine looks it up after
// each rebuild.
void TutorialLiveEventsUnlocked::step4ClickFirstEvent() {
    _step = 4;
    tilesToHighlightAmount = 1;
    firstTileClickable = true;
    refreshHighlight();
    if (TutorialManager* overlay = _overlay.get()) overlay->SetHintText(Localizer::text("EVENTS_TUTORIAL_PLAY"));
}

// These three are the targets handed to leadsOn; they go through the TutorialStep objects, which
// onEnable must have created.
void TutorialLiveEventsUnlocked::executeStep2() { step2_EventsExplanation->Execute(); }
void TutorialLiveEventsUnlocked::executeStep3() { step3_FirstEventExplanation->Execute(); }
void TutorialLiveEventsUnlocked::executeStep4() { step4_ClickFirstEvent->Execute(); }

void TutorialLiveEventsUnlocked::refreshHighlight() {
    // A rebuild of the tiles after the walk (or before its steps reach the panel) changes nothing.
    if (!isRunning() || !isActiveAndEnabled()) return;
    if (TutorialManager* overlay = _overlay.get()) overlay->RemoveAllUIElementsFromHightlight();
    // Only the newest routine may run. As it waits for the end of the frame, several rebuilds
    // within one frame lead to a single lift.
    if (_highlight) stopCoroutine(_highlight);
    _highlight = startCoroutine(highlightRoutine());
}

Coroutine TutorialLiveEventsUnlocked::highlightRoutine() {
    co_await waitForEndOfFrame();
    game::LiveEventsPanel* panel = LiveEventsPanel.get();
    TutorialManager* overlay = _overlay.get();
    if (!panel || !overlay) co_return;
    const std::vector<Ref<LiveEventTile>> tiles = panel->GetEventTilesList();
    const int count = static_cast<int>(tiles.size());
    // The amount is capped by the tiles there are: 1 with three tiles lifts the first, 1 with none
    // lifts nothing.
    for (int i = 0; i < std::min(tilesToHighlightAmount, count); ++i) {
        LiveEventTile* tile = tiles[static_cast<std::size_t>(i)].get();
        DelayedButton* enter = tile ? tile->enterButton.get() : nullptr;
        if (enter) overlay->HighlightUIElement(enter->gameObject(), i == 0 && firstTileClickable);
    }
    // No tiles yet: the panel's next rebuild brings them, and this routine runs again.
    if (!firstTileClickable || count == 0) co_return;
    LiveEventTile* first = tiles[0].get();
    // The button that ends the walk is the first Button found in the tile, looked up apart from
    // the enterButton that is lifted and pointed at.
    Button* end = first ? first->gameObject()->getComponentInChildren<Button>() : nullptr;
    if (!end) {
        // abandon reaches putOverlayAway, which would stop the very coroutine that is running; the
        // flag makes it drop the handle only.
        _inRoutine = true;
        abandon("the first event tile's button");
        _inRoutine = false;
        co_return;
    }
    // Keeps the tile in place under the hand; finish, abandon and onDisable switch the scrolling
    // on again.
    setScrollEnabled(false);
    if (DelayedButton* enter = first->enterButton.get()) overlay->SetTutorialHand(enter->gameObject(), Vector2(0.1f, -0.1f));
    // A tile that outlives a refresh can be armed twice. The first action takes _step to 5, so the
    // second no longer matches step 4 and finish runs once.
    TutorialStep::SetEndButton(end, leadsOn(4, &TutorialLiveEventsUnlocked::finish));
}

Coroutine TutorialLiveEventsUnlocked::delayedHandMovement(Ref<GameObject> target, Vector2 relativeOffset) {
    co_await waitForEndOfFrame();
    // The target may have gone during the wait, so the Ref is tested again.
    if (TutorialManager* overlay = _overlay.get(); overlay && target) overlay->SetTutorialHand(target.get(), relativeOffset);
}

void TutorialLiveEventsUnlocked::finish() {
    if (!isRunning()) return;
    // Set ahead of the clean-up, so that a tile rebuild from here on is ignored by
    // refreshHighlight.
    _step = 5;
    setScrollEnabled(true);
    putOverlayAway();
    if (GameData* gd = GameData::Instance()) {
        gd->tutorialLiveEventsPart1Completed(true);
        gd->savePlayerData();
    }
    SWRVE::SendEvent("eventstutorial.Finished");
    game::LiveEventsPanel* panel = LiveEventsPanel.get();
    LiveEventTile* first = panel && !panel->GetEventTilesList().empty() ? panel->GetEventTilesList().front().get() : nullptr;
    LiveEventPopup* popup = first ? first->liveEventPopup.get() : nullptr;
    DisableableButton* play = popup ? popup->playButton.get() : nullptr;
    // Any missing link between panel and button just leaves this report out. The listener captures
    // nothing, so it does not depend on this component.
    if (Button* button = play ? play->getComponent<Button>() : nullptr)
        button->onClick.addListener([] { SWRVE::SendEvent("eventstutorial.PlayedEvent"); });
}

// Unlike finish, this also works from step 0, when onEnable finds no overlay, and it sends no
// finish report.
void TutorialLiveEventsUnlocked::abandon(const char* what) {
    Debug::logError(std::string("TutorialLiveEventsUnlocked: ") + what +
                    " is missing; the live-events walk ends here and is not shown again");
    _step = 5;
    setScrollEnabled(true);
    putOverlayAway();
    // Counted as played: a walk that cannot run must not hold up the menu's start-up chain.
    if (GameData* gd = GameData::Instance()) {
        gd->tutorialLiveEventsPart1Completed(true);
        gd->savePlayerData();
    }
}

void TutorialLiveEventsUnlocked::putOverlayAway() {
    // The overlay is shared, so it is touched only if this walk put it up; a second call skips
    // this block.
    if (_shown) {
        if (TutorialManager* overlay = _overlay.get()) {
            overlay->RemoveAllUIElementsFromHightlight();
            overlay->FadeBackgroundOut();
            overlay->SetHintVisible(false);
            overlay->SetHandVisible(false);
        }
        // Switched off at once, without waiting for the fade-out, which still brings the manager's
        // stored fade level down for the next walk.
        if (GameObject* fade = _fade.get()) fade->setActive(false);
        if (MenuStateManager* menu = MenuStateManager::Instance()) menu->contextTutorialRunning = false;
        _shown = false;
    }
    if (_highlight && !_inRoutine) stopCoroutine(_highlight);
    // Cleared even when the routine was not stopped, so that nobody later stops a routine through
    // an old handle.
    _highlight = CoroutineHandle();
    subscribe(false);
}

void TutorialLiveEventsUnlocked::setScrollEnabled(bool enabled) {
    game::LiveEventsPanel* panel = LiveEventsPanel.get();
    RectTransform* viewport = panel ? panel->scrollViewport.get() : nullptr;
    if (ScrollRect* scroll = viewport ? viewport->gameObject()->getComponent<ScrollRect>() : nullptr) scroll->setEnabled(enabled);
}

void TutorialLiveEventsUnlocked::subscribe(bool on) {
    game::LiveEventsPanel* panel = LiveEventsPanel.get();
    // The _subscribed test keeps the handler from being added twice and lets onDisable unsubscribe
    // again after putOverlayAway has done so.
    if (!panel || on == _subscribed) return;
    if (on) panel->eventsTilesRefreshed.add(this, &TutorialLiveEventsUnlocked::refreshHighlight);
    else panel->eventsTilesRefreshed.remove(this, &TutorialLiveEventsUnlocked::refreshHighlight);
    _subscribed = on;
}

} // namespace hm::game
