#include "game/combat/AmmoHandler.h"

#include <algorithm>

namespace hm::game {

void AmmoHandler::Initialization(const WeaponSpecs& specs) {
    _unlimited = specs.unlimitedAmmo;
    _segments = std::max(1, specs.maxSegmentsAtATime);
    SentMagEmptyMessage = false;
}

void AmmoHandler::BurnOneSegment() {
    if (_unlimited || _segments <= 0) return;
    --_segments;
}

} // namespace hm::game
