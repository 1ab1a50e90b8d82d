#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/mission/ObjectInfo.h"

namespace hm::game {

// Turns a noise (a shot, an explosion, a bomb, a decoy) into something enemies hear: every
// AI-driven enemy with a listen action within the radius of this component's object is given a
// slightly scattered copy of the noise position to walk to.
class AISoundSource : public Behaviour {
    HM_COMPONENT(AISoundSource)

public:
    // Each hearing enemy walks to a point up to this far from the noise on both ground axes, so a
    // crowd does not converge on one spot.
    static constexpr float kScatter = 2.0f;

    // Hearing radius of the one-argument form.
    float soundDistance = 5.0f;

    // Heard around this component's object, within soundSourceDistance on the ground plane.
    void GenerateAISoundSource(Vector3 soundSourcePosition, float soundSourceDistance);
    void GenerateAISoundSource(Vector3 soundSourcePosition) { GenerateAISoundSource(soundSourcePosition, soundDistance); }

    // Noises raised so far (with a radius above 0), and the last of them.
    int noiseCount() const { return _noiseCount; }
    Vector3 lastNoisePosition() const { return _lastPosition; }
    float lastNoiseDistance() const { return _lastDistance; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    static std::vector<ObjectInfo>& enemiesInRangeList();

    int _noiseCount = 0;
    Vector3 _lastPosition;
    float _lastDistance = 0.0f;
};

} // namespace hm::game
