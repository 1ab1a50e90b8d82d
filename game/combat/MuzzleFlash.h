#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// A muzzle flash that never looks the same twice: each appearance turns it about its own vertical
// axis by a random angle.
class MuzzleFlash : public Behaviour {
    HM_COMPONENT(MuzzleFlash)

protected:
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
