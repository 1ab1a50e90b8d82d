/*
 * Picks a route corner each frame and shows or hides an arrow as one is found or not. Hiding only
 * scales the arrow to zero, so update keeps running and can start it again. findCornerToFollow
 * must succeed before the rest of update, since it checks the route and the hero and sets the
 * corner index used there.
 */
#include "game/presentation/IndicatePosition.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void IndicatePosition::awake() {
    _currentIndicatorDelay = _defaultIndicatorDelay;
    if (LevelController* level = LevelController::Instance()) player = level->player;
    transform()->setLocalScale(Vector3(0, 0, 0));
}

void IndicatePosition::SetArrowColor(Color color) {
    if (SpriteRenderer* image = arrowImage.get()) image->setColor(color);
}

// Searches in route order from the hero's current position: a corner 2 units off (4 squared) is
// skipped, one 3 units off (9) is taken. If every corner is too near, the result is false and the
// arrow hides.
bool IndicatePosition::findCornerToFollow() {
    GameObject* hero = player.get();
    if (!navMeshPath || !shouldIndicate || !hero) return false;
    const std::vector<Vector3>& corners = navMeshPath->corners();
    cornerCount = static_cast<int>(corners.size());
    const Vector3 from = hero->transform()->position();
    for (int i = 0; i < cornerCount; ++i) {
        if ((corners[static_cast<std::size_t>(i)] - from).sqrMagnitude() >= kReachedCornerSqrDistance) {
            cornerToFollowIndex = i;
            return true;
        }
    }
    return false;
}

void IndicatePosition::update() {
    const bool keep = findCornerToFollow();
    if (!isIndicating) {
        if (!keep) return;
        startIndicating();
    } else if (!keep) {
        stopIndicating();
        return;
    }
    const Vector3 hero = player->transform()->position();
    const Vector3 corner = navMeshPath->corners()[static_cast<std::size_t>(cornerToFollowIndex)];
    Vector3 d = (corner - hero).normalized();
    d.y = 0.0f;
    // The distance swings between 1.375 and 1.875 units, as the absolute sine runs from 0 to 1.
    Vector3 target = hero + d * ((std::abs(std::sin(3.0f * Time::time())) + 2.75f) * 0.5f);
    target.y = 0.2f;
    Transform* t = transform();
    const float dt = Time::deltaTime();
    t->setPosition(Vector3::slerp(t->position(), target, dt * 0.455f + 0.35f));
    // A corner straight above or below leaves no flat direction to look along, so the arrow keeps
    // its rotation.
    if (d.sqrMagnitude() > 1e-8f)
        t->setRotation(Quaternion::slerp(t->rotation(), Quaternion::lookRotation(d), dt * 0.75f + 0.5f));
}

void IndicatePosition::startIndicating() {
    isIndicating = true;
    tween::Tweens::kill(transform());
    tween::DOScale(transform(), Vector3(1, 1, 1), 0.5f)->SetDelay(_currentIndicatorDelay);
}

void IndicatePosition::stopIndicating() {
    isIndicating = false;
    // Also cancels a grow-in still waiting out its delay, which would otherwise scale the hidden
    // arrow up again.
    tween::Tweens::kill(transform());
    tween::DOScale(transform(), Vector3(0, 0, 0), 0.15f);
}

} // namespace hm::game
