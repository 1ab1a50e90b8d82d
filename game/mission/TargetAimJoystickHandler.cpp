/*
 * Runs the aim stick as a fire button. Pointer events record a press or release, and update turns
 * a held press into FireTrigger and Fire, which force the hero's attack component to attack until
 * StopFire lifts that. The steps share _fireStartTime: -1 means no burst is being timed, and other
 * values are checked against the weapon's burst time. takeHero must have found the hero before
 * anything can fire, so update repeats it while there is none.
 */
#include "game/mission/TargetAimJoystickHandler.h"

#include <charconv>
#include <string>

#include "engine/app/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/combat/SkillSlot.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

namespace {

constexpr float kNotInteractableAlpha = 0.25f;
constexpr float kBoundariesFadeTime = 1.0f;
constexpr float kBoundariesNudge = 0.001f;
constexpr float kLookAtAimLength = 3.5f;

Ref<TargetAimJoystickHandler>& instanceRef() {
    // Created on first use, so it does not depend on the order in which other static objects are
    // set up.
    static Ref<TargetAimJoystickHandler> instance;
    return instance;
}

// The number must fill the whole trimmed text: "12" passes, while "12x", "1.5", "+1" and values
// too large for an int fail.
bool parseWholeNumber(const std::string& text, int& out) {
    std::string t = Strings::trim(text);
    if (t.empty()) return false;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && end == t.data() + t.size();
}

} // namespace

TargetAimJoystickHandler* TargetAimJoystickHandler::Instance() { return instanceRef().get(); }

void TargetAimJoystickHandler::registerConsoleCommand() {
    ConsoleCommandManager::RegisterConsoleCommand(
        "AutoFire",
        [](const std::string& argument) {
            // Looked up when the command runs, since the stick that registered it may be gone by
            // then.
            TargetAimJoystickHandler* stick = Instance();
            if (!stick) {
                Debug::logWarning("AutoFire: there is no aim stick in this scene");
                return;
            }
            // No argument flips the switch. Otherwise only a whole number above zero turns it on,
            // so "1" means on, and "0", "-2" or "abc" mean off.
            int value = 0;
            if (Strings::trim(argument).empty())
                stick->_automaticFireTriggerFeatureIsOn = !stick->_automaticFireTriggerFeatureIsOn;
            else
                stick->_automaticFireTriggerFeatureIsOn = parseWholeNumber(argument, value) && value > 0;
        },
        "enable/disable Automatic Fire Trigger while Aiming");
}

void TargetAimJoystickHandler::awake() {
    instanceRef() = this;
    registerConsoleCommand();
}

void TargetAimJoystickHandler::onDestroy() {
    // A newer stick may already have replaced this one, and its reference must survive.
    if (instanceRef().get() == this) instanceRef() = nullptr;
}

void TargetAimJoystickHandler::takeHero() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    if (!hero) return;
    _player = hero;
    _playerCollider = hero->getComponent<Collider>();
    _playerHealthHandler = hero->getComponent<HealthHandler>();
    _playerController = hero->getComponent<PlayerController>();
    // The controller's current handler comes first, with the hero's own component as the fallback.
    AttackHandler* attack = _playerController ? _playerController->attackHandler() : nullptr;
    if (!attack) attack = hero->getComponent<AttackHandler>();
    _attackHandler = attack;
    // Starts as the current handler and is replaced by the first one that is not melee, so it
    // stays usable for a hero with melee weapons only.
    _shootingHandler = attack;
    for (AttackHandler* a : hero->getComponents<AttackHandler>()) {
        const WeaponSpecs* specs = a->getSpecs();
        if (specs && !specs->isMeleeAttack) {
            _shootingHandler = a;
            break;
        }
    }
}

void TargetAimJoystickHandler::start() {
    AutoAimTriggerTime = 0.0f;
    takeHero();
    if (!_attackHandler) Debug::logWarning("TargetAimJoystickHandler: the hero has no attack component yet");
    if (AimAreaImage) {
        Color c = AimAreaImage->color();
        c.a = MinimumAimAreaAlpha;
        AimAreaImage->setColor(c);
    }
}

void TargetAimJoystickHandler::onEnable() { subscribe(); }

void TargetAimJoystickHandler::onDisable() { unsubscribe(); }

void TargetAimJoystickHandler::subscribe() {
    MissionController* missions = MissionController::Instance();
    // The remembered controller prevents a second subscription and tells unsubscribe where to
    // remove the handlers. Without a mission controller at this moment, the next try comes with
    // the next enable.
    if (!missions || _subscribedMissionController) return;
    missions->EvacuationStartedAction.add(this, &TargetAimJoystickHandler::onEvacuationStarted);
    missions->WeaponSwitchAction.add(this, &TargetAimJoystickHandler::onWeaponSwitched);
    _subscribedMissionController = missions;
}

