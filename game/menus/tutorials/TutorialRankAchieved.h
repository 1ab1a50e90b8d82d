#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/tutorials/TutorialStep.h"
#include "game/progression/ranks/RanksProgressionScrollHandler.h"

namespace hm::game {

// The walk of the ranks screen: first what a rank asks for (a tap anywhere goes on), then the
// reward of the strip's second tile, whose button ends the walk. The strip stands still while the
// walk shows and scrolls again after it. Runs each time its object is switched on.
class TutorialRankAchieved : public Behaviour {
    HM_COMPONENT(TutorialRankAchieved)

public:
    // What the first step lifts above the fade, in this order.
    std::vector<Ref<GameObject>> RequirementsHighlightObjects;
    Ref<game::RanksProgressionScrollHandler> RanksProgressionScrollHandler;
    // The strip's clipping mask, switched off and on after the walk so that it clips its tiles
    // again once the lifted canvases are gone.
    Ref<Behaviour> StripMask;

    // ---- state, for the checks ----
    // 0 before the walk, 1 or 2 while a step shows, 3 once over.
    int currentStep() const { return _step; }
    bool isRunning() const { return _step == 1 || _step == 2; }

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void step1DescribeRequirements();
    void step2ClaimReward();
    void finish();
    void abandon(const char* what);
    void putOverlayAway();
    void setStripScrollEnabled(bool enabled);
    Coroutine reclipStrip();

    std::shared_ptr<TutorialStep> step1_DescribeRequirements;
    std::shared_ptr<TutorialStep> step2_ClaimReward;
    Ref<TutorialManager> _overlay;
    Ref<GameObject> _fade;
    Callback<> _backBefore;
    bool _shown = false;
    int _step = 0;
    int _run = 0;
};

} // namespace hm::game
