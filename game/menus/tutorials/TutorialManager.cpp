/*
 * Runs the overlay that tutorial walks share: a black fade, controls lifted above it, a pointing
 * hand and a hint box. Lifting gives a control a canvas on a higher sorting layer and notes in
 * _lifted what it had before, so that lowering can put it back. Fades share one tween slot and
 * start from currentFadeValue. HoldOverlay and ReleaseOverlay let walks agree on who uses the
 * overlay, but the drawing methods do not check the holder, so a walk has to ask first. awake
 * records the authored hint layout that the portrait and size methods later work from.
 */
#include "game/menus/tutorials/TutorialManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/Debug.h"

namespace hm::game {

Ref<TutorialManager> TutorialManager::_instance;

// A hold lapses by itself when the holder is destroyed or switched off, so a walk that never
// released it does not block the others.
bool TutorialManager::overlayHeldByOther(const Behaviour* walk) const {
    const Behaviour* holder = _overlayHolder.get();
    return holder && holder != walk && holder->isActiveAndEnabled();
}

// Asking again while holding succeeds. If walk A holds and B asks, B gets false; once A is
// switched off, B gets true and takes the hold over.
bool TutorialManager::HoldOverlay(const Behaviour* walk) {
    if (overlayHeldByOther(walk)) return false;
    _overlayHolder = const_cast<Behaviour*>(walk);
    return true;
}

void TutorialManager::ReleaseOverlay(const Behaviour* walk) {
    // A late release from a walk that has lost the hold must not end the hold of its successor.
    if (_overlayHolder.get() == walk) _overlayHolder = nullptr;
}

// Searches only while the cached Ref is empty. With no manager found it returns null and searches
// again on the next call, so callers must test the result.
TutorialManager* TutorialManager::Instance() {
    if (TutorialManager* cached = _instance.get()) return cached;
    TutorialManager* found = findObjectOfType<TutorialManager>(true);
    _instance = found;
    return found;
}

// The authored values have to be read before SetPortraitSide mirrors them or ScaleTutorialHint
// changes the size. The portrait values are taken under the same three-part test that
// SetPortraitSide uses.
void TutorialManager::awake() {
    if (TextHint && RobotFrameRoot && RobotImage) {
        DefaultHintTextLeftValue = TextHint->rectTransform()->anchoredPosition().x;
        if (auto* frame = dynamic_cast<RectTransform*>(RobotFrameRoot->transform()))
            DefaultRobotFrameX = frame->anchoredPosition().x;
        DefaultRobotImageScaleX = RobotImage->transform()->localScale().x;
    }
    if (RectTransform* hint = TutorialHint.get())
        if (!typewriter) typewriter = hint->gameObject()->getComponentInChildren<Typewriter>(true);
    if (RectTransform* background = TutorialHintBackground.get()) initialHintSize = background->sizeDelta();
}

void TutorialManager::onDestroy() {
    // Another manager going away must not empty the cache.
    if (_instance.get() == this) _instance = nullptr;
}

// ---- lifting ----

void TutorialManager::HighlightUIElement(GameObject* TargetUIElement, bool interactable) {
    if (!TargetUIElement) {
        Debug::logWarning("TutorialManager: nothing to lift above the fade");
        return;
    }
    Lifted entry;
    entry.element = TargetUIElement;
    // Noted before a raycaster is added below, as afterwards the two cases look alike.
    entry.ownRaycaster = TargetUIElement->getComponent<GraphicRaycaster>() != nullptr;
    Canvas* canvas = TargetUIElement->addComponent<Canvas>();
    if (!canvas) {
        // Lifted already (or authored with a canvas): work on the canvas it has.
        canvas = TargetUIElement->getComponent<Canvas>();
        if (!canvas) return;
        const bool liftedBefore = std::any_of(_lifted.begin(), _lifted.end(),
                                              [&](const Lifted& l) { return l.element.get() == TargetUIElement; });
        if (liftedBefore) {
            const auto it = std::find_if(_lifted.begin(), _lifted.end(),
                                         [&](const Lifted& l) { return l.element.get() == TargetUIElement; });
            // On a second lift the canvas already carries the lifted sorting, and the raycaster
            // added by the first lift looks like the element's own. The first record holds the
            // true earlier state, so it is copied.
            entry = *it;
        } else {
            // An authored canvas has its sorting saved here, because lowering must restore it
            // instead of destroying the canvas.
            entry.ownCanvas = true;
            entry.overrideSorting = canvas->overrideSorting;
            entry.sortingLayerName = canvas->sortingLayerName;
        }
    }
    canvas->overrideSorting = true;
    canvas->sortingLayerName = kLiftedSortingLayer;
    Canvas::bumpHierarchyEpoch();
    // A canvas with a receiver of its own takes its own presses: an enabled one lets the lifted
    // control be pressed, a switched-off one keeps it unpressable above the fade.
    GraphicRaycaster* raycaster = TargetUIElement->getComponent<GraphicRaycaster>();
    if (!raycaster) raycaster = TargetUIElement->addComponent<GraphicRaycaster>();
    // An element that came with its own raycaster keeps it as it is; for such an element
    // interactable has no effect.
    if (raycaster && !entry.ownRaycaster) raycaster->setEnabled(interactable);
    // Each lift adds an entry, so an element lifted twice is listed twice, both times with the
    // same earlier state.
    _lifted.push_back(std::move(entry));
}

void TutorialManager::RemoveUIElementFromHightlight(GameObject* TargetUIElement) {
    if (!TargetUIElement) return;
    const auto it = std::find_if(_lifted.begin(), _lifted.end(),
                                 [&](const Lifted& l) { return l.element.get() == TargetUIElement; });
    // Copied before the erase, which makes the iterator invalid.
    const Lifted entry = it != _lifted.end() ? *it : Lifted{};
    if (it != _lifted.end()) _lifted.erase(it);
    if (!entry.ownRaycaster)
        if (auto* raycaster = TargetUIElement->getComponent<GraphicRaycaster>()) destroyImmediate(raycaster);
    if (auto* canvas = TargetUIElement->getComponent<Canvas>()) {
        // An authored canvas gets its sorting back; one added for the lift is removed.
        if (entry.ownCanvas) {
            canvas->overrideSorting = entry.overrideSorting;
            canvas->sortingLayerName = entry.sortingLayerName;
        } else {
            destroyImmediate(canvas);
        }
    }
    Canvas::bumpHierarchyEpoch();
    if (auto* rect = dynamic_cast<RectTransform*>(TargetUIElement->transform())) LayoutRebuilder::markLayoutForRebuild(rect);
}

void TutorialManager::RemoveAllUIElementsFromHightlight() {
    // Each pass erases at least the front entry, so the loop ends. For an element listed twice,
    // the second pass finds the added components gone or sets the same sorting again.
    while (!_lifted.empty()) {
        GameObject* first = _lifted.front().element.get();
        // An element gone with its screen only leaves its entry behind.
        if (!first) {
            _lifted.erase(_lifted.begin());
            continue;
        }
        RemoveUIElementFromHightlight(first);
    }
}

// The result can hold null for an element that has been destroyed, and the same element more than
// once.
std::vector<GameObject*> TutorialManager::highlightedElements() const {
    std::vector<GameObject*> out;
    for (const Lifted& l : _lifted) out.push_back(l.element.get());
    return out;
}

// ---- the hand ----

void TutorialManager::SetTutorialHand(GameObject* TargetUIElement) { SetTutorialHand(TargetUIElement, Vector2(0, 0)); }

// Only moves the hand; a hidden hand stays hidden, unlike with ShowTutorialHandOn.
void TutorialManager::SetTutorialHand(GameObject* TargetUIElement, Vector2 relativeOffset) {
    if (game::TutorialHandHandler* hand = TutorialHandHandler.get()) hand->TweenUIPosition(TargetUIElement, relativeOffset);
}

void TutorialManager::ShowTutorialHandOn(GameObject* TargetUIElement, Vector2 relativeOffset) {
    game::TutorialHandHandler* hand = TutorialHandHandler.get();
    if (!hand || !TargetUIElement) return;
    hand->gameObject()->setActive(true);
    if (GameObject* root = hand->handRoot.get()) root->setActive(true);
    if (tween::TweenPtr move = hand->TweenUIPosition(TargetUIElement, relativeOffset)) move->SetUpdate(true);
}

void TutorialManager::HideTutorialHand() {
    if (game::TutorialHandHandler* hand = TutorialHandHandler.get()) hand->gameObject()->setActive(false);
}

void TutorialManager::SetHandVisible(bool visible) {
    game::TutorialHandHandler* hand = TutorialHandHandler.get();
    if (!hand) return;
    hand->gameObject()->setActive(visible);
    // Showing also switches on the hand's root, which may be off on its own; hiding leaves the
    // root as it is.
    if (visible)
        if (GameObject* root = hand->handRoot.get()) root->setActive(true);
}

void TutorialManager::SetHintVisible(bool visible) {
    if (RectTransform* hint = TutorialHint.get()) hint->gameObject()->setActive(visible);
}

// ---- the fade ----

tween::TweenPtr TutorialManager::fadeTo(float value) {
    // Works through the SetTarget call below, which files each fade under this manager; without
    // it, two fades would write the level by turns.
    tween::Tweens::kill(this);
    Ref<TutorialManager> self(this);
    // The start is read from currentFadeValue, so a fade-in cut off at 0.3 by a fade-out goes down
    // from 0.3 without a jump. It takes animLength however short the way is.
    auto t = tween::Tweens::to<float>(
        [self] { return self ? self->currentFadeValue : 0.0f; },
        [self](const float& v) {
            if (TutorialManager* m = self.get()) m->updateBackgroundFade(v);
        },
        value, animLength);
    t->SetEase(tween::Ease::OutCubic)->SetTarget(this);
    return t;
}

void TutorialManager::FadeBackgroundIn() { fadeTo(maxFadeValue); }

void TutorialManager::FadeBackgroundOut() { fadeTo(minFadeValue); }

// The fade-in is started by the end of the fade-out, so the whole dip takes twice animLength.
void TutorialManager::FadeBackgroundOutIn() {
    Ref<TutorialManager> self(this);
    fadeTo(minFadeValue)->OnComplete([self] {
        if (TutorialManager* m = self.get()) m->FadeBackgroundIn();
    });
}

void TutorialManager::updateBackgroundFade(float value) {
    if (Image* fade = BackgroundFade.get()) fade->setColor(Color(0, 0, 0, value));
    // Stored even without a fade image, since the next tween starts from it.
    currentFadeValue = value;
}

// ---- the hint box ----

void TutorialManager::SetHintText(const std::string& text) {
    if (Typewriter* t = typewriter.get()) t->setText(text);
}

// Multiplies the present size, so calls add up: a width of 400 scaled by 1.5 becomes 600, then
// 900. SetInitialTutorialHintScale returns to the size read in awake.
void TutorialManager::ScaleTutorialHint(Vector2 scale) {
    if (RectTransform* background = TutorialHintBackground.get()) {
        const Vector2 size = background->sizeDelta();
        background->setSizeDelta(Vector2(size.x * scale.x, size.y * scale.y));
    }
}

void TutorialManager::SetInitialTutorialHintScale() {
    if (RectTransform* background = TutorialHintBackground.get()) background->setSizeDelta(initialHintSize);
}

void TutorialManager::SetPortraitSide(ETutorialHintPortraitSide Side) {
    if (!TextHint || !RobotFrameRoot || !RobotImage) return;
    CurrentPortraitSide = Side;
    // The sign is applied to the stored defaults and not to the present values, so repeating a
    // side changes nothing: a default x of 120 gives -120 for the right side, however often it is
    // set. A negative x scale mirrors the robot's picture.
    const float sign = Side == ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_RIGHT ? -1.0f : 1.0f;
    RectTransform* text = TextHint->rectTransform();
    text->setAnchoredPosition(Vector2(sign * DefaultHintTextLeftValue, text->anchoredPosition().y));
    if (auto* frame = dynamic_cast<RectTransform*>(RobotFrameRoot->transform()))
        frame->setAnchoredPosition(Vector2(sign * DefaultRobotFrameX, frame->anchoredPosition().y));
    Transform* robot = RobotImage->transform();
    const Vector3 scale = robot->localScale();
    robot->setLocalScale(Vector3(sign * DefaultRobotImageScaleX, scale.y, scale.z));
}

// Starts at the centre of the target and adds the offset in hint sizes, all in the target's local
// space. With a centre of (100, 40), a hint 400 wide and an offset of (1, 0), the local point is
// (500, 40). transformPoint then applies the target's own transform, so its scale stretches the
// distance too. The target must not be null; both callers test it.
Vector3 TutorialManager::hintPoint(RectTransform* targetObject, Vector2 relativeOffset) const {
    const RectTransform* hint = TutorialHint.get();
    const Rect hintRect = hint ? hint->rect() : Rect();
    const Vector2 offset(relativeOffset.x * hintRect.width, relativeOffset.y * hintRect.height);
    const Vector2 local = targetObject->rect().center() + offset;
    return targetObject->transformPoint(Vector3(local.x, local.y, 0));
}

void TutorialManager::SetTutorialHintRelativePosition(RectTransform* targetObject, Vector2 relativeOffset) {
    RectTransform* hint = TutorialHint.get();
    if (!hint || !targetObject) return;
    hint->setPosition(hintPoint(targetObject, relativeOffset));
}

void TutorialManager::TweenTutorialHintRelativePosition(RectTransform* targetObject, Vector2 relativeOffset) {
    RectTransform* hint = TutorialHint.get();
    if (!hint || !targetObject) return;
    // The end point is worked out once, at the start; a target that moves during the tween is not
    // followed.
    tween::DOMove(hint, hintPoint(targetObject, relativeOffset), kHintTweenTime);
}

void TutorialManager::fadeClicked() {
    if (onFadeClicked) onFadeClicked();
}

// ---- routines ----

Coroutine TutorialManager::FadeIn(Ref<GameObject> target, float time) {
    CanvasGroup* group = target ? target->getComponent<CanvasGroup>() : nullptr;
    if (!group) co_return;
    // Held as a Ref so that the loop ends if the group is destroyed between two frames.
    Ref<CanvasGroup> groupRef(group);
    groupRef->setAlpha(0.0f);
    const float t0 = Time::time();
    // The exact comparison works because the clamp below yields exactly 1 once the time is up.
    while (groupRef && groupRef->alpha() != 1.0f) {
        // With a time of 2, half a second in gives 0.25. A time of zero or less gives 1 at once
        // and avoids the division.
        const float k = time > 0 ? (Time::time() - t0) / time : 1.0f;
        groupRef->setAlpha(std::clamp(k, 0.0f, 1.0f));
        co_await nextFrame();
    }
}

Coroutine TutorialManager::DelayedFadeOut(Ref<GameObject> target, float time, float delay) {
    co_await waitForSeconds(delay);
    // Looked up after the delay, since the target may have gone while waiting.
    CanvasGroup* group = target ? target->getComponent<CanvasGroup>() : nullptr;
    if (!group) co_return;
    Ref<CanvasGroup> groupRef(group);
    groupRef->setAlpha(1.0f);
    const float t0 = Time::time();
    while (groupRef) {
        // Tested at the top, so the object is switched off one frame after its alpha has reached
        // 0.
        if (groupRef->alpha() == 0.0f) {
            if (GameObject* go = target.get()) go->setActive(false);
            co_return;
        }
        const float k = time > 0 ? (Time::time() - t0) / time : 1.0f;
        // Runs the other way from FadeIn: a quarter of the time gives 0.75, and the full time
        // gives exactly 0, which the test above needs.
        groupRef->setAlpha(1.0f - std::clamp(k, 0.0f, 1.0f));
        co_await nextFrame();
    }
}

} // namespace hm::game
