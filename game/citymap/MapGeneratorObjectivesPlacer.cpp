/*
 * Works in two passes joined by one list. The first pass picks cells on the grid and appends them
 * to keyPoints, hero first and then one entry per objective place. The second walks the same
 * mission order and moves the hero and the objective objects to the world positions of those
 * entries, so both passes must skip and count alike. Every chosen cell is marked before the next
 * is sought, which keeps later picks away from it. Marks in blockedTiles stay with the caller
 * after the run, while the wider objective marks last only for one search.
 */
#include "game/citymap/MapGeneratorObjectivesPlacer.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorSettings.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"
#include "game/mission/ParachuteLandingAnimationHandler.h"
#include "game/objectives/Mission.h"
#include "game/objectives/Objective.h"

namespace hm::game {

namespace {

std::string cellText(Vector2Int c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// The grid's y becomes the world's z, and the height is always 0.
Vector3 worldOf(Vector2Int c) {
    return {MapGenerator::CellSize * static_cast<float>(c.x), 0.0f, MapGenerator::CellSize * static_cast<float>(c.y)};
}

} // namespace

// Tests the square from x - 1 to x + size in both directions, so size 1 covers 3 × 3 cells and
// size 2 covers 4 × 4 with (x, y) near the low corner. One cell outside the map fails the whole
// square, so the inside test must come before mapData is indexed. onlyPlazaTile rejects road cells
// only; it does not ask for a particular plaza type.
bool MapGeneratorObjectivesPlacer::isValidSpawnPoint(const Grid2D<int>& mapData, const Grid2D<bool>& blockedTiles,
                                                     const Grid2D<bool>& blockedObjectiveTiles, int x, int y, bool onlyPlazaTile,
                                                     int size) {
    for (int cx = x - 1; cx <= x + size; ++cx) {
        for (int cy = y - 1; cy <= y + size; ++cy) {
            if (!mapData.inside(cx, cy)) return false;
            if (blockedTiles.get(cx, cy, false) || blockedObjectiveTiles.get(cx, cy, false)) return false;
            const int v = mapData(cx, cy);
            if (v == CellTypes::Water) return false;
            if (onlyPlazaTile && v == CellTypes::Road) return false;
        }
    }
    return true;
}

void MapGeneratorObjectivesPlacer::markBlockedTilesAroundSpawnPoint(const Grid2D<int>& mapData, Grid2D<bool>& tiles, int x, int y,
                                                                    int width) {
    for (int cx = x - width; cx <= x + width; ++cx)
        for (int cy = y - width; cy <= y + width; ++cy)
            if (mapData.inside(cx, cy) && tiles.inside(cx, cy)) tiles(cx, cy) = true;
}

// The two widths set the spacing. A mark of width 1 covers 3 × 3 cells and one of width 3 covers 7
// × 7. As a candidate's own 3 × 3 must miss both, a random pick after a hero at (20, 20) can have
// x = 25 in the same row but not 24, whose square reaches the marked column 23.
void MapGeneratorObjectivesPlacer::markSpawnPoint(const Grid2D<int>& mapData, Grid2D<bool>& blockedTiles,
                                                  Grid2D<bool>& blockedObjectiveTiles, Vector2Int p) {
    markBlockedTilesAroundSpawnPoint(mapData, blockedTiles, p.x, p.y, 1);
    markBlockedTilesAroundSpawnPoint(mapData, blockedObjectiveTiles, p.x, p.y, 3);
}

Vector2Int MapGeneratorObjectivesPlacer::findRandomSpawnPoint(const Grid2D<int>& mapData, const Grid2D<bool>& blockedTiles,
                                                              const Grid2D<bool>& blockedObjectiveTiles, bool onlyPlazaTile, int size,
                                                              int bounds) const {
    const int W = mapData.width();
    const int H = mapData.height();
    // Each round gathers every valid cell before drawing, so the pick is even among them and costs
    // a single draw. With a width of 100 and a bound of 9, x runs from 9 to 90. The bound stops at
    // 1 because at 0 the tested square would leave the map.
    for (int bound = bounds; bound >= 1; --bound) {
        std::vector<Vector2Int> candidates;
        for (int x = bound; x <= W - bound - 1; ++x)
            for (int y = bound; y <= H - bound - 1; ++y)
                if (isValidSpawnPoint(mapData, blockedTiles, blockedObjectiveTiles, x, y, onlyPlazaTile, size)) candidates.emplace_back(x, y);
        if (!candidates.empty())
            return candidates[static_cast<std::size_t>(Random::range(0, static_cast<int>(candidates.size())))];
        Debug::logWarning("MapGeneratorObjectivesPlacer: no free cell " + std::to_string(bound) + " cells from the edges");
    }
    Debug::logError("MapGeneratorObjectivesPlacer: no free cell anywhere; the map's centre is used");
    return {W / 2, H / 2};
}

Vector2Int MapGeneratorObjectivesPlacer::authoredOrRandom(const Grid2D<int>& mapData, const Grid2D<bool>& blockedTiles,
                                                          const Grid2D<bool>& blockedObjectiveTiles, Vector2Int authored,
                                                          bool onlyPlazaTile, const char* what) const {
    // Authored cells are the designer's choice: they may stand near each other and on roads, but
    // never in water, off the map or on a cell already reserved.
    const Grid2D<bool> noObjectives;
    // The empty grid makes the objective test answer false everywhere, so authored cells need only
    // miss the 3 × 3 marks: two of them may be 3 cells apart where random ones need 5. Roads are
    // accepted here whatever onlyPlazaTile says; the flag matters only for the random fallback.
    if (isValidSpawnPoint(mapData, blockedTiles, noObjectives, authored.x, authored.y, false, 1)) return authored;
    Debug::logError(std::string("MapGeneratorObjectivesPlacer: the authored ") + what + " cell " + cellText(authored) +
                    " is off the map, in water or reserved; a free cell is used instead");
    return findRandomSpawnPoint(mapData, blockedTiles, blockedObjectiveTiles, onlyPlazaTile, 1, edgeBounds);
}

std::vector<Vector2Int> MapGeneratorObjectivesPlacer::findAndMarkMissionKeyPoints(const Grid2D<int>& mapData, Grid2D<bool>& blockedTiles,
                                                                                  const Mission& mission) {
    std::vector<Vector2Int> points;
    Grid2D<bool> blockedObjectiveTiles(mapData.width(), mapData.height(), false);

    Vector2Int hero;
    // (0, 0) stands for "no cell authored". No usable cell is lost by this, since the 3 × 3 around
    // the corner would leave the map.
    if (mission.PlayerGridSpawnPoint == Vector2Int::zero())
        hero = findRandomSpawnPoint(mapData, blockedTiles, blockedObjectiveTiles, false, 1, edgeBounds);
    else
        hero = authoredOrRandom(mapData, blockedTiles, blockedObjectiveTiles, mission.PlayerGridSpawnPoint, false, "hero");
    markSpawnPoint(mapData, blockedTiles, blockedObjectiveTiles, hero);
    points.push_back(hero);

    const int required = mission.GetRequiredSpawnPoints();
    const std::vector<Vector2Int>& authored = mission.ObjectivesGridSpawnPoints;
    if (!authored.empty() && static_cast<int>(authored.size()) != required)
        Debug::logError("Wrong amount of objectives spawn points defined in configuration");
    // The authored list is used as a whole or not at all: if its size differs from the required
    // count, every objective place gets a random cell.
    const bool useAuthored = !authored.empty() && static_cast<int>(authored.size()) == required;

    // Counts only the places that need a cell, so it can lag behind the number of points. With two
    // spawn-anywhere places followed by a normal one, the normal place takes authored[0] although
    // its point is stored at index 3.
    std::size_t i = 0;
    for (const ObjectiveData& entry : mission.ObjectivesData) {
        const Objective* objective = entry.Objective.get();
        if (!objective) continue;
        for (int place = 0; place < objective->GetRequiredPlacesCount(); ++place) {
            if (objective->CanSpawnAnywhere()) {
                // The placeholder keeps the list aligned with the objects that PlaceTiles later
                // walks. It reserves no cells and uses up no authored entry.
                points.push_back(Vector2Int::zero());
                continue;
            }
            Vector2Int point;
            if (useAuthored && i < authored.size())
                point = authoredOrRandom(mapData, blockedTiles, blockedObjectiveTiles, authored[i], spawnOnPlazasOnly, "objective");
            else
                point = findRandomSpawnPoint(mapData, blockedTiles, blockedObjectiveTiles, spawnOnPlazasOnly, 1, edgeBounds);
            markSpawnPoint(mapData, blockedTiles, blockedObjectiveTiles, point);
            ++i;
            points.push_back(point);
        }
    }
    return points;
}

void MapGeneratorObjectivesPlacer::PlaceTiles(const MapGeneratorSettings& settings, const Grid2D<int>& mapData,
                                              Grid2D<bool>& blockedTiles, int randomSeed) {
    keyPoints.clear();
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // Seeding comes before the first draw, so the same seed with the same grid, settings and
    // mission repeats the choice of cells.
    Random::initState(randomSeed);
    spawnOnPlazasOnly = settings.SpawnObjectivesOnPlazasOnly;
    edgeBounds = settings.ObjectivesSpawnPointsMapEdgeBounds;

    Mission* mission = gd->GetCurrentMission();
    if (mission) {
        // The objects are made before the search because both later loops skip entries without an
        // Objective. Entries that already have their object keep it.
        for (ObjectiveData& entry : mission->ObjectivesData)
            if (!entry.ObjectiveObject) entry.CreateObjective();
        keyPoints = findAndMarkMissionKeyPoints(mapData, blockedTiles, *mission);
    } else {
        // No mission chosen (a developer start): the hero still gets a start cell of his own.
        Debug::logWarning("MapGeneratorObjectivesPlacer: no current mission; only the hero is placed");
        Grid2D<bool> blockedObjectiveTiles(mapData.width(), mapData.height(), false);
        const Vector2Int hero = findRandomSpawnPoint(mapData, blockedTiles, blockedObjectiveTiles, false, 1, edgeBounds);
        markSpawnPoint(mapData, blockedTiles, blockedObjectiveTiles, hero);
        keyPoints.push_back(hero);
    }

    LevelController* level = LevelController::Instance();
    if (GameObject* player = level ? level->player.get() : nullptr) {
        // front() is valid here: both branches above put the hero's cell in first.
        player->transform()->setPosition(worldOf(keyPoints.front()));
        player->setActive(true);
        // He drops in: the arrival locks his aim and gear for its three seconds.
        if (!player->getComponent<ParachuteLandingAnimationHandler>()) player->addComponent<ParachuteLandingAnimationHandler>();
    } else {
        Debug::logWarning("MapGeneratorObjectivesPlacer: no hero to place");
    }

    if (!mission) return;
    // Index 0 is the hero's. The index runs on across objectives without a reset, so the pairing
    // relies on each objective returning as many objects as its GetRequiredPlacesCount. Objects
    // with a spawn-anywhere placeholder are set at the world origin.
    std::size_t index = 1;
    for (const ObjectiveData& entry : mission->ObjectivesData) {
        const Objective* objective = entry.Objective.get();
        if (!objective) continue;
        for (GameObject* object : objective->GetObjectiveObjects()) {
            if (index >= keyPoints.size()) {
                // More objects than places: the objective's own count is wrong; keep the rest by the hero.
                Debug::logError("MapGeneratorObjectivesPlacer: objective '" + object->name() + "' has more objects than places");
                object->transform()->setPosition(worldOf(keyPoints.front()));
                continue;
            }
            object->transform()->setPosition(worldOf(keyPoints[index]));
            ++index;
        }
    }
}

} // namespace hm::game
