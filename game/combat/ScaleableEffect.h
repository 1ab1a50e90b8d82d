#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// An effect whose size a spawner may change: setScale multiplies the scale the object had when it
// first woke. The factor stays for later enables (a pooled effect keeps its size); while the
// object is switched off it is back at its authored scale.
class ScaleableEffect : public Behaviour {
    HM_COMPONENT(ScaleableEffect)

public:
    void setScale(float scale);
    Vector3 initialScale() const { return _initialScale; }
    float scale() const { return _scale; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void captureInitialScale();

    Vector3 _initialScale = Vector3::one();
    float _scale = 1.0f;
    bool _captured = false;
};

} // namespace hm::game
