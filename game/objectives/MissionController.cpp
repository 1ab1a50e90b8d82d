/*
 * Runs a campaign mission's objectives from first activation to the end of the level. At start it
 * turns the mission's dependency list into a list of open parents on each entry; a status pass
 * then activates the entries whose list is empty. A completed objective is removed from those
 * lists, the pass runs again, and experience and coins are paid. When the last mandatory objective
 * is done the level end is started once, while a failed mandatory objective ends the level
 * directly. Objectives are identified by their position in the mission's entry list, so that order
 * must not change during a run.
 */
#include "game/objectives/MissionController.h"

#include <algorithm>
#include <sstream>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "game/combat/CollectibleSource.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/presentation/IngameTextHandler.h"
#include "game/presentation/ObjectivePopup.h"
#include "game/progression/campaign/GalaxyCampaign.h"

namespace hm::game {

namespace {
Ref<MissionController> g_instance;
} // namespace

MissionController* MissionController::Instance() {
    // Looked up on demand, so callers can get the controller before its own start has run.
    if (!g_instance) g_instance = findObjectOfType<MissionController>(true);
    return g_instance.get();
}

// ---------------------------------------------------------------------------------------------
// Start of the run

void MissionController::start() {
    if (!g_instance) g_instance = this;
    if (GameObject* boss = BossHealthUI.get()) boss->setActive(false);
    GameData* gd = GameData::Instance();
    currentMission = gd ? gd->GetCurrentMission() : nullptr;
    if (!currentMission) {
        Debug::logError("MissionController: no mission in the run; there are no objectives to run");
        return;
    }
    // Other mission types switch this object off and leave before dependencies, the first pass or
    // the console command are set up.
    if (currentMission->MissionType != MissionType::Campaign) {
        gameObject()->setActive(false);
        return;
    }
    if (const GalaxyCampaign* campaign = gd->getCampaign()) {
        // The multiplier curve is read at the number of completed missions for a city-map session,
        // and at the session level otherwise.
        const float x = gd->IsSessionStartedByCityMap() ? static_cast<float>(gd->GetCompleteMissionCount())
                                                         : static_cast<float>(gd->getSessionLevel());
        objectiveExpMultiplier = campaign->EasyModeMultipliers.ObjectiveExpMultiplier.evaluate(x);
    }
    std::vector<ObjectiveData>& entries = currentMission->ObjectivesData;
    // The mission is shared data that outlives a run, so parents left over from an earlier run are
    // cleared before the lists are filled again.
    for (ObjectiveData& entry : entries) entry.ParentObjectives.clear();
    const int count = static_cast<int>(entries.size());
    for (const ObjectiveDependency& d : currentMission->ObjectivesDependencies) {
        // A dependency naming an entry the mission does not have would hold nothing or index out
        // of the list: it is left out.
        if (d.ChildIndex < 0 || d.ChildIndex >= count || d.ParentIndex < 0 || d.ParentIndex >= count) {
            Debug::logError("Mission " + currentMission->id + ": dependency " + std::to_string(d.ParentIndex) + " -> " +
                            std::to_string(d.ChildIndex) + " names no objective; ignored");
            continue;
        }
        // The child stores its parent's index: a dependency 0 -> 2 puts 0 in entry 2, which then
        // stays inactive until objective 0 completes.
        entries[static_cast<std::size_t>(d.ChildIndex)].ParentObjectives.push_back(d.ParentIndex);
    }
    // Deferred to the end of the frame, because the pass skips entries that have no live objective
    // bound yet.
    startCoroutine(firstPassAtEndOfFrame());
    if (GameObject* popup = ObjectivePopupComplete.get()) objectivePopup = popup->getComponent<ObjectivePopup>();
    // The command holds a Ref and resolves it on each call, so it does nothing if the controller
    // is gone.
    Ref<MissionController> self = this;
    ConsoleCommandManager::RegisterConsoleCommand(
        "gotoobjective",
        [self](const std::string& args) {
            if (MissionController* missions = self.get()) missions->moveHeroToObjective(args);
        },
        "[index] puts the hero beside the mission's objective of that index (default: the current one)");
}

void MissionController::moveHeroToObjective(const std::string& args) {
    Objective* target = nullptr;
    int index = -1;
    std::istringstream in(args);
    // Text that does not start with a number, or no text, selects the current objective. A number
    // outside the list leaves the target null and ends in the warning instead of falling back.
    if (in >> index) {
        if (currentMission && index >= 0 && index < static_cast<int>(currentMission->ObjectivesData.size()))
            target = currentMission->ObjectivesData[static_cast<std::size_t>(index)].Objective.get();
    } else if (GameObject* current = getCurrentObjectiveObject()) {
        target = current->getComponent<Objective>();
    }
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    if (!target || !hero) {
        Debug::logWarning("gotoobjective: no such objective, or no hero");
        return;
    }
    // Where its guidance points: for most kinds just inside their ring, on the hero's side.
    Vector3 spot = target->GetIndicatorDestinationPosition();
    NavMeshHit hit;
    // The spot is moved to walkable ground found within 6 units and its height set to 0; with no
    // such ground it is used as it is.
    if (NavMesh::samplePosition(spot, hit, 6.0f, NavMesh::kAllAreas)) spot = Vector3(hit.position.x, 0, hit.position.z);
    hero->transform()->setPosition(spot);
}

Coroutine MissionController::firstPassAtEndOfFrame() {
    co_await waitForEndOfFrame();
    updateMissionsStatus();
}

void MissionController::onDestroy() {
    ConsoleCommandManager::UnregisterConsoleCommand("gotoobjective");
    ObjectivesStatusChanged.clear();
    // Reset only when it points to this object, so another controller that has taken the place is
    // kept.
    if (g_instance.get() == this) g_instance = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Activation

bool MissionController::hasMandatoryEntries() const {
    if (!currentMission) return false;
    return std::any_of(currentMission->ObjectivesData.begin(), currentMission->ObjectivesData.end(),
                       [](const ObjectiveData& e) { return !e.IsOptional(); });
}

// Activates each entry that has a live objective, is not yet active, completed or failed, and
// waits for no parent. It then checks whether the level should end and notifies listeners, even if
// nothing changed. Running it again is harmless to active objectives, since they are skipped.
void MissionController::updateMissionsStatus() {
    if (Mission* mission = currentMission.get()) {
        GameData* gd = GameData::Instance();
        for (ObjectiveData& entry : mission->ObjectivesData) {
            Objective* objective = entry.Objective.get();
            if (!objective || objective->IsObjectiveCompleted() || objective->IsObjectiveActive() ||
                objective->IsObjectiveFailed() || !entry.ParentObjectives.empty())
                continue;
            const bool optional = entry.IsOptional();
            objective->SetColor(optional ? OptionalObjectivesColor : getObjectiveColor());
            objective->IsObjectiveActive(true);
            // Only mandatory objectives report their start.
            if (!optional) {
                SWRVE::EventBuilder payload;
                payload.AddParam("objName", objective->ObjectiveName());
                payload.AddParam("missionId", gd ? gd->getTotalMissionNo() : 0);
                SWRVE::SendEvent("mission.objMainStart", payload);
            }
        }
    }
    // A mission without mandatory objectives does not end on its first pass; the level end starts
    // once per scene, however many completions follow it.
    if (!_levelEndStarted && !_inBulkCompletion && (hasMandatoryEntries() || _anyCompleted) &&
        AreAllMandatoryObjectivesCompleted()) {
        // Set before the calls below, so a status pass triggered from inside them cannot start the
        // end a second time.
        _levelEndStarted = true;
        if (LevelController* level = LevelController::Instance()) {
            level->AllObjectivesCompleted();
            level->endGame(LevelController::kAllObjectivesDelay);
        }
    }
    ObjectivesStatusChanged.invoke();
}

// Draws a random colour and removes it from the list, so entries are not reused. With three
// colours listed, the fourth call gets the default one.
Color MissionController::getObjectiveColor() {
    if (MandatoryObjectivesColors.empty()) return defaultObjectiveColor();
    const int i = Random::range(0, static_cast<int>(MandatoryObjectivesColors.size()));
    const Color c = MandatoryObjectivesColors[static_cast<std::size_t>(i)];
    MandatoryObjectivesColors.erase(MandatoryObjectivesColors.begin() + i);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Completion and failure

void MissionController::removeCompletedDependencies(int index) {
    if (!currentMission) return;
    for (ObjectiveData& entry : currentMission->ObjectivesData) {
        auto it = std::find(entry.ParentObjectives.begin(), entry.ParentObjectives.end(), index);
        if (it != entry.ParentObjectives.end()) entry.ParentObjectives.erase(it);
    }
}

// Expects the objective to be marked completed already, since the status pass and the coin choice
// below both read that mark. An objective the mission does not list is ignored, and a valid index
// also proves that currentMission is set.
void MissionController::ObjectiveCompleted(Objective* objective, bool spawnCoins, bool showObjectivePopupComplete) {
    const int index = getObjectiveSettingsIndex(objective);
    if (index < 0) return;
    // Must come before the status pass, which needs it to end a mission made up of optional
    // objectives alone.
    _anyCompleted = true;
    const ObjectiveData& entry = currentMission->ObjectivesData[static_cast<std::size_t>(index)];
    // Parents are removed before the pass, so the objectives this one was holding back become
    // active in the same call.
    removeCompletedDependencies(index);
    updateMissionsStatus();
    const bool optional = entry.IsOptional();
    const CoinsSources source = optional ? CoinsSources::SOURCE_BONUS_OBJECTIVE : CoinsSources::SOURCE_MANDATORY_OBJECTIVE;
    GameData* gd = GameData::Instance();
    SWRVE::EventBuilder payload;
    payload.AddParam("playerLevel", gd ? gd->getPlayerLevel() : 0);
    payload.AddParam("objective name", objective->ObjectiveName());
    payload.AddParam("missionId", gd ? gd->getTotalMissionNo() : 0);
    // The cast drops the fraction: a base of 25 with a multiplier of 1.5 pays 37.
    const int xp = static_cast<int>(objectiveExpMultiplier * static_cast<float>(objective->BaseObjectiveExp()));
    // Stays -1 for a mandatory objective; a bonus one passes its position among the optional
    // entries.
    int optionalIndex = -1;
    if (optional) {
        SWRVE::SendEvent("mission.objSecondary", payload);
        SWRVE::SendUserAttributes(false);
        optionalIndex = getOptionalObjectiveIndex(entry.ObjectiveObject.get());
    } else {
        // The coroutine takes the payload by value, so it keeps its own copy after this call
        // returns.
        startCoroutine(sendMainObjectiveEnd(payload));
    }
    if (gd) (void)gd->recordObjectiveComplete(xp, optionalIndex);
    GameObject* objectiveObject = objective->gameObject();
    // While mandatory work remains, coins drop into the world and the popup may show. Once none
    // remains, the level end is under way, so the coins are collected at once and no popup
    // appears.
    if (!AreAllMandatoryObjectivesCompleted()) {
        if (showObjectivePopupComplete) SpawnObjectivePopupComplete(objective);
        if (spawnCoins) MissionController::spawnCoins(objectiveObject, source);
    } else if (spawnCoins) {
        giveCoins(objectiveObject, source);
    }
}

Coroutine MissionController::sendMainObjectiveEnd(SWRVE::EventBuilder payload) {
    // Real time: the report goes out even while the mission is paused.
    co_await waitForSecondsRealtime(0.5f);
    SWRVE::SendEvent("mission.objMainEnd", payload);
    SWRVE::SendUserAttributes(false);
}

// A null objective, or one the mission does not list, is treated like a failed mandatory one: the
// hero is disabled and the level ends.
void MissionController::ObjectiveFailed(Objective* objective) {
    if (objective) {
        const int index = getObjectiveSettingsIndex(objective);
        // A bonus objective that fails is only lost; the mission goes on.
        if (index >= 0 && currentMission->ObjectivesData[static_cast<std::size_t>(index)].IsOptional()) {
            ObjectivesStatusChanged.invoke();
            return;
        }
    }
    LevelController* level = LevelController::Instance();
    if (level) {
        if (GameObject* hero = level->player.get()) {
            if (auto* text = hero->getComponentInChildren<IngameTextHandler>(true))
                text->showText(Localizer::text("PLAYER_OBJ_FAILED"), kObjectiveFailedTextSeconds);
            if (auto* controller = hero->getComponent<PlayerController>()) controller->disablePlayer(false);
        }
        level->endGame(LevelController::kObjectiveFailedDelay);
    }
    ObjectivesStatusChanged.invoke();
}

void MissionController::SpawnObjectivePopupComplete(Objective* objective) {
    GameObject* popup = ObjectivePopupComplete.get();
    if (!popup) return;
    popup->setActive(true);
    popup->transform()->setLocalRotation(Quaternion::identity());
    // Looked up here if start did not find the component, then kept for later popups.
    if (!objectivePopup) objectivePopup = popup->getComponent<ObjectivePopup>();
    if (ObjectivePopup* p = objectivePopup.get())
        if (Text* label = p->objectiveName.get()) label->setText(objective->LocalizedObjectiveName());
}

namespace {

// A drop table for one payout, on the objective's object for the length of the call.
CollectibleSource* payoutSource(GameObject* objectiveObject, CoinsSources coinSource) {
    if (!objectiveObject) return nullptr;
    MissionController* missions = MissionController::Instance();
    auto* source = objectiveObject->addComponent<CollectibleSource>();
    source->minSpawnCount = missions ? missions->minCoinsSpawnCount : 9;
    source->maxSpawnCount = missions ? missions->maxCoinsSpawnCount : 12;
    source->coinSource = coinSource;
    source->currencyType = GameCurrency::COINS;
    source->dropChance = 1.0f;
    return source;
}

} // namespace

void MissionController::spawnCoins(GameObject* objectiveObject, CoinsSources coinSource) {
    CollectibleSource* source = payoutSource(objectiveObject, coinSource);
    if (!source) return;
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    Transform* container = hero ? hero->transform()->parent() : nullptr;
    // Coins appear one unit above the hero, or above the objective's object when there is no hero.
    const Vector3 center = (hero ? hero->transform()->position() : objectiveObject->transform()->position()) + Vector3(0, 1, 0);
    source->spawnCollectibles(container, center);
    destroy(source);
}

void MissionController::giveCoins(GameObject* objectiveObject, CoinsSources coinSource) {
    CollectibleSource* source = payoutSource(objectiveObject, coinSource);
    if (!source) return;
    // Collects the payout directly, with no spawn position or container involved.
    source->collectCollectiblesImmidietaly();
    destroy(source);
}

// ---------------------------------------------------------------------------------------------
// Queries

bool MissionController::AreAllMandatoryObjectivesCompleted() const {
    if (!currentMission) return true;
    for (const ObjectiveData& entry : currentMission->ObjectivesData) {
        if (entry.IsOptional()) continue;
        const Objective* objective = entry.Objective.get();
        if (!objective || !objective->IsObjectiveCompleted()) return false;
    }
    return true;
}

// Returns the first active, uncompleted objective in mission order, even if several run at once.
// Optional entries are not skipped.
GameObject* MissionController::getCurrentObjectiveObject() const {
    if (!currentMission) return nullptr;
    for (const ObjectiveData& entry : currentMission->ObjectivesData) {
        const Objective* objective = entry.Objective.get();
        if (objective && objective->IsObjectiveActive() && !objective->IsObjectiveCompleted())
            return entry.ObjectiveObject.get();
    }
    return nullptr;
}

// Gives the same answer as the plain query, whose scan already includes optional entries.
GameObject* MissionController::getCurrentObjectiveObjectIncludeOptionals() const { return getCurrentObjectiveObject(); }

float MissionController::getCurrentObjectiveProgress() const {
    if (!currentMission) return 0.0f;
    float sum = 0.0f;
    int n = 0;
    for (const ObjectiveData& entry : currentMission->ObjectivesData) {
        const Objective* objective = entry.Objective.get();
        if (!objective || !objective->IsObjectiveActive() || objective->IsObjectiveCompleted()) continue;
        sum += objective->ObjectiveProgress();
        ++n;
    }
    return n > 0 ? sum / static_cast<float>(n) : 0.0f;
}

std::string MissionController::getCurrentObjectiveName() const {
    if (!currentMission) return {};
    for (const ObjectiveData& entry : currentMission->ObjectivesData) {
        const Objective* objective = entry.Objective.get();
        if (objective && objective->IsObjectiveActive() && !objective->IsObjectiveCompleted())
            return objective->LocalizedObjectiveName();
    }
    return {};
}

// Counts optional entries alone: in the order mandatory, optional, mandatory, optional, the last
// one has index 1. Returns -1 for an object that is not a bonus objective.
int MissionController::getOptionalObjectiveIndex(const GameObject* objectiveObject) const {
    if (!currentMission || !objectiveObject) return -1;
    int optionalIndex = 0;
    for (const ObjectiveData& entry : currentMission->ObjectivesData) {
        if (!entry.IsOptional()) continue;
        if (entry.ObjectiveObject.get() == objectiveObject) return optionalIndex;
        ++optionalIndex;
    }
    return -1;
}

std::vector<Objective*> MissionController::getOptionalObjectives() const {
    std::vector<Objective*> out;
    if (!currentMission) return out;
    for (const ObjectiveData& entry : currentMission->ObjectivesData)
        if (entry.IsOptional())
            if (Objective* objective = entry.Objective.get()) out.push_back(objective);
    return out;
}

// The zero vector stands for an invalid index or a missing objective, so callers cannot tell it
// from an objective at the origin.
Vector3 MissionController::GetObjectivePosition(int objectiveIndex) const {
    if (!currentMission || objectiveIndex < 0 || objectiveIndex >= static_cast<int>(currentMission->ObjectivesData.size()))
        return Vector3::zero();
    Objective* objective = currentMission->ObjectivesData[static_cast<std::size_t>(objectiveIndex)].Objective.get();
    return objective ? objective->GetIndicatorDestinationPosition() : Vector3::zero();
}

// The result is squared, so 10 units away gives 100 and thresholds must be squared too. An invalid
// index or a missing hero gives 99999.9, the square of about 316 units.
float MissionController::GetSquaredDistanceToObjective(int objectiveIndex) const {
    if (!currentMission || objectiveIndex < 0 || objectiveIndex >= static_cast<int>(currentMission->ObjectivesData.size()))
        return 99999.9f;
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    if (!hero) return 99999.9f;
    return (hero->transform()->position() - GetObjectivePosition(objectiveIndex)).sqrMagnitude();
}

int MissionController::getObjectiveSettingsIndex(const Objective* objective) const {
    // The null check matters: a null objective would otherwise match the first entry that has no
    // live objective.
    if (!currentMission || !objective) return -1;
    const auto& entries = currentMission->ObjectivesData;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Objective.get() == objective) return static_cast<int>(i);
    return -1;
}

// Completes every remaining objective in one go, including inactive and failed ones.
void MissionController::CompleteObjectives() {
    if (!currentMission) return;
    // One end for the whole completion: the caller ends the mission itself.
    _inBulkCompletion = true;
    for (std::size_t i = 0; i < currentMission->ObjectivesData.size(); ++i) {
        Objective* objective = currentMission->ObjectivesData[i].Objective.get();
        // One completed already has been paid.
        if (!objective || objective->IsObjectiveCompleted()) continue;
        // Marked before the callback, so code that runs from it already sees this objective as
        // completed.
        objective->_isObjectiveCompleted = true;
        objective->StandardEndObjectiveCallback();
    }
    _inBulkCompletion = false;
    // Claims the level end, so later status passes do not start it again. Unlike the normal path
    // it does not call endGame.
    if (!_levelEndStarted && AreAllMandatoryObjectivesCompleted()) {
        _levelEndStarted = true;
        if (LevelController* level = LevelController::Instance()) level->AllObjectivesCompleted();
    }
}

} // namespace hm::game
