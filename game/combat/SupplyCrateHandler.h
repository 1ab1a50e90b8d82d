#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/combat/HealthHandler.h"

namespace hm::game {

// A destructible crate: when it breaks it scatters ammunition pick-ups around itself on a circle
// and its visible body goes.
class SupplyCrateHandler : public Behaviour {
    HM_COMPONENT(SupplyCrateHandler)

public:
    Ref<GameObject> AmmoDropPrefab;
    Ref<GameObject> SupplyContainer;
    int SpawnedAmmoCrates = 4;

    void onDeath(GameObject* go);

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<HealthHandler> healthHandler;
};

} // namespace hm::game
