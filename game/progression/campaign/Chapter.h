#pragma once

#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "game/combat/AssetRef.h"
#include "game/progression/campaign/CityTile.h"
#include "game/progression/campaign/MathJson.h"

namespace hm::game {

class GalaxyCampaign;
class Mission;

// One chapter of the campaign: the rank that unlocks it, its planets (the galaxy map's missions)
// and the grid of its city map (first index x, second index y), whose tiles carry the city-map
// missions.
class Chapter : public JsonDataAsset<Chapter> {
public:
    // Replaced by the remote value at every IsLockedByRank.
    int RankNeededToUnlock = 0;
    std::vector<AssetRef<Mission>> Missions;
    // The authored grid size; only used to validate the starting tile.
    Vector2Int mapSize{3, 3};
    // Where the city map's progress starts.
    Vector2Int startingTile{0, 0};
    std::vector<std::vector<CityTile>> tileArray = defaultGrid();
    // Authoring settings of road decorations; the game reads only what each tile holds.
    int maxDecorationsPerTile = 3;
    float noDecorationChance = 0.5f;

    HM_FIELDS(RankNeededToUnlock, Missions, mapSize, startingTile, tileArray, maxDecorationsPerTile, noDecorationChance)

    // Squares the grid up (a short column gets scenery tiles, logged) and gives every tile its cell.
    void onLoaded() override;

    // True while the claimed rank is below the remote "Campaign"/"ZoneRank<n>" value (default the
    // current RankNeededToUnlock, which takes the value) and no planet of this chapter or a later
    // one was completed.
    bool IsLockedByRank();
    // The missions on the tile grid, column by column (cached once not empty).
    const std::vector<Mission*>& GetAllMissions();
    bool IsPositionValid(Vector2Int cell) const { return IsPositionValid(cell.x, cell.y); }
    bool IsPositionValid(int x, int y) const;
    // The grid's two lengths.
    Vector2Int GetMapSize() const;
    // The tile at startingTile when it is valid, else the tile at (0, 0); null for an empty grid.
    CityTile* GetStartingTile();
    bool ValidateStartTile(Vector2Int cell) const { return cell.x < mapSize.x && cell.y < mapSize.y; }
    // The tile of a cell, or null outside the grid.
    CityTile* GetTile(Vector2Int cell);
    const CityTile* GetTile(Vector2Int cell) const;
    // Chapters are read straight from their data, which is not kept after loading, so there is
    // nothing retained to drop; kept for the campaign's release step.
    void ReleaseSerializedData() {}

    // The campaign that lists this chapter (set when the campaign builds its maps) and the
    // chapter's number in it (0 when none).
    GalaxyCampaign* campaign() const { return campaign_.get(); }
    void setCampaign(GalaxyCampaign* campaign) { campaign_ = campaign; }
    int chapterNumber() const;

    static std::vector<std::vector<CityTile>> defaultGrid();

private:
    std::vector<Mission*> cachedMissions;
    Ref<GalaxyCampaign> campaign_;
};

} // namespace hm::game
