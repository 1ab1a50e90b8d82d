/*
 * Moves an item through its life: a hop, a bob at hover height, a pull towards the hero and the
 * collection. When update finds the hero close enough it calls Pickup, which can enter the item in
 * his CarriedItemsHandler and starts a coroutine; that ends in DelayedCollect, which runs the
 * callbacks and puts the item away. awake stores the starting force and scale and onEnable
 * restores them, so one object can be collected again after being reactivated.
 */
#include "game/objectives/CollectHandler.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"
#include "game/core/WeaponSpecs.h"
#include "game/mission/LevelController.h"
#include "game/objectives/CarriedItemsHandler.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void CollectHandler::awake() {
    findHero();
    initialVerticalForce = verticalForce;
    initialScale = transform()->localScale();
}

void CollectHandler::findHero() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    if (!hero) return;
    playerTransform = hero->transform();
    _carriedItemsHandler = hero->getComponent<CarriedItemsHandler>();
}

void CollectHandler::onEnable() {
    // Without a delay the item can be taken in its first frame; a routine would resume a frame late.
    if (PickupDelayTime > 0.0f) startCoroutine(PickupDelayRoutine(PickupDelayTime));
    else _canBePickedUp = true;
    collected = false;
    startedFloating = false;
    verticalForce = initialVerticalForce;
    transform()->setLocalScale(initialScale);
    attractionSpeed = initialAttractionSpeed;
}

// A disabled item refuses Pickup, even when called from outside; onEnable grants it again.
void CollectHandler::onDisable() { _canBePickedUp = false; }

Coroutine CollectHandler::PickupDelayRoutine(float delay) {
    co_await waitForSeconds(delay);
    _canBePickedUp = true;
}

CarriedItemsHandler* CollectHandler::carriedItems() {
    // Searches again only when the hero is known but his handler is not; update itself looks for a
    // missing hero.
    if (!_carriedItemsHandler && playerTransform) findHero();
    CarriedItemsHandler* handler = _carriedItemsHandler.get();
    if (!handler && !_reportedMissingCarriedItems) {
        // A template mistake, not the player's: the item then behaves as a plain pick-up.
        _reportedMissingCarriedItems = true;
        Debug::logError("CollectHandler on " + gameObject()->name() +
                        ": carried-items flags are set but the hero has no CarriedItemsHandler");
    }
    return handler;
}

void CollectHandler::update() {
    const float dt = Time::deltaTime();
    Transform* t = transform();
    t->rotate(Vector3(0, kSpinDegreesPerSecond * dt, 0), Space::World);

    Vector3 p = t->position();
    if (!startedFloating) {
        // With the default force of 3, an item starting at height 1 rises for 3/7 s to about 1.64
        // and lands after some 0.86 s. One starting well below hover height is lifted straight to
        // it and skips the hop.
        p.y = Mathf::clamp(p.y + verticalForce * dt, kHoverHeight, kMaxHeight);
        verticalForce -= kGravity * dt;
        if (p.y <= kHoverHeight) startedFloating = true;
        t->setPosition(p);
    } else if (!tween::Tweens::isTweening(t)) {
        // Bobbing pauses while a tween runs on the transform, so the two do not both write to it.
        p.y += std::sin(4.0f * Time::time()) * dt * 0.3f;
        t->setPosition(p);
    }

    if (!playerTransform) findHero();
    Transform* hero = playerTransform.get();
    if (!hero) return;
    const Vector3 toHero = hero->position() - p;
    const float d2 = toHero.sqrMagnitude();
    if (d2 > kAttractionSqrDistance) return;

    // Without the flag the handler stays null, which the next test treats as having room.
    CarriedItemsHandler* handler = CheckCarriedItemsHandlerForCapacityBeforeCollecting ? carriedItems() : nullptr;
    if (!handler || handler->CanCarryMoreItems()) {
        if (!_canBePickedUp) return;
        // The pull starts at 4 units/s and reaches 10 after half a second. Leaving the range does
        // not reset it; onEnable does.
        attractionSpeed += attractionAcceleration * dt;
        Vector3 direction = toHero.normalized();
        // Height is dropped after normalising, so the item keeps its height and closes in more
        // slowly on a hero above or below it: 1.2 units across and 1.6 down leaves 0.6 of the
        // speed.
        direction.y = 0.0f;
        t->setPosition(p + direction * (dt * attractionSpeed));
        if (d2 <= kPickupSqrDistance) Pickup();
    } else if (d2 <= kFullCapacityWarningSqrDistance) {
        handler->MarkFullCapacity();
    }
}

void CollectHandler::Pickup() {
    if (collected || !_canBePickedUp) return;
    if (UpdateCarriedItemsHandlerOnCollecting)
        if (CarriedItemsHandler* handler = carriedItems()) {
            handler->AddItem(gameObject());
            handler->UpdateText("");
        }
    // update keeps calling Pickup while the hero is near; this flag stops a second entry and a
    // second coroutine during the delay.
    collected = true;
    Transform* t = transform();
    tween::Tweens::kill(t);
    tween::DOPunchScale(t, t->localScale() * 1.5f, 0.5f, 1, 1.0f)->SetEase(tween::Ease::OutExpo);
    startCoroutine(delayedCollectRoutine());
    playCollectedSound();
}

Coroutine CollectHandler::delayedCollectRoutine() {
    co_await waitForSeconds(kCollectDelay);
    DelayedCollect();
}

void CollectHandler::playCollectedSound() {
    if (!IsAmmoClip) {
        if (CollectedSound == SoundIds::SOUND_NONE) return;
        if (AudioManager* audio = AudioManager::Instance()) audio->playSound(CollectedSound);
        return;
    }
    AudioSource* source = AmmoClipAudioSource.get();
    GameData* gd = GameData::Instance();
    const WeaponSpecs* row = gd ? gd->getActiveWeapon() : nullptr;
    if (source && row && row->ingameClipInSound) source->playOneShot(row->ingameClipInSound.get());
}

void CollectHandler::DelayedCollect() {
    collectCallback.invoke();
    GameObject* go = gameObject();
    go->setActive(false);
    // An item meant to stay in the hero's list needs this flag off, or its entry there loses its
    // object.
    if (ShouldDestroyOnCollect) destroy(go);
}

} // namespace hm::game
