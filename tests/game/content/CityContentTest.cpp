/*
 * Loads the campaign and event city-map sets by path and checks that the templates and brushes
 * they name resolve, then checks the size ranges of the matching settings. Templates are
 * registered before each test because the loads look them up by path. The fixture's helpers build
 * on each other: a brush check walks its patterns and passes each pattern's container to the
 * weighted-list check. A label travels down with each call, so a failure names the field it came
 * from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/citymap/MapGeneratorPrefabs.h"
#include "game/citymap/MapGeneratorSettings.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class CityContent : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content::registerTemplates();
    }

    // The list must have entries, but an entry with an empty path counts as a deliberate blank and
    // is passed over; only a named path has to resolve.
    void expectTemplates(const WeightedFrequencyPrefabsContainer& c, const std::string& what) {
        EXPECT_FALSE(c.WeightedFrequencyPrefabs.empty()) << what;
        for (const WeightedFrequencyPrefab& e : c.WeightedFrequencyPrefabs) {
            if (!e.Prefab.path().empty()) {
                EXPECT_NE(e.Prefab.get(), nullptr) << what << ": " << e.Prefab.path();
            }
        }
    }
    void expectTemplate(const AssetRef<GameObject>& ref, const std::string& what) {
        EXPECT_NE(ref.get(), nullptr) << what << ": " << ref.path();
    }
    // A failed ASSERT leaves this helper only, so the calling test still goes on to the next
    // brush.
    void expectBrush(const AssetRef<MapGeneratorBrush>& ref, const std::string& what) {
        MapGeneratorBrush* brush = ref.get();
        ASSERT_NE(brush, nullptr) << what;
        EXPECT_FALSE(brush->BrushPrefabsPatterns.empty()) << what;
        for (const BrushPrefabsPattern& entry : brush->BrushPrefabsPatterns) {
            EXPECT_NE(entry.Pattern.get(), nullptr) << what << ": " << entry.Pattern.path();
            expectTemplates(entry.PrefabsContainer, what);
        }
    }
};

TEST_F(CityContent, BothTemplateSetsResolveEveryTemplateAndBrush) {
    for (const char* path : {"City/CampaignMapPrefabs", "City/EventMapPrefabs"}) {
        SCOPED_TRACE(path);
        MapGeneratorPrefabs* set = Resources::load<MapGeneratorPrefabs>(path);
        ASSERT_NE(set, nullptr);
        expectTemplates(set->RoadPrefabs, "RoadPrefabs");
        expectTemplates(set->CarsPrefabs, "CarsPrefabs");
        expectTemplates(set->SidewalksDecorationPrefabs, "SidewalksDecorationPrefabs");
        expectTemplates(set->RoadDividerLinesPrefabs, "RoadDividerLinesPrefabs");
        // These are single references, and unlike weighted entries an empty path earns no
        // exemption. The braced list of addresses only compiles while the members share one type.
        for (const auto* ref : {&set->RoadTreesDividerPrefab, &set->GiveWaySignPrefab, &set->BridgeStartPrefab, &set->BridgeEdgePrefab,
                                &set->BridgeSupportPrefab, &set->PedestrianCrossingPrefab, &set->ForwardDirectionArrowPrefab,
                                &set->ChangeDirectionArrowPrefab, &set->ParkingLinesPrefab, &set->DistortedRoadPrefab,
                                &set->TrafficLights, &set->WaterSurfacePrefab, &set->NavMeshModifierCollider, &set->MapEdgeGradientPrefab})
            expectTemplate(*ref, "template");
        // An empty trash entry is the chance of no litter at a point; at least one entry is real.
        bool anyTrash = false;
        for (const auto& ref : set->TrashPrefabs) {
            if (ref.path().empty()) continue;
            anyTrash = true;
            expectTemplate(ref, "TrashPrefabs");
        }
        EXPECT_TRUE(anyTrash);
        for (const auto& ref : set->SuppliesPrefabs) expectTemplate(ref, "SuppliesPrefabs");
        // A failure here ends the whole test, so the second set goes unchecked until the first one
        // passes.
        ASSERT_FALSE(set->BuildingsGroups.empty());
        for (const BuildingsGroup& group : set->BuildingsGroups) {
            EXPECT_GE(group.Size.x, 1);
            for (const auto& ref : group.Prefabs) expectTemplate(ref, "BuildingsGroups");
        }
        expectBrush(set->SidewalkBrush, "SidewalkBrush");
        expectBrush(set->WaterEdgesBrush, "WaterEdgesBrush");
        expectBrush(set->WallsBrush, "WallsBrush");
        expectBrush(set->ApartmentsBrush, "ApartmentsBrush");
        expectBrush(set->TallApartmentsBrush, "TallApartmentsBrush");
    }
}

TEST_F(CityContent, BothSettingsAssetsLoad) {
    for (const char* path : {"City/CampaignMapSettings", "City/EventMapSettings"}) {
        MapGeneratorSettings* s = Resources::load<MapGeneratorSettings>(path);
        ASSERT_NE(s, nullptr) << path;
        // Equal bounds are accepted, which fixes the size to one value; only a minimum above its
        // maximum fails.
        EXPECT_LE(s->MinMapSize, s->MaxMapSize);
        EXPECT_LE(s->MinSectorSize, s->MaxSectorSize);
        EXPECT_GE(s->MinSectorSize, 8) << "wide-road jogs need sectors of 8 or more";
    }
}

} // namespace
} // namespace hm::game
