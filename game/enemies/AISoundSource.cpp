#include "game/enemies/AISoundSource.h"

namespace hm::game {

void AISoundSource::GenerateAISoundSource(Vector3 soundSourcePosition, float soundSourceDistance) {
    ++_noiseCount;
    _lastPosition = soundSourcePosition;
    _lastDistance = soundSourceDistance;
}

} // namespace hm::game
