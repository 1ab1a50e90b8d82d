#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace hm::game {

// An ammunition pick-up: when the hero collects it, his stock grows by AmmoCount segments and a
// "+N" rises over him in the pick-up colour.
class AmmoPickupHandler : public Behaviour {
    HM_COMPONENT(AmmoPickupHandler)

public:
    static constexpr float kTextHeight = 2.5f;
    // Shared by every ammunition pick-up: red 241, green 153, blue 41.
    static inline const Color ammoColor = Color(0.9450981f, 0.6f, 0.1607843f, 1.0f);

    int AmmoCount = 1;

    void ammoPickedUp();

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
