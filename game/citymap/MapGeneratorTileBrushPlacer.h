#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/citymap/Grid2D.h"
#include "game/citymap/MapGeneratorRuleRotation.h"

namespace hm::game {

class MapGeneratorBrush;
struct BrushPrefabsPattern;

// Turns the grid cells of one kind into ground pieces picked by the look of their neighbourhood:
// every brush entry is tried in four orientations, the first that fits places one of its
// templates, turned to fit.
class MapGeneratorTileBrushPlacer {
public:
    // A cell is a target when its value AND targetTileRule is not 0; a Match rule asks for a
    // neighbour of exactly neighbourTileRule, a DontMatch rule for one of exactly targetTileRule.
    MapGeneratorTileBrushPlacer(int targetTileRule, int neighbourTileRule, MapGeneratorBrush* mapGeneratorBrush);

    // Scans x outer, y inner; pieces go into the merged-cell container of their cell when a
    // container grid is given, else under `parent`. Cells set in replacedTiles are skipped.
    Grid2D<Ref<GameObject>> ApplyBrush(const Grid2D<int>& mapData, const Grid2D<bool>& replacedTiles, Transform* parent,
                                       const Grid2D<Ref<GameObject>>* mergedCellsGrid);

    const std::vector<MapGeneratorRuleRotation>& patterns() const { return allPatternsList; }
    static TileRulesPattern rotatePattern(const TileRulesPattern& pattern);
    bool isTileMatchingTarget(const Grid2D<int>& mapData, int x, int y) const;
    bool isTileMatchingPattern(const Grid2D<int>& mapData, int x, int y, const TileRulesPattern& pattern) const;

    std::vector<Ref<GameObject>> ObjectList;

private:
    void addPatternsRotations(std::vector<MapGeneratorRuleRotation>& patternsList, BrushPrefabsPattern& brushPrefabsPattern);
    GameObject* instantiateMatchingTile(const Grid2D<int>& mapData, int x, int y, Transform* parent);

    int targetTileRule;
    int neighbourTileRule;
    MapGeneratorBrush* mapGeneratorBrush;
    std::map<int, Quaternion> cachedQuaternions;
    std::vector<MapGeneratorRuleRotation> allPatternsList;
};

} // namespace hm::game
