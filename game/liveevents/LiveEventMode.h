#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/citymap/MapGenerator.h"
#include "game/core/CustomReward.h"
#include "game/liveevents/LiveEventRewardsIndicator.h"
#include "game/objectives/Objective.h"

namespace hm {
class Text;
}

namespace hm::game {

// What the three live-event modes share: the tournament's reward sets (remote texts per league,
// falling back to lower leagues and then to the template's rows) and the cumulative thresholds a
// run climbs through, the rewards indicator, the mode timer in hundredths of a second, and the
// spawn points spread around the generated map towards its border, handed to every wave spawner
// on the mode's object. The mode's single objective entry makes it under the run controller.
class LiveEventMode : public Objective {
public:
    struct Rewards {
        std::int32_t EventTrophiesAmount = 0;
        std::int32_t CoinsAmount = 0;
        std::int32_t GemsAmount = 0;
        std::int32_t KeyAmount = 0;
    };

    static constexpr int TIMER_UPDATE_RATE = 100;
    static constexpr std::uint32_t kMaxTimerCount = 2147483647u;
    static constexpr long long kMicrosecondsPerTick = 10000;
    // Failed navigation samples after which the spawn-point search keeps what it found.
    static constexpr int kMinFailedSpawnSamples = 16;

    // ---- authored on the template ----
    std::vector<std::vector<CustomReward>> liveEventRewards;
    std::int32_t rewardSetCount = 0;
    std::string rewardSetsThresholdsString;
    Ref<GameObject> rewardIndicatorToSpawn;
    std::int32_t spawnPointsCount = 1;

    // ---- what the run controller, the HUD and the end screens call ----
    virtual std::int32_t GetScore() { return 0; }
    virtual std::string GetNextRewardConditionDescription() { return {}; }
    virtual std::string GetStartDescription() { return {}; }
    std::int32_t GetRewardIndex() { return getRewardIndex(); }
    std::int32_t GetMaxRewardIndex() const { return maxRewardIndex; }
    Rewards GetRewards() {
        updateRewards();
        return rewards;
    }
    // The template's completion: the completed notification, then inactive.
    void LiveEventEndObjectiveCallback();
    // Computes the spawn points on the generated map and hands them to the spawners.
    void calculateSpawnerSpawnPoints();

    // ---- state, for the HUD, tools and tests ----
    LiveEventRewardsIndicator* rewardIndicatorInstance() const { return rewardIndicator.get(); }
    const std::vector<std::int32_t>& thresholds() const { return rewardSetsThresholds; }
    const std::vector<std::vector<CustomReward>>& rewardSets() const { return customRewards; }
    std::int32_t getRewardSetIndex() const { return rewardSetIndex; }
    std::int32_t getCurrentThresholdSum() const { return currentThresholdSum; }
    std::int32_t getPreviousThresholdSum() const { return previousThresholdSum; }
    std::uint32_t timerCount() const { return timerFrameCount; }
    float getActualTime() const { return static_cast<float>(timerFrameCount) / TIMER_UPDATE_RATE; }
    bool isThereNextRewardsSet() const { return rewardSetIndex < rewardSetCount; }
    int getCustomRewardsLength() const { return static_cast<int>(customRewards.size()); }
    const std::vector<Vector3>& spawnPoints() const { return _spawnPoints; }

    // The spawn points of a map rectangle: `n` rays from its centre starting at `start` degrees,
    // each point between about half-way and the border, put on the walkable ground by `sample`
    // (false: no ground there). Gives up after `maxFailures` failed samples with what it found.
    using GroundSample = std::function<bool(Vector3 point, Vector3& onGround)>;
    static std::vector<Vector3> spreadSpawnPoints(Rect rect, int n, int start, const GroundSample& sample,
                                                  int maxFailures);
    // Where the ray from the rectangle's centre at `angle` degrees (from +x towards +y) meets its
    // border.
    static Vector2 projectToRectEdgeRad(Rect rect, float angle);

    // Reward sets and thresholds again, from the remote values and the template (done on waking).
    void initializeRewards();
    void increaseTimer(float deltaTime) { updateTimer(deltaTime, +1); }
    void decreaseTimer(float deltaTime) { updateTimer(deltaTime, -1); }
    void changeRewardSet();

protected:
    LiveEventMode() = default;

    void awake() override;
    void onDestroy() override;

    void objectiveAwake() override;
    void objectiveUpdate() override;
    float updateObjectiveProgress() override { return 0.0f; }
    int getTrackerState() override { return 0; }
    void updateTrackerStates(std::vector<std::string>& states) override { (void)states; }
    void finishObjective() override;

    virtual void updateRewardsIndicator() {}
    virtual float getRewardProgress() { return 0.0f; }
    virtual void updateRewardIndicatorDescription() {}
    virtual std::int32_t getRewardIndex() { return rewardSetIndex; }

    void updateRewards();
    // For the modes whose thresholds are counts (kills, challenges): the next set as "N unit",
    // the indicator's unit, count and chest, and the share of the way from the last set to the
    // next (0 when two sums are equal).
    std::string countedRewardCondition(const std::string& unitTextId) const;
    void describeCountedRewardUnit(const std::string& unitTextId);
    void showCountedReward();
    float countedRewardProgress(std::int32_t done) const;
    std::vector<Vector3> getSpawnPoints();
    // The run controller's canvas and map generator (none outside a run).
    static Transform* controllerCanvas();
    MapGenerator* mapGenerator() const;
    // A widget made from `tpl` as the canvas's first child; none without a template or canvas.
    static GameObject* spawnOnCanvas(const GameObject* tpl, const char* what);
    // The first text under a HUD element's last child: where its count is written.
    static Text* countLabel(GameObject* element);

    Ref<LiveEventRewardsIndicator> rewardIndicator;
    std::vector<std::int32_t> rewardSetsThresholds;
    std::vector<std::vector<CustomReward>> customRewards;
    Rewards rewards;
    std::int32_t rewardSetIndex = 0;
    std::int32_t maxRewardIndex = -1;
    std::int32_t currentThresholdSum = 0;
    std::int32_t previousThresholdSum = 0;
    // Frame time not yet turned into ticks, in microseconds.
    long long timerUpdateTime = 0;
    std::uint32_t timerFrameCount = 0;

private:
    void updateTimer(float deltaTime, int component);
    void processOneSetOfRewards(const std::string& resource, int setIndex);

    Ref<MapGenerator> _subscribedGenerator;
    std::vector<Vector3> _spawnPoints;
};

} // namespace hm::game
