/*
 * Adds up the time the hero spends at or above the wanted health share and turns it into progress.
 * UpdateChallenge does the work each time it runs while the challenge counts, and ResetChallenge
 * clears the held time along with the base state. The hero's health is looked up at awake and
 * again later if it was not there yet.
 */
#include "game/liveevents/KeepHpAboveAmountChallenge.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "game/core/Localizer.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {

HealthHandler* heroHealth() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    return hero ? hero->getComponent<HealthHandler>() : nullptr;
}

} // namespace

void KeepHpAboveAmountChallenge::AwakeChallenge() {
    SingleChallenge::AwakeChallenge();
    playerHealthHandler = heroHealth();
    if (!playerHealthHandler) Debug::logWarning("KeepHpAboveAmountChallenge: no hero health yet; looked up again when it counts");
}

void KeepHpAboveAmountChallenge::ResetChallenge() {
    SingleChallenge::ResetChallenge();
    time = 0.0f;
}

std::string KeepHpAboveAmountChallenge::getChallengeTranslatedText() {
    return Format::format(Localizer::text("STAR_CONDITION_DROVAN_LIFE_MAINTAIN"), hpPercentageToKeep);
}

void KeepHpAboveAmountChallenge::UpdateChallenge() {
    if (!counting()) return;
    if (!playerHealthHandler) playerHealthHandler = heroHealth();
    const HealthHandler* health = playerHealthHandler.get();
    if (!health) return;
    // A time of none is held from the first frame.
    progress = timeNeededToComplete > 0.0f ? std::clamp(time / timeNeededToComplete, 0.0f, 1.0f) : 1.0f;
    // getHealthPercentage is scaled by 100 to match the percent setting. A drop returns before
    // completion, even with progress full; without the reset flag, 12 seconds held continue from
    // 12.
    if (health->getHealthPercentage() * 100.0f < hpPercentageToKeep) {
        if (resetProgressWhenHpBelowAmount) time = 0.0f;
        return;
    }
    // Progress was computed before this frame's time is added, so completion comes on a later
    // update than the one that fills the time.
    time += Time::deltaTime();
    if (progress >= 1.0f) completeChallenge();
}

} // namespace hm::game
