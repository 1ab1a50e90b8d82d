#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// One small task of the challenge rush (kill an elite, kill so many, keep health up, pick up
// items). Configured data of the mode, not a scene component: the rush places it in a slot again
// and again, resetting it each time, and starts it when the slot's turn comes. Completion and
// failure go out through the two notifications; after a reset only the challenge's own handler
// is subscribed, so the handlers of earlier placements never run again.
class SingleChallenge {
public:
    using ChallengeEvent = Event<>;

    SingleChallenge();
    SingleChallenge(const SingleChallenge& other);
    SingleChallenge& operator=(const SingleChallenge&) = delete;
    virtual ~SingleChallenge();

    // A fresh copy of the configured challenge (the mode template's copy gets its own).
    virtual std::unique_ptr<SingleChallenge> clone() const = 0;

    // Subscriptions and text; nothing outside a live-event run.
    void Initialize();
    const std::string& ChallengeTranslatedText();
    void StartChallenge() { started = true; }
    virtual void UpdateChallenge() {}
    virtual void ResetChallenge();
    float Progress() const { return progress; }

    ChallengeEvent ChallengeCompleted;
    ChallengeEvent ChallengeFailed;

    bool isStarted() const { return started; }
    bool isCompleted() const { return completed; }

protected:
    virtual void AwakeChallenge();
    virtual std::string getChallengeTranslatedText() = 0;
    void completeChallenge() { ChallengeCompleted.invoke(); }
    void failChallenge() { ChallengeFailed.invoke(); }

    // The kinds that count enemies hear every spawned enemy's death through this.
    void subscribeToEnemyDeaths();
    virtual void onEnemyDied(GameObject* enemy) { (void)enemy; }
    // Deaths count only between the start and the completion.
    bool counting() const { return started && !completed; }
    // For callbacks handed to objects that may outlive the challenge.
    std::weak_ptr<SingleChallenge*> selfToken() const { return _self; }

    float progress = 0.0f;
    bool started = false;
    bool completed = false;
    std::string challengeTranslatedText;

private:
    void subscribeOwnHandlers();
    void markCompleted() { completed = true; }

    int _spawnSubscription = 0;
    // Shared with the death callbacks the challenge hands to enemies: they go quiet once it is gone.
    std::shared_ptr<SingleChallenge*> _self;
};

} // namespace hm::game
