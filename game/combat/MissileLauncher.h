#pragma once

#include "game/combat/IBulletOfGroup.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {

// Flies one missile of a volley from its launch point down to the ground at the target point,
// along a sideways arc set by its number in the volley: missiles 0 and 1 fly straight, 2 and 3
// swing one amplitude to opposite sides, 4 and 5 two, and so on, so a volley fans out and meets
// again. The ground distance is covered linearly in 1 / speed seconds.
class MissileLauncher : public MovementHandler, public IBulletOfGroup {
    HM_COMPONENT(MissileLauncher)

public:
    float maxDistance = 20.0f;
    float amplitude = 1.0f;

    bool hasReachedTarget() override { return time * dist > dist; }
    bool hasTarget() override { return false; }
    void setTarget(GameObject* target) override;
    void setTarget(Vector3 point) override;
    Vector3 getDirectionVector() override { return Vector3::zero(); }
    float getTimeToTarget() override { return speed != 0.0f ? 1.0f / speed : -1.0f; }
    void SetNumber(int number) override { this->number = static_cast<float>(number); }

    // The position at flight progress t (0 at launch, 1 at the target).
    Vector3 positionAt(float t) const;

    Vector3 startPos = Vector3::zero();
    Vector3 forwardToTarget = Vector3::zero();
    float dist = 0.0f;
    float time = 0.0f;
    float sign = 1.0f;
    float number = 0.0f;

protected:
    void fixedUpdate() override;
};

} // namespace hm::game
