#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/AssetRef.h"
#include "game/objectives/AreaObjective.h"

namespace hm::game {

struct EscapeFoodSpecificData {
    std::vector<AssetRef<GameObject>> FoodTemplates;
    // Where food is dropped, on the truck.
    Ref<Transform> FoodSpawnTransform;
    int FoodToCollectCount = 10;
    float MaxTruckSpeed = 4.0f;
    float TruckAcceleration = 2.0f;
    float FoodSpawnInterval = 3.0f;
};

// A food truck that drives off in random directions while the hero keeps up with it (stays in its
// circle), dropping food at intervals; the hero collects the food. Once all food is out the truck
// stops where it is. It never fails.
class EscapingFoodTruck : public AreaObjective {
    HM_COMPONENT(EscapingFoodTruck)

public:
    // A destination nearer than this (squared) is used up and a new one is looked for.
    static constexpr float kArrivedSqrDistance = 8.0f;
    static constexpr float kSearchDistance = 150.0f;
    static constexpr float kSearchRadius = 0.4f;
    static constexpr float kMaxTurnDegrees = 0.3f;
    static constexpr float kTurnRate = 2.5f;
    // New destinations tried in one frame; a truck boxed in waits and tries again next frame.
    static constexpr int kMaxDestinationAttempts = 16;

    EscapeFoodSpecificData escapeFoodSpecificData;

    Vector3 GetIndicatorDestinationPosition() override;

    // ---- run state, for the heads-up display and tests ----
    Vector3 currentDestination() const { return _currentDestination; }
    int collectCount() const { return _collectCount; }
    int spawnIndex() const { return _spawnIndex; }
    float nextPickupTimer() const { return _nextPickupTimer; }
    float currentSpeed() const { return _currentSpeed; }
    const std::vector<Ref<GameObject>>& foodObjects() const { return _food; }
    std::string counterText() const;

protected:
    void onPlayerDisabled() override;
    void onPlayerEnabled() override;
    void objectiveAwake() override;
    void objectiveUpdate() override;
    void updateTopCounter() override;
    float updateObjectiveProgress() override;
    void updateIndicatorStatus() override;

private:
    void onActivated();
    void onCompleted();
    void onFoodCollected();
    void findDestination();
    GameObject* firstActiveFood() const;

    Vector3 _currentDestination;
    int _collectCount = 0;
    int _spawnIndex = 0;
    std::vector<Ref<GameObject>> _food;
    float _nextPickupTimer = 0.0f;
    float _currentSpeed = 0.0f;
    int _terrainMask = 0;
    Ref<Rigidbody> _rigidbody;
};

} // namespace hm::game
