/*
 * Runs the mission's guidance as one coroutine that awaits two objective steps in turn, for the
 * objectives at index 0 and 1 of the current mission. The second step isn't created until the
 * first has returned, so its objective is looked up late. When both are over, the overhead text is
 * cleared.
 */
#include "game/mission/tutorials/TutorialSecondMission.h"

#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/mission/tutorials/GameplayTutorialManager.h"
#include "game/objectives/Mission.h"
#include "game/objectives/Objective.h"

namespace hm::game {

namespace {
// Gives null without game data, without a current mission or past the list's end: index 1 in a
// mission with one objective gives null.
Objective* missionObjective(std::size_t index) {
    GameData* gd = GameData::Instance();
    Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
    if (!mission || index >= mission->ObjectivesData.size()) return nullptr;
    return mission->ObjectivesData[index].Objective.get();
}
} // namespace

Coroutine TutorialSecondMission::routine() {
    // The mission's objectives are made during its start-up.
    co_await nextFrame();
    const std::string guidance = guidanceHint();
    {
        Coroutine step = objectiveStep(missionObjective(0), Localizer::text("TUTORIAL_ENTER_THE_CIRCLE_AMMO"),
                                       Localizer::text("TUTORIAL_STAY_IN_THE_CIRCLE_AMMO"), guidance,
                                       "tutorial2.objectiveCircle", "tutorial2.objective1Done");
        co_await std::move(step);
    }
    {
        Coroutine step = objectiveStep(missionObjective(1), Localizer::text("TUTORIAL_ENTER_FOR_RESCUE"),
                                       Localizer::text("TUTORIAL_WAIT_FOR_RESCUE"), guidance, "tutorial2.evacuate_start",
                                       "tutorial2.evacuate");
        co_await std::move(step);
    }
    if (GameplayTutorialManager* t = tutorial.get()) t->ShowOverheadText("");
}

} // namespace hm::game
