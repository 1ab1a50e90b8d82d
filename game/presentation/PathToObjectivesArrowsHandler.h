#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/presentation/IndicatePosition.h"
#include "game/presentation/ObjectiveGuidanceHandler.h"

namespace hm::game {

// Guidance by arrows: one arrow per active objective, tinted in its colour, pointing along the
// walkable route from the hero to it. Routes are recomputed every 0.2 s of game time. Used when the
// remote "Gameplay" / "ArrowIndicating" is true (the default); otherwise it switches itself off and
// the footprints guide.
class PathToObjectivesArrowsHandler : public ObjectiveGuidanceHandler {
    HM_COMPONENT(PathToObjectivesArrowsHandler)

public:
    // How far from an objective's destination a walkable point is looked for.
    static constexpr float kDestinationSampleDistance = 5.0f;

    Ref<IndicatePosition> indicatePositionArrow;
    float refreshTime = 0.2f;

    // Every arrow's grow-in delay (the bring-items objective sets 0 while it runs).
    void SetArrowDelay(float delay);
    void ResetArrowDelay();

    const std::vector<Ref<IndicatePosition>>& arrows() const { return indicateArrowsPool; }

    // The walkable route from `from` to the navigation point nearest `destination` (within 5 units).
    static void computeRoute(Vector3 from, Vector3 destination, NavMeshPath& path);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void activeObjectivesChanged() override;

private:
    std::vector<std::shared_ptr<NavMeshPath>> navMeshPathPool;
    std::vector<Ref<IndicatePosition>> indicateArrowsPool;
};

} // namespace hm::game
