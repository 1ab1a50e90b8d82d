/*
 * Plays several area steps in turn behind a single AreaObjective. The steps are made on waking,
 * the shared composite_steps helpers work on the step list and the current index, and indicator
 * position, range and visibility are taken from the step at that index.
 */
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
    // The index is reset before onNextObjectiveCompleted uses it; -1 lies before the first step.
    _currentObjectiveIndex = -1;
    onNextObjectiveCompleted();
}

void MultipleAreaObjective::onNextObjectiveCompleted() { composite_steps::advance(*this, _objectives, _currentObjectiveIndex); }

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
    // While the index is in range the step decides, and a step that is gone leaves the flag as it
    // was. AreaObjective's own rule applies only outside the range.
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
