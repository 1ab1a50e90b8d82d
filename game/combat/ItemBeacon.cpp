/*
 * Runs the countdown that init starts: update fills the ring, raises the beam and, when time is
 * up, places the pooled effect and switches the beacon off. That ending waits for isPoolCreated,
 * which start sets once the effect's pool has been seen to.
 */
#include "game/combat/ItemBeacon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/core/PoolConfig.h"

namespace hm::game {

void ItemBeacon::start() {
    if (destroyEffect != PoolIds::POOLED_UNNASSIGNED && PoolConfig::hasInstance()) {
        // Beacons can share an effect, so an existing pool is left as it is.
        if (PoolSpecs* row = PoolConfig::getSpecs(destroyEffect); row && !PoolConfig::PoolExists(*row)) {
            row->poolSize = row->initialPoolSize;
            PoolConfig::AddNewElementsToPool(*row);
        }
    }
    isPoolCreated = true;
}

void ItemBeacon::init(float time) {
    _time = time;
    _startStamp = Time::time();
    _lineHeight = 0.0f;
    if (!_lineRenderer) _lineRenderer = gameObject()->getComponentInChildren<LineRenderer>(true);
    if (LineRenderer* beam = _lineRenderer.get()) {
        beam->startWidth = kBeamWidth;
        beam->endWidth = kBeamWidth;
        if (beam->positionCount() < 2) beam->setPositionCount(2);
        // Flattens a beam left risen by an earlier countdown.
        beam->setPosition(1, Vector3::zero());
    }
}

void ItemBeacon::update() {
    const float elapsed = Time::time() - _startStamp;
    if (Image* ring = fill.get()) ring->setFillAmount(_time > 0.0f ? elapsed / _time : 1.0f);
    LineRenderer* beam = _lineRenderer.get();
    if (beam && elapsed > _time - 1.0f) {
        // With half a second left the width is 0.05. A countdown shorter than a second starts out
        // narrowed.
        const float width = (_time - elapsed) * kBeamWidth;
        beam->startWidth = width;
        beam->endWidth = width;
    }
    if (elapsed >= _time && isPoolCreated) {
        if (destroyEffect != PoolIds::POOLED_UNNASSIGNED) {
            if (GameObject* fx = PoolConfig::getFromPool(destroyEffect)) {
                fx->transform()->setPosition(transform()->position());
                fx->transform()->setLocalScale(Vector3::one() * DestroyEffectScale);
            }
        }
        gameObject()->setActive(false);
        return;
    }
    if (_lineHeight < kBeamMaxHeight) {
        // At 25 units per second the beam takes 1.2 seconds to reach 30.
        _lineHeight += kBeamRiseSpeed * Time::deltaTime();
        if (beam) beam->setPosition(1, Vector3(0.0f, _lineHeight, 0.0f));
    }
}

} // namespace hm::game
