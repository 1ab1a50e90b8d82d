#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/InGameMaskTimer.h"
#include "game/liveevents/KillingFeastLiveEventConfiguration.h"
#include "game/liveevents/LiveEventMode.h"

namespace hm::game {

class EliteEnemyHandler;

// The killing feast: as many kills as possible before the countdown runs out. Every kill while the
// mode is active counts; every elite that dies drops an hourglass that adds seconds to the
// countdown when the hero picks it up in time. The score is the kill count (higher is better) and
// the thresholds are kill counts. The waves come from the KillingFeastEnemySpawner on the same
// object.
class KillingFeastLiveEvent : public LiveEventMode {
    HM_COMPONENT(KillingFeastLiveEvent)

public:
    static constexpr int kInitialHourglasses = 10;

    // ---- authored on the template ----
    // The countdown element (holds an InGameMaskTimer).
    Ref<GameObject> timerTemplate;
    // The hourglass pick-up (holds a CollectHandler).
    Ref<GameObject> hourGlassTemplate;
    KillingFeastLiveEventConfiguration killingFeastLiveEventConfiguration;
    // The kill count at the top; its last child holds the count text.
    Ref<GameObject> topIndicator;

    std::int32_t GetScore() override { return killedEnemies; }
    std::string GetStartDescription() override;
    std::string GetNextRewardConditionDescription() override;

    // ---- state, for tools and tests ----
    std::int32_t getKilledEnemies() const { return killedEnemies; }
    const std::vector<Ref<GameObject>>& hourglasses() const { return hourGlassesPool; }
    InGameMaskTimer* countdown() const { return inGameMaskTimer.get(); }
    Text* killsText() const { return eliminationsCount.get(); }
    // Drops an hourglass at `p` (an elite's death does this).
    void dropHourglass(Vector3 p);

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
    void onEnemySpawned(GameObject* enemy);
    void onEnemyDied(GameObject* enemy, const Ref<EliteEnemyHandler>& elite);
    void onHourglassCollected();
    void onActivated();
    void punchCountdown();
    GameObject* createHourglass();

    Ref<GameObject> timer;
    Ref<GameObject> _topElement;
    std::vector<Ref<GameObject>> hourGlassesPool;
    Ref<Text> eliminationsCount;
    Ref<InGameMaskTimer> inGameMaskTimer;
    std::int32_t killedEnemies = 0;
    int _spawnSubscription = 0;
};

} // namespace hm::game
