#include "game/liveevents/KillEnemiesChallenge.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "game/core/Localizer.h"

namespace hm::game {

void KillEnemiesChallenge::AwakeChallenge() {
    SingleChallenge::AwakeChallenge();
    subscribeToEnemyDeaths();
}

void KillEnemiesChallenge::ResetChallenge() {
    SingleChallenge::ResetChallenge();
    killedEnemies = 0;
}

std::string KillEnemiesChallenge::getChallengeTranslatedText() {
    return Format::format(Localizer::text("OBJECTIVE_KILL_X_ENEMIES"), enemiesToKill);
}

void KillEnemiesChallenge::onEnemyDied(GameObject* enemy) {
    if (!counting() || !countsDeath(enemy)) return;
    ++killedEnemies;
    // A count of none is met by the first kill, never by a division by zero.
    progress = enemiesToKill > 0
                   ? std::clamp(static_cast<float>(killedEnemies) / static_cast<float>(enemiesToKill), 0.0f, 1.0f)
                   : 1.0f;
    if (killedEnemies >= enemiesToKill) completeChallenge();
}

} // namespace hm::game
