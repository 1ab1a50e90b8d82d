#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/liveevents/DotsNavigationHandler.h"
#include "game/liveevents/LeaderboardPanel.h"
#include "game/liveevents/LiveEventPopupInfoPanel.h"
#include "game/liveevents/LiveEventRenderPanel.h"
#include "game/liveevents/Tournament.h"
#include "game/liveevents/TournamentClaim.h"
#include "game/liveevents/TournamentRewardHandler.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"

namespace hm::game {

class LiveEventsPanel;

// The tournament popup of the live-events panel. For a running or coming tournament: its mode,
// the countdown to the start or the end (it closes itself when either passes), the description
// and the first place's chest, the daily board when the player is on it or else the mode's 3D
// preview, the requirement still missed, and play. For a tournament whose result waits: the
// results view with the claim.
class LiveEventPopup : public Behaviour {
    HM_COMPONENT(LiveEventPopup)

public:
    // ---- authored ----
    Ref<LiveEventsPanel> liveEventPanel;
    Ref<LiveEventRenderPanel> renderPanel;
    Ref<LiveEventPopupInfoPanel> infoPanel;
    Ref<DotsNavigationHandler> dotsNavigation;
    Ref<LeaderboardPanel> leaderboardPanel;
    Ref<GameObject> inputBlocker;
    Ref<Text> popupHeaderText;
    Ref<Text> timerText;
    Ref<LightweightMaskTimer> leightweightMaskTimer;
    Ref<GameObject> playPanel;
    Ref<DisableableButton> playButton;
    Ref<GameObject> requirementPanel;
    Ref<Text> requirementSkillText;
    Ref<Text> requirementLevelText;
    Ref<Image> skillImage;
    Ref<GameObject> claimPanel;
    Ref<DisableableButton> claimButton;
    Ref<TournamentRewardHandler> tournamentRewards;
    Ref<GameObject> tournamentResultsPanel;
    Ref<GameObject> dailyResultsContainer;
    Ref<GameObject> globalResultsContainer;
    Ref<Text> tournamentDailyPosition;
    Ref<Text> tournamentGlobalPosition;
    Ref<Text> tournamentScore;
    Ref<Image> emblemImage;
    std::vector<std::shared_ptr<Sprite>> promotedEmblemIcons;
    std::vector<std::shared_ptr<Sprite>> emblemIcons;
    Ref<Image> leagueColorBar;
    Ref<GameObject> leagueInfo;
    Ref<Text> leagueNameText;
    Ref<GameObject> promotionInfo;
    Ref<Text> promotionText;
    // Where the claimed chests open; the shop's panel when unset.
    Ref<ChestOpeningPanelHandler> chestOpeningPanel;

    void ShowPopup(const Tournament& tournament);
    void SetTournament(const Tournament& tournament);
    void PlayEvent();
    void ClaimRewards();
    void InitializeTournamentResults();
    void ClaimCompleted();
    void ClosePopup();

    const Tournament& tournament() const { return _tournament; }
    bool isTimerRunning() const { return _timerRunning; }
    bool isTournamentStarted() const { return _tournamentStarted; }
    bool isPromoted() const { return _promoted; }
    bool isGlobalResults() const { return _isGlobalResults; }

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void LeaderboardLoaded(bool success);
    void closeNoConnectionPopup();
    void showResultsPanelAfterPreview();

    Tournament _tournament;
    std::optional<TournamentResult> _result;
    bool _timerRunning = false;
    bool _tournamentStarted = false;
    bool _promoted = false;
    bool _isGlobalResults = false;
    bool _boardHooked = false;
    // Pushed on the window stack by ShowPopup, so only a shown popup pops it.
    bool _onStack = false;
};

} // namespace hm::game
