#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/objectives/Mission.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/Objective.h"
#include "game/objectives/ObjectiveDataAsset.h"

namespace hm::test {

// An objective whose progress and tracker state a test sets; it completes the standard way.
class ScriptedObjective : public game::Objective {
    HM_COMPONENT(ScriptedObjective)

public:
    float progress = 0.0f;
    int state = 0;
    std::vector<std::string> texts;
    int enabledCalls = 0;
    int disabledCalls = 0;
    int finishCalls = 0;
    int updateCalls = 0;
    // Without an authored completion the objective ends through the standard callback.
    bool standardEnd = true;
    // Written into the mission controller's top counter when the panel shows.
    std::string topCounter;

protected:
    float updateObjectiveProgress() override { return progress; }
    int getTrackerState() override { return state; }
    void updateTrackerStates(std::vector<std::string>& states) override {
        for (const std::string& t : texts) states.push_back(t);
    }
    void objectiveUpdate() override { ++updateCalls; }
    void updateTopCounter() override {
        if (game::MissionController* missions = game::MissionController::Instance())
            if (Text* counter = missions->TopObjectiveCounter.get()) counter->setText(topCounter);
    }
    void onPlayerEnabled() override { ++enabledCalls; }
    void onPlayerDisabled() override { ++disabledCalls; }
    void finishObjective() override {
        ++finishCalls;
        Objective::finishObjective();
        if (standardEnd && objectiveCompletedCallback.getPersistentEventCount() == 0) StandardEndObjectiveCallback();
    }
};

// A mission made in code: entries bound to objectives the test made, dependencies, and the
// run's mission set to it. It owns the mission and its entries' assets.
struct MissionStage {
    std::unique_ptr<game::Mission> mission = std::make_unique<game::Mission>();
    std::vector<std::unique_ptr<game::ObjectiveDataAsset>> assets;

    game::ObjectiveDataAsset* asset(bool optional, GameObject* tpl = nullptr) {
        auto a = std::make_unique<game::ObjectiveDataAsset>();
        a->IsOptional = optional;
        if (tpl) a->MainTemplate.set(tpl);
        assets.push_back(std::move(a));
        return assets.back().get();
    }
    // An entry whose live objective is `objective` (already made).
    game::ObjectiveData& add(game::Objective* objective, bool optional = false) {
        game::ObjectiveData entry;
        entry.ObjectiveDataAsset.set(asset(optional));
        entry.Objective = objective;
        if (objective) {
            entry.ObjectiveObject = objective->gameObject();
            objective->PassObjectiveObjectOnCreation(objective->gameObject());
        }
        mission->ObjectivesData.push_back(std::move(entry));
        return mission->ObjectivesData.back();
    }
    // An entry made from a template, as the map builder would.
    game::ObjectiveData& addFromTemplate(GameObject* tpl, bool optional = false) {
        game::ObjectiveData entry;
        entry.ObjectiveDataAsset.set(asset(optional, tpl));
        mission->ObjectivesData.push_back(std::move(entry));
        return mission->ObjectivesData.back();
    }
    void dependency(int parent, int child) { mission->ObjectivesDependencies.push_back({parent, child}); }
    void play(game::MissionType type = game::MissionType::Campaign) {
        mission->id = "stage";
        mission->MissionType = type;
        if (game::GameData* gd = game::GameData::Instance()) gd->getSessionData().mission = mission.get();
    }
};

} // namespace hm::test
