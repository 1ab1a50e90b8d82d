#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The elite modifier of an enemy: a bigger body (scale x ScaleModifier). A killed elite undoes its
// size change so that the pooled body comes back at its normal size.
class EliteEnemyHandler : public Behaviour {
    HM_COMPONENT(EliteEnemyHandler)

public:
    float ScaleModifier = 1.0f;

    // Undoes the elite's size change once per enlargement (scale divided by ScaleModifier, box
    // collider height and centre height multiplied back).
    void restartScale();
    // Applies the size change (the counterpart of restartScale).
    void applyScale();
    bool isScaleRestarted() const { return _scaleRestarted; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    bool _scaleRestarted = true;
};

} // namespace hm::game
