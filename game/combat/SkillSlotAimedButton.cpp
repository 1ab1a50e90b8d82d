/*
 * Turns touches on a skill button into uses of its SkillSlot. A press stores time and position, a
 * drag rebuilds the aim vector from that position and enters or leaves aiming, and the release
 * picks an aimed use, an automatic one or none and goes through Use. While aiming, ShowBoundaries
 * brightens the aim area and locks the aim stick and the other hero slots; HideBoundaries undoes
 * both. CancelAiming is the way out without a use, taken when the hero is dead or the evacuation
 * starts.
 */
#include "game/combat/SkillSlotAimedButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

namespace {
constexpr float kBoundariesNudge = 0.001f;
// Sine and cosine of 45 degrees, so the turn in drag changes the direction of the aim vector but
// not its length.
constexpr float kHalfSqrt2 = 0.70711f;
} // namespace

void SkillSlotAimedButton::awake() { takeHero(); }

void SkillSlotAimedButton::takeHero() {
    // Called from awake and again from start, since the level or its player may not be there yet
    // at awake. Once the hero is found, later calls leave here.
    if (_player) return;
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    if (!hero) return;
    _player = hero;
    _playerHealthHandler = hero->getComponent<HealthHandler>();
    _playerController = hero->getComponent<PlayerController>();
}

void SkillSlotAimedButton::start() {
    takeHero();
    storeColors();
    const SkillSlot* s = slot();
    // The area of an aimable slot stays faintly visible at rest; for other slots it is fully
    // transparent.
    SetBoundariesAlpha(s && s->GetAimable() ? MinimumAimAreaAlpha : 0.0f);
}

void SkillSlotAimedButton::onEnable() {
    // The stored controller doubles as the subscribed flag, so enabling again cannot add the
    // handler twice. onDisable removes the handler from this stored one, not from whichever
    // instance is current by then.
    if (MissionController* missions = MissionController::Instance(); missions && !_subscribedMissionController) {
        missions->EvacuationStartedAction.add(this, &SkillSlotAimedButton::onEvacuationStarted);
        _subscribedMissionController = missions;
    }
    if (Image* area = AimAreaImage.get()) area->setEnabled(true);
}

void SkillSlotAimedButton::onDisable() {
    if (auto* missions = dynamic_cast<MissionController*>(_subscribedMissionController.get()))
        missions->EvacuationStartedAction.remove(this, &SkillSlotAimedButton::onEvacuationStarted);
    _subscribedMissionController = nullptr;
    if (Image* area = AimAreaImage.get()) area->setEnabled(false);
}

// Fades carry this button as their target, which is how the kill finds them.
void SkillSlotAimedButton::onDestroy() { tween::Tweens::kill(this); }

void SkillSlotAimedButton::onEvacuationStarted() {
    CancelAiming();
    // Nothing in this class sets the flag back, ResetState included, so presses, drags and
    // releases stay ignored from here on.
    _evacuationStarted = true;
}

// Looked up on each call instead of cached, and it may be null, so the callers test the result.
SkillSlot* SkillSlotAimedButton::slot() const { return const_cast<SkillSlotAimedButton*>(this)->getComponent<SkillSlot>(); }

bool SkillSlotAimedButton::slotCoolingDown() const {
    const SkillSlot* s = slot();
    return s && s->isInCooldown();
}

bool SkillSlotAimedButton::heroDead() const {
    const HealthHandler* h = _playerHealthHandler.get();
    return h && h->isDead();
}

// ---- pointer ----

void SkillSlotAimedButton::onPointerDown(PointerEventData& eventData) { pointerDown(eventData.position); }
void SkillSlotAimedButton::onDrag(PointerEventData& eventData) { drag(eventData.position); }
void SkillSlotAimedButton::onPointerUp(PointerEventData& /*eventData*/) { pointerUp(); }

void SkillSlotAimedButton::pointerDown(Vector2 position) {
    if (!_interactable || slotCoolingDown() || _evacuationStarted || heroDead()) return;
    _pointerIsDown = true;
    // The time decides later whether a release counts as a quick tap; the position is the origin
    // every drag is measured from.
    _pointerDownTime = Time::time();
    _pointerStartPosition = position;
}

