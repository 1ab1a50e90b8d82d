/*
 * Numbers the campaign's planets in one run across all chapters and answers lookups between
 * planets, chapters and missions. buildMaps derives the lookup tables from Chapters at load time,
 * and most queries read those tables, so they must be rebuilt if the chapters change. Planet and
 * chapter numbers start at 1, vector indices at 0. The campaign also drops its tiles' art when a
 * game scene is requested; ReloadAssets brings it back and has to be called explicitly.
 */
#include "game/progression/campaign/GalaxyCampaign.h"

#include <algorithm>
#include <cstdint>

#include "engine/app/Debug.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "game/core/GameData.h"
#include "engine/ui/Image.h" // TransitionManager keeps a Ref<Image>
#include "game/core/TransitionManager.h"
#include "game/objectives/Mission.h"

namespace hm::game {

GalaxyCampaign* GalaxyCampaign::load() {
    GalaxyCampaign* campaign = Resources::load<GalaxyCampaign>(kResourcePath);
    if (!campaign) Debug::logError(std::string("The campaign is missing: ") + kResourcePath);
    return campaign;
}

// The event holds a handler bound to this object; left in place, it would be called on a destroyed
// campaign.
GalaxyCampaign::~GalaxyCampaign() { TransitionManager::GameSceneRequested.remove(this, &GalaxyCampaign::ReleaseMemory); }

void GalaxyCampaign::onLoaded() {
    buildMaps();
    // Removing first keeps a repeated load from subscribing twice.
    TransitionManager::GameSceneRequested.remove(this, &GalaxyCampaign::ReleaseMemory);
    TransitionManager::GameSceneRequested.add(this, &GalaxyCampaign::ReleaseMemory);
}

void GalaxyCampaign::buildMaps() {
    planets.clear();
    missionsChapterNumbers.clear();
    chaptersFirstMissionsNumbers.clear();
    cityMissionsChapterNumbers.clear();
    int first = 1;
    for (std::size_t ci = 0; ci < Chapters.size(); ++ci) {
        const int c = static_cast<int>(ci) + 1;
        // A chapter that fails to resolve keeps its number but adds no planets, so the next
        // chapter starts at the same planet number.
        Chapter* chapter = Chapters[ci].get();
        int planetCount = 0;
        if (chapter) {
            // Chapter::chapterNumber and IsLockedByRank depend on this link; without it a chapter
            // reports number 0 and counts as unlocked.
            chapter->setCampaign(this);
            for (const AssetRef<Mission>& ref : chapter->Missions) {
                Mission* m = ref.get();
                if (!m) Debug::logError("Chapter " + std::to_string(c) + " lists a planet without a mission");
                // A missing mission still takes its place as null; skipping it would shift the
                // number of each later planet.
                planets.push_back(m);
                missionsChapterNumbers[first + planetCount] = c;
                ++planetCount;
            }
            for (const auto& column : chapter->tileArray) {
                for (const CityTile& tile : column) {
                    const Mission* m = tile.mission.get();
                    if (!m) continue;
                    // The first tile found keeps the mission, so its chapter number stays that of
                    // the earliest chapter.
                    if (cityMissionsChapterNumbers.count(m)) {
                        Debug::logWarning("Mission " + m->id + " is assigned to more then 1 tile! Conflict found on (" +
                                          std::to_string(tile.position.x) + ", " + std::to_string(tile.position.y) +
                                          ") in chapter " + std::to_string(c));
                        continue;
                    }
                    cityMissionsChapterNumbers[m] = c;
                }
            }
        }
        chaptersFirstMissionsNumbers[c] = first;
        first += planetCount;
    }
    // An extra entry one past the last chapter holds the first unused planet number. Chapters of
    // 10 and 12 planets give starts 1 and 11 and the end mark 23, from which
    // GetTotalDefinedMissions gets 22.
    chaptersFirstMissionsNumbers[static_cast<int>(Chapters.size()) + 1] = first;
}

Mission* GalaxyCampaign::getDefinedMission(int planetNumber) const {
    if (planetNumber < 1 || planetNumber > static_cast<int>(planets.size())) {
        Debug::logError("No planet " + std::to_string(planetNumber) + " in the campaign (1 to " +
                        std::to_string(planets.size()) + ")");
        return nullptr;
    }
    // Can be null even for a number in range, when the chapter lists a planet without a mission.
    return planets[static_cast<std::size_t>(planetNumber - 1)];
}

int GalaxyCampaign::GetMissionChapterNumber(int planetNumber) const {
    auto it = missionsChapterNumbers.find(planetNumber);
    // An unknown number counts as the last chapter, which covers planets past the defined end;
    // with no chapters the result is 0.
    return it != missionsChapterNumbers.end() ? it->second : GetDefinedChaptersAmount();
}

int GalaxyCampaign::GetMissionChapterNumber(const Mission* mission) const {
    auto it = cityMissionsChapterNumbers.find(mission);
    return it != cityMissionsChapterNumbers.end() ? it->second : GetDefinedChaptersAmount();
}

int GalaxyCampaign::GetMissionChapterPlanetsCount(int planetNumber) const {
    return GetChapterMissionsCount(GetMissionChapterNumber(planetNumber));
}

int GalaxyCampaign::GetTotalDefinedMissions() const { return GetChapterFirstPlanetNumber(GetDefinedChaptersAmount() + 1) - 1; }

int GalaxyCampaign::GetChapterFirstPlanetNumber(int chapterNumber) const {
    auto it = chaptersFirstMissionsNumbers.find(chapterNumber);
    if (it != chaptersFirstMissionsNumbers.end()) return it->second;
    Debug::logError("No chapter " + std::to_string(chapterNumber) + " in the campaign");
    if (chaptersFirstMissionsNumbers.empty()) return 1;
    // Numbers below the first chapter clamp to planet 1, numbers too high to the end mark, one
    // past the last planet.
    return chapterNumber < 1 ? 1 : chaptersFirstMissionsNumbers.rbegin()->second;
}

Chapter* GalaxyCampaign::GetChapter(int chapterNumber) const {
    if (chapterNumber < 1 || chapterNumber > GetDefinedChaptersAmount()) {
        Debug::logError("No chapter " + std::to_string(chapterNumber) + " in the campaign");
        return nullptr;
    }
    return Chapters[static_cast<std::size_t>(chapterNumber - 1)].get();
}

int GalaxyCampaign::GetChapterMissionsCount(int chapterNumber) const {
    const Chapter* chapter = GetChapter(chapterNumber);
    return chapter ? static_cast<int>(chapter->Missions.size()) : 0;
}

int GalaxyCampaign::GetChapterNumber(const Chapter* chapter) const {
    if (!chapter) return 0;
    for (std::size_t i = 0; i < Chapters.size(); ++i)
        if (Chapters[i].get() == chapter) return static_cast<int>(i) + 1;
    return 0;
}

std::string GalaxyCampaign::GetRandomMissionHint(int missionNumber) const {
    // Wraps like the 32-bit product it stands for, without signed overflow.
    Random::initState(static_cast<int>(static_cast<std::uint32_t>(missionNumber) * 12345u));
    const auto* generator = MissionsGenerator.get();
    if (!generator || generator->HintsIds.empty()) {
        Debug::logError("The campaign has no mission hints");
        return {};
    }
    const int count = static_cast<int>(generator->HintsIds.size());
    return generator->HintsIds[static_cast<std::size_t>(Random::range(0, count))];
}

std::string GalaxyCampaign::GetPlanetName(int planetNumber) const {
    const RandomNameGenerator* generator = RandomPlanetNamesGenerator.get();
    if (!generator) {
        Debug::logError("The campaign has no planet-name generator");
        return {};
    }
    return generator->GetRandomName(planetNumber);
}

int GalaxyCampaign::GetPlayerCurrentMissionNumber() const {
    const GameData* gd = GameData::Instance();
    const int highest = gd ? gd->getHighestCompletedLevel() : -1;
    const int claimed = gd ? gd->getPlayerProgressionClaimedLevelNumber() : 0;
    // highest counts from 0, so highest + 2 is the next planet's number. With highest 4, planet 5
    // is done: the result is 6 if the claimed rank meets the requirement of planet 6's chapter,
    // else 5. With nothing completed the two outcomes are 1 and 0. After the final planet the last
    // chapter's rank is tested, and the result can lie one past the total.
    const Chapter* chapter = GetDefinedChaptersAmount() > 0 ? GetChapter(GetMissionChapterNumber(highest + 2)) : nullptr;
    if (chapter && claimed >= chapter->RankNeededToUnlock) return highest + 2;
    return highest + 1;
}

int GalaxyCampaign::GetMissionIndex(const Mission* mission) const {
    // planets may contain nulls, so searching for null could return the index of such a gap.
    if (!mission) return -1;
    auto it = std::find(planets.begin(), planets.end(), mission);
    return it == planets.end() ? -1 : static_cast<int>(it - planets.begin());
}

void GalaxyCampaign::ReleaseMemory() {
    for (const AssetRef<Chapter>& ref : Chapters) {
        Chapter* chapter = ref.get();
        if (!chapter) continue;
        chapter->ReleaseSerializedData();
        for (auto& column : chapter->tileArray)
            for (CityTile& tile : column) tile.ReleaseMemory();
        // Runs after each chapter, once that chapter's tiles have let go of their assets.
        Resources::collectGarbage();
    }
}

void GalaxyCampaign::ReloadAssets() {
    for (const AssetRef<Chapter>& ref : Chapters) {
        Chapter* chapter = ref.get();
        if (!chapter) continue;
        // Tiles that were not released ignore the call, so reloading without a prior release does
        // nothing.
        for (auto& column : chapter->tileArray)
            for (CityTile& tile : column) tile.ReloadAssets();
    }
}

} // namespace hm::game
