#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace hm::game {

// One objective of a mission, on its objective object. The mission controller activates the
// objectives in mission order and ends the mission once the mandatory ones are completed.
class Objective : public Behaviour {
    HM_COMPONENT(Objective)

public:
    std::string ObjectiveName;
    // Optional objectives pay extra and never hold the mission's end back.
    bool isOptional = false;
    bool IsObjectiveActive = false;
    bool IsObjectiveCompleted = false;
    bool IsObjectiveFailed = false;
    // Base experience of completing it.
    int experience = 0;

    // The radius of the objective's area indicator; 0 for objectives without an area.
    virtual float GetIndicatorRange() const { return 0.0f; }

    void ActivateObjective();
    // Marks it completed (once) and tells the mission controller.
    void CompleteObjective();
    // Marks it failed (once, only while not completed) and tells the mission controller.
    void FailObjective();

    Event<Objective*> ObjectiveCompletedAction;

protected:
    // The objective's own completion step (its effects); the base has none.
    virtual void onObjectiveCompleted() {}
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
