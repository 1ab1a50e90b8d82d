#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace hm::game {

// A gear item the hero places in the world (a turret, a decoy). For now it only holds the
// running-time display its heads-up element hands it; the gear items give it its life.
class PlayerSpawned : public Behaviour {
    HM_COMPONENT(PlayerSpawned)

public:
    // The countdown's root and its fill, shown while the item runs.
    Ref<GameObject> durationFillBase;
    Ref<Image> durationFill;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
