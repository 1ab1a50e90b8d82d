#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// A marker that falls from the sky and calls a ghost ally in where it lands; it tells the ghost
// where its beacon is and sends the ghost away once it has come back to the beacon while the
// current objective is "OBJECTIVE_RETURN_TO_BEACON". One ghost in its life.
class GhostBeacon : public Behaviour {
    HM_COMPONENT(GhostBeacon)

public:
    Ref<GameObject> trail;
    float beaconSpeed = 25.0f;

    void setGhostInfo(const std::string& ghostName, int ghostLevel);

    bool spawned() const { return _spawned; }
    bool configured() const { return _configured; }
    GameObject* ghost() const { return _ghost.get(); }

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    bool _spawned = false;
    bool _wasBeaconAssigned = false;
    Ref<GameObject> _ghost;
    std::string _ghostName;
    int _ghostLevel = 1;
    bool _configured = false;
};

} // namespace hm::game
