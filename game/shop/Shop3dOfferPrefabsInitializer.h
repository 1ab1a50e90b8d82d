#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/shop/ShopOffer.h"

namespace hm::game {

// Which model stands for an item asset in an offer's 3D scene, and at what size.
struct Shop3DOfferElement {
    std::string Name;
    std::string PrefabPath;
    float Scale = 1;
};

// On the root of an offer's 3D scene: puts one model per item of the offer on the item's spawn
// point.
class Shop3dOfferPrefabsInitializer : public Behaviour {
    HM_COMPONENT(Shop3dOfferPrefabsInitializer)

public:
    std::vector<Shop3DOfferElement> Offer3DElements;
    std::vector<Ref<Transform>> SpawnPoints;

    void SetOffer(const ShopOffer& offer);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
