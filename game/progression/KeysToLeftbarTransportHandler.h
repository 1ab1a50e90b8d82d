#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// Sends a burst of key icons from a shop tile to the side bar when keys are bought, the amount
// split over the icons; each landing makes the side bar sparkle by its share.
class KeysToLeftbarTransportHandler : public Behaviour {
    HM_COMPONENT(KeysToLeftbarTransportHandler)

public:
    // One is drawn per icon.
    std::vector<Ref<GameObject>> FlyingPrefabs;
    Ref<Transform> TransportTargetPosition;
    Ref<Transform> TransportSourcePosition;
    Vector3 TransportPositionOffset{0, 0, 0};
    float ZElementPositionStep = 0;
    bool AngleSwing = true;
    int NumberOfElements = 10;
    Ref<ParticleSystem> ReachTargetParticleVFXToEmit;

    void SetTransportSourcePosition(Transform* source) { TransportSourcePosition = source; }
    void SetNumberOfElements(int count) { NumberOfElements = count; }
    void SetFlyingPrefabs(std::vector<Ref<GameObject>> prefabs) { FlyingPrefabs = std::move(prefabs); }
    void Animate(int amount) { StartAnimate(amount); }
    void StartAnimate(int amount);

    // Keys landed since the component was made.
    int keysLanded() const { return _landed; }

protected:
    bool usesFrameUpdates() const override { return false; }
    Coroutine iconRoutine(int index, int share, float delay);
    void onIconArrived(int share);

private:
    int _landed = 0;
};

} // namespace hm::game
