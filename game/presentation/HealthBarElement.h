#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/presentation/HealthBar.h"

namespace hm::game {

// A heads-up element that follows an owner object: its rect is placed every late update at the
// owner's position (raised by `worldOffset`) seen through the mission camera. Copies are made from
// the scene's template by LevelController::requestHealthElement.
class HealthBarElement : public Behaviour {
    HM_COMPONENT(HealthBarElement)

public:
    Ref<HealthBar> healthBar;
    Vector3 worldOffset{0, 2.2f, 0};

    void setOwner(GameObject* owner) { _owner = owner; }
    GameObject* owner() const { return _owner.get(); }

protected:
    void lateUpdate() override;

private:
    Ref<GameObject> _owner;
};

} // namespace hm::game
