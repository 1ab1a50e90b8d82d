/*
 * Writes a counter's number into its label and plays a short scale punch on it.
 */
#include "game/liveevents/HordeWaveEnemiesIndicator.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void HordeWaveEnemiesIndicator::show(Text* label, int number) {
    if (!label) return;
    label->setText(std::to_string(number));
    Transform* t = label->transform();
    // A punch still running is finished first, so quick changes don't start from a half-scaled
    // label.
    tween::Tweens::complete(t);
    tween::DOPunchScale(t, Vector3(1.15f, 1.15f, 1.15f), 0.15f, 0, 0.0f);
}

} // namespace hm::game
