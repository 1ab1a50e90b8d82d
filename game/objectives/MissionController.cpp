#include "game/objectives/MissionController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/presentation/IngameTextHandler.h"

namespace hm::game {

namespace {
Ref<MissionController> g_cached;
} // namespace

MissionController* MissionController::Instance() {
    if (!g_cached) g_cached = findObjectOfType<MissionController>(true);
    return g_cached.get();
}

void MissionController::start() {
    if (objectives.empty())
        for (Objective* o : findObjectsOfType<Objective>(true)) objectives.emplace_back(o);
    // Nothing was completed yet: a mission without mandatory objectives does not end by itself.
    activationPass(false);
}

bool MissionController::AreAllMandatoryObjectivesCompleted() const {
    return std::all_of(objectives.begin(), objectives.end(), [](const Ref<Objective>& o) {
        return !o || o->isOptional || o->IsObjectiveCompleted;
    });
}

std::vector<Objective*> MissionController::getOptionalObjectives() const {
    std::vector<Objective*> out;
    for (const Ref<Objective>& o : objectives)
        if (o && o->isOptional) out.push_back(o.get());
    return out;
}

int MissionController::getOptionalObjectiveIndex(const GameObject* objectiveObject) const {
    if (!objectiveObject) return -1;
    const std::vector<Objective*> optional = getOptionalObjectives();
    for (std::size_t i = 0; i < optional.size(); ++i)
        if (optional[i]->gameObject() == objectiveObject) return static_cast<int>(i);
    return -1;
}

void MissionController::CompleteObjectives() {
    // One end for the whole completion: the caller decides when the mission ends.
    _inBulkCompletion = true;
    for (const Ref<Objective>& o : std::vector<Ref<Objective>>(objectives))
        if (o) o->CompleteObjective();
    _inBulkCompletion = false;
    if (!_ended && AreAllMandatoryObjectivesCompleted()) {
        _ended = true;
        if (LevelController* level = LevelController::Instance()) level->AllObjectivesCompleted();
    }
}

GameObject* MissionController::getCurrentObjectiveGameObject() const {
    for (const Ref<Objective>& o : objectives)
        if (o && !o->isOptional && o->IsObjectiveActive && !o->IsObjectiveCompleted) return o->gameObject();
    return nullptr;
}

GameObject* MissionController::getCurrentObjectiveGameObjectIncludeOptionals() const {
    for (const Ref<Objective>& o : std::vector<Ref<Objective>>(objectives))
        if (o && o->IsObjectiveActive && !o->IsObjectiveCompleted) return o->gameObject();
    return nullptr;
}

void MissionController::ObjectiveCompleted(Objective* objective) {
    if (!objective) return;
    if (GameData* gd = GameData::Instance()) {
        const int xp = static_cast<int>(static_cast<float>(objective->experience) * objectiveExperienceMultiplier);
        const int index = objective->isOptional ? getOptionalObjectiveIndex(objective->gameObject()) : -1;
        (void)gd->recordObjectiveComplete(xp, index);
    }
    if (!_inBulkCompletion) activationPass(true);
}

void MissionController::ObjectiveFailed(Objective* objective) {
    (void)objective;
    LevelController* level = LevelController::Instance();
    if (!level) return;
    if (GameObject* hero = level->player.get()) {
        if (auto* text = hero->getComponentInChildren<IngameTextHandler>(true))
            text->showText(Localizer::text("PLAYER_OBJ_FAILED"), kObjectiveFailedTextSeconds);
        if (auto* controller = hero->getComponent<PlayerController>()) controller->disablePlayer(false);
    }
    level->endGame(LevelController::kObjectiveFailedDelay);
}

void MissionController::activationPass(bool mayEnd) {
    // Mandatory objectives run one at a time in mission order; optional ones run from the start.
    bool mandatoryActive = false;
    for (const Ref<Objective>& o : objectives) {
        if (!o || o->IsObjectiveCompleted || o->IsObjectiveFailed) continue;
        if (o->isOptional) {
            o->ActivateObjective();
        } else if (!mandatoryActive) {
            o->ActivateObjective();
            mandatoryActive = true;
        }
    }
    if (!mayEnd || _ended || !AreAllMandatoryObjectivesCompleted()) return;
    _ended = true;
    if (LevelController* level = LevelController::Instance()) {
        level->AllObjectivesCompleted();
        level->endGame(LevelController::kAllObjectivesDelay);
    }
}

} // namespace hm::game
