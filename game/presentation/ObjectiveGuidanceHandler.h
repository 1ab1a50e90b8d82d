#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/objectives/Objective.h"

namespace hm::game {

class MissionController;

// What the two guidance styles (arrows, footprints) share: the hero they guide from and the
// current mission's active objectives, read again each time the mission coordinator reports that
// an objective changed state.
class ObjectiveGuidanceHandler : public Behaviour {
public:
    Ref<GameObject> playerObject;

    const std::vector<Ref<Objective>>& activeObjectives() const { return currentObjectives; }

protected:
    void onDestroy() override;

    // Follows the coordinator's objective changes and reads the objectives once now.
    void followObjectives();
    // The active objectives were read again: show the guidance for them.
    virtual void activeObjectivesChanged() = 0;

    float refreshTimer = 0.0f;
    std::vector<Ref<Objective>> currentObjectives;

private:
    void objectivesStatusChanged();

    Ref<MissionController> _subscribedTo;
};

} // namespace hm::game
