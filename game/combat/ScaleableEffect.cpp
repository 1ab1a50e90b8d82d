#include "game/combat/ScaleableEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hm::game {

void ScaleableEffect::awake() { captureInitialScale(); }

void ScaleableEffect::captureInitialScale() {
    if (_captured) return;
    _initialScale = transform()->localScale();
    _captured = true;
}

void ScaleableEffect::setScale(float scale) {
    // A pooled effect may be scaled before it ever woke; its authored scale is the base either way.
    captureInitialScale();
    _scale = scale;
    transform()->setLocalScale(_initialScale * scale);
}

void ScaleableEffect::onEnable() { setScale(_scale); }

void ScaleableEffect::onDisable() {
    if (_captured) transform()->setLocalScale(_initialScale);
}

} // namespace hm::game
