/*
 * Locks the controls, hangs a parachute on the hero and moves the action-shot camera near him,
 * then takes this down again on a timer. start() sets the stage and launches landing(), which
 * waits twice and ends by destroying the component. _locked records that the controls are still
 * held, so onDestroy() can free them if the component goes before landing() finishes.
 */
#include "game/mission/ParachuteLandingAnimationHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/combat/SkillSlot.h"
#include "game/core/Utils.h"
#include "game/mission/LevelController.h"
#include "game/mission/TargetAimJoystickHandler.h"

namespace hm::game {

void ParachuteLandingAnimationHandler::setControlsInteractable(bool interactable) {
    if (TargetAimJoystickHandler* stick = TargetAimJoystickHandler::Instance()) stick->SetInteractable(interactable);
    for (SkillSlot* slot : SkillSlot::heroSlots())
        if (slot->skillIndex >= 0 && slot->skillIndex <= 2) slot->setButtonInteractable(interactable);
}

void ParachuteLandingAnimationHandler::start() {
    GameObject* hero = gameObject();
    playerAnimator = hero->getComponentInChildren<Animator>(true);
    healthHandler = hero->getComponent<HealthHandler>();

    GameObject* bone = Utils::findGameObjectRecursively(hero, kBoneName);
    if (GameObject* tpl = Resources::load<GameObject>(kParachuteResource)) {
        // Without the bone the parachute hangs from the hero's root instead, still at local zero.
        Transform* parent = bone ? bone->transform() : hero->transform();
        _parachute = instantiate(tpl, parent);
        _parachute->transform()->setLocalPosition(Vector3::zero());
    }

    if (Animator* animator = playerAnimator.get()) {
        animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
        animator->setTrigger("Land");
        animator->setBool("isGrounded", false);
    }

    LevelController* level = LevelController::Instance();
    if (GameObject* shot = level ? level->actionShotCamera.get() : nullptr) {
        const Vector3 at = hero->transform()->position();
        // Shifts the camera by -15 on both X and Z and keeps its height: a hero at X 100, Z 40
        // puts it at X 85, Z 25.
        shot->transform()->setPosition(Vector3(at.x - kShotOffset, shot->transform()->position().y, at.z - kShotOffset));
        shot->setActive(true);
    }

    // The hero's bar grows in as he lands rather than hanging over an empty street.
    if (HealthHandler* health = healthHandler.get())
        if (GameObject* bar = health->healthBarRoot.get()) {
            // The scale has to be saved before it is zeroed, because landing() grows the bar back
            // to _barScale.
            _barScale = bar->transform()->localScale();
            bar->transform()->setLocalScale(Vector3::zero());
        }

    setControlsInteractable(false);
    _locked = true;
    startCoroutine(landing());
}

Coroutine ParachuteLandingAnimationHandler::landing() {
    auto descent = waitForSeconds(kDescentTime);
    co_await descent;
    if (HealthHandler* health = healthHandler.get())
        if (GameObject* bar = health->healthBarRoot.get())
            tween::DOScale(bar->transform(), _barScale, kBarGrowTime)->SetEase(tween::Ease::OutExpo);
    LevelController* level = LevelController::Instance();
    if (GameObject* shot = level ? level->actionShotCamera.get() : nullptr) shot->setActive(false);
    if (Animator* animator = playerAnimator.get()) animator->setBool("isGrounded", true);
    // The bar's one-second growth runs during this wait, so it is back to full size about when the
    // controls return.
    auto settle = waitForSeconds(kSettleTime);
    co_await settle;
    if (GameObject* p = _parachute.get()) destroy(p);
    _parachute = nullptr;
    setControlsInteractable(true);
    // Cleared before destroy(this), so that onDestroy() does not free the controls a second time.
    _locked = false;
    destroy(this);
}

void ParachuteLandingAnimationHandler::onDestroy() {
    // Gone early (the hero's scene unloading, a revive rebuilding him): never leave the controls
    // locked or the parachute on his back.
    if (_locked) setControlsInteractable(true);
    if (GameObject* p = _parachute.get()) destroy(p);
}

} // namespace hm::game
