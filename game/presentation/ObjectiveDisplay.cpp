/*
 * Draws one tracker row and folds or unfolds it. SetObjective binds the row to its objective,
 * UpdateObjectiveStatus sets colours and marks when told of a change, and update follows the
 * progress every frame. Folding goes from ChangeState through hideRoutine or show to
 * animateHiding, whose tween feeds applyHiding. _isHidden holds the state asked for, while
 * _hidingProgress holds how far the fold has got, from 0 for open to 1 for folded.
 */
#include "game/presentation/ObjectiveDisplay.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void ObjectiveDisplay::awake() {
    _rectTransform = dynamic_cast<RectTransform*>(transform());
    // A row without children folds by its own height alone.
    if (transform()->childCount() > 0) _rectTransformChild = dynamic_cast<RectTransform*>(transform()->getChild(0));
    if (Image* progress = ObjectiveProgress.get()) {
        progress->setFillAmount(0.0f);
        setActive(ObjectiveColor.get(), true);
        setActive(Checkmark.get(), false);
        setActive(progress, false);
    }
}

// Call it after awake. Data without an objective leaves the row's text as it is.
void ObjectiveDisplay::SetObjective(const ObjectiveData& data) {
    _objective = data.Objective;
    _hasObjective = true;
    Objective* objective = _objective.get();
    if (!objective) return;
    // The typewriter is switched off here because updateTrackerText then writes straight to its
    // label.
    if (!objective->ShouldUseTypeWriter())
        if (Typewriter* typewriter = ObjectiveNameTypeWriter.get()) typewriter->setEnabled(false);
    objective->TrackerStatusChangedEvent.add(this, &ObjectiveDisplay::updateTrackerText);
    updateTrackerText(objective->LocalizedObjectiveName());
}

void ObjectiveDisplay::updateTrackerText(const std::string& text) {
    Objective* objective = _objective.get();
    Typewriter* typewriter = ObjectiveNameTypeWriter.get();
    // The label is reached through the typewriter, even a disabled one, so a row without a
    // typewriter gets no text.
    if (!typewriter) return;
    if (objective && objective->ShouldUseTypeWriter()) typewriter->setText(text);
    else if (Text* label = typewriter->targetText.get()) label->setText(text);
}

// An active objective gets white text and its own colour mark, and any other gets the inactive
// colour. The check mark is added only on completion, so an objective that has not begun is grey
// without one.
void ObjectiveDisplay::UpdateObjectiveStatus() {
    Objective* objective = _objective.get();
    if (!objective) return;
    Typewriter* typewriter = ObjectiveNameTypeWriter.get();
    Text* label = typewriter ? typewriter->targetText.get() : nullptr;
    if (objective->IsObjectiveActive()) {
        if (label) label->setColor(Color(1, 1, 1, 1));
        if (Image* mark = ObjectiveColor.get()) {
            mark->gameObject()->setActive(true);
            mark->setColor(objective->ObjectiveColor());
        }
        setActive(ObjectiveProgress.get(), true);
        const float p = objective->ObjectiveProgress();
        // The bar stays only strictly between 0 and 1: 0.4 keeps it, 0 and 1 hide it.
        if (!(p > 0.0f && p < 1.0f)) setActive(ObjectiveProgress.get(), false);
        return;
    }
    setActive(ObjectiveColor.get(), false);
    if (label) label->setColor(_inactiveObjectiveColor);
    if (objective->IsObjectiveCompleted()) {
        if (Image* mark = ObjectiveColor.get()) mark->setColor(Color(1, 1, 1, 1));
        setActive(ObjectiveColor.get(), false);
        setActive(Checkmark.get(), true);
        setActive(ObjectiveProgress.get(), false);
    }
}

void ObjectiveDisplay::update() {
    Objective* objective = _objective.get();
    if (!objective || !objective->IsObjectiveActive()) return;
    const float p = objective->ObjectiveProgress();
    // Unlike in UpdateObjectiveStatus, a progress of exactly 1 counts here and draws a full bar
    // while the objective is still active.
    if (p > 0.0f && p <= 1.0f) {
        setActive(ObjectiveColor.get(), true);
        if (Image* progress = ObjectiveProgress.get()) {
            progress->gameObject()->setActive(true);
            progress->setFillAmount(p);
        }
    } else if (objective->IsObjectiveCompleted()) {
        setActive(ObjectiveColor.get(), false);
    } else {
        setActive(ObjectiveColor.get(), true);
        setActive(ObjectiveProgress.get(), false);
    }
}

// Only a row whose objective is active and not yet completed has to stay open. Rows without an
// objective may fold.
bool ObjectiveDisplay::canBeHidden() const {
    const Objective* objective = _objective.get();
    return !objective || !objective->IsObjectiveActive() || objective->IsObjectiveCompleted();
}

