/*
 * Recalculates the quality settings as soon as the component awakes.
 */
#include "game/mission/CameraSettings.h"

#include "game/services/QualityManager.h"

namespace hm::game {

void CameraSettings::awake() { QualityManager::CalculateQualitySettings(); }

} // namespace hm::game
