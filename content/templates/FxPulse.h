#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::content {

// A short visual pulse (a hit spark, a blast): each time its object is switched on it grows from
// startScale to endScale over `duration` seconds and then switches its object off again.
class FxPulse : public Behaviour {
    HM_COMPONENT(FxPulse)

public:
    Vector3 startScale = Vector3::one() * 0.2f;
    Vector3 endScale = Vector3::one();
    float duration = 0.15f;

protected:
    void onEnable() override;
    void update() override;

private:
    float _elapsed = 0.0f;
};

} // namespace hm::content
