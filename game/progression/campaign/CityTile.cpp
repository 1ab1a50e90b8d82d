/*
 * Swaps a tile between holding its art assets and holding only their paths. memoryReleased says
 * which state it is in and turns a repeated release or reload into a no-op. The mission reference
 * is untouched in both directions.
 */
#include "game/progression/campaign/CityTile.h"

#include "game/objectives/Mission.h"

namespace hm::game {

void CityTile::ReleaseMemory() {
    // A second pass would find the references already reset and overwrite the remembered paths
    // with empty ones.
    if (memoryReleased) return;
    const CityTileTypeDefinition* type = tileType.get();
    tileDefinitionPath = type ? type->resourcePath : std::string();
    if (decorations) {
        std::vector<std::string> paths;
        paths.reserve(decorations->size());
        for (const AssetRef<RoadDecorationDefinition>& d : *decorations) {
            const RoadDecorationDefinition* def = d.get();
            // An empty slot is stored as an empty path, so the other decorations keep their
            // positions.
            paths.push_back(def ? def->resourcePath : std::string());
        }
        decorationPaths = std::move(paths);
    } else {
        decorationPaths.reset();
    }
    tileType.reset();
    decorations.reset();
    memoryReleased = true;
}

void CityTile::ReloadAssets() {
    if (!memoryReleased) return;
    if (!tileDefinitionPath.empty()) tileType.setPath(tileDefinitionPath);
    if (decorationPaths) {
        std::vector<AssetRef<RoadDecorationDefinition>> loaded(decorationPaths->size());
        for (std::size_t i = 0; i < decorationPaths->size(); ++i)
            if (!(*decorationPaths)[i].empty()) loaded[i].setPath((*decorationPaths)[i]);
        decorations = std::move(loaded);
    } else {
        // Decorations that were absent before the release come back as seven empty slots, not as
        // absent.
        decorations = std::vector<AssetRef<RoadDecorationDefinition>>(kDecorationSlots);
    }
    // Load now, as a reload is meant to: a missing path shows up here rather than on screen.
    tileType.get();
    for (const auto& d : *decorations) d.get();
    memoryReleased = false;
}

} // namespace hm::game
