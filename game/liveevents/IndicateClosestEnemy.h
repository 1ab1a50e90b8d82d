#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// An arrow that circles the hero and points at the nearest enemy once only a few are left
// standing and that enemy is not already close. Live-event runs only.
class IndicateClosestEnemy : public Behaviour {
    HM_COMPONENT(IndicateClosestEnemy)

public:
    std::int32_t maxEnemiesToIndicate = 10;
    // Compared with the squared hero-to-enemy distance.
    std::int32_t minIndicateDistance = 55;
    Ref<GameObject> player;

    bool isIndicating() const { return _isIndicating; }

protected:
    void awake() override;
    void update() override;

private:
    bool _isIndicating = false;
};

} // namespace hm::game
