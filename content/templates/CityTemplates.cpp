// The city's pieces: ground tiles, sidewalk and shore pieces, walls, buildings and street props.
// Every piece is built from palette boxes: one "Color" material whose texture holds a 16-row
// palette, each box's texture coordinates pointing at its colour column, so the pieces of a
// 5 × 5-cell block merge into a handful of meshes (one per material).
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/BuildingTemplates.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonDataAsset.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshModifierCollider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Texture2D.h"
#include "game/citymap/PrefabBoundingBox.h"
#include "game/citymap/RandomColorAssigner.h"
#include "game/citymap/RandomDecorationSpawner.h"
#include "game/citymap/RandomPositionRotationOffset.h"

namespace hm::content {

namespace {

// The palette table: one column per kind of surface, up to 16 rows of variations (fewer rows
// repeat). Row 0 is what unvaried pieces show.
struct PaletteColumn {
    std::string Name;
    std::vector<std::string> Rows;
    HM_FIELDS(Name, Rows)
};

class CityPalette : public JsonDataAsset<CityPalette> {
public:
    std::vector<PaletteColumn> Columns;
    HM_FIELDS(Columns)
};

constexpr int kPaletteColumns = 16;
constexpr int kPaletteRows = 16;

enum Col {
    Asphalt,
    AsphaltPatch,
    Paint,
    Sidewalk,
    SidewalkDark,
    Curb,
    Facade,
    Roof,
    Glass,
    Green,
    Water,
    Shore,
    Stone,
    Door,
    Trim,
    Dark,
};

struct CityMaterials {
    std::shared_ptr<Material> color;
    std::shared_ptr<Material> glass;
};

CityMaterials& materials() {
    static CityMaterials m;
    if (m.color) return m;
    auto texture = Texture2D::create(kPaletteColumns, kPaletteRows);
    texture->setFilterMode(FilterMode::Point);
    const CityPalette* palette = Resources::load<CityPalette>("City/Palette");
    if (!palette) Debug::logError("City palette 'City/Palette' is missing; the city is drawn in magenta");
    for (int c = 0; c < kPaletteColumns; ++c) {
        const PaletteColumn* column =
            palette && c < static_cast<int>(palette->Columns.size()) ? &palette->Columns[static_cast<std::size_t>(c)] : nullptr;
        for (int r = 0; r < kPaletteRows; ++r) {
            Color colour = Color::magenta();
            if (column && !column->Rows.empty()) colour = colorFromHex(column->Rows[static_cast<std::size_t>(r) % column->Rows.size()]);
            texture->setPixel(c, r, colour);
        }
    }
    texture->apply();
    m.color = Material::create("Standard");
    m.color->setName("ColorCity");
    m.color->setMainTexture(texture);
    m.color->setFloat("_Glossiness", 0.1f);
    m.glass = Material::create("Standard");
    m.glass->setName("ColorCityGlass");
    m.glass->setMainTexture(texture);
    m.glass->setFloat("_Glossiness", 0.8f);
    return m;
}

// One box of a piece, in the piece's frame (metres, y up).
struct Box {
    Vector3 centre;
    Vector3 size;
    int column;
};

Vector3 between(Vector3 lo, Vector3 hi) { return (lo + hi) * 0.5f; }
Box span(Vector3 lo, Vector3 hi, int column) { return {between(lo, hi), hi - lo, column}; }

// The boxes as one mesh whose texture coordinates pick each box's palette column (row 0).
std::shared_ptr<Mesh> paletteMesh(const std::vector<Box>& boxes, const std::string& name) {
    static const std::shared_ptr<Mesh> unit = PrimitiveMeshes::box();
    std::vector<CombineInstance> parts;
    std::vector<int> columns;
    for (const Box& b : boxes) {
        parts.push_back({unit, 0, Matrix4x4::TRS(b.centre, Quaternion::identity(), b.size)});
        columns.push_back(b.column);
    }
    auto mesh = Mesh::create(name);
    mesh->combineMeshes(parts, true, true);
    const int perBox = unit->vertexCount();
    std::vector<Vector2> uv(static_cast<std::size_t>(mesh->vertexCount()));
    for (std::size_t i = 0; i < uv.size(); ++i) {
        const int column = columns[i / static_cast<std::size_t>(perBox)];
        uv[i] = Vector2((static_cast<float>(column) + 0.5f) / kPaletteColumns, 0.5f / kPaletteRows);
    }
    mesh->setUV(std::move(uv));
    return mesh;
}

void addMesh(GameObject* go, const std::vector<Box>& boxes, bool glass) {
    if (boxes.empty()) return;
    go->addComponent<MeshFilter>()->setSharedMesh(paletteMesh(boxes, go->name()));
    go->addComponent<MeshRenderer>()->setSharedMaterial(glass ? materials().glass : materials().color);
}

// A piece: opaque boxes on the root, glass boxes on a child (a second material).
GameObject* piece(const std::string& name, const std::vector<Box>& boxes, const std::vector<Box>& glass = {}) {
    GameObject* root = GameObject::create(name);
    addMesh(root, boxes, false);
    if (!glass.empty()) addMesh(GameObject::create("Glass", root->transform()), glass, true);
    return root;
}

void registerPiece(const std::string& path, std::function<GameObject*()> builder) {
    Resources::registerTemplate(path, std::move(builder));
}

constexpr float kHalf = 2.5f;  // half a cell

// ---- ground -------------------------------------------------------------------------------

constexpr float kRoadTop = 0.0f;
constexpr float kWalkTop = 0.1f;

Box roadSlab(int column = Asphalt) { return span({-kHalf, -0.1f, -kHalf}, {kHalf, kRoadTop, kHalf}, column); }

// The sides of a ground piece that face a road (or the shore), in its own frame: up is +z.
enum Side { Up = 1, Right = 2, Down = 4, Left = 8 };

// A strip `width` wide along each given side, from `bottom` to `top`.
void addSideStrips(std::vector<Box>& boxes, int sides, float width, float bottom, float top, int column) {
    if (sides & Up) boxes.push_back(span({-kHalf, bottom, kHalf - width}, {kHalf, top, kHalf}, column));
    if (sides & Down) boxes.push_back(span({-kHalf, bottom, -kHalf}, {kHalf, top, -kHalf + width}, column));
    // Side strips stop short of the strips across, so corners do not double up.
    const float z0 = (sides & Down) ? -kHalf + width : -kHalf;
    const float z1 = (sides & Up) ? kHalf - width : kHalf;
    if (sides & Right) boxes.push_back(span({kHalf - width, bottom, z0}, {kHalf, top, z1}, column));
    if (sides & Left) boxes.push_back(span({-kHalf, bottom, z0}, {-kHalf + width, top, z1}, column));
}

std::vector<Box> sidewalkBoxes(int curbSides, int surface) {
    std::vector<Box> boxes{span({-kHalf, -0.1f, -kHalf}, {kHalf, kWalkTop, kHalf}, surface)};
    addSideStrips(boxes, curbSides, 0.35f, kWalkTop - 0.02f, kWalkTop + 0.04f, Curb);
    return boxes;
}

void registerGround() {
    registerPiece("City/Road/Asphalt", [] { return piece("RoadAsphalt", {roadSlab()}); });
    registerPiece("City/Road/AsphaltPatched", [] {
        return piece("RoadAsphaltPatched",
                     {roadSlab(), span({-1.6f, kRoadTop, -0.9f}, {0.7f, kRoadTop + 0.01f, 1.3f}, AsphaltPatch),
                      span({0.9f, kRoadTop, -2.0f}, {1.9f, kRoadTop + 0.01f, -1.1f}, AsphaltPatch)});
    });
    registerPiece("City/Road/AsphaltManhole", [] {
        return piece("RoadAsphaltManhole", {roadSlab(), span({0.6f, kRoadTop, 0.4f}, {1.5f, kRoadTop + 0.015f, 1.3f}, Dark)});
    });
    // Where a wide road jogs sideways by a cell: the two pairs of sidewalk cells beside the jog,
    // lower left and upper right of its centre, each with a curb on the end facing the road.
    registerPiece("City/Road/Skewed", [] {
        std::vector<Box> boxes{span({-12.5f, -0.1f, -5.0f}, {-2.5f, kWalkTop, 0.0f}, Sidewalk),
                               span({-2.85f, kWalkTop - 0.02f, -5.0f}, {-2.5f, kWalkTop + 0.04f, 0.0f}, Curb),
                               span({2.5f, -0.1f, 0.0f}, {12.5f, kWalkTop, 5.0f}, Sidewalk),
                               span({2.5f, kWalkTop - 0.02f, 0.0f}, {2.85f, kWalkTop + 0.04f, 5.0f}, Curb)};
        return piece("RoadSkewed", boxes);
    });
    registerPiece("City/Road/DividerLine", [] {
        return piece("RoadDividerLine", {span({-0.08f, kRoadTop, -1.5f}, {0.08f, kRoadTop + 0.01f, 1.5f}, Paint)});
    });
    registerPiece("City/Road/PedestrianCrossing", [] {
        std::vector<Box> stripes;
        for (int i = 0; i < 5; ++i) {
            const float x = -2.0f + static_cast<float>(i);
            stripes.push_back(span({x - 0.25f, kRoadTop, -1.2f}, {x + 0.25f, kRoadTop + 0.01f, 1.2f}, Paint));
        }
        return piece("RoadPedestrianCrossing", stripes);
    });
    registerPiece("City/Road/ForwardArrow", [] {
        return piece("RoadForwardArrow", {span({-0.15f, kRoadTop, -1.2f}, {0.15f, kRoadTop + 0.01f, 0.6f}, Paint),
                                          span({-0.5f, kRoadTop, 0.6f}, {0.5f, kRoadTop + 0.01f, 0.9f}, Paint),
                                          span({-0.25f, kRoadTop, 0.9f}, {0.25f, kRoadTop + 0.01f, 1.2f}, Paint)});
    });
    registerPiece("City/Road/TurnArrow", [] {
        return piece("RoadTurnArrow", {span({-0.15f, kRoadTop, -1.2f}, {0.15f, kRoadTop + 0.01f, 0.5f}, Paint),
                                       span({0.15f, kRoadTop, 0.2f}, {1.0f, kRoadTop + 0.01f, 0.5f}, Paint),
                                       span({1.0f, kRoadTop, 0.0f}, {1.3f, kRoadTop + 0.01f, 0.7f}, Paint)});
    });
    registerPiece("City/Road/ParkingLines", [] {
        return piece("RoadParkingLines", {span({-2.4f, kRoadTop, -0.06f}, {2.4f, kRoadTop + 0.01f, 0.06f}, Paint)});
    });

    const std::pair<const char*, int> sided[] = {
        {"Edge", Up}, {"Corner", Up | Right}, {"Strip", Up | Down}, {"End", Up | Right | Left}, {"Island", Up | Right | Down | Left}};
    for (const auto& [name, sides] : sided) {
        const int s = sides;
        registerPiece(std::string("City/Sidewalk/") + name, [name, s] { return piece(std::string("Sidewalk") + name, sidewalkBoxes(s, Sidewalk)); });
        // Shore pieces stand on the water cell: a bank along the sides that face the land.
        registerPiece(std::string("City/WaterEdge/") + name, [name, s] {
            std::vector<Box> boxes;
            addSideStrips(boxes, s, 1.2f, -0.6f, 0.05f, Shore);
            return piece(std::string("WaterEdge") + name, boxes);
        });
    }
    registerPiece("City/Sidewalk/Plain", [] { return piece("SidewalkPlain", sidewalkBoxes(0, Sidewalk)); });
    registerPiece("City/Sidewalk/Paved", [] {
        std::vector<Box> boxes = sidewalkBoxes(0, Sidewalk);
        // Two darker paving squares in a checker.
        boxes.push_back(span({-kHalf, kWalkTop, -kHalf}, {0, kWalkTop + 0.005f, 0}, SidewalkDark));
        boxes.push_back(span({0, kWalkTop, 0}, {kHalf, kWalkTop + 0.005f, kHalf}, SidewalkDark));
        return piece("SidewalkPaved", boxes);
    });
    // A planter whose planting varies: a shrub, a young tree or bare soil. It stands in a corner of
    // its cell, so the cell's centre (where the hero and objectives are put) stays free.
    registerPiece("City/Sidewalk/Planter", [] {
        constexpr float c = 1.45f;  // the planter's centre, from the cell's centre on both axes
        std::vector<Box> boxes = sidewalkBoxes(0, Sidewalk);
        boxes.push_back(span({c - 0.8f, kWalkTop, c - 0.8f}, {c + 0.8f, kWalkTop + 0.35f, c + 0.8f}, Curb));
        boxes.push_back(span({c - 0.65f, kWalkTop, c - 0.65f}, {c + 0.65f, kWalkTop + 0.3f, c + 0.65f}, Door));
        GameObject* go = piece("SidewalkPlanter", boxes);
        // The planter blocks the way; its collider sits on a child of its own, which the block's
        // merge keeps.
        GameObject* solid = GameObject::create("Collider", go->transform());
        auto* collider = solid->addComponent<BoxCollider>();
        collider->setSize({1.6f, 0.6f, 1.6f});
        collider->setCenter({c, kWalkTop + 0.3f, c});
        GameObject* bed = GameObject::create("Planting", go->transform());
        bed->transform()->setLocalPosition({c, 0, c});
        auto* planting = bed->addComponent<game::RandomDecorationSpawner>();
        for (const auto& [path, weight] : {std::pair<const char*, float>{"City/Sidewalk/Shrub", 3.0f}, {"City/Sidewalk/YoungTree", 2.0f}, {"", 1.0f}}) {
            game::WeightedFrequencyPrefab entry;
            if (*path) entry.Prefab.setPath(path);
            entry.Frequency = weight;
            planting->Prefabs.WeightedFrequencyPrefabs.push_back(entry);
        }
        return go;
    });
    registerPiece("City/Sidewalk/Shrub", [] {
        GameObject* go = piece("Shrub", {span({-0.6f, kWalkTop + 0.3f, -0.6f}, {0.6f, kWalkTop + 0.9f, 0.6f}, Green)});
        go->addComponent<game::RandomPositionRotationOffset>()->ScaleMaxOffset = Vector3(0.15f, 0.25f, 0.15f);
        return go;
    });
    registerPiece("City/Sidewalk/YoungTree", [] {
        return piece("YoungTree", {span({-0.1f, kWalkTop + 0.3f, -0.1f}, {0.1f, kWalkTop + 1.6f, 0.1f}, Door),
                                   span({-0.6f, kWalkTop + 1.3f, -0.6f}, {0.6f, kWalkTop + 2.6f, 0.6f}, Green)});
    });
    // One surface for a block of 6 × 6 cells, placed 4 units down: its top lies just under the
    // shore banks.
    registerPiece("City/Water/Surface", [] {
        constexpr float block = 3.0f * 5.0f;
        return piece("WaterSurface", {span({-block, 3.3f, -block}, {block, 3.7f, block}, Water)});
    });
    // Cuts the walking surface out over open water.
    registerPiece("City/NavMeshModifierCollider", [] {
        GameObject* go = GameObject::create("NavMeshModifierCollider");
        go->addComponent<BoxCollider>()->setSize({5, 2, 5});
        go->addComponent<NavMeshModifierCollider>();
        if (const int layer = LayerMask::nameToLayer("InvisibleCollider"); layer >= 0) go->setLayer(layer);
        return go;
    });
}

// ---- walls and edges ----------------------------------------------------------------------

void registerWalls() {
    registerPiece("City/Walls/Straight", [] {
        GameObject* go = piece("WallStraight", {span({-kHalf, 0, -0.6f}, {kHalf, 2.6f, 0.6f}, Stone),
                                                span({-kHalf, 2.6f, -0.75f}, {kHalf, 2.9f, 0.75f}, Trim)});
        go->addComponent<BoxCollider>()->setSize({5, 3, 1.5f});
        go->getComponent<BoxCollider>()->setCenter({0, 1.5f, 0});
        return go;
    });
    registerPiece("City/Walls/Corner", [] {
        GameObject* go = piece("WallCorner", {span({-0.6f, 0, -0.6f}, {0.6f, 3.2f, kHalf}, Stone),
                                              span({0.6f, 0, -0.6f}, {kHalf, 2.6f, 0.6f}, Stone),
                                              span({-0.75f, 3.2f, -0.75f}, {0.75f, 3.5f, 0.75f}, Trim)});
        go->addComponent<BoxCollider>()->setSize({1.5f, 3.5f, 1.5f});
        go->getComponent<BoxCollider>()->setCenter({0, 1.75f, 0});
        return go;
    });
    // A unit backdrop standing across its forward axis; the walls placer scales it along the far
    // walls, so the view beyond the city ends in shade instead of the void.
    registerPiece("City/Walls/EdgeGradient", [] {
        return piece("WallEdgeGradient", {span({-0.5f, -0.5f, -0.02f}, {0.5f, 0.5f, 0.02f}, Dark)});
    });
}

// ---- buildings ----------------------------------------------------------------------------

// A building of footprint `cells` × `cells`, `floors` storeys: walls, a ledge per storey, window
// rows on all four sides, a door, a roof with a parapet. Coloured by its own palette row.
GameObject* building(const std::string& name, int cells, int floors, float inset) {
    const float half = kHalf * static_cast<float>(cells) - inset;
    const float storey = 3.0f;
    const float height = storey * static_cast<float>(floors) + 0.6f;
    std::vector<Box> boxes{span({-half, 0, -half}, {half, height, half}, Facade)};
    std::vector<Box> glass;
    for (int f = 0; f < floors; ++f) {
        const float y = storey * static_cast<float>(f);
        boxes.push_back(span({-half - 0.1f, y + storey - 0.15f, -half - 0.1f}, {half + 0.1f, y + storey + 0.05f, half + 0.1f}, Trim));
        const int windows = std::max(1, static_cast<int>(half / 1.6f));
        for (int w = 0; w < windows; ++w) {
            const float t = -half + (static_cast<float>(w) + 0.5f) * (2.0f * half / static_cast<float>(windows));
            if (f == 0 && w == windows / 2) continue;  // the door goes here on the front
            const float y0 = y + 0.9f, y1 = y + 2.3f;
            glass.push_back(span({t - 0.55f, y0, -half - 0.06f}, {t + 0.55f, y1, -half + 0.02f}, Glass));
            glass.push_back(span({t - 0.55f, y0, half - 0.02f}, {t + 0.55f, y1, half + 0.06f}, Glass));
            glass.push_back(span({-half - 0.06f, y0, t - 0.55f}, {-half + 0.02f, y1, t + 0.55f}, Glass));
            glass.push_back(span({half - 0.02f, y0, t - 0.55f}, {half + 0.06f, y1, t + 0.55f}, Glass));
        }
    }
    boxes.push_back(span({-0.6f, 0, -half - 0.08f}, {0.6f, 2.2f, -half + 0.02f}, Door));
    boxes.push_back(span({-half + 0.3f, height, -half + 0.3f}, {half - 0.3f, height + 0.15f, half - 0.3f}, Roof));
    boxes.push_back(span({-half, height, -half}, {half, height + 0.45f, -half + 0.3f}, Trim));
    boxes.push_back(span({-half, height, half - 0.3f}, {half, height + 0.45f, half}, Trim));
    boxes.push_back(span({-half, height, -half + 0.3f}, {-half + 0.3f, height + 0.45f, half - 0.3f}, Trim));
    boxes.push_back(span({half - 0.3f, height, -half + 0.3f}, {half, height + 0.45f, half - 0.3f}, Trim));
    GameObject* go = piece(name, boxes, glass);
    auto* collider = go->addComponent<BoxCollider>();
    collider->setSize({2 * half, height, 2 * half});
    collider->setCenter({0, height * 0.5f, 0});
    addBuildingFade(go, collider);
    go->addComponent<game::RandomColorAssigner>();
    go->addComponent<game::PrefabBoundingBox>()->Size = Vector3(2 * half, height, 2 * half);
    return go;
}

void registerBuildings() {
    registerPiece("City/Buildings/Kiosk", [] { return building("Kiosk", 1, 1, 0.6f); });
    registerPiece("City/Buildings/Shop", [] { return building("Shop", 1, 2, 0.4f); });
    registerPiece("City/Buildings/House", [] { return building("House", 2, 3, 0.8f); });
    registerPiece("City/Buildings/Office", [] { return building("Office", 2, 5, 0.6f); });
    registerPiece("City/Buildings/Tower", [] { return building("Tower", 3, 8, 0.9f); });
    // Apartment blocks are laid cell by cell by a brush: each cell a block of the full cell with
    // its fade trigger, so the hero stays visible behind them. Edge and corner pieces differ in
    // colour only; the low ones have three storeys, the tall ones six.
    const std::pair<const char*, const char*> parts[] = {{"Inner", "#C9A68A"}, {"Edge", "#BFA58F"}, {"Corner", "#B4A597"}};
    for (const auto& [name, wall] : parts) {
        for (int tall = 0; tall < 2; ++tall) {
            const std::string label = std::string(tall ? "Tall" : "") + name;
            const Color colour = colorFromHex(wall);
            const float height = tall ? 18.0f : 9.0f;
            registerPiece(std::string("City/Apartments/") + label, [colour, height] {
                return buildApartmentBlock(nullptr, Vector3::zero(), {5.0f, height, 5.0f}, colour, colorFromHex("#5E5A66"), 0);
            });
        }
    }
}

// ---- street props -------------------------------------------------------------------------

GameObject* prop(const std::string& name, const std::vector<Box>& boxes, Vector3 bounds, bool solid) {
    GameObject* go = piece(name, boxes);
    if (solid) {
        auto* collider = go->addComponent<BoxCollider>();
        collider->setSize(bounds);
        collider->setCenter({0, bounds.y * 0.5f, 0});
    }
    go->addComponent<game::PrefabBoundingBox>()->Size = bounds;
    auto* offset = go->addComponent<game::RandomPositionRotationOffset>();
    offset->RotationMaxOffset = Vector3(0, 8, 0);
    return go;
}

GameObject* car(const std::string& name, float length, float height) {
    const float w = 0.9f;
    std::vector<Box> boxes{span({-w, 0.3f, -length * 0.5f}, {w, 0.3f + height * 0.45f, length * 0.5f}, Facade),
                           span({-w + 0.1f, 0.3f + height * 0.45f, -length * 0.25f}, {w - 0.1f, 0.3f + height, length * 0.2f}, Facade)};
    for (float z : {-length * 0.32f, length * 0.32f})
        for (float x : {-w, w - 0.25f}) boxes.push_back(span({x, 0, z - 0.35f}, {x + 0.25f, 0.7f, z + 0.35f}, Dark));
    GameObject* go = piece(name, boxes, {span({-w + 0.05f, 0.35f + height * 0.5f, -length * 0.24f}, {w - 0.05f, 0.25f + height, length * 0.19f}, Glass)});
    auto* collider = go->addComponent<BoxCollider>();
    collider->setSize({2 * w, 0.3f + height, length});
    collider->setCenter({0, (0.3f + height) * 0.5f, 0});
    go->addComponent<game::PrefabBoundingBox>()->Size = Vector3(2 * w, 0.3f + height, length);
    go->addComponent<game::RandomColorAssigner>();
    return go;
}

void registerProps() {
    registerPiece("City/Cars/Sedan", [] { return car("Sedan", 4.2f, 1.2f); });
    registerPiece("City/Cars/Van", [] { return car("Van", 4.8f, 1.8f); });
    registerPiece("City/Sidewalk/Bench", [] {
        return prop("Bench", {span({-0.9f, 0.4f, -0.25f}, {0.9f, 0.5f, 0.25f}, Door), span({-0.8f, 0, -0.1f}, {-0.7f, 0.4f, 0.1f}, Dark),
                              span({0.7f, 0, -0.1f}, {0.8f, 0.4f, 0.1f}, Dark)},
                    {1.8f, 0.5f, 0.5f}, false);
    });
    registerPiece("City/Sidewalk/Tree", [] {
        return prop("Tree", {span({-0.12f, 0, -0.12f}, {0.12f, 1.6f, 0.12f}, Door), span({-0.9f, 1.4f, -0.9f}, {0.9f, 3.0f, 0.9f}, Green)},
                    {1.8f, 3.0f, 1.8f}, true);
    });
    registerPiece("City/Road/TreesDivider", [] {
        return piece("RoadTreesDivider", {span({-0.6f, 0, -4.5f}, {0.6f, 0.25f, 4.5f}, Curb), span({-0.5f, 0.25f, -4.4f}, {0.5f, 0.4f, 4.4f}, Green),
                                          span({-0.7f, 0.4f, -1.2f}, {0.7f, 2.4f, 1.2f}, Green)});
    });
    registerPiece("City/Road/GiveWaySign", [] {
        return prop("GiveWaySign", {span({-0.05f, 0, -0.05f}, {0.05f, 2.2f, 0.05f}, Dark), span({-0.4f, 1.8f, -0.04f}, {0.4f, 2.5f, 0.04f}, Paint)},
                    {0.8f, 2.5f, 0.2f}, false);
    });
    registerPiece("City/Road/TrafficLights", [] {
        return prop("TrafficLights", {span({-0.08f, 0, -0.08f}, {0.08f, 3.2f, 0.08f}, Dark), span({-0.25f, 2.4f, -0.2f}, {0.25f, 3.4f, 0.2f}, Dark)},
                    {0.5f, 3.4f, 0.4f}, false);
    });
    registerPiece("City/Trash/Bin", [] {
        return prop("TrashBin", {span({-0.35f, 0, -0.35f}, {0.35f, 0.9f, 0.35f}, Green), span({-0.38f, 0.9f, -0.38f}, {0.38f, 1.0f, 0.38f}, Dark)},
                    {0.76f, 1.0f, 0.76f}, true);
    });
    registerPiece("City/Trash/Bags", [] {
        return prop("TrashBags", {span({-0.4f, 0, -0.3f}, {0.1f, 0.5f, 0.3f}, Dark), span({0.0f, 0, -0.2f}, {0.45f, 0.4f, 0.25f}, Dark)},
                    {0.85f, 0.5f, 0.6f}, false);
    });
    // Loose litter: a few flat scraps of paper, too low to stop anyone.
    registerPiece("City/Trash/Papers", [] {
        return prop("TrashPapers", {span({-0.4f, 0, -0.3f}, {-0.05f, 0.02f, 0.05f}, Paint), span({0.1f, 0, -0.1f}, {0.45f, 0.02f, 0.3f}, Curb),
                                    span({-0.2f, 0, 0.15f}, {0.05f, 0.03f, 0.4f}, Trim)},
                    {0.85f, 0.03f, 0.7f}, false);
    });
    registerPiece("City/Supplies/Crate", [] {
        return prop("SupplyCrate", {span({-0.5f, 0, -0.5f}, {0.5f, 0.9f, 0.5f}, Door), span({-0.52f, 0.35f, -0.52f}, {0.52f, 0.5f, 0.52f}, Trim)},
                    {1.0f, 0.9f, 1.0f}, true);
    });
    // Bridges: deck and railing pieces along the road's sidewalk line, and a pier below.
    registerPiece("City/Bridges/Start", [] {
        return piece("BridgeStart", {span({-kHalf, -0.3f, -kHalf}, {kHalf, kWalkTop, kHalf}, Stone), span({-kHalf, kWalkTop, 2.1f}, {kHalf, 1.0f, kHalf}, Trim)});
    });
    registerPiece("City/Bridges/Edge", [] {
        return piece("BridgeEdge", {span({-kHalf, -0.3f, -kHalf}, {kHalf, kWalkTop, kHalf}, Sidewalk), span({-kHalf, kWalkTop, 2.2f}, {kHalf, 0.9f, kHalf}, Trim)});
    });
    registerPiece("City/Bridges/Support", [] { return piece("BridgeSupport", {span({-0.8f, -3.0f, -0.8f}, {0.8f, -0.3f, 0.8f}, Stone)}); });
}

} // namespace

void registerCityTemplates() {
    registerGround();
    registerWalls();
    registerBuildings();
    registerProps();
}

} // namespace hm::content
