/*
 * Listens for enemy deaths from awake on and completes at the first one whose object carries an
 * EliteEnemyHandler.
 */
#include "game/liveevents/KillEliteChallenge.h"

#include "game/core/Localizer.h"
#include "game/enemies/EliteEnemyHandler.h"

namespace hm::game {

void KillEliteChallenge::AwakeChallenge() {
    SingleChallenge::AwakeChallenge();
    subscribeToEnemyDeaths();
}

std::string KillEliteChallenge::getChallengeTranslatedText() { return Localizer::text("OBJECTIVE_KILL_ELITE"); }

void KillEliteChallenge::onEnemyDied(GameObject* enemy) {
    // Deaths outside the counting period are dropped, not remembered for later.
    if (!counting() || !enemy || !enemy->getComponent<EliteEnemyHandler>()) return;
    progress = 1.0f;
    completeChallenge();
}

} // namespace hm::game
