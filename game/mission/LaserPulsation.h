#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace hm::game {

// Makes a laser line throb, blinking an optional glow with it.
class LaserPulsation : public Behaviour {
    HM_COMPONENT(LaserPulsation)

public:
    float Speed = 10.0f;
    float Size = 0.3f;
    Ref<Behaviour> halo;
    Ref<LineRenderer> line;
    float baseLineWidth = 1.0f;

    void start() override;
    void update() override;
};

} // namespace hm::game
