/*
 * Listens for the crate's death through its health component, then places copies of the ammunition
 * template evenly around the crate and destroys the body object.
 */
#include "game/combat/SupplyCrateHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/combat/HealthHandler.h"
#include "game/objectives/CollectHandler.h"

namespace hm::game {

void SupplyCrateHandler::start() {
    healthHandler = gameObject()->getComponent<HealthHandler>();
    if (HealthHandler* health = healthHandler.get()) health->addOnDeathCallback({this, &SupplyCrateHandler::onDeath});
}

void SupplyCrateHandler::onDeath(GameObject* /*go*/) {
    const int n = SpawnedAmmoCrates;
    GameObject* tpl = AmmoDropPrefab.get();
    if (tpl && n > 0) {
        // The guard above keeps n from being zero here. Whole degrees only: 4 drops stand 90
        // apart, while 7 give a step of 51 and leave a last gap of 54.
        const int step = 360 / n;
        const Vector3 origin = transform()->position();
        for (int i = 0; i < n; ++i) {
            // A unit forward vector turned about the vertical axis, so each drop lands one unit
            // from the crate's position.
            const Vector3 offset = Quaternion::angleAxis(static_cast<float>(step * i), Vector3::up()) * Vector3::forward();
            GameObject* drop = instantiate(tpl, origin + offset, Quaternion::identity());
            // The template is the pooled pick-up, which only goes inactive; these copies belong to no pool.
            if (auto* collect = drop ? drop->getComponent<CollectHandler>() : nullptr) collect->ShouldDestroyOnCollect = true;
        }
    }
    if (GameObject* body = SupplyContainer.get()) destroy(body);
}

} // namespace hm::game
