#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/time/Coroutine.h"
#include "game/liveevents/LiveEventsPanel.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/tutorials/TutorialStep.h"

namespace hm::game {

// The first live-events walk, run once live events open for the player: the side bar's events
// button, the rewards and the game modes on the events panel, then a tap on the first event's
// tile. The tiles come and go with the panel's schedule, so the walk lifts them again whenever the
// panel reports rebuilt tiles. Runs each time its object is switched on; while its overlay shows,
// the menu's back key is the walk's.
class TutorialLiveEventsUnlocked : public Behaviour {
    HM_COMPONENT(TutorialLiveEventsUnlocked)

public:
    // ---- authored ----
    Ref<GameObject> RankAchievedContinueButton;
    Ref<GameObject> EventsSidebarSectionButton;
    Ref<game::LiveEventsPanel> LiveEventsPanel;

    // ---- the walk's own ----
    // How many tiles, from the first, get their enter button lifted.
    int tilesToHighlightAmount = 0;
    // The first tile is lifted clickable and its tap ends the walk.
    bool firstTileClickable = false;

    // Lifts the tiles again (the panel's eventsTilesRefreshed).
    void refreshHighlight();

    // ---- state, for the checks ----
    // 0 before the walk, 1 to 4 while a step shows, 5 once finished.
    int currentStep() const { return _step; }
    bool isRunning() const { return _step >= 1 && _step <= 4; }

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void step1ClickEventsSidebarButton();
    void step2EventsExplanation();
    void step3FirstEventExplanation();
    void step4ClickFirstEvent();
    void executeStep2();
    void executeStep3();
    void executeStep4();
    void finish();
    // The end-button action of a step: moves this run on from `fromStep`, and nothing else.
    std::function<void()> leadsOn(int fromStep, void (TutorialLiveEventsUnlocked::*next)());
    // A step's target is missing: the walk cannot go on, so it ends for good, with a log.
    void abandon(const char* what);
    void putOverlayAway();
    void setScrollEnabled(bool enabled);
    void subscribe(bool on);
    Coroutine highlightRoutine();
    Coroutine delayedHandMovement(Ref<GameObject> target, Vector2 relativeOffset);

    std::shared_ptr<TutorialStep> step1_ClickEventsSidebarButton;
    std::shared_ptr<TutorialStep> step2_EventsExplanation;
    std::shared_ptr<TutorialStep> step3_FirstEventExplanation;
    std::shared_ptr<TutorialStep> step4_ClickFirstEvent;
    Ref<TutorialManager> _overlay;
    Ref<GameObject> _fade;
    CoroutineHandle _highlight;
    bool _subscribed = false;
    // The overlay shows because of this walk.
    bool _shown = false;
    // The highlight routine is running the code that ends the walk: it must not be stopped there.
    bool _inRoutine = false;
    int _step = 0;
    int _run = 0;
};

} // namespace hm::game
