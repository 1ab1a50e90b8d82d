#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Text.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/navigation/MenuPanelsManager.h"

namespace hm::game {

// The main menu's live-event badge: the countdown of the current event (hidden on the listed
// panels), and, while tournament results wait, a claim notice with their number, shown
// everywhere.
class LiveEventsTimerHandler : public Behaviour {
    HM_COMPONENT(LiveEventsTimerHandler)

public:
    static constexpr float kUpdatePeriod = 0.3f;

    Ref<GameObject> TimerRoot;
    Ref<Text> AdditionalText;
    // Named apart from its type, which a member of the same name would hide.
    Ref<LightweightMaskTimer> LightweightMaskTimerRef;
    Ref<GameObject> NotificationRoot;
    Ref<Text> NotificationText;
    std::vector<Ref<MenuPanel>> HideInsideThisMenuPanels;
    Ref<MenuPanelsManager> MenuPanelsManagerRef;

    // One update of the badge (the routine runs it every 0.3 s).
    void UpdateBadge();

protected:
    void onEnable() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine updateRoutine();
};

} // namespace hm::game
