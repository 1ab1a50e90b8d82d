#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/core/LevelEndState.h"
#include "game/liveevents/Tournament.h"
#include "game/objectives/Mission.h"

namespace hm::game {

// The state of one mission run. Never saved: it lives from one run set-up to the next. The map
// seed is derived from it when the map is built (GameData::getSessionLevelSeed), not stored.
class SessionData {
public:
    // 0-based level index of a planet-map run (planet number - 1); 0 in city-map runs.
    int activeLevel = 0;
    // The mission being played. Kept across a reset: only a set-up or SetCustomMission changes it.
    Ref<Mission> mission;
    // The live-event tournament of the run; none outside live events.
    std::optional<Tournament> tournament;
    // Scaled game time at which the game scene started the run (-1 before).
    float startTimestamp = -1.0f;
    // Lowest hero health seen, 0..1.
    float lowestPlayerHealthPercentage = 1.0f;
    int mandatoryObjectivesXpAmount = 0;
    int optionalObjectivesXpAmount = 0;
    int mandatoryObjectivesCoinsAmount = 0;
    int optionalObjectivesCoinsAmount = 0;
    int enemyCoinsAmount = 0;
    int enemyXpAmount = 0;
    // Enemies spawned minus enemies of the older handler AI killed.
    int enemySpawnCount = 0;
    int enemyKillCount = 0;
    int enemiesKilledByMeleeWeapon = 0;
    int enemiesKilledByShootingWeapon = 0;
    int attackButtonUse = 0;
    // Gear uses of skill slots 0, 1 and 2.
    int skillIndex0ButtomUse = 0;
    int skillIndex1ButtomUse = 0;
    int skillIndex2ButtomUse = 0;
    // Gems, coins and crystals gained in the run (every ledger gain adds to its counter).
    int collectedGemCount = 0;
    int collectedCoinCount = 0;
    int collectedCrystalCount = 0;
    // Size value of the run's map and its decoration share; nothing changes them.
    Vector2 mapSize{20.0f, 30.0f};
    float levelDecoPercentage = -1.0f;
    // Failure screens shown for the current mission.
    int failureCountInCurrentMission = 0;
    // The options panel was opened during the run.
    bool optionsPanelVisited = false;
    bool shouldSkipAfterAnimation = false;
    // The planet-map run replays a completed level. Kept across a reset.
    bool isPlayingPreviousCompletedLevel = false;
    std::string goblinStatus = "empty";
    bool startedByCityMap = false;
    // The index at which the campaign's difficulty curves were read.
    int difficultyLevel = 0;
    bool withoutShootingFromGun = true;
    bool withoutRobotDeath = true;
    int revives = 0;
    int hunterPoints = 0;
    int earnedStars = 0;
    bool artifactCollected = false;
    LevelEndState levelReturnState = LevelEndState::STATE_NONE;

    // Every field to its reset value, except the mission and the replay flag.
    void reset() {
        Ref<Mission> keptMission = mission;
        const bool keptReplay = isPlayingPreviousCompletedLevel;
        *this = SessionData{};
        mission = keptMission;
        isPlayingPreviousCompletedLevel = keptReplay;
    }
};

} // namespace hm::game
