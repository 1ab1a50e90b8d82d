#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A label that rises and fades out over two seconds, then switches itself off (pooled).
class TextFloatFade : public Behaviour {
    HM_COMPONENT(TextFloatFade)

public:
    Ref<Text> text;
    Vector3 initialPosition;
    Vector3 maxPositionOffset{0, 5, 0};

    virtual void reset() {}
    virtual void Animate();
    virtual void updateTween(float value);
    virtual void completeTween();
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
