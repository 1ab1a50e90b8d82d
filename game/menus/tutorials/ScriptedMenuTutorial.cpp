/*
 * Gives menu walks null-tolerant helpers over the shared TutorialManager overlay, plus coroutines
 * that act after layout. The overlay is looked up on each call, so a helper does nothing when
 * there is none. A walk checks its targets through require(); the first missing one leads to
 * abortWalk(), which sets _aborted, and the delayed coroutines test that flag after waiting so
 * they don't touch an overlay already given back.
 */
#include "game/menus/tutorials/ScriptedMenuTutorial.h"

#include "engine/ui/Button.h"
#include "game/core/Debug.h"
#include "game/core/Localizer.h"

namespace hm::game {

// The object's own button wins; otherwise its children are searched, inactive ones included.
Button* ScriptedMenuTutorial::buttonOf(GameObject* go) {
    if (!go) return nullptr;
    if (Button* own = go->getComponent<Button>()) return own;
    return go->getComponentInChildren<Button>(true);
}

void ScriptedMenuTutorial::showFade(bool on) {
    if (TutorialManager* o = overlay())
        if (Image* fade = o->BackgroundFade.get()) fade->gameObject()->setActive(on);
}

void ScriptedMenuTutorial::showHand(bool on) {
    TutorialManager* o = overlay();
    TutorialHandHandler* hand = o ? o->TutorialHandHandler.get() : nullptr;
    if (!hand) return;
    hand->gameObject()->setActive(on);
    // The root has its own active state, so it is switched on as well; hiding the outer object is
    // enough to hide both.
    if (on)
        if (GameObject* root = hand->handRoot.get()) root->setActive(true);
}

void ScriptedMenuTutorial::showHint(bool on) {
    if (TutorialManager* o = overlay())
        if (RectTransform* hint = o->TutorialHint.get()) hint->gameObject()->setActive(on);
}

void ScriptedMenuTutorial::fadeHintIn(float time) {
    TutorialManager* o = overlay();
    RectTransform* hint = o ? o->TutorialHint.get() : nullptr;
    if (hint) startCoroutine(TutorialManager::FadeIn(Ref<GameObject>(hint->gameObject()), time));
}

void ScriptedMenuTutorial::hintText(const std::string& textId) {
    TutorialManager* o = overlay();
    Typewriter* typewriter = o ? o->typewriter.get() : nullptr;
    if (typewriter) typewriter->setText(Localizer::text(textId));
}

void ScriptedMenuTutorial::lift(GameObject* element, bool interactable) {
    if (TutorialManager* o = overlay()) o->HighlightUIElement(element, interactable);
}

void ScriptedMenuTutorial::putBackAll() {
    if (TutorialManager* o = overlay()) o->RemoveAllUIElementsFromHightlight();
}

void ScriptedMenuTutorial::handTo(GameObject* target) {
    if (TutorialManager* o = overlay()) o->SetTutorialHand(target);
}

void ScriptedMenuTutorial::handLater(GameObject* target) { startCoroutine(delayedHandMovement(Ref<GameObject>(target))); }

void ScriptedMenuTutorial::handAfter(GameObject* target, float delay) {
    startCoroutine(delayedHandMovementAfter(Ref<GameObject>(target), delay));
}

void ScriptedMenuTutorial::hintLater(GameObject* target, Vector2 relativeOffset) {
    startCoroutine(delayedTextHint(Ref<GameObject>(target), relativeOffset));
}

// After an abort this returns false even for a valid target, so callers must stop whenever it
// does.
bool ScriptedMenuTutorial::require(const void* target, const std::string& what) {
    if (_aborted) return false;
    if (target) return true;
    abortWalk(what + " is not in this menu");
    return false;
}

void ScriptedMenuTutorial::abortWalk(const std::string& why) {
    if (_aborted) return;
    // Set before the tidy-up so that a nested call returns at once and onWalkAborted() runs a
    // single time. The overlay is cleared before it is released, and the hook comes last.
    _aborted = true;
    Debug::logError(std::string(typeName()) + ": " + why + "; the lesson stops here and is offered again later");
    closeOverlay();
    if (TutorialManager* o = overlay()) {
        o->FadeBackgroundOut();
        o->ReleaseOverlay(this);
    }
    onWalkAborted();
}

void ScriptedMenuTutorial::closeOverlay() {
    putBackAll();
    showFade(false);
    showHand(false);
    showHint(false);
}

// Waits for the end of this frame and then two more frames. The step is a raw pointer, so it must
// outlive the wait.
Coroutine ScriptedMenuTutorial::afterLayout(TutorialStep* step) {
    co_await waitForEndOfFrame();
    co_await nextFrame();
    co_await nextFrame();
    if (!_aborted) step->Execute();
}

// The action may be called after the walk is destroyed; the Ref then resolves to null and nothing
// starts. The step itself is not guarded and must live as long as the action can be called.
TutorialStep::Action ScriptedMenuTutorial::nextAfterLayout(TutorialStep* step) {
    Ref<ScriptedMenuTutorial> self(this);
    return [self, step] {
        if (ScriptedMenuTutorial* walk = self.get(); walk && !walk->aborted()) walk->startCoroutine(walk->afterLayout(step));
    };
}

// Takes a Ref rather than a pointer because the target may be destroyed before the frame ends.
Coroutine ScriptedMenuTutorial::delayedHandMovement(Ref<GameObject> target) {
    co_await waitForEndOfFrame();
    if (!_aborted && target) handTo(target.get());
}

Coroutine ScriptedMenuTutorial::delayedHandMovementAfter(Ref<GameObject> target, float delay) {
    co_await waitForSeconds(delay);
    if (!_aborted && target) handTo(target.get());
}

Coroutine ScriptedMenuTutorial::delayedTextHint(Ref<GameObject> target, Vector2 relativeOffset) {
    co_await waitForEndOfFrame();
    if (_aborted || !target) co_return;
    TutorialManager* o = overlay();
    // Only a target laid out by a RectTransform can anchor the hint; for others the box stays
    // where it is.
    auto* rect = dynamic_cast<RectTransform*>(target->transform());
    if (o && rect) o->SetTutorialHintRelativePosition(rect, relativeOffset);
}

} // namespace hm::game
