#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "game/combat/AssetRef.h"
#include "game/objectives/MissionsGenerator.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/MathJson.h"
#include "game/progression/campaign/MultipliersData.h"
#include "game/progression/campaign/RandomNameGenerator.h"
#include "game/progression/campaign/StarsRewardChest.h"

namespace hm::game {

class Mission;

// The campaign: its chapters in order, the numbering of the galaxy map's planets across all
// chapters, the chapter of every city-map mission, the star-reward steps, the difficulty curves,
// the planet-name generator and the city miniatures. The profile hub holds it for the process.
//
// A planet number counts the planets of all chapters from 1 in chapter order; a level index is a
// planet number - 1; a chapter number counts chapters from 1.
class GalaxyCampaign : public JsonDataAsset<GalaxyCampaign> {
public:
    static constexpr const char* kResourcePath = "Config/Campaign/GalaxyCampaign";

    std::vector<AssetRef<Chapter>> Chapters;
    AssetRef<::hm::game::MissionsGenerator> MissionsGenerator;
    AssetRef<RandomNameGenerator> RandomPlanetNamesGenerator;
    // In claiming order; the star totals grow from step to step.
    std::vector<StarsRewardChest> ChestRewards;
    MultipliersData EasyModeMultipliers;
    // League index -> factor on kill experience in live-event runs.
    AnimationCurve LiveEventLeagueExpMultiplier{Keyframe(0.0f, 1.0f)};
    // Sprite names of city pictures shown on planets.
    std::vector<std::string> CityMiniatures;

    HM_FIELDS(Chapters, MissionsGenerator, RandomPlanetNamesGenerator, ChestRewards, EasyModeMultipliers,
              LiveEventLeagueExpMultiplier, CityMiniatures)

    // The campaign at kResourcePath (null, logged, when it is missing).
    static GalaxyCampaign* load();

    ~GalaxyCampaign() override;

    // Numbers the planets and, while loaded, lets go of the tile pictures when a mission loads.
    void onLoaded() override;
    // Numbers the planets, maps planets and city-map missions to chapters and links every chapter
    // to this campaign.
    void buildMaps();

    // Planet numbers 1 to the total; null (logged) outside.
    Mission* getDefinedMission(int planetNumber) const;
    Mission* GetFirstMission() const { return getDefinedMission(1); }
    // The chapter count for a planet number not in the campaign.
    int GetMissionChapterNumber(int planetNumber) const;
    // The chapter of a city-map mission; the chapter count for a mission on no tile.
    int GetMissionChapterNumber(const Mission* mission) const;
    int GetMissionChapterPlanetsCount(int planetNumber) const;
    int GetTotalDefinedMissions() const;
    int GetDefinedChaptersAmount() const { return static_cast<int>(Chapters.size()); }
    // Chapter numbers 1 to the chapter count + 1 (one past the last planet); outside that range
    // the nearest end, logged.
    int GetChapterFirstPlanetNumber(int chapterNumber) const;
    // Chapter numbers 1 to the chapter count; null (logged) outside.
    Chapter* GetChapter(int chapterNumber) const;
    int GetChapterMissionsCount(int chapterNumber) const;
    // The chapter's number in this campaign, 0 when it is not listed.
    int GetChapterNumber(const Chapter* chapter) const;
    // Reseeds the engine's shared random generator with missionNumber x 12345 and draws a hint id;
    // empty (logged) without hints.
    std::string GetRandomMissionHint(int missionNumber) const;
    std::string GetPlanetName(int planetNumber) const;
    // The planet the player plays next (see the rank rule of the chapters).
    int GetPlayerCurrentMissionNumber() const;
    // The mission's position among the planets, -1 when it is none of them.
    int GetMissionIndex(const Mission* mission) const;

    // Drops every tile's loaded pictures (before a mission) and loads them again (city map).
    void ReleaseMemory();
    void ReloadAssets();

    const std::vector<Mission*>& planetList() const { return planets; }

private:
    std::vector<Mission*> planets;
    std::map<int, int> missionsChapterNumbers;
    std::map<int, int> chaptersFirstMissionsNumbers;
    std::map<const Mission*, int> cityMissionsChapterNumbers;
};

} // namespace hm::game
