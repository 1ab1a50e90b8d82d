#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Turns a noise (a shot, an explosion, a decoy) into something enemies hear. What exists so far is
// the raising side the weapons call; enemies that listen arrive with the enemy AI.
class AISoundSource : public Behaviour {
    HM_COMPONENT(AISoundSource)

public:
    // Hearing radius of the one-argument form.
    float soundDistance = 5.0f;

    void GenerateAISoundSource(Vector3 soundSourcePosition, float soundSourceDistance);
    void GenerateAISoundSource(Vector3 soundSourcePosition) { GenerateAISoundSource(soundSourcePosition, soundDistance); }

    int noiseCount() const { return _noiseCount; }
    Vector3 lastNoisePosition() const { return _lastPosition; }
    float lastNoiseDistance() const { return _lastDistance; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    int _noiseCount = 0;
    Vector3 _lastPosition;
    float _lastDistance = 0.0f;
};

} // namespace hm::game
