#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/citymap/MapGenerator.h"
#include "game/core/RewardType.h"
#include "game/liveevents/CenterInfo.h"
#include "game/liveevents/LiveEventFailScreenController.h"
#include "game/liveevents/LiveEventMode.h"
#include "game/liveevents/LiveEventSuccessScreenController.h"
#include "game/liveevents/TournamentGameMode.h"
#include "game/liveevents/WaveClearedPanelHandler.h"
#include "game/objectives/Mission.h"

namespace hm::game {

// The "Game" scene's coordinator of a live-event run; outside one it switches itself off. The
// run's mode objective is made under its object. It plays the HUD's start sequence (which starts
// the mode), routes the mode's completion, its failure and the hero's death to the end screens,
// shows the wave-cleared reward banners one at a time, shows centre texts for the modes, switches
// the HUD's registered objects around the end screens, and owns the two score rules the boards
// and screens share.
class LiveEventModeController : public Behaviour {
    HM_COMPONENT(LiveEventModeController)

public:
    struct RewardWithAmount {
        ::hm::game::RewardType RewardType = ::hm::game::RewardType::REWARD_NONE;
        std::int32_t Amount = 0;
    };
    static constexpr std::size_t kRewardQueueRoom = 3;

    // The scene's active controller, found on first use; null outside a live-event run.
    static LiveEventModeController* Instance();

    // ---- set in the scene ----
    Ref<Transform> CanvasTransform;
    Ref<::hm::game::MapGenerator> MapGenerator;
    std::vector<Ref<GameObject>> ObjectsToHide;
    CenterInfo centerInfo;
    Ref<LiveEventSuccessScreenController> liveEventSuccessScreenController;
    Ref<LiveEventFailScreenController> liveEventFailScreenController;
    Ref<WaveClearedPanelHandler> waveClearedPanelHandler;

    // The mode: the objective of the mission's first entry; none when it is not a live-event mode.
    LiveEventMode* modeObjective() const;
    std::int32_t GetScore() const;
    LiveEventFailScreenController* GetFailureScreenHandler() const { return liveEventFailScreenController.get(); }
    // The hero died (3.5 s ago): the failure screen, or the success screen with a revive offer.
    void PlayerDied();
    void ShowRewardPopup(RewardType rewardType, std::int32_t rewardAmount);
    tween::SequencePtr ShowCenterText(const std::string& text);
    void AddObjectToHide(GameObject* object);
    void SwitchObjectsToHide(bool state);

    // Whether the left score beats the right one: higher wins, except in the horde (lower time
    // wins, and any time beats a best of 0 or less). A mode outside the enumeration logs and never wins.
    static bool IsScoreBetter(TournamentGameMode tournamentGameMode, std::int32_t leftSideScore,
                              std::int32_t rightSideScore);
    // The score as the player reads it: the horde's as a time, the others as the number.
    static std::string GetProgressRepresentation(TournamentGameMode tournamentGameMode, std::int32_t score);

    std::size_t queuedRewards() const { return rewardQueue.size(); }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void onModeCompleted();
    void onModeFailed();

    std::deque<RewardWithAmount> rewardQueue;
    Ref<Mission> currentMission;
    Ref<LiveEventMode> _subscribedMode;
};

} // namespace hm::game
