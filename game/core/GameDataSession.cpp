// The mission run: its set-up from the planet map or the city map, the run records and the
// difficulty factors that enemies read when they are enabled.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "game/core/EnemyConfig.h"
#include "game/core/EquipmentConfig.h"
#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"
#include "game/core/WeaponConfig.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

// Weapon ids above this are melee weapons.
constexpr int kLastShootingWeaponId = 99;

// A table that was never created (menus without a mission, tests) has no pools to clear; one
// whose pools were never made neither.
template <class TConfig>
void clearPoolsIfAny() {
    if (!TConfig::hasInstance()) return;
    if (TConfig* table = TConfig::getInstance(); table && table->pool) TConfig::clearPools();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Run set-up

GalaxyCampaign* GameData::getCampaign() const {
    // Loads the campaign on first use and keeps it for later calls. The cast relies on the field
    // being filled only here and in setCampaign, both of which store a GalaxyCampaign.
    if (DataAsset* held = _galaxyCampaign.get()) return static_cast<GalaxyCampaign*>(held);
    GalaxyCampaign* campaign = GalaxyCampaign::load();
    _galaxyCampaign = campaign;
    return campaign;
}

// Replaces the kept campaign, so later getCampaign calls return this one instead of loading.
void GameData::setCampaign(GalaxyCampaign* campaign) { _galaxyCampaign = campaign; }

// The key under which this object's own base factors are stored. Because it stays the same,
// setting them again replaces the old values instead of multiplying on top of them.
int GameData::difficultyOwnerKey() const { return getInstanceID(); }

// Planet-map set-up. The level index serves both as random seed and as position on the difficulty
// curves.
void GameData::setSessionDataForLevel(int levelIndex, Mission* mission, const Tournament* tournament) {
    // Seeding with the level index makes every start of the same level begin with the same random
    // sequence.
    Random::initState(levelIndex);
    // Must come before any field or factor is set, since it resets the session and empties the
    // factor lists.
    clearSessionData();
    _sessionData.activeLevel = levelIndex;
    // Failure is the starting assumption; only levelCompleted turns it into success.
    _sessionData.levelReturnState = LevelEndState::STATE_FAILED;
    _sessionData.mission = mission;
    if (!mission) {
        Debug::logError("GameData.setSessionDataForLevel: no mission for level " + std::to_string(levelIndex));
        return;
    }
    // Remote factors apply on the planet map only, hence the true. If the mission type is unknown,
    // difficultyLevel keeps its reset value.
    if (!setMultipliersForMission(*mission, tournament, static_cast<float>(levelIndex), true, "setSessionDataForLevel"))
        return;
    _sessionData.difficultyLevel = levelIndex;
}

// City-map set-up. A mission here has no level index, so its id gives the seed and the number of
// finished missions gives the difficulty.
void GameData::setSessionDataForLevel(Mission* mission, const Tournament* tournament) {
    Random::initState(mission ? stringHash(mission->id) : 0);
    clearSessionData();
    _sessionData.levelReturnState = LevelEndState::STATE_FAILED;
    _sessionData.mission = mission;
    if (!mission) {
        Debug::logError("GameData.setSessionDataForLevel: no city-map mission");
        return;
    }
    // Difficulty follows overall progress, not the mission picked: with 12 missions finished,
    // every campaign mission is read at curve position 12.
    const int completed = GetCompleteMissionCount();
    if (!setMultipliersForMission(*mission, tournament, static_cast<float>(completed), false, "setSessionDataForLevel"))
        return;
    _sessionData.difficultyLevel = completed;
    // Tells recordObjectiveComplete and getSessionLevelSeed to use the mission instead of
    // activeLevel. It is set last, after every early return.
    _sessionData.startedByCityMap = true;
}

// Chooses the source of the four base factors by mission type. Returns false, with no factors set,
// for a type it doesn't know.
bool GameData::setMultipliersForMission(const Mission& mission, const Tournament* tournament, float curveIndex,
                                        bool withRemoteFactors, const char* setUpName) {
    switch (mission.MissionType) {
    case MissionType::LiveEvent:
        setMultipliersForLiveEvent(tournament);
        return true;
    case MissionType::Campaign: {
        // Used in place of the campaign's curves when there is no campaign. It is static so that
        // the reference below stays valid.
        static const MultipliersData kFlat;
        const GalaxyCampaign* campaign = getCampaign();
        const MultipliersData& curves = campaign ? campaign->EasyModeMultipliers : kFlat;
        // The remote value multiplies the curve value, so its default of 1 leaves the curve alone.
        // A curve value of 2 with a remote 1.5 gives 3.
        auto remote = [withRemoteFactors](const char* attribute) {
            return withRemoteFactors ? SWRVE::GetResourceAttribute<float>("Campaign", attribute, 1.0f) : 1.0f;
        };
        setBaseMultipliers(curves.EnemyHealthMultiplier.evaluate(curveIndex) * remote("EnemyHealthMultiplier"),
                           curves.EliteEnemyHealthMultiplier.evaluate(curveIndex) * remote("EliteEnemyHealthMultiplier"),
                           curves.EnemyDamageMultiplier.evaluate(curveIndex) * remote("EnemyDamageMultiplier"),
                           curves.EliteEnemyDamageMultiplier.evaluate(curveIndex) * remote("EliteEnemyDamageMultiplier"));
        return true;
    }
    }
    // There is no default case, so a value outside the two cases ends up here.
    Debug::logError(std::string("GameData.") + setUpName + ": mission " + mission.id + " has the type " +
                    std::to_string(static_cast<int>(mission.MissionType)) +
                    ", which has no difficulty source (argument out of range); the run has no difficulty factors");
    return false;
}

void GameData::setMultipliersForLiveEvent(const Tournament* tournament) {
    if (!tournament) {
        // Without its tournament a live-event run cannot know its league: the neutral factors
        // keep it playable.
        Debug::logError("GameData: a live-event run without a tournament; the difficulty factors are 1");
        setBaseMultipliers(1.0f, 1.0f, 1.0f, 1.0f);
        return;
    }
    // Each tournament has its own resource: id 12 reads "Tournament12".
    const std::string resource = "Tournament" + std::to_string(tournament->tournamentId);
    const int league = getTournamentLeagueIndex(tournament->gameMode);
    auto perLeague = [&](const char* attribute) {
        const std::vector<float> values = SWRVE::GetResourceAttributeArray<float>(resource, attribute, {});
        // The attribute is a list with one value per league. League 2 reads the third entry; if
        // the list has only two, the error is logged and 1 is used. Each attribute is checked on
        // its own, so one short list does not affect the other three.
        if (league >= 0 && static_cast<std::size_t>(league) < values.size()) return values[static_cast<std::size_t>(league)];
        Debug::logError(std::string("Missing SWRVE attribute ") + attribute + " in " + resource +
                        " resource. Defaulting to 1.");
        return 1.0f;
    };
    const float health = perLeague("EnemyHealthMultiplierPerLeague");
    const float eliteHealth = perLeague("EliteEnemyHealthMultiplierPerLeague");
    const float damage = perLeague("EnemyDamageMultiplierPerLeague");
    const float eliteDamage = perLeague("EliteEnemyDamageMultiplierPerLeague");
    setBaseMultipliers(health, eliteHealth, damage, eliteDamage);
}

// Stores the four base factors under this object's key with duration 0, so no timer removes them.
// Set right after clearSessionData, they are the first entry of each list, which
// ClearAllMultipliersBesidesFirstOne depends on.
void GameData::setBaseMultipliers(float health, float eliteHealth, float damage, float eliteDamage) {
    const int key = difficultyOwnerKey();
    addOrChangeDifficultyMultiplier(MultiplierType::EnemyHealth, key, health, 0.0f);
    addOrChangeDifficultyMultiplier(MultiplierType::EliteEnemyHealth, key, eliteHealth, 0.0f);
    addOrChangeDifficultyMultiplier(MultiplierType::EnemyDamage, key, damage, 0.0f);
    addOrChangeDifficultyMultiplier(MultiplierType::EliteEnemyDamage, key, eliteDamage, 0.0f);
}

// Returns the object to the state before a run. Both set-ups call it first.
void GameData::clearSessionData() {
    CompletedCurrentLevelFirstTime = false;
    _sessionData.reset();
    clearPoolsIfAny<EnemyConfig>();
    clearPoolsIfAny<WeaponConfig>();
    clearPoolsIfAny<PoolConfig>();
    clearPoolsIfAny<EquipmentConfig>();
    // With the lists empty, the base factors added next take the first place.
    _enemyHealthMultipliers.clear();
    _eliteEnemyHealthMultipliers.clear();
    _enemyDamageMultipliers.clear();
    _eliteEnemyDamageMultipliers.clear();
}

// Counts finished missions over all chapters, skipping empty references. The city-map set-up uses
// the result as its curve position.
int GameData::GetCompleteMissionCount() const {
    GalaxyCampaign* campaign = getCampaign();
    if (!campaign) return 0;
    int count = 0;
    for (const AssetRef<Chapter>& ref : campaign->Chapters) {
        Chapter* chapter = ref.get();
        if (!chapter) continue;
        for (const Mission* mission : chapter->GetAllMissions())
            if (IsMissionComplete(mission)) ++count;
    }
    return count;
}

// Mixes the text into two running values, even positions into h1 and odd ones into h2, and joins
// them at the end. City-map seeds come from this, so any change to it changes the random sequence
// of every city-map mission. For "A", h1 becomes 5381 * 33 ^ 65 = 177636 and h2 stays 5381.
std::int32_t GameData::stringHash(const std::string& text) {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    std::size_t position = 0;
    auto fold = [&](std::uint32_t unit) {
        std::uint32_t& h = (position % 2 == 0) ? h1 : h2;
        // Unsigned arithmetic is needed: the product overflows after a few characters, and only
        // unsigned overflow is defined to wrap.
        h = (h * 33u) ^ unit;
        ++position;
    };
    for (char32_t cp : Utf8::decode(text)) {
        // A zero character ends the hash, even if more text follows.
        if (cp == 0) break;
        // The hash works on UTF-16 units, so a code point above 0xFFFF is folded as its surrogate
        // pair and takes two positions. U+1F600 gives v = 0xF600 and the units 0xD83D and 0xDE00.
        if (cp > 0xFFFF) {
            const std::uint32_t v = static_cast<std::uint32_t>(cp) - 0x10000u;
            fold(0xD800u + (v >> 10));
            fold(0xDC00u + (v & 0x3FFu));
        } else {
            fold(static_cast<std::uint32_t>(cp));
        }
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

// Gives a repeatable seed for the current run: from the tournament for a live event, from the
// mission id on the city map, otherwise the level index.
int GameData::getSessionLevelSeed() const {
    const Mission* mission = _sessionData.mission.get();
    if (mission && mission->MissionType != MissionType::Campaign) {
        const Tournament* tournament = getSessionTournament();
        if (!tournament) {
            Debug::logError("GameData.getSessionLevelSeed: a live-event run without a tournament; seed 0");
            return 0;
        }
        // All runs of one tournament share this seed, while a new id or start time changes it.
        // Only the low 32 bits of the timestamp are used, and the unsigned sum may wrap.
        const std::uint32_t sum = static_cast<std::uint32_t>(tournament->tournamentId) +
                                  static_cast<std::uint32_t>(static_cast<std::uint64_t>(tournament->startTimestamp));
        return static_cast<std::int32_t>(sum);
    }
    // The same value that the city-map set-up passes to Random::initState.
    if (_sessionData.startedByCityMap) return mission ? stringHash(mission->id) : 0;
    return _sessionData.activeLevel;
}

// Zeroes the counters of the run but leaves the mission, level, difficulty and start map alone, so
// it can follow setSessionDataForLevel without undoing it.
void GameData::sessionStarted() {
    SessionData& s = _sessionData;
    // The starting point for getSessionLength, which has no meaning before this call.
    s.startTimestamp = Time::time();
    s.collectedGemCount = 0;
    s.collectedCoinCount = 0;
    s.collectedCrystalCount = 0;
    s.failureCountInCurrentMission = 0;
    s.enemyXpAmount = 0;
    s.enemyCoinsAmount = 0;
    s.revives = 0;
    s.hunterPoints = 0;
    s.earnedStars = 0;
    s.mandatoryObjectivesXpAmount = 0;
    s.optionalObjectivesXpAmount = 0;
    s.mandatoryObjectivesCoinsAmount = 0;
    s.optionalObjectivesCoinsAmount = 0;
    s.enemySpawnCount = 0;
    s.enemyKillCount = 0;
    s.enemiesKilledByMeleeWeapon = 0;
    s.enemiesKilledByShootingWeapon = 0;
    s.artifactCollected = false;
}

float GameData::getSessionLength() const { return Time::time() - _sessionData.startTimestamp; }

// ---------------------------------------------------------------------------------------------
// Difficulty factors

GameData::DifficultyMultiplierMap& GameData::multiplierMap(MultiplierType multiplierType) {
    // The one place that ties a type to its list. It returns a reference, so callers change the
    // real list and must then call updateMultiplier.
    switch (multiplierType) {
    case MultiplierType::EnemyHealth: return _enemyHealthMultipliers;
    case MultiplierType::EliteEnemyHealth: return _eliteEnemyHealthMultipliers;
    case MultiplierType::EnemyDamage: return _enemyDamageMultipliers;
    case MultiplierType::EliteEnemyDamage: return _eliteEnemyDamageMultipliers;
    }
    // Callers check the type first; this is never reached with a valid one.
    static DifficultyMultiplierMap none;
    // Cleared on each visit so that nothing written through an earlier reference is left for the
    // next caller.
    none.clear();
    return none;
}

const GameData::DifficultyMultiplierMap& GameData::getDifficultyMultipliers(MultiplierType multiplierType) const {
    // The cast lets both versions share one switch; the result is handed out as const, so callers
    // can only read.
    return const_cast<GameData*>(this)->multiplierMap(multiplierType);
}

namespace {
// Relies on EnemyHealth being the first and EliteEnemyDamage the last value of the enum. A type
// added outside that range would be refused.
bool isKnownMultiplierType(MultiplierType type) {
    const int v = static_cast<int>(type);
    return v >= static_cast<int>(MultiplierType::EnemyHealth) && v <= static_cast<int>(MultiplierType::EliteEnemyDamage);
}
} // namespace

// Rebuilds the stored product from the whole list, so it must follow every change to a list.
// Factors 1.5 and 2 give 3; an empty list gives 1. Starting afresh avoids dividing a removed
// factor out, which fails for a factor of 0.
void GameData::updateMultiplier(MultiplierType multiplierType) {
    float product = 1.0f;
    for (const auto& [key, factor] : multiplierMap(multiplierType)) product *= factor;
    switch (multiplierType) {
    case MultiplierType::EnemyHealth: _enemyHealthMultiplier = product; break;
    case MultiplierType::EliteEnemyHealth: _eliteEnemyHealthMultiplier = product; break;
    case MultiplierType::EnemyDamage: _enemyDamageMultiplier = product; break;
    case MultiplierType::EliteEnemyDamage: _eliteEnemyDamageMultiplier = product; break;
    }
}

// Each source has one factor per type, found by its hashCode. A second call with the same key
// replaces the value instead of adding another.
void GameData::addOrChangeDifficultyMultiplier(MultiplierType multiplierType, int hashCode, float multiplier,
                                               float duration) {
    if (!isKnownMultiplierType(multiplierType)) {
        Debug::logError("GameData.addOrChangeDifficultyMultiplier: multiplierType " +
                        std::to_string(static_cast<int>(multiplierType)) + " is out of range; nothing changes");
        return;
    }
    DifficultyMultiplierMap& map = multiplierMap(multiplierType);
    auto it = std::find_if(map.begin(), map.end(), [hashCode](const auto& e) { return e.first == hashCode; });
    if (it != map.end()) {
        // Only the value changes: the duration passed with a change is not used. A factor added
        // for 10 seconds and changed after 8 still goes at 10.
        it->second = multiplier;
    } else {
        // New factors go to the end. This order matters, because the first entry is the one kept
        // by ClearAllMultipliersBesidesFirstOne.
        map.emplace_back(hashCode, multiplier);
        // A duration of 0 or less starts no timer, so the factor stays until its list is cleared.
        if (duration > 0.0f) startCoroutine(removeMultiplierAfter(multiplierType, hashCode, duration));
    }
    updateMultiplier(multiplierType);
}

// The arguments are taken by value because the coroutine outlives the call that started it.
Coroutine GameData::removeMultiplierAfter(MultiplierType multiplierType, int hashCode, float duration) {
    co_await waitForSeconds(duration);
    DifficultyMultiplierMap& map = multiplierMap(multiplierType);
    // If the list was cleared during the wait, there is nothing to erase and the product is simply
    // worked out again.
    std::erase_if(map, [hashCode](const auto& e) { return e.first == hashCode; });
    updateMultiplier(multiplierType);
}

void GameData::clearSingleDictionaryBesideFirstElement(DifficultyMultiplierMap& dictionary) {
    // The size check also covers an empty list, where begin() + 1 would be invalid.
    if (dictionary.size() > 1) dictionary.erase(dictionary.begin() + 1, dictionary.end());
}

// Drops every factor except the oldest in each list, normally the base one from the run's set-up.
// The products must be rebuilt afterwards, as they still contain the erased factors.
void GameData::ClearAllMultipliersBesidesFirstOne() {
    clearSingleDictionaryBesideFirstElement(_enemyHealthMultipliers);
    clearSingleDictionaryBesideFirstElement(_enemyDamageMultipliers);
    clearSingleDictionaryBesideFirstElement(_eliteEnemyHealthMultipliers);
    clearSingleDictionaryBesideFirstElement(_eliteEnemyDamageMultipliers);
    for (MultiplierType type : {MultiplierType::EnemyHealth, MultiplierType::EliteEnemyHealth,
                                MultiplierType::EnemyDamage, MultiplierType::EliteEnemyDamage})
        updateMultiplier(type);
}

// ---------------------------------------------------------------------------------------------
// Run records

void GameData::recordKill(EnemyIds id, GameObject* enemyObject, int fatalHitWeaponId) {
    // Without an enemy id nothing is counted, neither for the run nor in the profile.
    if (id == EnemyIds::ENEMY_NONE) return;
    SessionData& s = _sessionData;
    const Tournament* tournament = getSessionTournament();
    // A kill reported without an object is treated as a normal enemy.
    const bool elite = enemyObject && enemyObject->getComponent<EliteEnemyHandler>() != nullptr;
    // An elite outside a tournament gives no experience here, but still counts as a kill further
    // down.
    if (!(elite && !tournament)) {
        static const MultipliersData kFlat;
        const GalaxyCampaign* campaign = getCampaign();
        float factor = 1.0f;
        if (tournament) {
            const float league = static_cast<float>(getTournamentLeagueIndex(tournament->gameMode));
            // In a tournament the experience factor follows the player's league; in the campaign
            // it follows the difficultyLevel stored by the set-up. Both are then multiplied by a
            // remote factor that defaults to 1.
            factor = (campaign ? campaign->LiveEventLeagueExpMultiplier.evaluate(league) : 1.0f) *
                     SWRVE::GetResourceAttribute<float>("Campaign", "LiveEventsEnemyXpMultiplier", 1.0f);
        } else {
            const MultipliersData& curves = campaign ? campaign->EasyModeMultipliers : kFlat;
            factor = curves.EnemyExpMultiplier.evaluate(static_cast<float>(s.difficultyLevel)) *
                     SWRVE::GetResourceAttribute<float>("Campaign", "EnemyXpMultiplier", 1.0f);
        }
        auto name = enumToName(id);
        // The name is only needed for the messages below; an id without one is shown as its
        // number.
        const std::string enemyName = name ? std::string(*name) : std::to_string(static_cast<int>(id));
        if (!EnemyConfig::hasInstance()) {
            Debug::logWarning("GameData.recordKill: no enemy table; the kill of " + enemyName + " gives no experience");
        } else if (const EnemySpecs* row = EnemyConfig::getSpecs(id)) {
            // Rounding happens for each kill, not on the total. With xp 4 and factor 1.3, each
            // kill gives 5, so ten kills give 50, not 52.
            s.enemyXpAmount += Mathf::roundToInt(factor * static_cast<float>(row->xp));
        } else {
            Debug::logError("GameData.recordKill: no enemy row for " + enemyName + "; the kill gives no experience");
        }
    }
    // -1 means no weapon is known, so the kill goes into neither weapon counter. Id 99 counts as
    // shooting, 100 as melee.
    if (fatalHitWeaponId != -1) {
        if (fatalHitWeaponId > kLastShootingWeaponId) ++s.enemiesKilledByMeleeWeapon;
        else ++s.enemiesKilledByShootingWeapon;
    }
    ++s.enemyKillCount;
    // Lifetime totals live in the profile and outlast the run; the counters above belong to the
    // session.
    if (_playerData) {
        _playerData->totalKills += 1;
        increasePlayerLevelItemValue(&_playerData->killCounts, id, 1);
    }
}

// Books gems and coins for the run; other currencies are ignored. Coins are split by source, and
// the event is raised for any source, even one with no total of its own.
void GameData::recordCollectible(GameCurrency currency, int amount, CoinsSources coinSource) {
    SessionData& s = _sessionData;
    if (currency == GameCurrency::GEMS) {
        s.collectedGemCount += amount;
    } else if (currency == GameCurrency::COINS) {
        switch (coinSource) {
        case CoinsSources::SOURCE_ENEMY: s.enemyCoinsAmount += amount; break;
        case CoinsSources::SOURCE_BONUS_OBJECTIVE: s.optionalObjectivesCoinsAmount += amount; break;
        case CoinsSources::SOURCE_MANDATORY_OBJECTIVE: s.mandatoryObjectivesCoinsAmount += amount; break;
        }
        CoinCollectibleRecorded.invoke(amount);
    }
}

void GameData::recordItemUsed(int skillIndex) {
    // The lifetime total rises for any index, while the run only tracks 0 to 2.
    if (_playerData) _playerData->usedItems += 1;
    switch (skillIndex) {
    case 0: ++_sessionData.skillIndex0ButtomUse; break;
    case 1: ++_sessionData.skillIndex1ButtomUse; break;
    case 2: ++_sessionData.skillIndex2ButtomUse; break;
    default: break;
    }
}

int GameData::getItemUsed(int skillIndex) const {
    switch (skillIndex) {
    case 0: return _sessionData.skillIndex0ButtomUse;
    case 1: return _sessionData.skillIndex1ButtomUse;
    case 2: return _sessionData.skillIndex2ButtomUse;
    // Indexes that recordItemUsed does not track for the run read as 0.
    default: return 0;
    }
}

int GameData::getUsedItemsCount() const { return _playerData ? _playerData->usedItems : 0; }

void GameData::recordRevive() {
    // Counted before the event, so a listener that reads the session sees the new number.
    ++_sessionData.revives;
    PlayerRevived.invoke();
}

void GameData::recordDeath() {
    if (_playerData) _playerData->totalDeaths += 1;
}

// Reads the lifetime count from the profile, not the kills of the current run. Without a profile
// it is 0.
int GameData::getEnemyKillCount(EnemyIds id) const {
    return _playerData ? getPlayerLevelItemValue(&_playerData->killCounts, id) : 0;
}

} // namespace hm::game