void TargetAimJoystickHandler::unsubscribe() {
    // The cast gives null when the controller is already gone; then there is nothing to remove.
    if (auto* missions = dynamic_cast<MissionController*>(_subscribedMissionController.get())) {
        missions->EvacuationStartedAction.remove(this, &TargetAimJoystickHandler::onEvacuationStarted);
        missions->WeaponSwitchAction.remove(this, &TargetAimJoystickHandler::onWeaponSwitched);
    }
    _subscribedMissionController = nullptr;
}

void TargetAimJoystickHandler::onEvacuationStarted() {
    // Has to happen here, because once the flag is set pointerUp returns early and the release of
    // a held finger would no longer cancel anything.
    CancelAiming();
    _evacuationStarted = true;
}

// Until the new weapon has fired, a release or a held press goes to FireTrigger instead of ending
// a burst early.
void TargetAimJoystickHandler::onWeaponSwitched() { _firstShotTriggered = false; }

bool TargetAimJoystickHandler::isHeroDead() const { return _playerHealthHandler && _playerHealthHandler->isDead(); }

bool TargetAimJoystickHandler::isMeleeEquipped() {
    const WeaponSpecs* specs = _attackHandler ? _attackHandler->getSpecs() : nullptr;
    return specs && specs->isMeleeAttack;
}

float TargetAimJoystickHandler::fireBurstTime() {
    const WeaponSpecs* specs = _attackHandler ? _attackHandler->getSpecs() : nullptr;
    return specs ? specs->fireBurstTime : 0.0f;
}

// Null means there is no segmented magazine to ask; IsMagEmpty and HasZeroAmmo then answer false,
// so firing is not held back.
AmmoHandler* TargetAimJoystickHandler::ammo() {
    GameObject* hero = _player.get();
    if (!hero) return nullptr;
    // The machine gun counts a classic clip and never reports an empty segmented magazine.
    if (auto* gun = dynamic_cast<ShootingHandler*>(_attackHandler.get()); gun && !gun->isPlayerAmmoSystemAvailable)
        return nullptr;
    return hero->getComponent<AmmoHandler>();
}

bool TargetAimJoystickHandler::IsMagEmpty() {
    if (isMeleeEquipped()) return false;
    const AmmoHandler* a = ammo();
    return a && a->IsMagEmpty();
}

bool TargetAimJoystickHandler::HasZeroAmmo() {
    if (isMeleeEquipped()) return false;
    const AmmoHandler* a = ammo();
    // An empty magazine with two segments left is empty but not out of ammo; only when the
    // segments are gone too is this true.
    return a && a->IsMagEmpty() && a->GetTotalAmmoSegments() <= 0;
}

// ---- pointer notifications ----

void TargetAimJoystickHandler::onPointerDown(PointerEventData& eventData) { pointerDown(eventData.position); }

void TargetAimJoystickHandler::onPointerUp(PointerEventData& /*eventData*/) { pointerUp(); }

// The hero is not aimed by hand with this stick: a drag changes nothing, the knob stays centred.
void TargetAimJoystickHandler::onDrag(PointerEventData& /*eventData*/) {}

void TargetAimJoystickHandler::pointerDown(Vector2 position) {
    if (!_interactable || _evacuationStarted || IsMagEmpty() || isHeroDead()) return;
    _pointerIsDown = true;
    _pointerDownTime = Time::time();
    _pointerStartPosition = position;
    _wasAiming = false;
}

void TargetAimJoystickHandler::pointerUp() {
    if (!_interactable || _evacuationStarted) return;
    if (isHeroDead()) {
        CancelAiming();
        return;
    }
    AttackHandler* attack = _attackHandler.get();
    bool burstInProgress = attack && attack->GetFireBurstInProgress();
    bool burstEnded = !attack || attack->HasFireBurstEnded();
    // With a burst running, a burst finished or no shot fired yet, the release goes through
    // FireTrigger, which starts a burst only if none is running. In the remaining case the release
    // itself ends the burst and stops the fire.
    if (burstInProgress || burstEnded || !_firstShotTriggered) {
        releasePointer();
        // A short tap still fires one burst (when a frame step saw the press).
        FireTrigger();
        CancelAiming();
        HideBoundaries();
    } else {
        attack->FireBurstHasEnded();
        releasePointer();
        StopFire();
    }
}

void TargetAimJoystickHandler::DebugPointerDown() { pointerDown(Vector2::zero()); }

void TargetAimJoystickHandler::DebugPointerUp() { pointerUp(); }

// ---- the frame step ----

