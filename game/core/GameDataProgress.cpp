// Campaign progress in the profile. Planet-map missions are kept by level index (one byte of
// optional-objective and crystal bits per level, stars three bits per level, two levels a byte);
// city-map missions by mission id (a finished flag and the same kind of bit byte).
#include <algorithm>
#include <string>

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/GalaxyCampaign.h"

namespace hm::game {

namespace {

// Two levels fill six of the eight bits in a star byte, so bits 6 and 7 stay zero. A higher value
// would make an odd level's stars run past the byte.
constexpr int kStarsPerMission = 3;
// Bits 0..3 hold optional objectives, bits 7..4 crystals; an index past 7 has no bit at all.
constexpr int kBitsPerByte = 8;

// Guard for the writers, which report a bad index in the log. The readers make the same range
// check silently and answer false.
bool validBit(int bit, const char* operation, const char* what) {
    if (bit >= 0 && bit < kBitsPerByte) return true;
    Debug::logError(std::string("GameData.") + operation + ": " + what + " " + std::to_string(bit) +
                    " has no bit in the progress byte; nothing changes");
    return false;
}

// Only negative indexes are refused. There is no upper limit, because byteAt grows the list to
// whatever index it is given.
bool validLevel(int levelIndex, const char* operation) {
    if (levelIndex >= 0) return true;
    Debug::logError(std::string("GameData.") + operation + ": no level index " + std::to_string(levelIndex) +
                    "; nothing changes");
    return false;
}

// Grows the list with zero bytes until `index` exists.
std::uint8_t& byteAt(std::vector<std::uint8_t>& bytes, int index) {
    const auto i = static_cast<std::size_t>(index);
    // Growing keeps the bytes already there and fills new ones with 0, which reads as nothing
    // collected. It may also move the storage, so a returned reference must not be held across
    // another byteAt call on the same list.
    if (bytes.size() <= i) bytes.resize(i + 1, 0);
    return bytes[i];
}

// Reads without growing the list: an index past its end counts as a bit that is not set, so a
// query never changes the profile.
bool bitSet(const std::vector<std::uint8_t>& bytes, int index, int bit) {
    if (index < 0 || bit < 0 || bit >= kBitsPerByte || static_cast<std::size_t>(index) >= bytes.size()) return false;
    return (bytes[static_cast<std::size_t>(index)] >> bit) & 1u;
}

std::uint8_t bitMask(int bit) { return static_cast<std::uint8_t>(1u << bit); }

// Level m keeps its stars in byte m / 2: bits 0..2 for an even m, 3..5 for an odd one.
int starBit(int missionIndex, int starIndex) { return starIndex + (missionIndex % 2 == 1 ? kStarsPerMission : 0); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Planet map

bool GameData::isLevelCompleted(int levelIndex) const { return getHighestCompletedLevel() >= levelIndex; }

// The campaign's mission number is one higher than the level index it belongs to. With a current
// number of 5, the test is 4 >= levelIndex, so levels 0 to 4 are open.
bool GameData::isLevelAvailable(int levelIndex) const {
    if (const GalaxyCampaign* campaign = getCampaign()) return campaign->GetPlayerCurrentMissionNumber() - 1 >= levelIndex;
    // Without a campaign only the next level after the highest completed one is open.
    return getHighestCompletedLevel() + 1 >= levelIndex;
}

// Only the highest index is stored, so completing level 6 when the highest was 2 also makes levels
// 3 to 5 count as completed. A replay of a lower level leaves the first-time flag false.
void GameData::setLevelAsCompleted(int levelIndex) {
    if (!_playerData || !validLevel(levelIndex, "setLevelAsCompleted")) return;
    PlayerData& p = *_playerData;
    CompletedCurrentLevelFirstTime = false;
    if (p.highestCompletedLevelIndex < levelIndex) {
        p.highestCompletedLevelIndex = levelIndex;
        CompletedCurrentLevelFirstTime = true;
    }
    // The returned reference is ignored on purpose: the call only makes sure the level's byte
    // exists. Bits already set by earlier runs are kept.
    byteAt(p.completedObjectives, levelIndex);
    // Listeners receive the one-based number, so a planet-map level sends at least 1. The event is
    // raised on replays too.
    MissionCompleted.invoke(levelIndex + 1);
}

// Goes through every level below count, so MissionCompleted is raised once for each. It can't
// lower the highest completed level; a count of 0 or less only saves. The profile is saved once,
// after the loop.
void GameData::setCompletedLevels(int count) {
    for (int i = 0; i < count; ++i) setLevelAsCompleted(i);
    savePlayerData();
}

// Bits are only added here, so the planet map gathers objectives over all runs, unlike the city
// map, where completion empties the byte. The caller has to save the profile.
void GameData::setOptionalObjectiveOnMissionAsCompleted(int missionIndex, int objectiveIndex) {
    if (!_playerData || !validLevel(missionIndex, "setOptionalObjectiveOnMissionAsCompleted") ||
        !validBit(objectiveIndex, "setOptionalObjectiveOnMissionAsCompleted", "optional objective"))
        return;
    // Objective 2 gives the mask 1 << 2 = 4; OR leaves the other objectives and the crystals as
    // they were.
    byteAt(_playerData->completedObjectives, missionIndex) |= bitMask(objectiveIndex);
}

bool GameData::isOptionalObjectiveOnMissionCompleted(int missionIndex, int objectiveIndex) const {
    return _playerData && bitSet(_playerData->completedObjectives, missionIndex, objectiveIndex);
}

void GameData::setCrystalsCollected(int levelIndex, int crystalsId) {
    // Level completion normally makes the level's byte first; a crystal booked without it (an
    // index past the list) must not be lost, so the list grows here too.
    if (!_playerData || !validLevel(levelIndex, "setCrystalsCollected") ||
        !validBit(crystalsId, "setCrystalsCollected", "crystal"))
        return;
    // Crystals are counted down from the top: id 0 is bit 7, id 1 is bit 6. Objective i and
    // crystal c meet on one bit when i + c is 7, so the two stay apart while both run from 0 to 3.
    byteAt(_playerData->completedObjectives, levelIndex) |= bitMask(7 - crystalsId);
}

// Must use the same 7 - crystalsId mapping as the setter; changing one side alone would misread
// stored profiles.
bool GameData::isCrystalsCollected(int levelIndex, int crystalsId) const {
    if (crystalsId < 0 || crystalsId >= kBitsPerByte) return false;
    return _playerData && bitSet(_playerData->completedObjectives, levelIndex, 7 - crystalsId);
}

// ---------------------------------------------------------------------------------------------
// City map

bool GameData::IsMissionComplete(const Mission* mission) const {
    if (!_playerData || !mission) return false;
    // The plain lookup is used so that asking about a mission does not add a record for it. A
    // mission with no record is not complete.
    const SavedMissionData* record = _playerData->GetMissionData(mission->id);
    return record && record->isFinished;
}

// Must run before the objectives and crystals of the same run are booked, since it empties their
// byte and would wipe them.
void GameData::SetLevelAsCompleted(const Mission* mission) {
    if (!_playerData) return;
    if (!mission) {
        Debug::logError("GameData.SetLevelAsCompleted: no mission; nothing is completed");
        return;
    }
    SavedMissionData& record = _playerData->GetOrCreateMissionData(mission->id);
    // Has to be read before isFinished is set below, or every completion would look like a repeat.
    CompletedCurrentLevelFirstTime = !record.isFinished;
    record.isFinished = true;
    // The byte holds the last successful run's objectives and crystals: the caller sets them next.
    record.completedObjectives = 0;
    // City-map missions have no level index, so they send 0, a value the planet-map version never
    // sends.
    MissionCompleted.invoke(0);
}

void GameData::setOptionalObjectiveOnMissionAsCompleted(const Mission* mission, int objectiveIndex) {
    if (!_playerData || !validBit(objectiveIndex, "setOptionalObjectiveOnMissionAsCompleted", "optional objective"))
        return;
    if (!mission) {
        Debug::logError("GameData.setOptionalObjectiveOnMissionAsCompleted: no mission; nothing changes");
        return;
    }
    // The record is made when it is missing, so an objective can be booked before the mission is
    // finished. This call does not touch isFinished.
    _playerData->GetOrCreateMissionData(mission->id).completedObjectives |= bitMask(objectiveIndex);
}

bool GameData::isOptionalObjectiveOnMissionCompleted(const Mission* mission, int objectiveIndex) const {
    if (!_playerData || !mission || objectiveIndex < 0 || objectiveIndex >= kBitsPerByte) return false;
    const SavedMissionData* record = _playerData->GetMissionData(mission->id);
    // The range check above keeps the shift between 0 and 7.
    return record && ((record->completedObjectives >> objectiveIndex) & 1u);
}

void GameData::setCrystalsCollected(const Mission* mission, int crystalsId) {
    if (!_playerData || !validBit(crystalsId, "setCrystalsCollected", "crystal")) return;
    if (!mission) {
        Debug::logError("GameData.setCrystalsCollected: no mission; nothing changes");
        return;
    }
    // Same mirrored layout as on the planet map: crystal 1 sets bit 6, mask 64.
    _playerData->GetOrCreateMissionData(mission->id).completedObjectives |= bitMask(7 - crystalsId);
}

bool GameData::isCrystalsCollected(const Mission* mission, int crystalsId) const {
    if (!_playerData || !mission || crystalsId < 0 || crystalsId >= kBitsPerByte) return false;
    const SavedMissionData* record = _playerData->GetMissionData(mission->id);
    return record && ((record->completedObjectives >> (7 - crystalsId)) & 1u);
}

// ---------------------------------------------------------------------------------------------
// Completion of a run and objective experience

bool GameData::recordObjectiveComplete(int exp, int optionalObjectiveIndex) {
    // Adds exp to one of the two run totals and returns true, or returns false when the objective
    // pays nothing. The answer depends on saved progress, so it must be asked before the level or
    // the objective is marked as completed. With highest level 4 and active level 5, objective 1
    // goes to the mandatory total; once level 5 is marked, the same call is treated as a replay.
    SessionData& s = _sessionData;
    const bool optional = optionalObjectiveIndex >= 0;
    const bool cityMap = s.startedByCityMap;
    const Mission* mission = s.mission.get();
    // A mandatory objective on the city map pays until its mission is finished. Optional ones fall
    // through to their own check below, even on a first run.
    if (!optional && cityMap && !IsMissionComplete(mission)) {
        s.mandatoryObjectivesXpAmount += exp;
        return true;
    }
    if (!cityMap && s.activeLevel > getHighestCompletedLevel()) {
        // A level never completed pays every objective as part of its first clear.
        s.mandatoryObjectivesXpAmount += exp;
        return true;
    }
    // On a replay an optional objective pays only while its bit is still clear, so it is rewarded
    // once.
    if (optional && !cityMap && !isOptionalObjectiveOnMissionCompleted(s.activeLevel, optionalObjectiveIndex)) {
        s.optionalObjectivesXpAmount += exp;
        return true;
    }
    // Unlike on the planet map, a first city-map run books optional experience in the optional
    // total.
    if (optional && cityMap && !isOptionalObjectiveOnMissionCompleted(mission, optionalObjectiveIndex)) {
        s.optionalObjectivesXpAmount += exp;
        return true;
    }
    // Left over are mandatory objectives of a finished mission and optional ones already booked.
    return false;
}

// Both set-ups start the run as failed, so a run that ends without this call keeps that state. The
// level itself is marked by the setLevelAsCompleted calls, not here.
void GameData::levelCompleted() {
    _sessionData.levelReturnState = LevelEndState::STATE_SUCCESS;
    savePlayerData();
}

// ---------------------------------------------------------------------------------------------
// Stars

void GameData::setMissionStar(int missionIndex, int starIndex) {
    if (!_playerData || !validLevel(missionIndex, "setMissionStar")) return;
    if (starIndex < 0 || starIndex >= kStarsPerMission) {
        // A fourth star would land on the neighbouring level's bits.
        Debug::logError("GameData.setMissionStar: no star " + std::to_string(starIndex) + "; nothing changes");
        return;
    }
    PlayerData& p = *_playerData;
    // Mission 5, star 2: byte 5 / 2 = 2, bit 2 + 3 = 5, mask 32. Mission 4 uses bits 0 to 2 of the
    // same byte.
    std::uint8_t& byte = byteAt(p.collectedStars, missionIndex / 2);
    const std::uint8_t before = byte;
    byte |= bitMask(starBit(missionIndex, starIndex));
    // starsCount is a running total kept beside the bits, so it may rise only when the bit was
    // clear before. The event below is raised either way.
    if (byte != before) p.starsCount += 1;
    MissionStarsAmountChanged.invoke(p.starsCount);
}

bool GameData::isMissionStarObtained(int missionIndex, int starIndex) const {
    // The negative check matters because -1 / 2 is 0 in C++: without it, mission -1 would read the
    // stars of level 0.
    if (!_playerData || missionIndex < 0 || starIndex < 0 || starIndex >= kStarsPerMission) return false;
    return bitSet(_playerData->collectedStars, missionIndex / 2, starBit(missionIndex, starIndex));
}

namespace {
bool hasAllStars(const GameData& gd, int missionIndex) {
    for (int star = 0; star < kStarsPerMission; ++star)
        if (!gd.isMissionStarObtained(missionIndex, star)) return false;
    return true;
}
} // namespace

int GameData::getNumberOfMissionsWithThreeStars() const {
    int count = 0;
    // Levels above the highest completed one are not looked at, even if they hold stars.
    for (int i = 0; i <= getHighestCompletedLevel(); ++i)
        if (hasAllStars(*this, i)) ++count;
    return count;
}

int GameData::getHighestNumberOfChapterWithAllMisionsHavingThreeStars() const {
    const GalaxyCampaign* campaign = getCampaign();
    if (!campaign) return 0;
    int answer = 0;
    // The walk stops at the first level short of three stars, so a later perfect chapter doesn't
    // count behind a gap.
    for (int i = 0; i <= getHighestCompletedLevel() && hasAllStars(*this, i); ++i) {
        const int planet = i + 1;
        const int chapter = campaign->GetMissionChapterNumber(planet);
        // A chapter counts once its last planet is reached. If chapter 2 starts at planet 11, then
        // 11 - 1 = 10 and chapter 1 becomes the answer at i = 9.
        if (chapter != answer && campaign->GetChapterFirstPlanetNumber(chapter + 1) - 1 == planet) answer = chapter;
    }
    return answer;
}

// ---------------------------------------------------------------------------------------------
// Chapters

bool GameData::IsChapterComplete(Chapter* chapter) const {
    // A null chapter is not complete, but a chapter without missions is, because the loop finds
    // nothing unfinished.
    if (!chapter) return false;
    for (const Mission* mission : chapter->GetAllMissions())
        if (!IsMissionComplete(mission)) return false;
    return true;
}

// Returns the first unfinished chapter in campaign order. When all are finished it returns the
// last one, and null only if there is no campaign or no chapter. Empty references are skipped.
Chapter* GameData::GetCurrentChapter() const {
    const GalaxyCampaign* campaign = getCampaign();
    if (!campaign) return nullptr;
    Chapter* last = nullptr;
    for (const AssetRef<Chapter>& ref : campaign->Chapters) {
        Chapter* chapter = ref.get();
        if (!chapter) continue;
        if (!IsChapterComplete(chapter)) return chapter;
        last = chapter;
    }
    return last;
}

Chapter* GameData::GetNextChapter(const Chapter* chapter) const {
    const GalaxyCampaign* campaign = getCampaign();
    if (!campaign || !chapter) return nullptr;
    const auto& chapters = campaign->Chapters;
    // Writing i + 1 < size avoids size - 1, which would wrap round on an empty list. The last
    // chapter has no successor and gives null.
    for (std::size_t i = 0; i + 1 < chapters.size(); ++i)
        if (chapters[i].get() == chapter) return chapters[i + 1].get();
    return nullptr;
}

std::vector<Mission*> GameData::GetUncompletedMissions(Chapter* chapter) const {
    std::vector<Mission*> missions;
    if (!chapter) return missions;
    for (Mission* mission : chapter->GetAllMissions())
        if (!IsMissionComplete(mission)) missions.push_back(mission);
    return missions;
}

// ---------------------------------------------------------------------------------------------
// Other progress values and the developer operation that finishes a mission

int GameData::GetLastCinematicSector() const {
    // Sectors start at 1 for readers: a stored 0 or a missing profile both give 1. The setter
    // stores its value unchanged.
    return _playerData ? std::max(_playerData->lastCinematicSector, 1) : 1;
}

void GameData::SetLastCinematicSector(int sectorIndex) {
    if (_playerData) _playerData->lastCinematicSector = sectorIndex;
}

int GameData::GetGuarantedCompletedSectorHint() const {
    // -1 means there is no profile to take a hint from.
    return _playerData ? _playerData->guarantedCompletedSectorHint : -1;
}

void GameData::SetGuarantedCompletedSectorHint(int sector) {
    if (_playerData) _playerData->guarantedCompletedSectorHint = sector;
}

// Searches the tiles of every chapter and completes the first mission with this id. It goes
// through SetLevelAsCompleted, so the mission's objective and crystal bits are emptied and
// MissionCompleted is raised. Nothing is saved here.
void GameData::FinishMission(const std::string& missionId) {
    if (const GalaxyCampaign* campaign = getCampaign()) {
        for (const AssetRef<Chapter>& ref : campaign->Chapters) {
            Chapter* chapter = ref.get();
            if (!chapter) continue;
            for (const auto& column : chapter->tileArray) {
                for (const CityTile& tile : column) {
                    const Mission* mission = tile.mission.get();
                    if (mission && mission->id == missionId) {
                        SetLevelAsCompleted(mission);
                        return;
                    }
                }
            }
        }
    }
    // Also reached when there is no campaign to search.
    Debug::logError("Mission " + missionId + " not found!");
}

} // namespace hm::game
