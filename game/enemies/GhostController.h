#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The scene's allied ghost heroes. So far only what objectives ask of it: the ghosts it spawned.
class GhostController : public Behaviour {
    HM_COMPONENT(GhostController)

public:
    // The scene's controller, found on first use; null when the scene has none.
    static GhostController* Instance();

    std::vector<GameObject*> getSpawnedGhosts() const;

    std::vector<Ref<GameObject>> spawnedGhosts;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
