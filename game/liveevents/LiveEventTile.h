#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveevents/Tournament.h"
#include "game/liveevents/TournamentClaim.h"
#include "game/liveevents/TournamentRewardHandler.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"

namespace hm::game {

class LiveEventPopup;
class LiveEventsPanel;

// One tournament on the live-events map: its mode, key kind and state (upcoming and over are
// greyed), the requirement the player still misses, the enter button that opens the tournament
// popup, and, while its result waits, the claim view with the place, league and reward.
class LiveEventTile : public Behaviour {
    HM_COMPONENT(LiveEventTile)

public:
    struct EventTileConfig {
        TournamentGameMode gameMode = TournamentGameMode::NONE;
        std::string backgroud;  // sprite name
        Color textColor = Color(1, 1, 1, 1);
    };

    static constexpr float kGreyClaimable = 79.0f / 255.0f;

    // ---- authored ----
    Ref<Text> eventName;
    Ref<Image> mainBackground;
    Ref<Image> bottomBackground;
    std::shared_ptr<Sprite> bottomBackgroundLeft;
    std::shared_ptr<Sprite> bottomBackgroundMiddle;
    std::shared_ptr<Sprite> bottomBackgroundRight;
    Ref<LiveEventPopup> liveEventPopup;
    Ref<LiveEventsPanel> liveEventsPanel;
    Ref<GameObject> playPanel;
    Ref<DelayedButton> enterButton;
    Ref<Image> keyIcon;
    Ref<GameObject> requirementPanel;
    Ref<Text> requirementSkillText;
    Ref<Text> requirementLevelText;
    Ref<Image> skillImage;
    Ref<GameObject> claimPanel;
    Ref<GameObject> claimPanelFade;
    Ref<DisableableButton> claimButton;
    Ref<GameObject> dailyResultsContainer;
    Ref<GameObject> globalResultsContainer;
    Ref<TournamentRewardHandler> tournamentRewards;
    Ref<Text> dailyLeagueInfo;
    Ref<Text> globalLeagueInfo;
    Ref<Text> tournamentDailyPosition;
    Ref<Text> tournamentGlobalPosition;
    Ref<Image> emblemImage;
    std::vector<std::shared_ptr<Sprite>> promotedEmblemIcons;
    std::vector<std::shared_ptr<Sprite>> emblemIcons;
    std::vector<EventTileConfig> eventConfigs;
    // Where the claimed chests open; the shop's panel when unset.
    Ref<ChestOpeningPanelHandler> chestOpeningPanel;

    void SetTournament(const Tournament& tournament);
    const Tournament& GetTournament() const { return _tournament; }
    void SetTileAligment(int aligment);
    void ShowLiveEventPopup();
    void InitializeClaimPanel();
    void ClaimRewards();
    void ClaimCompleted();

    // ---- state, read by the panel's checks ----
    bool isGreyed() const { return _greyed; }
    bool isEnterEnabled() const { return _enabled; }
    bool isClaimable() const { return _claimable; }
    bool isGlobalResults() const { return _isGlobalResults; }
    bool isPromoted() const { return _promoted; }
    // The shared grey material, loaded by the first tile.
    static std::shared_ptr<Material> grayedOutMaterial();
    // 384 at 4:3 and narrower, 512 at 16:9 and wider.
    static float tileWidthFor(float aspect);

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void applyVisualState(bool greyed, bool enabled, bool claimable);

    Tournament _tournament;
    std::vector<Ref<Image>> _tileImages;
    std::vector<Ref<Text>> _tileTexts;
    std::optional<TournamentResult> _result;
    bool _isGlobalResults = false;
    bool _promoted = false;
    bool _greyed = false;
    bool _enabled = false;
    bool _claimable = false;
};

} // namespace hm::game
