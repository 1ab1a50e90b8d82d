#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// An effect whose size a spawner may change: setScale multiplies the scale the object had when it
// first woke.
class ScaleableEffect : public Behaviour {
    HM_COMPONENT(ScaleableEffect)

public:
    void setScale(float scale);
    Vector3 initialScale() const { return _initialScale; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void captureInitialScale();

    Vector3 _initialScale = Vector3::one();
    bool _captured = false;
};

} // namespace hm::game
