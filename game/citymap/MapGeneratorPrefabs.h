/*
 * Gathers the templates, weighted lists and brushes of a city in one JSON-loaded asset, from which
 * placers read while they build the map. Loading fills the fields first and then calls onLoaded,
 * which prepares the weighted lists for drawing.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonDataAsset.h"
#include "game/citymap/BuildingsGroup.h"
#include "game/citymap/MapGeneratorBrush.h"
#include "game/citymap/WeightedFrequencyPrefabsContainer.h"
#include "game/combat/AssetRef.h"

namespace hm::game {

// The template set of a city: every template, weighted list and brush the placers take.
class MapGeneratorPrefabs : public JsonDataAsset<MapGeneratorPrefabs> {
public:
    WeightedFrequencyPrefabsContainer RoadPrefabs;
    WeightedFrequencyPrefabsContainer CarsPrefabs;
    // The road details placer centres one on a 2 × 2 block of cells along a straight divider.
    AssetRef<GameObject> RoadTreesDividerPrefab;
    AssetRef<GameObject> GiveWaySignPrefab;
    WeightedFrequencyPrefabsContainer SidewalksDecorationPrefabs;
    AssetRef<GameObject> BridgeStartPrefab;
    AssetRef<GameObject> BridgeEdgePrefab;
    AssetRef<GameObject> BridgeSupportPrefab;
    AssetRef<MapGeneratorBrush> SidewalkBrush;
    AssetRef<GameObject> PedestrianCrossingPrefab;
    // Drawn from twice per divider point, once for each side of the road, with the second piece
    // turned by 180 degrees.
    WeightedFrequencyPrefabsContainer RoadDividerLinesPrefabs;
    AssetRef<GameObject> ForwardDirectionArrowPrefab;
    // Mirrored by a negative x scale for one of the two turns, so one template serves both.
    AssetRef<GameObject> ChangeDirectionArrowPrefab;
    AssetRef<GameObject> ParkingLinesPrefab;
    AssetRef<GameObject> DistortedRoadPrefab;
    // One instance serves a whole crossing and stands midway between its two road cells.
    AssetRef<GameObject> TrafficLights;
    std::vector<BuildingsGroup> BuildingsGroups;
    AssetRef<MapGeneratorBrush> ApartmentsBrush;
    AssetRef<MapGeneratorBrush> TallApartmentsBrush;
    AssetRef<MapGeneratorBrush> WaterEdgesBrush;
    AssetRef<GameObject> WaterSurfacePrefab;
    AssetRef<GameObject> NavMeshModifierCollider;
    AssetRef<MapGeneratorBrush> WallsBrush;
    AssetRef<GameObject> MapEdgeGradientPrefab;
    std::vector<AssetRef<GameObject>> TrashPrefabs;
    std::vector<AssetRef<GameObject>> SuppliesPrefabs;

    // Every field above is listed here; a new one needs its entry too.
    HM_FIELDS(RoadPrefabs, CarsPrefabs, RoadTreesDividerPrefab, GiveWaySignPrefab, SidewalksDecorationPrefabs,
              BridgeStartPrefab, BridgeEdgePrefab, BridgeSupportPrefab, SidewalkBrush, PedestrianCrossingPrefab,
              RoadDividerLinesPrefabs, ForwardDirectionArrowPrefab, ChangeDirectionArrowPrefab, ParkingLinesPrefab,
              DistortedRoadPrefab, TrafficLights, BuildingsGroups, ApartmentsBrush, TallApartmentsBrush, WaterEdgesBrush,
              WaterSurfacePrefab, NavMeshModifierCollider, WallsBrush, MapEdgeGradientPrefab, TrashPrefabs, SuppliesPrefabs)

    void onLoaded() override { initialize(); }
    // Covers the four weighted containers declared directly in this class. Another such container
    // needs its own call here, after its entries are loaded.
    void initialize() {
        RoadPrefabs.Initialize();
        CarsPrefabs.Initialize();
        RoadDividerLinesPrefabs.Initialize();
        SidewalksDecorationPrefabs.Initialize();
    }
};

} // namespace hm::game
