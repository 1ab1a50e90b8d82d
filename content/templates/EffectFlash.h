#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::content {

// A pooled effect that flashes and goes back to its pool: each time its object is switched on it
// swells from `from` to `to` times the scale it was given (an explosion sizes it to its radius
// after taking it) over `duration` seconds, then switches its object off.
class EffectFlash : public Behaviour {
    HM_COMPONENT(EffectFlash)

public:
    float from = 0.3f;
    float to = 1.0f;
    float duration = 0.4f;

protected:
    void onEnable() override;
    void update() override;

private:
    float _elapsed = 0.0f;
    bool _sized = false;
    Vector3 _size = Vector3::one();
};

} // namespace hm::content
