#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/WeaponSpecs.h"

namespace hm::game {

// The hero's segmented ammunition. What exists so far is what the gun asks of it: a magazine that
// spends one segment per fire burst and holds maxSegmentsAtATime segments, with unlimited stock
// unless the row says otherwise; the bar, reloads and pick-ups arrive with the hero's weapons.
class AmmoHandler : public Behaviour {
    HM_COMPONENT(AmmoHandler)

public:
    // Fills the magazine for a newly equipped gun.
    void Initialization(const WeaponSpecs& specs);
    void BurnOneSegment();
    bool IsMagEmpty() const { return _segments <= 0; }
    bool IsReloading() const { return false; }
    bool SentMagEmptyMessage = false;
    int segments() const { return _segments; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    int _segments = 0;
    bool _unlimited = true;
};

} // namespace hm::game
