/*
 * Creates a stock of inactive burgers when the objective wakes and, on completion, throws them out
 * in a circle around the hero. Each thrown burger is handed to the mission's current objective if
 * that one collects deliveries, which links this objective to the one that needs the items.
 */
#include "game/objectives/GenerateHamburgersAreaObjective.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/objectives/BringItemsToHeliArea.h"
#include "game/objectives/CollectHandler.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

void GenerateHamburgersAreaObjective::objectiveAwake() {
    // First, so the burgers fly before anything else hears of the completion.
    ObjectiveCompletedEvent.add(this, &GenerateHamburgersAreaObjective::throwBurgers);
    CaptureArea::objectiveAwake();
    _burgerObjects.clear();
    MissionController* missions = MissionController::Instance();
    // Parented to the mission controller where there is one, otherwise beside this objective, so
    // the burgers do not hang below the objective's own object.
    Transform* parent = missions ? missions->transform() : transform()->parent();
    const GameObject* tpl = BurgerTemplate.get();
    if (!tpl && NumberOfBurgersToSpawn > 0)
        Debug::logError("Burger objective " + ObjectiveName() + ": no burger template; no burgers are thrown");
    for (int i = 0; tpl && i < NumberOfBurgersToSpawn; ++i) {
        GameObject* burger = instantiate(tpl, parent);
        // Stays hidden until throwBurgers activates it.
        burger->setActive(false);
        if (auto* collect = burger->getComponent<CollectHandler>()) {
            collect->CheckCarriedItemsHandlerForCapacityBeforeCollecting = true;
            collect->UpdateCarriedItemsHandlerOnCollecting = true;
            collect->ShouldDestroyOnCollect = false;
        }
        _burgerObjects.emplace_back(burger);
    }
    ShouldShowIndicator = false;
}

void GenerateHamburgersAreaObjective::throwBurgers() {
    MissionController* missions = MissionController::Instance();
    GameObject* current = missions ? missions->getCurrentObjectiveObject() : nullptr;
    // Without a current objective or a hero nothing is thrown and the burgers remain inactive.
    if (!current) return;
    // May be null; the burgers are then still thrown, just not registered with a delivery.
    BringItemsToHeliArea* delivery = current->getComponent<BringItemsToHeliArea>();
    GameObject* hero = playerObject.get();
    if (!hero) return;
    const Vector3 from = hero->transform()->position() + Vector3(0, 1, 0);
    // Counts destroyed burgers too, so the others keep their places in the circle. An empty list
    // skips the loop and with it the division by n.
    const int n = static_cast<int>(_burgerObjects.size());
    for (int i = 0; i < n; ++i) {
        GameObject* burger = _burgerObjects[static_cast<std::size_t>(i)].get();
        if (!burger) continue;
        burger->setActive(true);
        // Spreads the burgers evenly: four of them go out at 0, 90, 180 and 270 degrees.
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(n) * Mathf::Deg2Rad;
        const Vector3 aim = from + Vector3(std::cos(angle), 0, std::sin(angle)) * kThrowDistance;
        NavMeshHit hit;
        Vector3 landing;
        // The aimed point may lie off the walkable ground, so the nearest navigable spot within
        // kNavigationSearch is taken.
        if (NavMesh::samplePosition(aim, hit, kNavigationSearch, NavMesh::kAllAreas)) {
            landing = hit.position;
        } else {
            // No walkable ground there (a wall, the water): it lands at the hero's feet, where he
            // can surely pick it up.
            landing = hero->transform()->position();
        }
        burger->transform()->setPosition(from);
        // Only x and z come from the landing spot; the end height is fixed at 0.5. The burger
        // makes one hop of height 2.
        tween::DOJump(burger->transform(), Vector3(landing.x, 0.5f, landing.z), 2.0f, 1, kJumpSeconds)
            ->SetEase(tween::Ease::Linear);
        // Registered as soon as the jump starts, not when the burger lands.
        if (delivery) delivery->AddGeneratedBurgerToList(burger);
    }
}

} // namespace hm::game
