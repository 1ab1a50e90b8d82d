/*
 * Drives the line's width and the halo from one sine wave, scaling the width found at start so
 * that the throb never accumulates.
 */
#include "game/mission/LaserPulsation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace hm::game {

void LaserPulsation::start() {
    halo = dynamic_cast<Behaviour*>(gameObject()->getComponentByTypeName("Halo"));
    line = getComponent<LineRenderer>();
    if (line) baseLineWidth = line->widthMultiplier;
}

void LaserPulsation::update() {
    const float t = Time::time();
    // The cosine makes the rhythm uneven, while b stays within -1 and 1: a Size of 0.3 gives 0.7
    // to 1.3 times the base width.
    const float b = std::sin((t + std::cos(t)) * Speed);
    if (line) line->widthMultiplier = baseLineWidth * (1.0f + b * Size);
    if (halo) halo->setEnabled(b > 0.0f);
}

} // namespace hm::game
