#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

class GameplayTutorialManager;
class Objective;

// The base of the mission lesson scripts. A script sits disabled beside the manager until the
// manager enables it; it then runs its own routine, staged through the manager. Only one script's
// forced-usage lesson is on screen at a time: the others' waits hold until it is released.
class GameplayTutorial : public Behaviour {
public:
    static constexpr float kWaitPeriod = 0.05f;
    static constexpr float kObjectiveStepPeriod = 0.1f;
    // How far outside an objective's circle the hint changes from "find it" to "enter it".
    static constexpr float kEnterCircleMargin = 7.5f;

    Ref<GameplayTutorialManager> tutorial;
    Ref<GameObject> player;
    bool objecteStepPaused = false;

    // The script whose forced-usage lesson is on screen, or null.
    static GameplayTutorial* currentlyDisplayedTutorial();
    static void resetCurrentlyDisplayedTutorial();

    void forceSkillUsage(int slot, const std::string& textId);
    void resumeAfterForceSkillUsage();
    void forceButtonUsage(const std::string& textId, GameObject* button);
    void resumeAfterForceButtonUsage();
    // Ends once `condition` holds while no other script's lesson is on screen.
    Coroutine waitUntil(std::function<bool()> condition);
    Coroutine objectiveStep(Ref<Objective> objective, std::string enterTheCircleText, std::string stayInTheCircleText,
                            std::string findObjectiveText, std::string objectiveStartEvent, std::string objectiveFinishEvent);
    void pauseObjectiveStep() { objecteStepPaused = true; }
    void resumeObjectiveStep() { objecteStepPaused = false; }

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
    // The script's lesson, started once the base is set up.
    virtual Coroutine routine() = 0;
    // The guidance hint: follow the arrow, or the footsteps where the arrow is switched off remotely.
    static std::string guidanceHint();
    static void sendEvent(const std::string& name);
    // A forced use needs gear in the slot: an empty one could never be pressed.
    bool slotHasGear(int slot) const;
};

} // namespace hm::game
