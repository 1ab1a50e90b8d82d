#include "game/presentation/RollingScaler.h"

#include "engine/core/Transform.h"

namespace hm::game {

void RollingScaler::start() { _startingScale = transform()->localScale(); }

// A fixed step per frame, as the effect was tuned at its frame rate.
void RollingScaler::lateUpdate() { transform()->setLocalScale(transform()->localScale() + Vector3(0.01f, 0.01f, 0.01f)); }

void RollingScaler::reset() {
    if (_startingScale) transform()->setLocalScale(*_startingScale);
}

} // namespace hm::game
