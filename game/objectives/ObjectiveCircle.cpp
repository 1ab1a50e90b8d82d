/*
 * Each update tests whether the hero or an allied ghost stands within Radius and, on a change,
 * starts a tween that fades the line's width and colour between unlit and lit. The same update
 * moves Radius towards the target once Shrink has been called, rebuilding the points as it goes.
 * Both paths end in the LineRenderer: calculateCirclePoints writes its shape and
 * updateLineRendererAnimation its look. No points can be built until start has set the segment
 * count.
 */
#include "game/objectives/ObjectiveCircle.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/combat/HealthHandler.h"
#include "game/enemies/GhostController.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void ObjectiveCircle::awake() { _lineRenderer = getComponent<LineRenderer>(); }

void ObjectiveCircle::start() {
    // A radius of 6 gives 6 * 10 + 10 = 70 segments. The count keeps this value when the radius
    // changes later.
    _numberOfSegments = static_cast<int>(std::floor(Radius)) * 10 + 10;
    calculateCirclePoints();
    if (LineRenderer* line = _lineRenderer.get()) _inactiveCircleColor = line->startColor;
}

void ObjectiveCircle::fetchPlayer() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    _player = hero;
    _playerHealthHandler = hero ? hero->getComponent<HealthHandler>() : nullptr;
}

void ObjectiveCircle::update() {
    if (!_player || !_playerHealthHandler) fetchPlayer();
    LineRenderer* line = _lineRenderer.get();
    if (line && line->enabled()) {
        const bool inside = isPlayerInCircle(Radius);
        if (inside && !_isActive) Activate();
        else if (!inside && _isActive && canBeDeactivated) deactivate();
    }
    if (_isShrinking) {
        const float step = _shrinkingSpeed * Time::deltaTime();
        // The radius falls while at or above the target and rises while below it, so one flag
        // serves shrinking and growing. At the target the two steps cancel out: with target 3,
        // radius 3.04 and step 0.08 it goes to 2.96 and back to 3.04.
        if (Radius >= _targetRadius) {
            Radius -= step;
            calculateCirclePoints();
        }
        // Reached when shrinking to 0; it also disables this behaviour, not just the line.
        if (Radius <= 0.0f) SetEnableCircle(false);
        if (Radius < _targetRadius) {
            Radius += step;
            calculateCirclePoints();
        }
    }
}

// Compares squared distances with height included, and the edge counts as inside. A hero without a
// health handler counts as alive, and when he is dead a living ghost still holds the circle. With
// no hero at all the answer is false, wherever the ghosts stand.
bool ObjectiveCircle::isPlayerInCircle(float radius) const {
    GameObject* hero = _player.get();
    if (!hero) return false;
    const Vector3 center = transform()->position();
    const float r2 = radius * radius;
    const HealthHandler* health = _playerHealthHandler.get();
    if (!(health && health->isDead()) && (hero->transform()->position() - center).sqrMagnitude() <= r2) return true;
    if (GhostController* ghosts = GhostController::Instance())
        for (GameObject* ghost : ghosts->getSpawnedGhosts()) {
            const auto* h = ghost->getComponent<HealthHandler>();
            if (h && h->isDead()) continue;
            if ((ghost->transform()->position() - center).sqrMagnitude() <= r2) return true;
        }
    return false;
}

void ObjectiveCircle::Activate() {
    _isActive = true;
    animateTo(1.0f);
}

void ObjectiveCircle::deactivate() {
    _isActive = false;
    animateTo(0.0f);
}

void ObjectiveCircle::animateTo(float value) {
    // Stops a fade still running on this transform. The new tween starts from the current value,
    // so a reversal halfway shows no jump.
    tween::Tweens::kill(transform());
    tween::Tweens::to<float>([this] { return _currentLineAnimationValue; },
                             [this](const float& v) { updateLineRendererAnimation(v); }, value, _lineAnimationTime)
        ->SetEase(tween::Ease::OutExpo)
        ->SetTarget(transform());
}

void ObjectiveCircle::SetEnableCircle(bool enable) {
    if (LineRenderer* line = _lineRenderer.get()) line->setEnabled(enable);
    setEnabled(enable);
}

void ObjectiveCircle::ChangeToCanBeDeactivate() {
    canBeDeactivated = true;
    if (_isActive && !isPlayerInCircle(Radius)) deactivate();
}

void ObjectiveCircle::Shrink(float radius) {
    _isShrinking = true;
    _targetRadius = radius;
}

void ObjectiveCircle::calculateCirclePoints() {
    if (_numberOfSegments <= 0) return;
    // One point more than there are segments: the last, at 360 degrees, falls on the first and
    // closes the ring.
    _positions.assign(static_cast<std::size_t>(_numberOfSegments + 1), Vector3::zero());
    LineRenderer* line = _lineRenderer.get();
    const bool world = line && line->useWorldSpace;
    const Vector3 forward = world ? transform()->forward() : Vector3::forward();
    for (int i = 0; i <= _numberOfSegments; ++i) {
        const float angle = static_cast<float>(i) / static_cast<float>(_numberOfSegments) * 360.0f;
        Vector3 p = Quaternion::angleAxis(angle, Vector3::up()) * forward * Radius + Vector3(0, 0.25f, 0);
        if (world) p = p + transform()->position();
        _positions[static_cast<std::size_t>(i)] = p;
    }
    if (line) {
        line->setPositionCount(_numberOfSegments + 1);
        line->setPositions(_positions);
    }
}

void ObjectiveCircle::updateLineRendererAnimation(float value) {
    _currentLineAnimationValue = value;
    LineRenderer* line = _lineRenderer.get();
    if (!line) return;
    // Half lit, a value of 0.5, gives a width of 0.15.
    const float width = Mathf::lerp(0.1f, 0.2f, value);
    line->startWidth = width;
    line->endWidth = width;
    const Color c = Color::lerp(_inactiveCircleColor, _activeCircleColor, value);
    line->startColor = c;
    line->endColor = c;
}

} // namespace hm::game
