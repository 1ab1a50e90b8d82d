/*
 * Turns screen points into a direction, a knob offset and a fade of the two images. A press runs
 * the drag code first, so a finger that lands off centre steers at once; later drags overwrite
 * stickDirection, and a release or a disable zeroes it. Each entry point can look up the images
 * itself, so input may arrive before start() has run. The images' own alpha serves as the record
 * of whether the stick is at rest or lit.
 */
#include "game/mission/JoystickHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {
// |v| above 20 local units leaves the dead zone.
constexpr float kDeadZoneSqr = 400.0f;
// Farthest the knob travels, as a share of the stick's size: 80 units for a 200-unit stick.
constexpr float kMaxKnobFactor = 0.4f;
constexpr float kPressFadeTime = 0.5f;
constexpr float kReleaseFadeTime = 1.0f;
} // namespace

void JoystickHandler::findParts() {
    // Looks up only what is still empty, so repeated calls are cheap and an image found once is
    // kept.
    if (!_joystickImage) _joystickImage = getComponent<Image>();
    if (!_joystickInnerCircle && transform()->childCount() > 0)
        _joystickInnerCircle = transform()->getChild(0)->getComponent<Image>();
}

void JoystickHandler::start() {
    if (!uiCamera)
        if (LevelController* level = LevelController::Instance()) uiCamera = level->uiCamera;
    // This has to come before setAlpha, which skips images it does not have.
    findParts();
    stickDirection = Vector2::zero();
    setAlpha(minAlphaValue);
}

// The hero's mover reads this value every frame, so a direction left over from a disabled stick
// would keep him running.
void JoystickHandler::onDisable() { stickDirection = Vector2::zero(); }

RectTransform* JoystickHandler::rect() const { return dynamic_cast<RectTransform*>(transform()); }

RectTransform* JoystickHandler::knobRect() const {
    return _joystickInnerCircle ? dynamic_cast<RectTransform*>(_joystickInnerCircle->transform()) : nullptr;
}

Camera* JoystickHandler::eventCamera() const {
    if (_joystickImage)
        if (Canvas* c = _joystickImage->canvas()) {
            Canvas* root = c->rootCanvas();
            if (root && root->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
            // A uiCamera that was set wins over the canvas's own camera.
            if (!uiCamera && root) return root->eventCamera();
        }
    return uiCamera.get();
}

void JoystickHandler::OnDrag(Vector2 screenPoint) {
    findParts();
    RectTransform* r = rect();
    if (!r) return;
    Vector2 local;
    if (!RectTransformUtility::screenPointToLocalPointInRectangle(r, screenPoint, eventCamera(), local)) return;
    // The pivot's side decides which way the one-unit bias leans, as the stick art was laid out.
    float sx = r->pivot().x == 1.0f ? 1.0f : -1.0f;
    float sy = r->pivot().y == 1.0f ? 1.0f : -1.0f;
    // Local coordinates are doubled, so a half-width offset from a centred pivot has about the
    // stick's full width as its length. The dead zone tests this doubled vector and so ends about
    // 10 local units from the pivot.
    Vector2 v(2.0f * local.x + sx, 2.0f * local.y + sy);
    if (v.sqrMagnitude() > kDeadZoneSqr) {
        Vector2 size = r->rect().size();
        float width = size.x > 0 ? size.x : 1.0f;
        // Example with a 200 by 200 stick: a doubled length of 100 gives 100 / 200 * 0.4 = 0.2,
        // which puts the knob 40 units out. From a length of 200 on, the clamp holds it at 80.
        float k = Mathf::clamp(v.magnitude() / width * kMaxKnobFactor, 0.0f, kMaxKnobFactor);
        Vector2 d = v.normalized();
        stickDirection = d;
        if (RectTransform* knob = knobRect()) knob->setAnchoredPosition(Vector2(d.x * size.x, d.y * size.y) * k);
    } else {
        stickDirection = Vector2::zero();
    }
    // Only a stick at rest starts the fade here. setAlphaTween lifts the alpha just above the
    // resting value, so the next drag does not restart it.
    if (getAlpha() <= minAlphaValue) setAlphaTween(1.0f, kPressFadeTime);
}

void JoystickHandler::OnPointerDown(Vector2 screenPoint) {
    OnDrag(screenPoint);
    if (getAlpha() < 1.0f) setAlphaTween(1.0f, kPressFadeTime);
}

void JoystickHandler::OnPointerUp(Vector2 /*screenPoint*/) {
    stickDirection = Vector2::zero();
    findParts();
    if (RectTransform* knob = knobRect()) knob->setAnchoredPosition(Vector2::zero());
    if (getAlpha() > minAlphaValue) setAlphaTween(minAlphaValue, kReleaseFadeTime);
}

void JoystickHandler::setAlpha(float alpha) {
    Color c(1, 1, 1, alpha);
    if (_joystickImage) _joystickImage->setColor(c);
    if (_joystickInnerCircle) _joystickInnerCircle->setColor(c);
}

float JoystickHandler::getAlpha() const { return _joystickImage ? _joystickImage->color().a : 0.0f; }

void JoystickHandler::setAlphaTween(float alpha, float time) {
    findParts();
    if (_joystickImage) {
        // A nudge so that a fade toward the value it already has still counts as a change.
        Color c = _joystickImage->color();
        c.a += 0.001f;
        _joystickImage->setColor(c);
    }
    // The running fade is found through the target set below; left alive, it would write its own
    // alpha against the new one.
    tween::Tweens::kill(this);
    Ref<JoystickHandler> self(this);
    auto t = tween::Tweens::to<float>(
        [self] { return self ? self->getAlpha() : 0.0f; },
        [self](const float& a) {
            if (self) self->setAlpha(a);
        },
        alpha, time);
    // The guard and the checks on self cover a stick that is destroyed in mid-fade.
    t->guard = Ref<Object>(this);
    t->SetTarget(this)->SetEase(tween::Ease::OutExpo);
}

} // namespace hm::game
