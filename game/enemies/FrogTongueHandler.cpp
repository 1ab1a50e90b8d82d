/*
 * Moves the tongue bone out to a clamped aim point and back, and pulls the hero along if the tip
 * gets near him. TryGrabTarget() sets currentTarget, which switches lateUpdate() on, and then
 * awaits TongueGrab(). There two tweens drive currentTongueEject from 0 to 1 and back, while
 * lateUpdate() turns that value into a bone position each frame. playerDrag, set between the two
 * halves, makes lateUpdate() carry the hero with the tip.
 */
#include "game/enemies/FrogTongueHandler.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void FrogTongueHandler::start() {
    if (Transform* bone = TongueBone.get()) {
        tongueStart = bone->localPosition();
        _startKnown = true;
    }
}

void FrogTongueHandler::onDisable() {
    // A frog that goes back to its pool mid-shot lets go and keeps its tongue in.
    currentTarget = nullptr;
    playerDrag = false;
    currentTongueEject = 0.0f;
    // Without _startKnown the bone would be moved to a rest position that was never recorded.
    if (Transform* bone = TongueBone.get(); bone && _startKnown) bone->setLocalPosition(tongueStart);
}

void FrogTongueHandler::CalculateClampedTarget() {
    Transform* target = currentTarget.get();
    Transform* bone = TongueBone.get();
    if (!target) return;
    const Vector3 own = transform()->position();
    const Vector3 toTarget = target->position() - own;
    const float d = toTarget.magnitude();
    // A target on the frog's own position has no direction, so forward stands in and the division
    // by zero is avoided.
    const Vector3 t = d > 1e-6f ? toTarget / d : transform()->forward();
    const Vector3 f = transform()->forward().normalized();
    // Half the span lies on either side of forward: with 60 degrees, a target 90 degrees to the
    // side is aimed at only 30 degrees off.
    const Quaternion a =
        Quaternion::rotateTowards(Quaternion::lookRotation(f, Vector3::up()), Quaternion::lookRotation(t, Vector3::up()),
                                  MaxAngleSpan / 2.0f);
    // The base height lies 70 percent of the way from the target to the bone: a target at 0 and a
    // bone at 2 give 1.4.
    const float h = Mathf::lerp(target->position().y, bone ? bone->position().y : own.y, 0.7f);
    clampedTarget = Vector3(own.x, h, own.z) + (a * Vector3::forward()) * std::min(d, MaxTongueLength);
}

Coroutine FrogTongueHandler::TryGrabTarget(Ref<Transform> target, std::function<void()> grabSuccessfull) {
    currentTarget = target;
    co_await TongueGrab(std::move(grabSuccessfull));
    currentTarget = nullptr;
    // The last frame of the pull may come after the tip's last follow: the tongue ends at rest.
    currentTongueEject = 0.0f;
    if (Transform* bone = TongueBone.get(); bone && _startKnown) bone->setLocalPosition(tongueStart);
}

Coroutine FrogTongueHandler::TongueGrab(std::function<void()> grabAction) {
    playerDrag = false;
    CalculateClampedTarget();
    // The aim starts right on the target, since lateUpdate() closes only a small part of any later
    // gap.
    lerpedTarget = clampedTarget;
    Ref<FrogTongueHandler> self(this);
    tween::Tweens::to<float>(
        [self](const float& v) {
            if (FrogTongueHandler* h = self.get()) h->TongueEject(v);
        },
        0.0f, 1.0f, GrabTime / 2.0f)
        ->SetEase(tween::Ease::OutCubic)
        ->SetTarget(this);
    // Lasts as long as the tween, so the catch is tested with the tongue about fully out.
    co_await waitForSeconds(GrabTime / 2.0f);
    const LevelController* level = LevelController::Instance();
    const GameObject* hero = level ? level->player.get() : nullptr;
    // The catch looks at the level's player, whichever target was aimed at.
    if (Transform* bone = TongueBone.get();
        hero && bone && Vector3::distance(hero->transform()->position(), bone->position()) < MaxTongueAffectionDistance) {
        playerDrag = true;
        if (grabAction) grabAction();
    }
    tween::Tweens::to<float>(
        [self](const float& v) {
            if (FrogTongueHandler* h = self.get()) h->TongueEject(v);
        },
        1.0f, 0.0f, GrabTime / 2.0f)
        ->SetEase(tween::Ease::InCubic)
        ->SetTarget(this);
    co_await waitForSeconds(GrabTime / 2.0f);
    playerDrag = false;
}

void FrogTongueHandler::lateUpdate() {
    if (!currentTarget) return;
    Transform* bone = TongueBone.get();
    if (!bone) return;
    if (!_startKnown) {
        tongueStart = bone->localPosition();
        _startKnown = true;
    }
    CalculateClampedTarget();
    // Closing 2 percent of the gap per frame lets a moving hero slip the tip: after 30 frames
    // about 55 percent of a fixed gap is left.
    lerpedTarget = Vector3::lerp(lerpedTarget, clampedTarget, 0.02f);
    const Transform* parent = bone->parent();
    // tongueStart is in the parent's space, so the world aim point must be converted before the
    // two are blended.
    const Vector3 local = parent ? parent->inverseTransformPoint(lerpedTarget) : lerpedTarget;
    bone->setLocalPosition(Vector3::lerpUnclamped(tongueStart, local, currentTongueEject));
    if (playerDrag) {
        const LevelController* level = LevelController::Instance();
        if (GameObject* hero = level ? level->player.get() : nullptr) {
            const Vector3 tip = bone->position();
            const Vector3 at = hero->transform()->position();
            // Only x and z follow the tip; the hero keeps his own height.
            hero->transform()->setPosition(Vector3(tip.x, at.y, tip.z));
        }
    }
}

} // namespace hm::game
