#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/AssetRef.h"
#include "game/objectives/Objective.h"
#include "game/objectives/ObjectiveDataAsset.h"

namespace hm::game {

// One mission entry made of several objectives done one after another. The mission controller
// sees only the composite; it makes its steps itself, has the map builder place them with it, runs
// them in order, shows the current one's name and completes with the last one.
class MultipleObjective : public Objective {
    HM_COMPONENT(MultipleObjective)

public:
    // The step being played, or null once all are done.
    Objective* current() const;
    // The steps' assets, in running order (authored).
    std::vector<AssetRef<ObjectiveDataAsset>> objectivesDataAssets;

    int GetRequiredPlacesCount() const override { return static_cast<int>(objectivesDataAssets.size()) + 1; }
    Vector3 GetIndicatorDestinationPosition() override;
    void SetColor(Color color) override;
    float GetIndicatorRange() const override;

    const std::vector<Ref<Objective>>& objectives() const { return _objectives; }
    int currentObjectiveIndex() const { return _currentObjectiveIndex; }
    void onNextObjectiveCompleted();

protected:
    void objectiveAwake() override { prepareObjectives(); }
    void objectiveUpdate() override;
    float updateObjectiveProgress() override;
    int getTrackerState() override { return 0; }
    void updateTrackerStates(std::vector<std::string>& states) override { (void)states; }

    void prepareObjectives();

private:

    std::vector<Ref<Objective>> _objectives;
    int _currentObjectiveIndex = -1;
    mutable bool _loggedNoCurrent = false;
};

} // namespace hm::game
