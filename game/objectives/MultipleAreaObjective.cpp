#include "game/objectives/MultipleAreaObjective.h"

#include "engine/core/Transform.h"
#include "game/objectives/CompositeSteps.h"

namespace hm::game {

void MultipleAreaObjective::objectiveAwake() {
    AreaObjective::objectiveAwake();
    prepareObjectives();
}

void MultipleAreaObjective::prepareObjectives() {
    _objectives = composite_steps::prepare(*this, objectivesDataAssets, true);
    _currentObjectiveIndex = -1;
    onNextObjectiveCompleted();
}

void MultipleAreaObjective::onNextObjectiveCompleted() {
    ++_currentObjectiveIndex;
    const int n = static_cast<int>(_objectives.size());
    if (_currentObjectiveIndex >= n) {
        _currentObjectiveIndex = n;
        ObjectiveProgress(1.0f);
        return;
    }
    Objective* step = _objectives[static_cast<std::size_t>(_currentObjectiveIndex)].get();
    if (!step) {
        onNextObjectiveCompleted();
        return;
    }
    objectiveGeneralData.ObjectiveName = step->ObjectiveName();
    step->RemoveCompletedCallbacks();
    step->IsObjectiveActive(true);
    step->ObjectiveCompletedEvent.add(this, &MultipleAreaObjective::onNextObjectiveCompleted);
}

Objective* MultipleAreaObjective::current() const {
    return composite_steps::current(_objectives, _currentObjectiveIndex, *this, _loggedNoCurrent);
}

Vector3 MultipleAreaObjective::GetIndicatorDestinationPosition() {
    if (Objective* step = current()) return step->GetIndicatorDestinationPosition();
    return transform()->position();
}

float MultipleAreaObjective::GetIndicatorRange() const {
    if (Objective* step = current()) return step->GetIndicatorRange();
    return 0.0f;
}

void MultipleAreaObjective::SetColor(Color color) {
    AreaObjective::SetColor(color);
    for (const Ref<Objective>& step : _objectives)
        if (step) step->SetColor(color);
}

void MultipleAreaObjective::updateIndicatorStatus() {
    if (_currentObjectiveIndex >= 0 && _currentObjectiveIndex < static_cast<int>(_objectives.size())) {
        if (Objective* step = _objectives[static_cast<std::size_t>(_currentObjectiveIndex)].get())
            ShouldShowIndicator = step->ShouldShowIndicator;
        return;
    }
    AreaObjective::updateIndicatorStatus();
}

float MultipleAreaObjective::updateObjectiveProgress() {
    return composite_steps::progress(_objectives, _currentObjectiveIndex);
}

} // namespace hm::game
