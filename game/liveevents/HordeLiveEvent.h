#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/liveevents/HordeEnemySpawner.h"
#include "game/liveevents/HordeWaveEnemiesIndicator.h"
#include "game/liveevents/LiveEventMode.h"

namespace hm::game {

// The horde mode: a fixed list of waves, each starting once the previous one is cleared and its
// completed text has shown; the run is won when the last wave is cleared. The timer counts up and
// the score is that time in hundredths of a second (lower is better); the thresholds are times,
// and every threshold passed moves the run one reward set down.
class HordeLiveEvent : public LiveEventMode {
    HM_COMPONENT(HordeLiveEvent)

public:
    // ---- authored on the template ----
    // The run time at the top of the HUD (holds a LightweightMaskTimer).
    Ref<GameObject> topIndicator;
    Ref<HordeEnemySpawner> hordeEnemySpawner;
    // The wave number and the enemies left (holds a HordeWaveEnemiesIndicator).
    Ref<GameObject> leftWaveEnemiesIndicator;

    std::int32_t GetScore() override { return static_cast<std::int32_t>(timerFrameCount); }
    std::string GetStartDescription() override;
    std::string GetNextRewardConditionDescription() override;

    int GetCurrentWave() const { return currentWave; }
    int GetWavesCount() const;

    // ---- state, for tools and tests ----
    HordeWaveEnemiesIndicator* waveIndicator() const { return hordeWaveEnemiesIndicator.get(); }
    LightweightMaskTimer* topTimer() const { return _lightweightMaskTimer.get(); }
    // The centre text last asked for.
    const std::string& lastCenterText() const { return _lastCenterText; }

protected:
    void objectiveAwake() override;
    void objectiveUpdate() override;
    float updateObjectiveProgress() override;
    void updateRewardIndicatorDescription() override;
    void updateRewardsIndicator() override;
    float getRewardProgress() override;
    std::int32_t getRewardIndex() override;
    void onDestroy() override;

private:
    void onActivated();
    void onWaveCleared();
    void onCompletedTextShown();
    void showWaveText(int waveNumber);
    tween::SequencePtr showCenterText(const std::string& text);
    HordeEnemySpawner* spawner();

    Ref<LightweightMaskTimer> _lightweightMaskTimer;
    Ref<HordeWaveEnemiesIndicator> hordeWaveEnemiesIndicator;
    Ref<GameObject> _topElement;
    Ref<HordeEnemySpawner> _subscribedSpawner;
    int currentWave = 0;
    std::string _lastCenterText;
};

} // namespace hm::game
