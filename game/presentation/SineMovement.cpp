#include "game/presentation/SineMovement.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace hm::game {

void SineMovement::start() {
    actualPeroid = 2.0f * Mathf::PI / SinePeroid;
    initialPosition = transform()->localPosition();
}

// Placed at once, so an object shown again does not sit at its old spot for a frame.
void SineMovement::onEnable() {
    if (!(initialPosition == Vector3::zero())) update();
}

void SineMovement::update() {
    transform()->setLocalPosition(initialPosition +
                                  MaxPositionOffset * std::sin((Time::time() + TimeOffset) * actualPeroid));
}

void SineMovement::ResetInitialPosition() { initialPosition = transform()->localPosition(); }

} // namespace hm::game
