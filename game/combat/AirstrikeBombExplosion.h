#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/TrackedEvent.h"

namespace hm::game {

// One bomb of an airstrike: its object is enabled by the strike's animation, and each enabling is
// one explosion that the strike turns into damage, sound and noise.
class AirstrikeBombExplosion : public Behaviour {
    HM_COMPONENT(AirstrikeBombExplosion)

public:
    // (explosion position, the bomb)
    TrackedEvent<Vector3, AirstrikeBombExplosion*> OnBombExplosion;
    Ref<AudioSource> BombExplosionAudioSource;

    // The camera shake of every bomb.
    static constexpr float kShakeAmplitude = 3.3f;
    static constexpr float kShakeFrequency = 7.0f;
    static constexpr float kShakeTime = 0.5f;

protected:
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
