#pragma once

#include "game/combat/AssetRef.h"
#include "game/enemies/AIHandler.h"

namespace hm::game {

// A spider that runs at the hero and bursts once it gets there: poison on the hero's side and on
// neutral objects around it, a lingering poison patch and a burst effect.
class ExploderSpiderAI : public AIHandler {
    HM_COMPONENT(ExploderSpiderAI)

public:
    static constexpr float kBurstRadius = 3.0f;

    AssetRef<GameObject> DoTAreaTemplate;
    AssetRef<GameObject> ExplosionTemplate;
    int explosionDmg = 0;

    using AIHandler::kill;
    void kill() override;

    bool hasExploded() const { return exploded; }

protected:
    void update() override;

    // Once in the object's lifetime: a pooled spider that burst does not burst again.
    bool exploded = false;
};

} // namespace hm::game
