/*
 * Gathers the facts of a live-event run into a SWRVE payload, once when it starts and once when it
 * ends. Both methods read the session from GameData and send nothing when it has no instance. The
 * end event also goes through the run controller to the mode's objective and through the level
 * controller to the hero. Any of these may be missing, in which case a parameter gets a fallback
 * value or is left out.
 */
#include "game/liveevents/LiveEventModeAnalytics.h"

#include "engine/core/GameObject.h"
#include "game/combat/AmmoHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/core/CharacterConfig.h"
#include "game/core/EquipmentConfig.h"
#include "game/core/GameData.h"
#include "game/core/WeaponConfig.h"
#include "game/liveevents/HordeLiveEvent.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/mission/HeroKitAnalytics.h"
#include "game/mission/LevelController.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void LiveEventModeAnalytics::SendLiveEventStartSWRVEvent() {
    const GameData* gd = GameData::Instance();
    if (!gd) return;
    const Tournament* tournament = gd->getSessionTournament();
    SWRVE::EventBuilder payload;
    // A session without a tournament still sends the event, with the mode NONE.
    payload.AddParam("name", tournament ? tournament->gameMode : TournamentGameMode::NONE);
    payload.AddParam("playerLevel", gd->getPlayerLevel());
    SWRVE::SendEvent("liveEvent.start", payload);
}

void LiveEventModeAnalytics::SendLiveEventEndSWRVEvent(bool resultSuccess) {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const Tournament* tournament = gd->getSessionTournament();
    const TournamentGameMode mode = tournament ? tournament->gameMode : TournamentGameMode::NONE;
    LiveEventModeController* controller = LiveEventModeController::Instance();
    LiveEventMode* objective = controller ? controller->modeObjective() : nullptr;
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;

    SWRVE::EventBuilder payload;
    payload.AddParam("name", mode);
    payload.AddParam("playerLevel", gd->getPlayerLevel());
    payload.AddParam("result", std::string(resultSuccess ? "success" : "fail"));
    const auto& skills = gd->getActiveSkills();
    // Three skill names are sent however many skills are active. With two, the pass at i = 2 is
    // past the end, so skillNr3Name carries the name of EquipmentIds::NONE.
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        payload.AddParam("skillNr" + std::to_string(i + 1) + "Name",
                         EquipmentConfig::idName(at < skills.size() ? skills[at] : EquipmentIds::NONE));
    }
    for (int i = 0; i < 3; ++i) payload.AddParam("skillNr" + std::to_string(i + 1) + "Used", gd->getItemUsed(i));
    payload.AddParam("lowestHp", gd->getLowestHealthPercentage());
    const HealthHandler* health = hero ? hero->getComponent<HealthHandler>() : nullptr;
    // Without a hero or its health handler this is 0, so a 0 here does not prove that a hero was
    // found.
    payload.AddParam("finalHp", health ? health->getHealthPercentage() : 0.0f);
    payload.AddParam("enemiesKilled", gd->getSessionKillCount());
    // The key is left out in other modes rather than sent as 0.
    if (mode == TournamentGameMode::CHALLENGE_RUSH && objective) payload.AddParam("challengesCompleted", objective->GetScore());
    // The cast gives null for a null objective as well as for another mode, so both wave counts go
    // out only with a horde objective at hand.
    if (auto* horde = dynamic_cast<HordeLiveEvent*>(objective)) {
        payload.AddParam("finishedWaves", horde->GetCurrentWave());
        payload.AddParam("totalWaves", horde->GetWavesCount());
    }
    addHeroKitAnalytics(payload, *gd, hero);
    payload.AddParam("time", gd->getSessionLength());
    payload.AddParam("topMission", gd->getTopMission());
    if (tournament && tournament->tournamentRequirement.MustFulfillRequirement) {
        payload.AddParam("weaponRequirement", tournament->tournamentRequirement.RequirementSkillId);
        payload.AddParam("weaponRequirementLevel", tournament->tournamentRequirement.RequiredLevel);
    }
    // GetRewards() runs updateRewards() before it returns, so the points are worked out at this
    // moment. A failed run reports 0 without that call.
    payload.AddParam("rankPoints", resultSuccess && objective ? objective->GetRewards().EventTrophiesAmount : 0);
    const LiveEventsController* schedule = LiveEventsController::Instance();
    payload.AddParam("league", schedule ? schedule->GetLeagueName(gd->getTournamentLeagueIndex(mode)) : std::string());
    SWRVE::SendEvent("liveEvent.end", payload);
}

} // namespace hm::game
