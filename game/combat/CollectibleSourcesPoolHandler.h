#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/PoolIds.h"

namespace hm::game {

// Sits on the mission coordinator's object and makes sure the pick-up pools exist: the three coin
// pools when it is first enabled, any other pick-up pool (the gems) on first need.
class CollectibleSourcesPoolHandler : public Behaviour {
    HM_COMPONENT(CollectibleSourcesPoolHandler)

public:
    bool IsSmallCoinPoolCreated = false;
    bool IsMediumCoinPoolCreated = false;
    bool IsLargeCoinPoolCreated = false;
    bool IsGemPoolCreated = false;

    // Makes the pool of one of the four pick-up ids once; other ids are ignored.
    void PoolInit(PoolIds id);

    // The template of a pick-up pool id (used when no pool can be had); null for other ids.
    static const char* templatePath(PoolIds id);

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
