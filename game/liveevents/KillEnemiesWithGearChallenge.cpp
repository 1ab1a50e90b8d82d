/*
 * Narrows the inherited kill count through countsDeath, so progress and completion stay with the
 * base class.
 */
#include "game/liveevents/KillEnemiesWithGearChallenge.h"

#include "engine/text/Format.h"
#include "game/combat/HealthHandler.h"
#include "game/core/Localizer.h"

namespace hm::game {

std::string KillEnemiesWithGearChallenge::getChallengeTranslatedText() {
    return Format::format(Localizer::text("KILL_X_ENEMIES_WITH_GEAR"), enemiesToKill);
}

bool KillEnemiesWithGearChallenge::countsDeath(GameObject* enemy) const {
    const HealthHandler* health = enemy ? enemy->getComponent<HealthHandler>() : nullptr;
    // An enemy without a HealthHandler has no known last hit and is not counted.
    return health && !health->isLastDamageFromPlayer;
}

} // namespace hm::game
