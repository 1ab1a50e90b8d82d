#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The size a preview's render target is made at, for the preview that owns it.
class RenderTextureUpsampler : public Behaviour {
    HM_COMPONENT(RenderTextureUpsampler)

public:
    float renderTextureTargetSize = 2048.0f;

    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
