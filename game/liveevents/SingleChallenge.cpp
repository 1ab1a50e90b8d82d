/*
 * Keeps the state shared by the challenge kinds and brings enemy deaths to them. Initialize
 * prepares a challenge and its text, and ResetChallenge readies it for another placement. Deaths
 * arrive in two steps: a spawn event attaches a callback to the enemy's health, and that callback
 * finds the challenge through its weak token.
 */
#include "game/liveevents/SingleChallenge.h"

#include "game/combat/HealthHandler.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/liveevents/LiveEventModeController.h"

namespace hm::game {

SingleChallenge::SingleChallenge() : _self(std::make_shared<SingleChallenge*>(this)) {}

// A copy is a new challenge: configured values only, no subscribers, no subscriptions.
SingleChallenge::SingleChallenge(const SingleChallenge& /*other*/) : _self(std::make_shared<SingleChallenge*>(this)) {}

SingleChallenge::~SingleChallenge() {
    // An id of 0 stands for no subscription.
    if (_spawnSubscription) SpawnerUtils::EnemySpawned.removeById(_spawnSubscription);
}

void SingleChallenge::Initialize() {
    if (!LiveEventModeController::Instance()) return;
    AwakeChallenge();
    challengeTranslatedText = getChallengeTranslatedText();
}

const std::string& SingleChallenge::ChallengeTranslatedText() {
    // Built on first use, so the text is there even before Initialize.
    if (challengeTranslatedText.empty()) challengeTranslatedText = getChallengeTranslatedText();
    return challengeTranslatedText;
}

void SingleChallenge::subscribeOwnHandlers() {
    ChallengeCompleted.add([this] { markCompleted(); });
    // Failure sets completed as well, so counting() turns false after either outcome.
    ChallengeFailed.add([this] { markCompleted(); });
}

void SingleChallenge::AwakeChallenge() {
    started = false;
    completed = false;
    ChallengeCompleted.clear();
    ChallengeFailed.clear();
    subscribeOwnHandlers();
}

void SingleChallenge::ResetChallenge() {
    started = false;
    completed = false;
    progress = 0.0f;
    // Outside handlers go too, so subscribe again after each reset. The spawn subscription stays.
    ChallengeCompleted.clear();
    ChallengeFailed.clear();
    subscribeOwnHandlers();
}

void SingleChallenge::subscribeToEnemyDeaths() {
    // Dropping the earlier subscription keeps a repeated call from counting each death twice.
    if (_spawnSubscription) SpawnerUtils::EnemySpawned.removeById(_spawnSubscription);
    std::weak_ptr<SingleChallenge*> weak = _self;
    _spawnSubscription = SpawnerUtils::EnemySpawned.add([weak](GameObject* enemy) {
        if (!enemy || weak.expired()) return;
        HealthHandler* health = enemy->getComponent<HealthHandler>();
        if (!health) return;
        // Held weakly too: a despawned enemy drops its callbacks, a dead one runs them once.
        health->addOnDeathCallback(HealthHandler::DeathCallback::boundTo(enemy, [weak](GameObject* dead) {
            if (auto self = weak.lock()) (*self)->onEnemyDied(dead);
        }));
    });
}

} // namespace hm::game
