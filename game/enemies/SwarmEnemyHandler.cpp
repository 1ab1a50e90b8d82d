/*
 * Enlarges a body while this component is on and hangs a skull marker on it; awake() must store
 * the scale first, because every later size is computed from it.
 */
#include "game/enemies/SwarmEnemyHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace hm::game {

void SwarmEnemyHandler::awake() { _orginalScale = transform()->localScale(); }

void SwarmEnemyHandler::setSizeGrowth(float size) {
    _sizeGrowth = size;
    transform()->setLocalScale(_orginalScale * size);
}

void SwarmEnemyHandler::onEnable() {
    setSizeGrowth(_sizeGrowth);
    if (GameObject* skull = Resources::load<GameObject>(kSkullPath)) {
        GameObject* copy = instantiate(skull, transform());
        // Cancels the body's growth: a skull of scale 1 becomes 0.833 under a body grown by 1.2
        // and keeps its normal size.
        if (_sizeGrowth > 0.0f) copy->transform()->setLocalScale(copy->transform()->localScale() / _sizeGrowth);
        _skullSprite = copy;
    }
    _applied = true;
}

void SwarmEnemyHandler::onDisable() {
    if (!_applied) return;
    _applied = false;
    transform()->setLocalScale(_orginalScale);
    if (GameObject* skull = _skullSprite.get()) destroy(skull);
    _skullSprite = nullptr;
    destroy(this);
}

} // namespace hm::game
