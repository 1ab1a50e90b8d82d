#include "game/enemies/EliteEnemyHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace hm::game {

namespace {
bool usableModifier(float m) { return m > 0.0f; }
} // namespace

void EliteEnemyHandler::restartScale() {
    if (_scaleRestarted || !usableModifier(ScaleModifier)) return;
    transform()->setLocalScale(transform()->localScale() / ScaleModifier);
    if (auto* box = getComponent<BoxCollider>()) {
        Vector3 size = box->size();
        Vector3 center = box->center();
        size.y *= ScaleModifier;
        center.y *= ScaleModifier;
        box->setSize(size);
        box->setCenter(center);
    }
    _scaleRestarted = true;
}

void EliteEnemyHandler::applyScale() {
    if (!_scaleRestarted || !usableModifier(ScaleModifier)) return;
    transform()->setLocalScale(transform()->localScale() * ScaleModifier);
    if (auto* box = getComponent<BoxCollider>()) {
        Vector3 size = box->size();
        Vector3 center = box->center();
        size.y /= ScaleModifier;
        center.y /= ScaleModifier;
        box->setSize(size);
        box->setCenter(center);
    }
    _scaleRestarted = false;
}

} // namespace hm::game
