/*
 * Sets the sprite's colour each frame to a blend of ColorA and ColorB, weighted by the absolute
 * value of a sine over time.
 */
#include "game/menus/animations/SpriteColorPulse.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace hm::game {

void SpriteColorPulse::awake() { sprite = gameObject()->getComponent<SpriteRenderer>(); }

void SpriteColorPulse::update() {
    if (!sprite) return;
    const float t = std::fabs(std::sin(Time::time() * alphaSpeed + alphaOffset) * alpha);
    sprite->setColor(Color::lerp(ColorA, ColorB, t));
}

} // namespace hm::game
