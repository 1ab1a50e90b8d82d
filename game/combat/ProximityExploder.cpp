/*
 * Runs landing, detection and ring drawing on top of SelfExploder. A ground contact starts the
 * ArmProximity coroutine, which sets onGround after its delay; from then on update asks LevelInfo
 * for a target and calls the inherited explode. The base frame step comes after that, and because
 * either one can switch the object off, the active state is checked before going on. reset brings
 * the flag, the layer and the collider back to their unarmed state for the next use.
 */
#include "game/combat/ProximityExploder.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/core/Utils.h"
#include "game/mission/LevelInfo.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {

void ProximityExploder::start() {
    SelfExploder::start();
    if (LineRenderer* line = detectionLineRenderer.get()) {
        line->setEnabled(false);
        line->setPositionCount(kCirclePoints);
    }
}

// SelfExploder::start also gets here, through the virtual reset. Before the first arming the saved
// layer is still -1, so the object's layer is then left alone.
void ProximityExploder::reset() {
    SelfExploder::reset();
    if (_arming) stopCoroutine(_arming);
    _arming = {};
    onGround = false;
    _groundContactTime = -1.0f;
    _detectionLineRadius = 0.0f;
    if (_layerBeforeArming >= 0) gameObject()->setLayer(_layerBeforeArming);
    if (auto* own = getComponent<Collider>()) own->setEnabled(true);
}

void ProximityExploder::onDisable() {
    if (_arming) stopCoroutine(_arming);
    _arming = {};
}

void ProximityExploder::update() {
    if (onGround && !_hasExploded)
        if (LevelInfo* registry = LevelInfo::Instance())
            if (registry->findClosestPriorityAdjusted(transform()->position(), false, detectionType, detectionRange, std::nullopt,
                                                      180.0f, false)) {
                explode();
                if (!gameObject()->activeInHierarchy()) return;
            }

    SelfExploder::update();
    if (!gameObject()->activeInHierarchy()) return;

    const float now = Time::time();
    LineRenderer* line = detectionLineRenderer.get();
    if (_isActive && line) {
        // Grows by twice the range per second and stops at the range: with 3 units it gains 6 a
        // second and is full after half a second.
        _detectionLineRadius = std::min(detectionRange, _detectionLineRadius + detectionRange * 2.0f * Time::deltaTime());
        const MovementHandler* mover = _movementHandler ? _movementHandler.get() : getComponent<MovementHandler>();
        const Vector3 centre = mover && mover->movementVector ? *mover->movementVector : transform()->position();
        std::vector<Vector3> points = Utils::getCirclePoints(centre, _detectionLineRadius, kCirclePoints - 1);
        if (drawLifeWarning && lifeTime > 0.0f && points.size() > 1) {
            const float c = (now - _lifeStart) / lifeTime;
            // The wave gets higher with the share of life used: halfway through, points swing by
            // at most 0.15. Point 0 is skipped here and then copied from the last point, which
            // keeps the ring closed.
            for (std::size_t i = 1; i < points.size(); ++i) {
                const float k = 3.0f * static_cast<float>(i);
                points[i].y += c * 0.3f * std::sin(c * k + c * 10.0f * now);
            }
            points.front() = points.back();
        }
        line->setPositions(points);
        if (!line->enabled()) line->setEnabled(true);
    }

    if (!onGround) {
        const std::vector<RaycastHit> hits = Physics::raycastAll(transform()->position(), Vector3::down(), 10.0f);
        for (const RaycastHit& h : hits)
            if (const Collider* c = h.collider(); c && c->gameObject()->layer() == kDropThroughLayer) {
                if (auto* own = getComponent<Collider>()) own->setEnabled(false);
                break;
            }
    }
}

void ProximityExploder::onCollisionEnter(Collision& collision) {
    GameObject* other = collision.gameObject();
    if (!other) return;
    // The handle covers the wait and onGround the time after it, so further bounces start no
    // second countdown.
    if (other->layer() == kGroundLayer && !_arming && !onGround) {
        _groundContactTime = Time::time();
        _arming = startCoroutine(ArmProximity());
    }
    if (onGround && explodeOnCollision) {
        explode();
        if (!gameObject()->activeInHierarchy()) return;
    }
    if (onGround && triggerOnCollision && !_isActive) {
        _isActive = true;
        _lifeStart = Time::time();
    }
}

Coroutine ProximityExploder::ArmProximity() {
    co_await waitForSeconds(kArmDelay);
    onGround = true;
    if (_layerBeforeArming < 0) _layerBeforeArming = gameObject()->layer();
    gameObject()->setLayer(kIgnoreRaycastLayer);
    _arming = {};
}

} // namespace hm::game
