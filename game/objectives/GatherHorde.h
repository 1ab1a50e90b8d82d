#pragma once

#include "engine/core/Ref.h"
#include "engine/text/Fields.h"
#include "game/objectives/AreaObjective.h"

namespace hm::game {

struct GatherHordeSpecificData {
    int EnemiesToGather = 10;
    // The bomb placed at the objective, blown away by the explosion.
    Ref<GameObject> Bomb;
};

// Lure a horde into the ring: the objective completes in the frame in which enough living hostile
// actors stand inside at once, and the bomb then blows them up. The ring lights as soon as the
// objective is active, wherever the hero is.
class GatherHorde : public AreaObjective {
    HM_COMPONENT(GatherHorde)

public:
    static constexpr float kBombDestroyDelay = 2.0f;
    static constexpr float kBlastMargin = 2.0f;

    GatherHordeSpecificData gatherHordeSpecificData;

    std::string LocalizedObjectiveName() const override;
    int enemiesInRange() const { return _enemiesInRange; }

    // Bound to the template's completion: the bomb flies off, the blast shows and every hostile
    // actor near the ring dies.
    void ExplosionFinish();
    void destroyBomb();

protected:
    void awake() override;
    void onPlayerDisabled() override;
    void onPlayerEnabled() override;
    void objectiveAwake() override;
    void objectiveUpdate() override;
    void updateTopCounter() override;
    float updateObjectiveProgress() override;
    void updateIndicatorStatus() override;
    bool isAnyPlayerInCircle() override { return IsObjectiveActive(); }

private:
    void onActivated() { scaleTopDescriptionOnObjectiveActive(); }
    void onCompleted() { scaleTopDescriptionOnObjectiveCompletedOrFail(); }

    int _enemiesInRange = 0;
};

} // namespace hm::game