void SkillSlotAimedButton::drag(Vector2 position) {
    SkillSlot* s = slot();
    if (!s || !s->GetAimable()) return;
    if (!_interactable || slotCoolingDown() || _evacuationStarted) return;
    // The other refusals only ignore the drag, but a hero who dies in the middle of an aim leaves
    // a shown aim and locked controls behind, so those are taken down here.
    if (heroDead()) {
        CancelAiming();
        return;
    }
    const Vector2 d = position - _pointerStartPosition;
    _pointerDirecion = d;
    const float m2 = MaxJoyDistance * MaxJoyDistance;
    // With MaxJoyDistance 10, a drag of (3, 4) has length 5: the direction (0.6, 0.8) times 25 /
    // 100 gives (0.15, 0.2). From 10 units on the length stays 1. The zero tests below keep a drag
    // without length, or a zero maximum, out of the division.
    const float len2 = d.sqrMagnitude();
    // Squared, so small drags stay close to the hero and the last stretch reaches out fast.
    const Vector2 sv = len2 > 0.0f && m2 > 0.0f ? d.normalized() * (std::min(len2, m2) / m2) : Vector2(0, 0);
    _currentTriggerDistance = sv;
    _currentAngle = std::atan2(sv.y, sv.x);
    PlayerController* controller = _playerController.get();
    // Tested per axis and on the squared vector, not on screen units. With the defaults a straight
    // drag starts aiming at about 3.2 units (3.2 x 3.2 / 100 is just over 0.1), a diagonal one at
    // about 3.8.
    if (std::fabs(sv.x) >= AimTriggerDistance || std::fabs(sv.y) >= AimTriggerDistance) {
        // Only the step into aiming shows the area; without this test each drag event would
        // restart the fade and lock the other controls again.
        if (!_isAiming) {
            ShowBoundaries();
            _isAiming = true;
        }
        // The camera looks along the world's diagonal: screen right is world (1, 0, -1).
        const Vector2 r(kHalfSqrt2 * (sv.x + sv.y), kHalfSqrt2 * (sv.y - sv.x));
        // Holds a ground direction: x is world x and y is world z. A full drag to the right, (1,
        // 0), becomes (0.707, -0.707). Use reads it back the same way.
        _rotatedVector = Vector3(r.x, r.y, 0.0f);
        if (controller) controller->SetSkillAiming(true, r, s->GetPlacementRange(), true);
    } else {
        // Dragging back under the threshold ends the aim, so a release from here is a quick tap or
        // nothing.
        if (_isAiming) {
            _isAiming = false;
            HideBoundaries();
        }
        if (controller) controller->SetSkillAiming(false, Vector2(0, 0), 0.0f, false);
    }
    if (RectTransform* knob = InnerElement.get()) {
        const RectTransform* area = AimAreaTransform.get();
        const Vector2 size = area ? area->sizeDelta() : Vector2(0, 0);
        // The knob follows the squared vector too: with an area 200 wide, a full drag to the right
        // moves it 200 x 1 x 0.4 = 80. Without an area it stays in the centre.
        knob->setAnchoredPosition(Vector2(size.x * sv.x * kKnobTravel, size.y * sv.y * kKnobTravel));
    }
}

void SkillSlotAimedButton::pointerUp() {
    if (!_interactable || slotCoolingDown() || _evacuationStarted) return;
    if (heroDead()) {
        CancelAiming();
        return;
    }
    _pointerIsDown = false;
    knobToCentre();
    const SkillSlot* s = slot();
    if (s && s->GetAimable()) {
        // With the default 0.3 s, a release without an aim uses the gear after 0.2 s and does
        // nothing after 0.5 s.
        if (_isAiming) {
            _isAimed = true;
            Use(true);
        } else if (Time::time() - _pointerDownTime < AutoAimTriggerTime) {
            _isAimed = false;
            Use(false);
        }
    } else {
        // A slot that cannot be aimed is used on release however long the press was, as the time
        // limit only separates taps from given-up aims.
        _isAimed = false;
        Use(false);
    }
    _currentTriggerDistance = Vector2(0, 0);
    _isAiming = false;
}

void SkillSlotAimedButton::Use(bool aim) {
    // The hero's aim display and the lock on the other controls go first, before the slot is
    // looked up, so they are cleared even when there is no slot to activate.
    if (PlayerController* controller = _playerController.get()) controller->SetSkillAiming(false, Vector2(0, 0), 0.0f, false);
    HideBoundaries();
    SkillSlot* s = slot();
    if (!s) return;
    if (aim) {
        GameObject* hero = _player.get();
        const Vector3 at = hero ? hero->transform()->position() : Vector3::zero();
        const float range = s->GetPlacementRange();
        // With a range of 4 and a full drag to the right, the point lies at the hero's position
        // plus (2.83, 0.1, -2.83). A shorter drag scales the ground offset down; the height offset
        // stays 0.1.
        s->activated(at + Vector3(range * _rotatedVector.x, 0.1f, range * _rotatedVector.y));
    } else {
        // The zero vector takes the place of an aimed point here.
        s->activated(Vector3::zero());
    }
}

void SkillSlotAimedButton::knobToCentre() {
    if (RectTransform* knob = InnerElement.get()) knob->setAnchoredPosition(Vector2(0, 0));
}

