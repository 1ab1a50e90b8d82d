/*
 * Drives scale, and the alpha of an image or text on the same object, from game time, using the
 * size and colour read once in start.
 */
#include "game/presentation/ScalePulse.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace hm::game {

void ScalePulse::start() {
    originalScale = transform()->localScale();
    _image = getComponent<Image>();
    _text = getComponent<Text>();
    if (_image) _color = _image->color();
    if (_text) _color = _text->color();
}

void ScalePulse::update() {
    const float t = Time::time();
    // The swing is amount / 2π: an amount of 1 gives about ±16% of the original size.
    transform()->setLocalScale(originalScale * (1.0f + amount * std::sin(5.0f * t) / (2.0f * Mathf::PI)));
    if (!_image && !_text) return;
    // The absolute value only lowers opacity: alpha 0.5 moves it between 1 and 0.5.
    _color.a = 1.0f - std::fabs(alpha * std::sin(t * alphaSpeed + alphaOffset));
    if (_image) _image->setColor(_color);
    if (_text) _text->setColor(_color);
}

} // namespace hm::game
