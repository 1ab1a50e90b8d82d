/*
 * Does its whole job once, in start, on the object it was added to. Weapon and mover are dealt
 * with first, then the pooled helicopter is placed on the passenger and told to fly in, and both
 * animators are moved on by the same amount. What follows applies to an object with a
 * PlayerController and needs the helicopter's animator found earlier. A missing helicopter is
 * logged, and the passenger's side still plays.
 */
#include "game/objectives/HelicopterEvacuationAnimationHandler.h"

#include "engine/animation/Animator.h"
#include "engine/app/Debug.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/PoolConfig.h"
#include "game/mission/LevelController.h"
#include "game/mission/MovementHandler.h"
#include "game/mission/PlayerController.h"
#include "game/mission/WeaponSwitchHandler.h"
#include "game/objectives/HelicopterMoveAwayHandler.h"

namespace hm::game {

const int HelicopterEvacuationAnimationHandler::HelicopterPickup = Animator::stringToHash("HelicopterPickup");

void HelicopterEvacuationAnimationHandler::start() {
    GameObject* go = gameObject();
    Transform* t = transform();
    if (WeaponSwitchHandler::IsMeleeWeaponEquiped())
        if (auto* switcher = findObjectOfType<WeaponSwitchHandler>()) switcher->SwitchWeapon();
    if (auto* mover = go->getComponent<MovementHandler>()) mover->setEnabled(false);

    Animator* heliAnimator = nullptr;
    GameObject* heli = PoolConfig::hasInstance() ? PoolConfig::getFromPool(PoolIds::POOLED_HELICOPTER_EVACUATE) : nullptr;
    if (heli) {
        // Position and rotation must be set before MoveIn, which takes the current position as its
        // landing spot.
        heli->transform()->setPosition(t->position());
        heli->transform()->setRotation(t->rotation());
        if (auto* mover = heli->getComponent<HelicopterMoveAwayHandler>()) mover->MoveIn();
        heliAnimator = heli->getComponent<Animator>();
    } else {
        Debug::logError("HelicopterEvacuationAnimationHandler: no evacuation helicopter in its pool");
    }

    if (auto* animator = go->getComponent<Animator>()) {
        // The pick-up has to keep playing while its renderers are out of view, for instance when
        // the camera changes below.
        animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
        animator->setTrigger(HelicopterPickup);
        // These layers would cover the pick-up pose, so their weight goes to zero. A controller
        // lacking one of them gives a negative index, which is skipped.
        for (const char* layer : {"Legs", "WeaponGripOverRide", "FullBodyAnims"})
            if (const int index = animator->getLayerIndex(layer); index >= 0) animator->setLayerWeight(index, 0.0f);
        // Applies the trigger at once and skips the first 0.15 seconds; the helicopter gets the
        // same step below, so the two animations stay in step.
        animator->update(kAnimatorHeadStart);
    }
    if (heliAnimator) heliAnimator->update(kAnimatorHeadStart);

    auto* controller = go->getComponent<PlayerController>();
    // A passenger without a PlayerController is finished here: no action shot and no frozen body.
    if (!controller) return;
    controller->PassHelicopterAnimator(heliAnimator);
    LevelController* level = LevelController::Instance();
    if (GameObject* shot = level ? level->actionShotCamera.get() : nullptr) {
        const Vector3 p = t->position();
        Transform* camera = shot->transform();
        // The camera keeps its own height and moves back on x and z: for a hero at x 20, z 30 it
        // stands at x 5, z 15.
        camera->setPosition(Vector3(p.x - kActionShotOffset, camera->position().y, p.z - kActionShotOffset));
        // A rig camera that follows would leave the place it was put; this shot stands still and
        // watches the pick-up.
        if (auto* rig = shot->getComponent<VirtualCamera>()) {
            rig->follow = nullptr;
            rig->lookAt = t;
            rig->snapToTarget();
        }
        // Switched on after it is placed and aimed, so the shot does not open from its old
        // position.
        shot->setActive(true);
    }
    // Physics can no longer push or turn the hero while the animation carries him.
    if (auto* body = go->getComponent<Rigidbody>()) body->setConstraints(RigidbodyConstraints::FreezeAll);
}

} // namespace hm::game
