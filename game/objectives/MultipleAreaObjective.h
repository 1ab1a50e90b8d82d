#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/AssetRef.h"
#include "game/objectives/AreaObjective.h"
#include "game/objectives/ObjectiveDataAsset.h"

namespace hm::game {

// The composite for area steps: a ring of its own around the composite's object, lit whenever the
// composite is active, and its steps run one after another (see MultipleObjective).
class MultipleAreaObjective : public AreaObjective {
    HM_COMPONENT(MultipleAreaObjective)

public:
    // The step being played, or null once all are done.
    Objective* current() const;
    std::vector<AssetRef<ObjectiveDataAsset>> objectivesDataAssets;

    int GetRequiredPlacesCount() const override { return static_cast<int>(objectivesDataAssets.size()) + 1; }
    Vector3 GetIndicatorDestinationPosition() override;
    void SetColor(Color color) override;
    float GetIndicatorRange() const override;

    const std::vector<Ref<Objective>>& objectives() const { return _objectives; }
    int currentObjectiveIndex() const { return _currentObjectiveIndex; }
    void onNextObjectiveCompleted();

protected:
    void objectiveAwake() override;
    float updateObjectiveProgress() override;
    void updateIndicatorStatus() override;
    bool isAnyPlayerInCircle() override { return IsObjectiveActive(); }

    void prepareObjectives();

private:

    std::vector<Ref<Objective>> _objectives;
    int _currentObjectiveIndex = -1;
    mutable bool _loggedNoCurrent = false;
};

} // namespace hm::game
