#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/RectTransform.h"
#include "game/objectives/Mission.h"
#include "game/presentation/ObjectiveDisplay.h"

namespace hm::game {

class MissionController;

// The list of what a campaign mission asks, at one edge of the heads-up display: a header and one
// row per mandatory objective, and a header and one row per star not yet earned on this mission.
// Three seconds into the mission it folds, so that only the active objectives stay visible; the
// arrow folds and unfolds it by hand. Live-event missions have their own displays: there it
// switches itself off.
class ObjectivesTracker : public Behaviour {
    HM_COMPONENT(ObjectivesTracker)

public:
    static constexpr float kAutoFoldSeconds = 3.0f;

    // The row template, a child of the tracker with both an ObjectiveDisplay and a
    // StarConditionHandler.
    Ref<GameObject> TemplateDisplay;
    Ref<ObjectiveDisplay> MandatoryObjectivesHeader;
    Ref<ObjectiveDisplay> OptionalObjectivesHeader;
    Ref<GameObject> StarConditionsHeader;
    // The fold arrow; its button calls ToggleHidingObjectives.
    Ref<RectTransform> HideArrow;

    void ToggleHidingObjectives();

    bool objectivesHidden() const { return _objectivesHidden; }
    int toggleCalledCount() const { return _toggleCalledCount; }
    std::vector<ObjectiveDisplay*> objectiveDisplays() const;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void updateObjectivesStatus();
    Coroutine autoFold();
    bool isCampaignRun() const;

    Ref<Mission> _currentMisison;
    std::vector<Ref<ObjectiveDisplay>> _objectivesDisplays;
    bool _objectivesHidden = false;
    int _toggleCalledCount = 0;
    Ref<MissionController> _subscribedTo;
};

} // namespace hm::game
