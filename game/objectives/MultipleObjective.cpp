/*
 * Plays its steps in turn behind one Objective, with the step list and current index handed to the
 * shared composite_steps helpers. Indicator position, range and visibility follow the current
 * step, and colour goes to the steps as well as the composite.
 */
#include "game/objectives/MultipleObjective.h"

#include "engine/core/Transform.h"
#include "game/objectives/CompositeSteps.h"

namespace hm::game {

void MultipleObjective::prepareObjectives() {
    _objectives = composite_steps::prepare(*this, objectivesDataAssets, false);
    _currentObjectiveIndex = -1;
    onNextObjectiveCompleted();
}

void MultipleObjective::onNextObjectiveCompleted() { composite_steps::advance(*this, _objectives, _currentObjectiveIndex); }

Objective* MultipleObjective::current() const {
    return composite_steps::current(_objectives, _currentObjectiveIndex, *this, _loggedNoCurrent);
}

Vector3 MultipleObjective::GetIndicatorDestinationPosition() {
    if (Objective* step = current()) return step->GetIndicatorDestinationPosition();
    // With no current step the indicator falls back to the composite's own place.
    return transform()->position();
}

float MultipleObjective::GetIndicatorRange() const {
    if (Objective* step = current()) return step->GetIndicatorRange();
    return 0.0f;
}

void MultipleObjective::SetColor(Color color) {
    Objective::SetColor(color);
    for (const Ref<Objective>& step : _objectives)
        if (step) step->SetColor(color);
}

// Copied on each update, since a step may change its flag while it runs; with no step at the index
// the last value stays.
void MultipleObjective::objectiveUpdate() {
    if (_currentObjectiveIndex >= 0 && _currentObjectiveIndex < static_cast<int>(_objectives.size()))
        if (Objective* step = _objectives[static_cast<std::size_t>(_currentObjectiveIndex)].get())
            ShouldShowIndicator = step->ShouldShowIndicator;
}

float MultipleObjective::updateObjectiveProgress() { return composite_steps::progress(_objectives, _currentObjectiveIndex); }

} // namespace hm::game
