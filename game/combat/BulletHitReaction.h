#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace hm::game {

// An extra effect of a projectile when it touches something (a status effect, split or divided
// damage, an explosion). The projectile finds the reaction on its own object when it is armed and
// runs it after its own hit.
class BulletHitReaction : public Behaviour {
public:
    BulletHitReaction() = default;
    BulletHitReaction(const BulletHitReaction&) = default;
    ~BulletHitReaction() override = default;

    virtual void react(GameObject* target) = 0;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
