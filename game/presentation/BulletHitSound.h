#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Marks a projectile's hit-sound object; it has no behaviour of its own.
class BulletHitSound : public Behaviour {
    HM_COMPONENT(BulletHitSound)

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