bool TargetAimJoystickHandler::GetIsHolding() {
    // The result is also stored, because FireTrigger reads it on release, after the pointer flag
    // has been cleared. As start sets the trigger time to 0, a press counts as held from the next
    // frame step.
    _isHolding = false;
    if (_pointerIsDown && !_isAiming && Time::time() >= _pointerDownTime + AutoAimTriggerTime) _isHolding = true;
    return _isHolding;
}

void TargetAimJoystickHandler::update() {
    // The hero may appear after this stick has started.
    if (!_player) takeHero();
    AttackHandler* attack = _attackHandler.get();
    if (!attack) return;
    const float now = Time::time();

    // Once nothing fires, the old target is dropped, so the next shot chooses afresh. The shooting
    // handler can be a different component and needs its own reset.
    if (!_isFiring && attack->HasFireBurstEnded()) {
        attack->setTarget(nullptr);
        if (_shootingHandler && _shootingHandler.get() != attack) _shootingHandler->setTarget(nullptr);
    }

    // For a burst of 0.5 seconds begun at 10.0, a missing or dead target is replaced by the
    // closest one until 10.5. After that the fire is stopped, unless the handler already reports
    // the burst as ended.
    if (now < _fireStartTime + fireBurstTime() || attack->HasFireBurstEnded()) {
        if (!_isAimed && (_fireStartTime > -1.0f || isMeleeEquipped())) {
            GameObject* target = attack->getTarget();
            HealthHandler* health = attack->targetHealthHandler();
            if (!target || (health && health->isDead())) attack->setClosestTarget();
        }
    } else if (_fireStartTime > -1.0f) {
        StopFire();
    }

    // A held press comes here every frame step, so holding the stick repeats bursts; FireTrigger
    // ignores the calls made while one is running. An empty magazine takes the other branch, which
    // ends the burst.
    if (GetIsHolding() && !_wasAiming) {
        if ((attack->GetFireBurstInProgress() || attack->HasFireBurstEnded() || !_firstShotTriggered) &&
            !IsMagEmpty()) {
            FireTrigger();
        } else {
            attack->FireBurstHasEnded();
            StopFire();
        }
    }
}

// ---- firing ----

void TargetAimJoystickHandler::FireTrigger() {
    AttackHandler* attack = _attackHandler.get();
    if (!attack) return;
    if (!IsMagEmpty() && !attack->GetFireBurstInProgress() && !attack->GetIsFiring()) {
        if (!_isHolding) {
            // The release came before any frame step saw the press: nothing fires.
            _isAimed = false;
            _isFiring = false;
            _fireStartTime = -1.0f;
            return;
        }
        _isAimed = false;
        attack->SetIsAutoAim(true);
        Fire(false);
        _isFiring = true;
    }
    // Checked even when no shot was started, so pressing or holding with no ammo left still gives
    // the player a sign.
    if (HasZeroAmmo())
        if (AmmoHandler* a = ammo()) a->AnimateZeroAmmo();
}

void TargetAimJoystickHandler::AutomaticFireTrigger() {
    if (!_automaticFireTriggerFeatureIsOn) return;
    _automaticFireTriggered = true;
    FireTrigger();
}

void TargetAimJoystickHandler::Fire(bool aim) {
    AttackHandler* attack = _attackHandler.get();
    if (!attack) return;
    // A refused shot also lifts the force fire left by an earlier one, or the attack component
    // would keep it.
    if (attack->preventAttacks || IsMagEmpty()) {
        StopFire();
        return;
    }
    ++_clickCount;
    if (GameData* gd = GameData::Instance()) gd->countAttackButtonUse();
    if (attack->isTargetingAllowed() && !aim) {
        // A target is kept while the handler is firing, so that repeated calls do not jump between
        // enemies in mid-burst.
        if (!attack->getTarget() || !attack->GetIsFiring()) attack->setClosestTarget();
    }
    // Only the first call of a burst sets the time; later ones must not lengthen it.
    if (_fireStartTime == -1.0f) _fireStartTime = Time::time();
    if (!isMeleeEquipped()) _firstShotTriggered = true;
    attack->setForceFire(true);
}

// Leaves the pointer state alone, so a finger still held down can start the next burst in a later
// frame step.
void TargetAimJoystickHandler::StopFire() {
    _isFiring = false;
    if (AttackHandler* attack = _attackHandler.get()) {
        attack->setForceFire(false);
        attack->SetIsAutoAim(false);
    }
    _debugAttackTime = -1.0f;
    _fireStartTime = -1.0f;
    _automaticFireTriggered = false;
}

