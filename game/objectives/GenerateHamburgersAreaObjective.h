#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/AssetRef.h"
#include "game/objectives/CaptureArea.h"

namespace hm::game {

// A food stall to capture: once it is held, a ring of burgers is thrown around the hero, items he
// can carry to the helicopter of the delivery objective that is running at that moment.
class GenerateHamburgersAreaObjective : public CaptureArea {
    HM_COMPONENT(GenerateHamburgersAreaObjective)

public:
    static constexpr float kThrowDistance = 3.5f;
    static constexpr float kNavigationSearch = 1.25f;
    static constexpr float kJumpSeconds = 1.0f;

    AssetRef<GameObject> BurgerTemplate;
    int NumberOfBurgersToSpawn = 10;

    const std::vector<Ref<GameObject>>& burgerObjects() const { return _burgerObjects; }

protected:
    void objectiveAwake() override;
    void updateIndicatorStatus() override { ShouldShowIndicator = false; }

private:
    void throwBurgers();

    std::vector<Ref<GameObject>> _burgerObjects;
};

} // namespace hm::game
