#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Gives every "Color" part of its object one shared private material showing a random row of the
// 16-row palette, once, when the object is created; then removes itself.
class RandomColorAssigner : public Behaviour {
    HM_COMPONENT(RandomColorAssigner)

public:
    // The shader property id of "_MainTex".
    static int MainTex();
    static constexpr int kPaletteRows = 16;
    static constexpr float kRowStep = 0.0625f;

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
