/*
 * Holds the settings of the pulse and the renderer it recolours.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace hm::game {

// Pulses a sprite between two colours.
class SpriteColorPulse : public Behaviour {
    HM_COMPONENT(SpriteColorPulse)

public:
    Color ColorA{1, 1, 1, 1};
    Color ColorB{1, 1, 1, 1};
    float alpha = 1;
    // The folded sine repeats every pi / alphaSpeed of Time::time(), about 3.14 at 1.
    float alphaSpeed = 1;
    float alphaOffset = 0;
    Ref<SpriteRenderer> sprite;

    void awake() override;
    void update() override;
};

} // namespace hm::game