// Folds an open row if canBeHidden allows it, or unfolds a hidden one. hideOnComplete delays the
// fold of a completed row, or of one without an objective, by 2 s; an unfinished objective's row
// folds at once. shouldPlayEffect only decides about the ray on the hero, since a completed row
// shows its own effect whenever it folds.
void ObjectiveDisplay::ChangeState(bool shouldHide, bool shouldPlayEffect, bool hideOnComplete) {
    if (!gameObject()->activeInHierarchy()) return;
    const Objective* objective = _objective.get();
    const bool completed = objective && objective->IsObjectiveCompleted();
    if (shouldHide && !_isHidden && canBeHidden()) {
        if (completed) {
            CoroutineHandle h = startCoroutine(hideRoutine(hideOnComplete ? kHideOnCompleteDelay : 0.0f, true));
            // Only a delayed fold is remembered, as it is the one show may have to cancel.
            if (hideOnComplete) _hideOnCompleteRoutine = h;
            if (shouldPlayEffect) spawnCompletionRay();
        } else if (objective) {
            startCoroutine(hideRoutine(0.0f, false));
        } else if (hideOnComplete) {
            _hideOnCompleteRoutine = startCoroutine(hideRoutine(kHideOnCompleteDelay, false));
        } else {
            startCoroutine(hideRoutine(0.0f, false));
        }
        return;
    }
    if (!shouldHide && _isHidden) {
        show();
        return;
    }
    // Reached by a completed row that is already folded or open as asked: nothing moves, but its
    // effect is switched on.
    if (completed)
        if (GameObject* effect = ObjectiveCompleteEffect.get()) effect->setActive(true);
}

Coroutine ObjectiveDisplay::hideRoutine(float delay, bool playEffect) {
    // Set before the wait, so another hide request during the 2 s does not start a second fold.
    _isHidden = true;
    if (playEffect)
        if (GameObject* effect = ObjectiveCompleteEffect.get()) effect->setActive(true);
    // Without a delay the fold starts now, so an unfold later in the same frame wins.
    if (delay > 0.0f) co_await waitForSecondsRealtime(delay);
    animateHiding(1.0f);
}

void ObjectiveDisplay::show() {
    // A fold still waiting would otherwise close the row again after it was opened.
    if (_hideOnCompleteRoutine) stopCoroutine(_hideOnCompleteRoutine);
    _hideOnCompleteRoutine = {};
    _isHidden = false;
    animateHiding(0.0f);
}

void ObjectiveDisplay::animateHiding(float to) {
    // Ends the running fold so that two tweens never drive the row at once. The new one starts
    // from _hidingProgress, so a row turned round halfway moves on from there without a jump.
    tween::Tweens::kill(this);
    // The tween can outlive the row, so its callbacks check this reference before they touch it.
    Ref<ObjectiveDisplay> self(this);
    tween::Tweens::to<float>([self] { return self ? self->_hidingProgress : 0.0f; },
                             [self](const float& v) {
                                 if (self) self->applyHiding(v);
                             },
                             to, _hidingAnimationDuration)
        ->SetEase(tween::Ease::OutExpo)
        ->SetTarget(this);
}

// With the default heights, v = 0.5 gives a row of 25.5, a child of 62 and an alpha of 0.5; at v =
// 1 both heights are -4.
void ObjectiveDisplay::applyHiding(float v) {
    if (RectTransform* rect = _rectTransform.get())
        rect->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, Mathf::lerpUnclamped(_maxHeight, _minHeight, v));
    if (RectTransform* child = _rectTransformChild.get())
        child->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, Mathf::lerpUnclamped(_maxHeightChild, _minHeight, v));
    _hidingProgress = v;
    // Folded text must not spill out of a row that has shrunk to nothing.
    if (auto* group = getComponent<CanvasGroup>()) group->setAlpha(Mathf::clamp01(1.0f - v));
}

void ObjectiveDisplay::spawnCompletionRay() {
    try {
        // Drops an earlier load first, so only the latest request can bring a ray.
        forgetRayRequest();
        AsyncResourceRequest = Resources::loadAsync<GameObject>(kCompletionRayPath);
        AsyncResourceRequest->completed().add(this, &ObjectiveDisplay::onRayLoaded);
    } catch (const std::exception& e) {
        // A failed request costs only the ray; the row still folds.
        Debug::logError(std::string("SpawnVFX ERROR: ") + e.what());
        AsyncResourceRequest.reset();
    }
}

void ObjectiveDisplay::onRayLoaded(AsyncOperation& operation) {
    auto* request = dynamic_cast<ResourceRequest*>(&operation);
    auto* effect = request ? dynamic_cast<GameObject*>(request->asset) : nullptr;
    // The hero is looked up when the load is done, as he may be gone by then. Without him or the
    // effect nothing is spawned, but the request is still released.
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    if (effect && hero) {
        GameObject* ray = instantiate(effect, hero->transform()->position(), Quaternion::identity());
        // Parented to the hero so that the ray moves with him.
        if (ray) ray->transform()->setParent(hero->transform(), true);
    }
    forgetRayRequest();
}

void ObjectiveDisplay::forgetRayRequest() {
    if (AsyncResourceRequest) AsyncResourceRequest->completed().remove(this, &ObjectiveDisplay::onRayLoaded);
    AsyncResourceRequest.reset();
}

// A row switched off while loading gives up its ray, and its callback is removed from the request.
void ObjectiveDisplay::onDisable() { forgetRayRequest(); }

} // namespace hm::game
