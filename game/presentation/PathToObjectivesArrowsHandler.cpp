/*
 * Pairs one arrow with one route object per objective of the mission and recomputes the routes on
 * a timer. start fills both pools at equal indices and gives each arrow its path; update later
 * rewrites that same path object, and activeObjectivesChanged switches on as many arrows as there
 * are entries in currentObjectives. computeRoute is static and also serves the footprint guide.
 */
#include "game/presentation/PathToObjectivesArrowsHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/objectives/Mission.h"
#include "game/objectives/MissionController.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void PathToObjectivesArrowsHandler::awake() {
    if (!SWRVE::GetResourceAttribute<bool>("Gameplay", "ArrowIndicating", true)) gameObject()->setActive(false);
}

void PathToObjectivesArrowsHandler::start() {
    currentObjectives.clear();
    refreshTime = 0.2f;
    GameData* gd = GameData::Instance();
    const Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
    const std::size_t n = mission ? mission->ObjectivesData.size() : 0;
    indicateArrowsPool.clear();
    navMeshPathPool.clear();
    IndicatePosition* first = indicatePositionArrow.get();
    for (std::size_t i = 0; i < n && first; ++i) {
        navMeshPathPool.push_back(std::make_shared<NavMeshPath>());
        // The referenced arrow itself serves the first objective and is the model for the copies,
        // so a mission with four objectives makes three copies.
        IndicatePosition* arrow = i == 0 ? first : instantiate(first, transform());
        if (!arrow) break;
        arrow->SetNavMeshPath(navMeshPathPool.back());
        indicateArrowsPool.emplace_back(arrow);
    }
    followObjectives();
}

void PathToObjectivesArrowsHandler::activeObjectivesChanged() {
    for (std::size_t i = 0; i < indicateArrowsPool.size(); ++i) {
        IndicatePosition* arrow = indicateArrowsPool[i].get();
        if (!arrow) continue;
        const bool used = i < currentObjectives.size();
        arrow->gameObject()->setActive(used);
        if (used) arrow->SetArrowColor(currentObjectives[i]->ObjectiveColor());
    }
}

void PathToObjectivesArrowsHandler::computeRoute(Vector3 from, Vector3 destination, NavMeshPath& path) {
    NavMeshHit hit;
    // A destination may lie off the walkable area, so the sampled point on it becomes the goal;
    // with none in range the raw destination is tried, and path carries the outcome.
    const Vector3 to = NavMesh::samplePosition(destination, hit, kDestinationSampleDistance, NavMesh::kAllAreas)
                           ? hit.position
                           : destination;
    NavMesh::calculatePath(from, to, NavMesh::kAllAreas, path);
}

void PathToObjectivesArrowsHandler::update() {
    refreshTimer += Time::deltaTime();
    GameObject* hero = playerObject.get();
    for (std::size_t i = 0; i < currentObjectives.size(); ++i) {
        Objective* objective = currentObjectives[i].get();
        IndicatePosition* arrow = i < indicateArrowsPool.size() ? indicateArrowsPool[i].get() : nullptr;
        if (!objective || !objective->ShouldShowIndicator) {
            if (arrow) arrow->SetShouldIndicate(false);
            continue;
        }
        // Between refreshes the first objective that wants an arrow ends the pass here, which also
        // leaves the timer counting up.
        if (refreshTimer < refreshTime) return;
        if (!arrow || !hero) continue;
        arrow->SetShouldIndicate(true);
        if (i < navMeshPathPool.size())
            computeRoute(hero->transform()->position(), objective->GetIndicatorDestinationPosition(), *navMeshPathPool[i]);
    }
    // Reached on a due refresh, or in a pass where no objective wants an arrow.
    refreshTimer = 0.0f;
}

void PathToObjectivesArrowsHandler::SetArrowDelay(float delay) {
    // Goes through the whole pool, so arrows that are switched off at the moment get the delay
    // too.
    for (const Ref<IndicatePosition>& arrow : indicateArrowsPool)
        if (arrow) arrow->SetIndicatorDelay(delay);
}

void PathToObjectivesArrowsHandler::ResetArrowDelay() {
    for (const Ref<IndicatePosition>& arrow : indicateArrowsPool)
        if (arrow) arrow->ResetIndicatorDelay();
}

} // namespace hm::game
