#include "content/templates/EffectFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace hm::content {

void EffectFlash::onEnable() {
    _elapsed = 0.0f;
    _sized = false;
}

void EffectFlash::update() {
    // Read in the first frame: whoever placed the effect has sized it by then.
    if (!_sized) {
        _size = transform()->localScale();
        _sized = true;
    }
    _elapsed += Time::deltaTime();
    const float t = duration > 0.0f ? _elapsed / duration : 1.0f;
    if (t >= 1.0f) {
        transform()->setLocalScale(_size);
        gameObject()->setActive(false);
        return;
    }
    transform()->setLocalScale(_size * (from + (to - from) * t));
}

} // namespace hm::content