// May also be called when no aim is running, as the evacuation handler does: HideBoundaries then
// finds no lock of this button and leaves the other controls alone.
void SkillSlotAimedButton::CancelAiming() {
    _pointerIsDown = false;
    knobToCentre();
    _isAimed = false;
    _isAiming = false;
    _currentTriggerDistance = Vector2(0, 0);
    if (PlayerController* controller = _playerController.get()) controller->SetSkillAiming(false, Vector2(0, 0), 0.0f, false);
    HideBoundaries();
}

void SkillSlotAimedButton::ResetState() {
    CancelAiming();
    HideBoundaries();
}

// ---- dimming ----

void SkillSlotAimedButton::storeColors() {
    // The colours are taken once, before the first dimming. Taking them again while dimmed would
    // store the low alpha as the normal one. Keys are positions in DimmableImages, so the list
    // must keep its order afterwards.
    if (!DimmableImagesColors.empty()) return;
    for (std::size_t i = 0; i < DimmableImages.size(); ++i)
        if (const Image* img = DimmableImages[i].get()) DimmableImagesColors[static_cast<int>(i)] = img->color();
}

void SkillSlotAimedButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    // This may be called before start has run, so the colours are secured here before any alpha is
    // touched.
    storeColors();
    if (DimmableImagesColors.empty()) return;
    for (std::size_t i = 0; i < DimmableImages.size(); ++i) {
        Image* img = DimmableImages[i].get();
        if (!img) continue;
        if (interactable) {
            auto it = DimmableImagesColors.find(static_cast<int>(i));
            if (it != DimmableImagesColors.end()) img->setColor(it->second);
        } else {
            Color c = img->color();
            c.a = kDimmedAlpha;
            img->setColor(c);
        }
    }
}

// ---- the aim area ----

float SkillSlotAimedButton::GetBoundariesAlpha() const {
    const Image* area = AimAreaImage.get();
    return area ? area->color().a : 0.0f;
}

void SkillSlotAimedButton::SetBoundariesAlpha(float value) {
    Image* area = AimAreaImage.get();
    if (!area) return;
    Color c = area->color();
    c.a = value;
    area->setColor(c);
}

void SkillSlotAimedButton::fadeBoundaries(float to, float nudge) {
    // A fade still running is completed first, so the new one sets out from that one's end value:
    // showing from a resting 0.25 starts at 0.251 and runs to 1.
    tween::Tweens::complete(this);
    SetBoundariesAlpha(GetBoundariesAlpha() + nudge);
    tween::Tweens::kill(this);
    if (!AimAreaImage) return;
    Ref<SkillSlotAimedButton> self(this);
    // The fade can outlive the button, so both functions hold a Ref and test it instead of using
    // this directly.
    auto fade = tween::Tweens::to<float>([self] { return self ? self->GetBoundariesAlpha() : 0.0f; },
                                         [self](const float& a) {
                                             if (self) self->SetBoundariesAlpha(a);
                                         },
                                         to, kBoundariesFadeTime);
    fade->guard = Ref<Object>(this);
    fade->SetTarget(this)->SetEase(tween::Ease::OutExpo);
}

void SkillSlotAimedButton::setOtherControlsInteractable(bool interactable) {
    // The stick assigned to this button wins; the shared instance is only the fallback.
    if (TargetAimJoystickHandler* stick = TargetAimJoystickHandlerRef.get()) stick->SetInteractable(interactable);
    else if (TargetAimJoystickHandler* any = TargetAimJoystickHandler::Instance()) any->SetInteractable(interactable);
    SkillSlot* own = slot();
    for (SkillSlot* other : SkillSlot::heroSlots()) {
        // The aiming button has to stay interactable itself, or its own drag and release would be
        // refused.
        if (other == own) continue;
        other->DisabledByAiming = !interactable;
        // Given back, each slot takes its own wish again (a slot with every use out stays off).
        if (interactable) other->setButtonInteractable(other->isButtonInteractable());
        else if (SkillSlotAimedButton* b = other->button()) b->SetInteractable(false);
    }
}

void SkillSlotAimedButton::ShowBoundaries() {
    fadeBoundaries(1.0f, kBoundariesNudge);
    setOtherControlsInteractable(false);
    _lockedOthers = true;
}

void SkillSlotAimedButton::HideBoundaries() {
    const SkillSlot* s = slot();
    fadeBoundaries(s && s->GetAimable() ? MinimumAimAreaAlpha : 0.0f, -kBoundariesNudge);
    // Only the lock this button set is lifted: a hide without an aim before it (a tap, the stick
    // resetting every slot) must not undo the arrival's or a freeze's lock of the controls.
    if (_onCancelButtonEnabling && _lockedOthers) {
        // While _onCancelButtonEnabling is off, both the lock and its flag stay, so a later hide
        // with it on again still frees the controls.
        setOtherControlsInteractable(true);
        _lockedOthers = false;
    }
}

} // namespace hm::game
