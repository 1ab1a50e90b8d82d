#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// A pooled projectile's trail starts fresh instead of streaking from where it was last used.
class ResetTrailRendererOnEnable : public Behaviour {
    HM_COMPONENT(ResetTrailRendererOnEnable)

public:
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