void TargetAimJoystickHandler::DebugAttack() {
    AttackHandler* attack = _attackHandler.get();
    if (!attack || !_interactable || attack->GetFireBurstInProgress() || IsMagEmpty()) return;
    if (_debugAttackTime == -1.0f) _debugAttackTime = Time::time();
    attack->SetIsAutoAim(true);
    Fire(false);
    _isFiring = true;
    // Unlike Fire, this restarts the timing on each call, so repeated calls extend the burst.
    _fireStartTime = Time::time();
}

// The same test by which update decides to call StopFire, but without acting on it.
bool TargetAimJoystickHandler::ShouldFireBeStopped() const {
    AttackHandler* attack = _attackHandler.get();
    if (!attack) return false;
    const WeaponSpecs* specs = attack->GetSpecs();
    float burst = specs ? specs->fireBurstTime : 0.0f;
    return Time::time() >= _fireStartTime + burst && !attack->HasFireBurstEnded() && _fireStartTime > -1.0f;
}

// ---- aiming state ----

void TargetAimJoystickHandler::releasePointer() {
    _pointerIsDown = false;
    if (InnerElement)
        if (auto* knob = dynamic_cast<RectTransform*>(InnerElement->transform()))
            knob->setAnchoredPosition(Vector2::zero());
}

// Does not touch force fire or _fireStartTime, so the burst a short tap has just started in
// pointerUp can run on after it; update stops that burst by its time.
void TargetAimJoystickHandler::CancelAiming() {
    releasePointer();
    if (_playerController) _playerController->SetAiming(false, 0.0f, 0.0f, false);
    if (_attackHandler) _attackHandler->SetIsAutoAim(false);
    _isFiring = false;
    _isAiming = false;
    _wasAiming = false;
    HideBoundaries();
}

void TargetAimJoystickHandler::ResetSkillslotAimedButtons() {
    for (SkillSlot* slot : SkillSlot::heroSlots())
        if (SkillSlotAimedButton* button = slot->button()) button->ResetState();
}

// Clears only this stick's own state; force fire on the attack component stays as it is.
void TargetAimJoystickHandler::ResetFiringState() {
    _isAiming = false;
    _fireStartTime = -1.0f;
    _isFiring = false;
}

void TargetAimJoystickHandler::SetAttackHandler(AttackHandler* attackHandler) {
    _attackHandler = attackHandler;
    const WeaponSpecs* specs = attackHandler ? attackHandler->getSpecs() : nullptr;
    // A melee weapon or a null handler leaves the last shooting handler in place.
    if (specs && !specs->isMeleeAttack) _shootingHandler = attackHandler;
}

void TargetAimJoystickHandler::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (InnerElement) {
        Color c = InnerElement->color();
        c.a = interactable ? 1.0f : kNotInteractableAlpha;
        InnerElement->setColor(c);
    }
}

// The angle turns around the vertical axis, and distance scales a base length of 3.5: angle 0 with
// distance 2 gives a point 7 units along z from start.
Vector3 TargetAimJoystickHandler::GetLookAtAimPosition(Vector3 start, float angle, float distance) {
    return start + (Quaternion::euler(0.0f, angle, 0.0f) * Vector3(0.0f, 0.0f, kLookAtAimLength)) * distance;
}

GameObject* TargetAimJoystickHandler::GetParentWrapperObject() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

// ---- the ring ----

float TargetAimJoystickHandler::GetBoundariesAlpha() const { return AimAreaImage ? AimAreaImage->color().a : 0.0f; }

void TargetAimJoystickHandler::fadeBoundaries(float to, float nudge) {
    Image* ring = AimAreaImage.get();
    if (!ring) return;
    Color c = ring->color();
    c.a += nudge;
    ring->setColor(c);
    // Fades are registered under this object, so this finds the previous one; left running, it
    // would write the same alpha as the new one.
    tween::Tweens::complete(this);
    // Captured as a reference that can turn empty, since the ring may be destroyed during the
    // fade.
    Ref<Image> target(ring);
    auto fade = tween::Tweens::to<float>(
        [target] { return target ? target->color().a : 0.0f; },
        [target](const float& a) {
            if (!target) return;
            Color k = target->color();
            k.a = a;
            target->setColor(k);
        },
        to, kBoundariesFadeTime);
    fade->guard = Ref<Object>(ring);
    fade->SetTarget(this)->SetEase(tween::Ease::OutExpo);
}

void TargetAimJoystickHandler::HideBoundaries() {
    fadeBoundaries(MinimumAimAreaAlpha, -kBoundariesNudge);
    // The skill slots' aiming lock goes with the ring; skill slots arrive with their own code.
    if (_playerController) _playerController->SetAiming(false, 0.0f, 0.0f, false);
}

void TargetAimJoystickHandler::ShowBoundaries() { fadeBoundaries(1.0f, kBoundariesNudge); }

} // namespace hm::game
