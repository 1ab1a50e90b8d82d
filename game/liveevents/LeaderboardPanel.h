#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/liveevents/BoardHandler.h"
#include "game/liveevents/Tournament.h"

namespace hm::game {

// The two-tab panel of one tournament: the league header, the daily board (loaded by the panel's
// owner) and the global board (loaded the first time its tab is opened after the panel shows).
class LeaderboardPanel : public Behaviour {
    HM_COMPONENT(LeaderboardPanel)

public:
    static constexpr float kFocusBarSlideSeconds = 0.4f;

    Ref<RectTransform> dailyFocusBar;
    Ref<RectTransform> globalFocusBar;
    Ref<Text> leagueName;
    Ref<BoardHandler> dailyBoard;
    Ref<BoardHandler> globalBoard;
    std::vector<Ref<GameObject>> globalBoardObjectsToHide;

    void SetTournament(const Tournament& tournament);
    void ShowDailyBoard();
    void ShowGlobalBoard();
    void DailyLeaderboardButtonOnClick();
    void GlobalLeaderboardButtonOnClick();
    void UpdateFocusBarPosition(float x);
    void UpdateGlobalFocusBarPosition(float x);

    bool globalLeaderboardRequested() const { return _globalLeaderboardRequested; }

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void slideBars(float dailyX, float globalX);

    float _dailyFocusBarPositionOffset = 0.0f;
    float _globalFocusBarPositionOffset = 0.0f;
    Tournament _tournament;
    bool _hasTournament = false;
    bool _globalLeaderboardRequested = false;
};

} // namespace hm::game
