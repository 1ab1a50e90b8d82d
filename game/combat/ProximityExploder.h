#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/time/Coroutine.h"
#include "game/combat/HealthType.h"
#include "game/combat/SelfExploder.h"

namespace hm::game {

// A mine: thrown like any exploder, it arms one second after it first touches the ground and
// from then on bursts as soon as a target of its detection type comes within its detection
// range, drawing that range as a ring on the ground.
class ProximityExploder : public SelfExploder {
    HM_COMPONENT(ProximityExploder)

public:
    static constexpr int kGroundLayer = 8;
    static constexpr int kDropThroughLayer = 12;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr float kArmDelay = 1.0f;

    // ---- authored ----
    float detectionRange = 3.0f;
    HealthType detectionType = HealthType::TYPE_HOSTILE;
    Ref<LineRenderer> detectionLineRenderer;

    // Out of its pool a mine is unarmed again: it must land before it can go off.
    void reset() override;

    bool isOnGround() const { return onGround; }
    float detectionLineRadius() const { return _detectionLineRadius; }
    // Game time of the first touch of the ground since it left its pool; -1 before.
    float groundContactTime() const { return _groundContactTime; }

protected:
    void start() override;
    void update() override;
    void onCollisionEnter(Collision& collision) override;
    void onDisable() override;

private:
    Coroutine ArmProximity();

    float _detectionLineRadius = 0.0f;
    bool onGround = false;
    int _layerBeforeArming = -1;
    float _groundContactTime = -1.0f;
    CoroutineHandle _arming;
};

} // namespace hm::game
