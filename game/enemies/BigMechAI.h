#pragma once

#include <optional>

#include "engine/render/LineRenderer.h"
#include "game/combat/ShootingHandler.h"
#include "game/enemies/PilotedMechAI.h"

namespace hm::game {

// The big mech: a piloted mech that, between its gun's attacks, charges a laser at the spot where
// its target stood when the charge began. A beam grows from the muzzle and a ring grows around the
// spot; when the charge is full a pooled explosion goes off there. The beam never follows the
// target, so a target that moves away in time is spared.
class BigMechAI : public PilotedMechAI {
    HM_COMPONENT(BigMechAI)

public:
    static constexpr float kLaserAimAngle = 2.5f;
    static constexpr float kRingRadius = 3.0f;
    static constexpr float kBeamWidth = 0.1f;

    float laserAttackCooldown = 4.0f;
    float laserAttackDelay = 1.5f;
    PoolIds laserExplosion = PoolIds::POOLED_UNNASSIGNED;
    Ref<LineRenderer> primaryLineRenderer;
    Ref<LineRenderer> secondaryLineRenderer;
    int secondaryLinePoints = 24;

    void reset() override;
    void startLaserAttack();
    void endLaserAttack();

    bool isLaserAttackActive() const { return _laserAttackActive; }
    std::optional<Vector3> laserTarget() const { return _laserTarget; }

protected:
    void start() override;
    void update() override;

    std::optional<Vector3> _laserTarget;
    float _laserStamp = 0.0f;
    bool _laserAttackActive = false;
    bool isLaserPoolCreated = false;
    Ref<ShootingHandler> _shootingHandler;
};

} // namespace hm::game
