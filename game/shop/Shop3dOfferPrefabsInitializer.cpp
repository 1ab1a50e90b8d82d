/*
 * Populates an offer's 3D scene by matching each item's asset name to a model entry, loading that
 * model and placing it under a spawn point. An item that lacks an entry, a spawn point or a model
 * is skipped, and the rest are still placed.
 */
#include "game/shop/Shop3dOfferPrefabsInitializer.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace hm::game {

void Shop3dOfferPrefabsInitializer::SetOffer(const ShopOffer& offer) {
    for (std::size_t i = 0; i < offer.ShopItems.size(); ++i) {
        const ShopItem* item = offer.ShopItems[i].get();
        if (!item) continue;
        const Shop3DOfferElement* element = nullptr;
        for (const Shop3DOfferElement& e : Offer3DElements)
            if (e.Name == item->name()) {
                element = &e;
                break;
            }
        if (!element) continue;
        // The spawn point follows the item's position in the offer, not the count of models
        // placed. If item 0 has no model entry, item 1 still uses point 1 and point 0 stays empty.
        Transform* spawn = i < SpawnPoints.size() ? SpawnPoints[i].get() : nullptr;
        if (!spawn) {
            Debug::logWarning("Shop3dOfferPrefabsInitializer: no spawn point for item " + std::to_string(i) + " of the offer");
            continue;
        }
        GameObject* original = Resources::loadTemplate(element->PrefabPath);
        if (!original) {
            Debug::logWarning("Shop3dOfferPrefabsInitializer: no model at '" + element->PrefabPath + "'");
            continue;
        }
        GameObject* model = instantiate(original, spawn);
        model->transform()->setLocalPosition(Vector3(0, 0, 0));
        model->transform()->setLocalScale(Vector3(element->Scale, element->Scale, element->Scale));
    }
}

} // namespace hm::game
