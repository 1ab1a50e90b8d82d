#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/InGameMaskTimer.h"
#include "game/liveevents/ChallengeDisplayContainer.h"
#include "game/liveevents/ChallengeSpawnerConnection.h"
#include "game/liveevents/LiveEventMode.h"

namespace hm::game {

// The challenge rush: small challenges shown a few at a time in slots, each with its own spawner
// running while it is placed; a finished one plays its slot's end look and the slot is refilled with
// the next challenge of the list, in a cycle, skipping those still placed. Every completed challenge
// makes the enemies tougher. The score is the number completed (higher is better) before the
// countdown runs out; the thresholds are challenge counts.
class ChallengeRushLiveEvent : public LiveEventMode {
    HM_COMPONENT(ChallengeRushLiveEvent)

public:
    // ---- authored on the template ----
    float eventTime = 180.0f;
    std::int32_t challengesCountAtATime = 2;
    std::vector<ChallengeSpawnerConnection> challenges;
    ChallengeMultipliers challengeMultipliers;
    // The countdown element (holds an InGameMaskTimer).
    Ref<GameObject> timerTemplate;
    // The slot panel; holds the first ChallengeDisplay.
    Ref<GameObject> challengesTracker;
    // The count of challenges done at the top; its last child holds the count text.
    Ref<GameObject> topIndicator;

    std::int32_t GetScore() override { return challengesDone; }
    std::string GetStartDescription() override;
    std::string GetNextRewardConditionDescription() override;

    // ---- state, for tools and tests ----
    std::int32_t getChallengesDone() const { return challengesDone; }
    std::int32_t getCurrentActiveChallenges() const { return currentActiveChallenges; }
    const std::vector<ChallengeContainer>& containers() const { return actualChallenges; }
    const std::vector<ChallengeDisplayContainer>& slots() const { return challengeDisplays; }
    InGameMaskTimer* countdown() const { return inGameMaskTimer.get(); }
    Text* doneText() const { return challengesCount.get(); }
    // Places challenges in the free slots, in list order from where the cycle stands.
    void updateChallenges(float delay, bool startChallenge);

protected:
    void objectiveAwake() override;
    void objectiveStart() override;
    void objectiveUpdate() override;
    void onDestroy() override;
    float updateObjectiveProgress() override;
    void updateRewardIndicatorDescription() override;
    void updateRewardsIndicator() override;
    float getRewardProgress() override;
    std::int32_t getRewardIndex() override { return rewardSetIndex - 1; }

private:
    void prepareChallenges();
    void subscribeSlot(int slot);
    void onSlotReady(int slot);
    void onActivated();
    void onModeCompleted();
    void onChallengeCompleted(int container);
    void onChallengeFailed(int container);
    void endPlacement(int container);
    void updateMultipliers();
    void punchCountdown();

    Ref<GameObject> timer;
    Ref<GameObject> _topElement;
    Ref<GameObject> _trackerPanel;
    Ref<Text> challengesCount;
    Ref<InGameMaskTimer> inGameMaskTimer;
    std::vector<ChallengeContainer> actualChallenges;
    std::vector<ChallengeDisplayContainer> challengeDisplays;
    std::vector<int> _slotSubscriptions;
    std::int32_t currentActiveChallenges = 0;
    std::int32_t currentChallengeIndex = 0;
    std::int32_t challengesDone = 0;
    bool _shortListLogged = false;
};

} // namespace hm::game
