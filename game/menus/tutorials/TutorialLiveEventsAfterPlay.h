#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/liveevents/LiveEventsPanel.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/tutorials/TutorialStep.h"

namespace hm::game {

// The second live-events walk, on the events panel once the player has played an event: it points
// at the tile of the event played (one of the first three) and ends with its tap. It looks again
// whenever the panel rebuilds its tiles, until it ends; with no suitable tile, or while the results
// of ended tournaments wait, it ends at once without a walk. Its start-up runs once per component,
// so the next chance after such an end is the next visit of the menu.
class TutorialLiveEventsAfterPlay : public Behaviour {
    HM_COMPONENT(TutorialLiveEventsAfterPlay)

public:
    // The played tile must be among the first three.
    static constexpr int kLastTeachableTile = 2;

    Ref<game::LiveEventsPanel> LiveEventsPanel;

    // Looks at the tiles again (the panel's eventsTilesRefreshed).
    void refreshHighlight();

    // ---- state, for the checks ----
    bool isShown() const { return _shown; }
    bool hasEnded() const { return _ended; }
    // The tile the walk points at, or -1.
    int taughtTile() const { return _tile; }

protected:
    void start() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine highlightRoutine();
    void startTutorial();
    void endTutorial();
    void tileClicked(int run);
    void setScrollEnabled(bool enabled);
    void subscribe(bool on);

    std::shared_ptr<TutorialStep> step1_ClickEvent;
    Ref<TutorialManager> _overlay;
    CoroutineHandle _highlight;
    bool _subscribed = false;
    bool _shown = false;
    bool _ended = false;
    bool _inRoutine = false;
    int _tile = -1;
    // Counts the end buttons set, so that only the newest one ends the walk.
    int _run = 0;
};

} // namespace hm::game
