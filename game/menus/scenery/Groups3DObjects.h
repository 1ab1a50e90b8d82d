#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Where the menu's 3D object groups hang, for the screens that look them up. The skills, currency
// and chest groups are held as their components (their own managers come with their screens).
class Groups3DObjects : public Behaviour {
    HM_COMPONENT(Groups3DObjects)

public:
    Ref<Behaviour> Skills;
    Ref<Behaviour> Currencies;
    Ref<Behaviour> Chests;
    Ref<GameObject> Shop;

    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
