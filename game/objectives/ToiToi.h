#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Coroutine.h"
#include "game/combat/AssetRef.h"
#include "game/objectives/AreaObjective.h"

namespace hm::game {

struct ToiToiSpecificData {
    AssetRef<GameObject> BandageTemplate;
    // Where bandages appear.
    Ref<Transform> SpawnTransform;
    std::uint8_t BandagesToPick = 3;
    // Rattled on each shake step (may be empty).
    Ref<Transform> ShakeTransform;
};

// A field toilet stocked with bandages: once the hero first steps into its circle it rattles in
// short series of shakes and, at the end of each series, throws out a bandage for him to pick up,
// until all are out.
class ToiToi : public AreaObjective {
    HM_COMPONENT(ToiToi)

public:
    // Game seconds between two shakes of one series.
    static constexpr float kShakeStepSeconds = 0.15f;
    static constexpr float kMinSeriesPause = 0.5f;
    static constexpr float kMaxSeriesPause = 2.0f;

    ToiToiSpecificData toiToiSpecificData;

    // One step of the current series of shakes; the last one hands out a bandage and starts the
    // next series after a pause.
    void shake();
    void spawnBandage();

    // ---- run state, for tests ----
    int collectCount() const { return _collectCount; }
    int currentBandageIndex() const { return _currentBandageIndex; }
    int currentShakeIndex() const { return _currentShakeIndex; }
    int shakeMaxIndex() const { return _shakeMaxIndex; }
    const std::vector<Ref<GameObject>>& bandages() const { return _bandages; }

protected:
    void objectiveAwake() override;
    float updateObjectiveProgress() override;

private:
    void onStarted() { shake(); }
    void onBandageCollected() { ++_collectCount; }
    Coroutine shakeAfter(float seconds);

    std::uint8_t _collectCount = 0;
    std::uint8_t _currentBandageIndex = 0;
    std::uint8_t _currentShakeIndex = 0;
    std::uint8_t _shakeMaxIndex = 0;
    std::vector<Ref<GameObject>> _bandages;
};

} // namespace hm::game
