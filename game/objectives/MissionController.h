#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/objectives/Objective.h"
#include "game/objectives/StarConditionScript.h"

namespace hm::game {

// The scene's campaign mission controller: the mission's objectives in mission order, their
// activation, and the end of the mission once the mandatory ones are done (or one failed). Absent
// in live-event runs.
class MissionController : public Behaviour {
    HM_COMPONENT(MissionController)

public:
    static constexpr float kObjectiveFailedTextSeconds = 3.0f;

    // The scene's controller, found on first use (and again once the cached one is gone).
    static MissionController* Instance();

    // The objectives in mission order. When left empty, the scene's objectives are gathered when
    // the controller starts (in scene order).
    std::vector<Ref<Objective>> objectives;
    // The run's star conditions in list order.
    std::vector<StarCondition> StarsConditionsList;
    // Experience of an objective = its base experience × this.
    float objectiveExperienceMultiplier = 1.0f;

    Event<> EvacuationStartedAction;
    Event<> WeaponSwitchAction;

    bool AreAllMandatoryObjectivesCompleted() const;
    std::vector<Objective*> getOptionalObjectives() const;
    // Index among the optional objectives in mission order; -1 when absent.
    int getOptionalObjectiveIndex(const GameObject* objectiveObject) const;
    // Developer completion: every objective completed with its completion step.
    void CompleteObjectives();
    GameObject* getCurrentObjectiveGameObject() const;
    GameObject* getCurrentObjectiveGameObjectIncludeOptionals() const;
    void NoticeWeaponSwitch() { WeaponSwitchAction.invoke(); }
    void NoticeEvacuationStarted() { EvacuationStartedAction.invoke(); }

    // Called by an objective when it completes / fails.
    void ObjectiveCompleted(Objective* objective);
    void ObjectiveFailed(Objective* objective);

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    // Activates the pending objectives; with mayEnd, ends the mission when every mandatory one is
    // done.
    void activationPass(bool mayEnd);
    bool _ended = false;
    bool _inBulkCompletion = false;
};

} // namespace hm::game
