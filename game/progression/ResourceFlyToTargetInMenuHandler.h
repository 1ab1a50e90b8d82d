#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// A flying icon of the menu (experience, keys): it pops up where it was made, drifts a little,
// shrinks and flies to its target counter, then reports what it carried and removes itself. An
// icon switched off on its way still reports its amount, so nothing it carried is lost.
class ResourceFlyToTargetInMenuHandler : public Behaviour {
    HM_COMPONENT(ResourceFlyToTargetInMenuHandler)

public:
    Ref<GameObject> CurrencyFlyTarget;
    // Raised once per flight with the amount carried.
    Event<int> OnTrasportCompleteAction;
    float AnimationStageTime = 0.5f;
    float ScaleStep1 = 3;
    float ScaleStep2 = 2;
    float ScaleStep3 = 1;
    int Id = 0;
    int NumberOfTransportedResource = 0;
    // Kept for the creator, which has already moved the start by it.
    Vector3 TransportPositionOffset{0, 0, 0};
    bool IsAnimating = false;

    void SetCurrencyFlyTarget(GameObject* target) { CurrencyFlyTarget = target; }
    void SetNumberOfTransportedResource(int amount) { NumberOfTransportedResource = amount; }
    void SetTransportPositionOffset(Vector3 offset) { TransportPositionOffset = offset; }
    // Starts the flight; nothing happens without a target.
    void Animate();

    // How a burst of `count` icons shares `amount`: each the integer share, the last the rest.
    static std::vector<int> splitShares(int amount, int count);

protected:
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void stage2();
    void stage3();
    void arrive();
    // Runs the callbacks once per flight.
    void report();

    int _flight = 0;
};

} // namespace hm::game
