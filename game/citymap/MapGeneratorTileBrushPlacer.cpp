/*
 * Matches the 3 × 3 neighbourhood of each target cell against a list of turned patterns and places
 * a template of the first one that fits. The constructor builds that list once from the brush,
 * four turns per entry, and ApplyBrush then reads it for every cell. The list points into the
 * brush, so the brush and its entries must stay in place as long as the placer is used.
 */
#include "game/citymap/MapGeneratorTileBrushPlacer.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorBrush.h"

namespace hm::game {

MapGeneratorTileBrushPlacer::MapGeneratorTileBrushPlacer(int targetTileRule_, int neighbourTileRule_,
                                                         MapGeneratorBrush* brush)
    : targetTileRule(targetTileRule_), neighbourTileRule(neighbourTileRule_), mapGeneratorBrush(brush) {
    for (int yaw : {0, 90, 180, 270}) cachedQuaternions[yaw] = Quaternion::euler(0.0f, static_cast<float>(yaw), 0.0f);
    if (!mapGeneratorBrush) {
        Debug::logError("MapGeneratorTileBrushPlacer: no brush; nothing will be placed");
        return;
    }
    // Taken by reference because the list keeps the address of each entry's container; a copy
    // would leave it dangling.
    for (BrushPrefabsPattern& entry : mapGeneratorBrush->BrushPrefabsPatterns) addPatternsRotations(allPatternsList, entry);
}

// Turns the grid a quarter clockwise, with the first index as x and the second as y upward. A rule
// at [0][1], the left neighbour, moves to [1][2], the upper one; the centre stays.
TileRulesPattern MapGeneratorTileBrushPlacer::rotatePattern(const TileRulesPattern& pattern) {
    TileRulesPattern turned{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) turned[i][j] = pattern[2 - j][i];
    return turned;
}

void MapGeneratorTileBrushPlacer::addPatternsRotations(std::vector<MapGeneratorRuleRotation>& patternsList,
                                                       BrushPrefabsPattern& brushPrefabsPattern) {
    MapGeneratorBrushPattern* pattern = brushPrefabsPattern.Pattern.get();
    if (!pattern) {
        // Without its pattern the entry would fit every cell.
        Debug::logError("MapGeneratorTileBrushPlacer: a brush entry has no pattern; it is left out");
        return;
    }
    TileRulesPattern rules = pattern->TileRulesGrid;
    for (int rotation : {0, 90, 180, 270}) {
        // The turn comes before the entry is stored, so yaw 0 goes with the pattern turned once
        // and yaw 270 with the asset's own grid, back after four turns.
        rules = rotatePattern(rules);
        patternsList.push_back({rotation, rules, &brushPrefabsPattern.PrefabsContainer, brushPrefabsPattern.AllowAnyRotation});
    }
}

bool MapGeneratorTileBrushPlacer::isTileMatchingTarget(const Grid2D<int>& mapData, int x, int y) const {
    return (mapData(x, y) & targetTileRule) != 0;
}

// Neighbours are compared by exact value, while the target test checks bits. With targetTileRule 1
// a cell of value 3 is a target itself but fails a DontMatch rule as a neighbour.
bool MapGeneratorTileBrushPlacer::isTileMatchingPattern(const Grid2D<int>& mapData, int x, int y,
                                                        const TileRulesPattern& pattern) const {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const TileRule rule = pattern[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            if (rule == TileRule::DontCare) continue;
            const int cx = x - 1 + i;
            const int cy = y - 1 + j;
            // Beyond the map's border a Match rule fails and a DontMatch rule passes.
            if (!mapData.inside(cx, cy)) {
                if (rule == TileRule::Match) return false;
                continue;
            }
            const int value = mapData(cx, cy);
            if (rule == TileRule::Match && value != neighbourTileRule) return false;
            if (rule == TileRule::DontMatch && value != targetTileRule) return false;
        }
    }
    return true;
}

// The order of the list is the priority: brush entries in their own order, each with its four
// turns. Once a pattern fits the search ends, even if its container yields no prefab.
GameObject* MapGeneratorTileBrushPlacer::instantiateMatchingTile(const Grid2D<int>& mapData, int x, int y, Transform* parent) {
    if (!isTileMatchingTarget(mapData, x, y)) return nullptr;
    for (MapGeneratorRuleRotation& entry : allPatternsList) {
        if (!isTileMatchingPattern(mapData, x, y, entry.RulePattern)) continue;
        // Both choices give 0, 90, 180 or 270, the only keys in cachedQuaternions; another angle
        // would add a new default entry there.
        const int yaw = entry.RandomRotation ? 90 * Random::range(0, 4) : entry.Rotation;
        GameObject* prefab = entry.Prefabs ? entry.Prefabs->GetRandomPrefab() : nullptr;
        if (!prefab) return nullptr;
        const Vector3 position(MapGenerator::CellSize * static_cast<float>(x), 0.0f, MapGenerator::CellSize * static_cast<float>(y));
        return instantiate(prefab, position, cachedQuaternions[yaw], parent);
    }
    return nullptr;
}

Grid2D<Ref<GameObject>> MapGeneratorTileBrushPlacer::ApplyBrush(const Grid2D<int>& mapData, const Grid2D<bool>& replacedTiles,
                                                                Transform* parent,
                                                                const Grid2D<Ref<GameObject>>* mergedCellsGrid) {
    ObjectList.clear();
    Grid2D<Ref<GameObject>> placed(mapData.width(), mapData.height());
    for (int x = 0; x < mapData.width(); ++x) {
        for (int y = 0; y < mapData.height(); ++y) {
            Transform* cellParent = parent;
            if (mergedCellsGrid) {
                // Integer division maps a cell to its block: with an area size of 4, cell 9 would
                // belong to block 2. Cells without a container fall back to parent.
                const int i = x / MapGenerator::MergedCellsAreaSize;
                const int j = y / MapGenerator::MergedCellsAreaSize;
                GameObject* container = mergedCellsGrid->inside(i, j) ? (*mergedCellsGrid)(i, j).get() : nullptr;
                cellParent = container ? container->transform() : parent;
            }
            if (replacedTiles.get(x, y, false)) continue;
            if (GameObject* piece = instantiateMatchingTile(mapData, x, y, cellParent)) placed(x, y) = piece;
        }
    }
    return placed;
}

} // namespace hm::game
