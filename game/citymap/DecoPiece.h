#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// A decoration of an authored level. Scaled below minColliderScale it is too small to block the
// way, so it switches its colliders off when it starts.
class DecoPiece : public Behaviour {
    HM_COMPONENT(DecoPiece)

public:
    float minScale = 0.0f;
    float maxScale = 0.0f;
    float minColliderScale = 0.0f;
    float weight = 0.0f;
    std::vector<Ref<DecoPiece>> childObjects;
    int maxChildren = 0;
    int maxChildDepth = 0;
    float childDistance = 0.0f;

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
