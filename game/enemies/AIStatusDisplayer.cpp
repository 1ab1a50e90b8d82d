/*
 * Keeps one state per configured status and brings up one icon at a time. SetStatus merely marks a
 * state active; update drops expired ones, picks the winner and swaps the icons, so a new status
 * appears at the next update. RemoveStatus hides its icon itself. The states point into
 * statusConfig, so that list must not grow, shrink or move after awake unless buildStates runs
 * again.
 */
#include "game/enemies/AIStatusDisplayer.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"

namespace hm::game {

// Copied states would point into the other object's statusConfig, so the configs alone are taken
// over and awake builds the states.
AIStatusDisplayer::AIStatusDisplayer(const AIStatusDisplayer& other) : Behaviour(other), statusConfig(other.statusConfig) {}

void AIStatusDisplayer::buildStates() {
    _statusStates.clear();
    _statusStates.reserve(statusConfig.size());
    for (const AIStatusConfig& config : statusConfig) {
        AIStatusState state;
        state.statusConfig = &config;
        _statusStates.push_back(std::move(state));
    }
    _currentDisplayingState = -1;
}

void AIStatusDisplayer::awake() { buildStates(); }

AIStatusDisplayer::AIStatusState* AIStatusDisplayer::stateOf(AIStatus status) {
    for (AIStatusState& s : _statusStates)
        if (s.statusConfig->status == status) return &s;
    return nullptr;
}

const AIStatusDisplayer::AIStatusState* AIStatusDisplayer::stateOf(AIStatus status) const {
    for (const AIStatusState& s : _statusStates)
        if (s.statusConfig->status == status) return &s;
    return nullptr;
}

void AIStatusDisplayer::onEnable() {
    for (AIStatusState& s : _statusStates) {
        // RemoveStatus hides the icon of an active status only, so an icon left visible on an
        // inactive one needs this call.
        hideAtOnce(s);
        RemoveStatus(s.statusConfig->status, false);
    }
    _currentDisplayingState = -1;
}

void AIStatusDisplayer::SetStatus(AIStatus status, float duration) {
    AIStatusState* s = stateOf(status);
    if (!s) return;
    s->active = true;
    // Setting a status again replaces its expiry: at time 10 a duration of 3 gives 13, and 0 or
    // less gives 0, which update reads as no expiry.
    s->endTime = duration > 0.0f ? Time::time() + duration : 0.0f;
}

void AIStatusDisplayer::RemoveStatus(AIStatus status, bool showAnimation) {
    AIStatusState* s = stateOf(status);
    if (!s) return;
    if (s->active) {
        if (showAnimation)
            hideAnimated(*s);
        else
            hideAtOnce(*s);
    }
    s->active = false;
    // Without this, setting the same status again would leave update seeing chosen equal to the
    // displayed index and returning before show.
    if (_currentDisplayingState >= 0 && &_statusStates[static_cast<std::size_t>(_currentDisplayingState)] == s)
        _currentDisplayingState = -1;
}

bool AIStatusDisplayer::IsStatusActive(AIStatus status) const {
    const AIStatusState* s = stateOf(status);
    return s && s->active;
}

AIStatus AIStatusDisplayer::displayedStatus() const {
    if (_currentDisplayingState < 0) return AIStatus::NONE;
    return _statusStates[static_cast<std::size_t>(_currentDisplayingState)].statusConfig->status;
}

void AIStatusDisplayer::update() {
    const float now = Time::time();
    int chosen = -1;
    for (std::size_t i = 0; i < _statusStates.size(); ++i) {
        AIStatusState& s = _statusStates[i];
        if (!s.active) continue;
        if (s.endTime > 0.0f && now >= s.endTime) {
            RemoveStatus(s.statusConfig->status, true);
            continue;
        }
        if (chosen < 0 || s.statusConfig->priority > _statusStates[static_cast<std::size_t>(chosen)].statusConfig->priority)
            chosen = static_cast<int>(i);
    }
    // With no status left there is nothing to hide here, since RemoveStatus has already dealt with
    // the icon and the index.
    if (chosen < 0 || chosen == _currentDisplayingState) return;
    if (_currentDisplayingState >= 0) hideAnimated(_statusStates[static_cast<std::size_t>(_currentDisplayingState)]);
    show(_statusStates[static_cast<std::size_t>(chosen)]);
    _currentDisplayingState = chosen;
}

void AIStatusDisplayer::show(AIStatusState& state) {
    GameObject* icon = state.statusConfig->statusIcon.get();
    if (!icon) return;
    // A shrink still running would fight the growth over the scale, and its flag, if left set,
    // would make the next hideAnimated return at once.
    if (state.hideAnimationRunning && state.tween) state.tween->Kill();
    state.hideAnimationRunning = false;
    icon->transform()->setLocalScale(Vector3::zero());
    icon->setActive(true);
    state.tween = tween::DOScale(icon->transform(), 1.0f, kAnimationTime);
    if (state.tween) state.tween->SetEase(tween::Ease::InExpo);
}

void AIStatusDisplayer::hideAnimated(AIStatusState& state) {
    GameObject* icon = state.statusConfig->statusIcon.get();
    if (!icon || state.hideAnimationRunning) return;
    if (state.tween) state.tween->Kill();
    state.hideAnimationRunning = true;
    Ref<GameObject> iconRef(icon);
    Ref<AIStatusDisplayer> self(this);
    // The tween can outlive the icon, this component or the current states, so its callback holds
    // Refs and an index it checks, not raw pointers.
    const std::size_t index = static_cast<std::size_t>(&state - _statusStates.data());
    state.tween = tween::DOScale(icon->transform(), 0.0f, kAnimationTime);
    if (!state.tween) return;
    state.tween->SetEase(tween::Ease::OutExpo)->OnComplete([iconRef, self, index] {
        if (GameObject* i = iconRef.get()) i->setActive(false);
        if (AIStatusDisplayer* d = self.get(); d && index < d->_statusStates.size())
            d->_statusStates[index].hideAnimationRunning = false;
    });
}

void AIStatusDisplayer::hideAtOnce(AIStatusState& state) {
    if (state.hideAnimationRunning) return;
    if (GameObject* icon = state.statusConfig->statusIcon.get()) icon->setActive(false);
    state.hideAnimationRunning = false;
}

} // namespace hm::game
