#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/IResetable.h"

namespace hm::game {

// Grows its object by a fixed step every frame (a rolling snowball of an effect); the pool reset
// puts it back to the size it started with.
class RollingScaler : public Behaviour, public IResetable {
    HM_COMPONENT(RollingScaler)

public:
    std::optional<Vector3> _startingScale;

    void reset() override;

    void start() override;
    void lateUpdate() override;
};

} // namespace hm::game
