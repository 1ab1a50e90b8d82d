/*
 * Prepares a chapter's tile grid after loading and answers questions about its cells, missions and
 * lock state. The lookups rely on onLoaded having made all columns equally long. The chapter's
 * number, and with it the lock test, needs the campaign to have registered itself through
 * setCampaign first.
 */
#include "game/progression/campaign/Chapter.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/objectives/Mission.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/services/SWRVE.h"

namespace hm::game {

std::vector<std::vector<CityTile>> Chapter::defaultGrid() {
    std::vector<std::vector<CityTile>> grid(3);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) grid[static_cast<std::size_t>(x)].emplace_back(Vector2Int(x, y));
    return grid;
}

void Chapter::onLoaded() {
    std::size_t height = 0;
    // The tallest column sets the height, so squaring up adds tiles but never drops an authored
    // one.
    for (const auto& column : tileArray) height = std::max(height, column.size());
    for (std::size_t x = 0; x < tileArray.size(); ++x) {
        auto& column = tileArray[x];
        if (column.size() < height) {
            // Every cell must hold a tile record; a ragged grid would be read past a column's end.
            Debug::logError("Chapter " + name() + ": column " + std::to_string(x) + " has " +
                            std::to_string(column.size()) + " tiles instead of " + std::to_string(height) +
                            "; the rest are scenery");
            column.resize(height);
        }
        // The cell comes from the indices and overwrites any position stored in the data.
        for (std::size_t y = 0; y < column.size(); ++y)
            column[y].position = Vector2Int(static_cast<int>(x), static_cast<int>(y));
    }
}

int Chapter::chapterNumber() const {
    const GalaxyCampaign* c = campaign();
    return c ? c->GetChapterNumber(this) : 0;
}

bool Chapter::IsLockedByRank() {
    const GalaxyCampaign* c = campaign();
    const int n = chapterNumber();
    if (!c || n <= 0) {
        Debug::logWarning("Chapter " + name() + " is in no campaign; it counts as unlocked");
        return false;
    }
    const int first = c->GetChapterFirstPlanetNumber(n);
    // The remote value stays in the field, which GalaxyCampaign::GetPlayerCurrentMissionNumber
    // reads directly; that method sees whatever the last call here left.
    RankNeededToUnlock = SWRVE::GetResourceAttribute<int>("Campaign", "ZoneRank" + std::to_string(n), RankNeededToUnlock);
    const GameData* gd = GameData::Instance();
    const int claimed = gd ? gd->getPlayerProgressionClaimedLevelNumber() : 0;
    const int highest = gd ? gd->getHighestCompletedLevel() : -1;
    // Completed levels count from 0 and planets from 1, so highest + 1 is the last completed
    // planet. For a chapter starting at planet 11, highest 9 gives 10 and leaves the rank to
    // decide; highest 10 gives 11 and unlocks it whatever the rank.
    return claimed < RankNeededToUnlock && highest + 1 < first;
}

const std::vector<Mission*>& Chapter::GetAllMissions() {
    // The list is kept for good once filled, so missions put on tiles later do not appear. An
    // empty result is scanned again at the next call.
    if (!cachedMissions.empty()) return cachedMissions;
    for (const auto& column : tileArray)
        for (const CityTile& tile : column)
            if (Mission* m = tile.mission.get()) cachedMissions.push_back(m);
    return cachedMissions;
}

bool Chapter::IsPositionValid(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(tileArray.size())) return false;
    return y < static_cast<int>(tileArray[static_cast<std::size_t>(x)].size());
}

Vector2Int Chapter::GetMapSize() const {
    const int width = static_cast<int>(tileArray.size());
    // The first column can stand for all of them only because onLoaded evened out the lengths.
    const int height = tileArray.empty() ? 0 : static_cast<int>(tileArray.front().size());
    return {width, height};
}

CityTile* Chapter::GetTile(Vector2Int cell) {
    if (!IsPositionValid(cell)) return nullptr;
    return &tileArray[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
}

// The cast is sound because the other overload changes nothing, and the result becomes const again
// on return.
const CityTile* Chapter::GetTile(Vector2Int cell) const { return const_cast<Chapter*>(this)->GetTile(cell); }

CityTile* Chapter::GetStartingTile() {
    // The authored size may disagree with the grid: a start inside mapSize but outside the grid
    // falls back to the corner like any other invalid start.
    if (ValidateStartTile(startingTile) && IsPositionValid(startingTile)) return GetTile(startingTile);
    CityTile* corner = GetTile({0, 0});
    if (!corner) Debug::logError("Chapter " + name() + " has an empty city map");
    return corner;
}

} // namespace hm::game
