#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/objectives/Objective.h"
#include "game/objectives/ObjectiveItems.h"

namespace hm::game {

// The tracker states of the pick-up objective.
enum class PickupItemsFromEnemiesState : std::int32_t {
    NoItemsToPickup = 0,
    ItemsToPickupExist = 1,
};

// Some spawned enemies carry an item they drop when they die; the hero picks the items up. The top
// counter shows "2/5". Enemies are marked from the objective's creation on, but an item drops only
// from one that dies while the objective is active.
class PickupItemsFromEnemies : public Objective {
    HM_COMPONENT(PickupItemsFromEnemies)

public:
    PickupItemsFromEnemiesSpecificData pickupItemsFromEnemiesSpecificData;

    Vector3 GetIndicatorDestinationPosition() override;

    // ---- run state, for the heads-up display and tests ----
    int collectCount() const { return _collectCount; }
    int spawnIndex() const { return _spawnIndex; }
    const std::vector<Ref<GameObject>>& itemObjects() const { return _items; }
    const std::vector<Ref<GameObject>>& enemiesThatHaveDrop() const { return _enemiesThatHaveDrop; }
    std::string counterText() const;

protected:
    void onPlayerDisabled() override;
    void onPlayerEnabled() override;
    void objectiveAwake() override;
    void objectiveUpdate() override;
    void updateTopCounter() override;
    float updateObjectiveProgress() override;
    int getTrackerState() override;
    void updateTrackerStates(std::vector<std::string>& states) override;
    void onDestroy() override;

private:
    void onEnemySpawned(GameObject* enemy);
    void onMarkedEnemyDied(GameObject* enemy);
    void onItemCollected();
    void onActivated() { scaleTopDescriptionOnObjectiveActive(); }
    void onCompleted();
    bool anyItemActive() const;

    int _collectCount = 0;
    int _spawnIndex = 0;
    std::vector<Ref<GameObject>> _items;
    std::vector<Ref<GameObject>> _enemiesThatHaveDrop;
    int _spawnSubscription = 0;
};

} // namespace hm::game
