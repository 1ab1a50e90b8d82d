#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// Shoots the frog's tongue tip at a target, within a cone in front of the frog and a longest
// reach; when the tip, fully out, is close enough to the hero he is caught and dragged back with
// it. The tongue's look (segments from the mouth to the tip) follows the tip on its own.
class FrogTongueHandler : public Behaviour {
    HM_COMPONENT(FrogTongueHandler)

public:
    Ref<Transform> TongueBone;
    Ref<Transform> currentTarget;
    float MaxAngleSpan = 60.0f;
    float MaxTongueLength = 20.0f;
    float MaxTongueAffectionDistance = 3.0f;
    float GrabTime = 1.0f;
    float currentTongueEject = 0.0f;
    Vector3 tongueStart;
    Vector3 clampedTarget;
    bool playerDrag = false;
    Vector3 lerpedTarget;

    // A whole shot at `target`: out, catch, back.
    Coroutine TryGrabTarget(Ref<Transform> target, std::function<void()> grabSuccessfull);
    Coroutine TongueGrab(std::function<void()> grabAction);
    void TongueEject(float value) { currentTongueEject = value; }
    void CalculateClampedTarget();

protected:
    void start() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    bool _startKnown = false;
};

} // namespace hm::game
