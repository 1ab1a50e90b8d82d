/*
 * Checks how a tile brush expands authored 3 by 3 rules into rotated patterns, decides which map
 * cells fit them and places pieces there. The fixture owns the brush and the patterns its entries
 * point to. A test fills the brush through addEntry, builds a placer from a target value, a second
 * cell value and the brush, then gives ApplyBrush a map, a mask of replaced cells, a parent and
 * optionally a grid of merged cells. Entries are added before the placer is built, because its
 * pattern list is already complete after construction. Tests that depend on random picks seed the
 * shared generator first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2Int.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGeneratorBrush.h"
#include "game/citymap/MapGeneratorTileBrushPlacer.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// The offsets a pattern asks a Match for.
std::vector<Vector2Int> matches(const TileRulesPattern& p) {
    std::vector<Vector2Int> out;
    // Array indices run from 0 to 2 and offsets from -1 to 1, so entry [1][2] comes out as (0, 1),
    // the cell above.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (p[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == TileRule::Match) out.emplace_back(i - 1, j - 1);
    return out;
}

class TileBrushes : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parent = GameObject::create("Pieces");
    }

    // One brush entry: `rules` as authored (entry 3i + j for offset (i − 1, j − 1)) and a
    // template named `pieceName`.
    void addEntry(std::array<TileRule, 9> rules, const std::string& pieceName, bool anyRotation = false) {
        auto pattern = std::make_unique<MapGeneratorBrushPattern>();
        pattern->TileRules = rules;
        // The rules have to be in place before the grid is filled from them.
        pattern->fillGrid();
        GameObject* tpl = GameObject::create(pieceName);
        tpl->setActive(false);
        templates.push_back(tpl);
        BrushPrefabsPattern entry;
        entry.Pattern.set(pattern.get());
        WeightedFrequencyPrefab weighted;
        weighted.Prefab.set(tpl);
        entry.PrefabsContainer.WeightedFrequencyPrefabs.push_back(weighted);
        // Initialize works out the running sums of the weights, so it comes after the list is
        // filled. The entry is then copied into the brush, so later changes to the local one would
        // have no effect there.
        entry.PrefabsContainer.Initialize();
        entry.AllowAnyRotation = anyRotation;
        brush.BrushPrefabsPatterns.push_back(entry);
        // Moving the unique_ptr does not move the pattern itself, so the raw pointer already given
        // to the entry stays valid for as long as the fixture keeps this list.
        patterns.push_back(std::move(pattern));
    }

    MapGeneratorBrush brush;
    std::vector<std::unique_ptr<MapGeneratorBrushPattern>> patterns;
    std::vector<GameObject*> templates;
    GameObject* parent = nullptr;
};

constexpr TileRule D = TileRule::DontCare;
constexpr TileRule M = TileRule::Match;
constexpr TileRule N = TileRule::DontMatch;

TEST_F(TileBrushes, EachEntryIsTriedInFourQuarterTurnsClockwise) {
    // The Match is entry 5 = 3 * 1 + 2, which stands for offset (0, 1).
    addEntry({D, D, D, D, D, M, D, D, D}, "Edge");  // a Match on the cell above
    MapGeneratorTileBrushPlacer placer(CellTypes::Sidewalk, CellTypes::Road, &brush);
    const auto& list = placer.patterns();
    ASSERT_EQ(list.size(), 4u);
    // The first pattern has rotation 0 but is already turned once: a clockwise turn takes (x, y)
    // to (y, -x), so (0, 1) becomes (1, 0). The authored, unturned rules therefore come last, with
    // 270.
    EXPECT_EQ(list[0].Rotation, 0);
    EXPECT_EQ(matches(list[0].RulePattern), (std::vector<Vector2Int>{{1, 0}}));
    EXPECT_EQ(list[1].Rotation, 90);
    EXPECT_EQ(matches(list[1].RulePattern), (std::vector<Vector2Int>{{0, -1}}));
    EXPECT_EQ(list[2].Rotation, 180);
    EXPECT_EQ(matches(list[2].RulePattern), (std::vector<Vector2Int>{{-1, 0}}));
    EXPECT_EQ(list[3].Rotation, 270);
    EXPECT_EQ(matches(list[3].RulePattern), (std::vector<Vector2Int>{{0, 1}}));
}

TEST_F(TileBrushes, OutsideTheGridAMatchFailsAndADontMatchPasses) {
    addEntry({D, D, D, D, D, M, D, D, D}, "Edge");
    MapGeneratorTileBrushPlacer placer(CellTypes::Sidewalk, CellTypes::Road, &brush);
    const Grid2D<int> map(3, 3, CellTypes::Sidewalk);
    TileRulesPattern above{};
    // Seen from cell (1, 2), this rule looks at (1, 3), one row beyond a grid that is 3 high.
    above[1][2] = TileRule::Match;
    EXPECT_FALSE(placer.isTileMatchingPattern(map, 1, 2, above));
    TileRulesPattern notAbove{};
    notAbove[1][2] = TileRule::DontMatch;
    EXPECT_TRUE(placer.isTileMatchingPattern(map, 1, 2, notAbove));
    Grid2D<int> withWater = map;
    // Water is neither the target nor the road value, so reading DontMatch as "anything but road"
    // would let it pass. From (1, 1) the rule looks at this cell.
    withWater(1, 2) = CellTypes::Water;
    EXPECT_FALSE(placer.isTileMatchingPattern(withWater, 1, 1, notAbove)) << "DontMatch asks for exactly the target value";
    // The target test looks for the sidewalk bit and accepts a cell that carries other flags as
    // well, unlike DontMatch, which compares the whole value.
    EXPECT_TRUE(placer.isTileMatchingTarget(Grid2D<int>(1, 1, CellTypes::Sidewalk | CellTypes::Bridge), 0, 0));
}

TEST_F(TileBrushes, PiecesTakeTheYawOfTheFittingTurnOrARandomOne) {
    // A road column at x = 2; sidewalk beside it; cell (0, 1) fits nothing.
    Grid2D<int> map(3, 3, CellTypes::Sidewalk);
    for (int y = 0; y < 3; ++y) map(2, y) = CellTypes::Road;
    addEntry({D, D, D, D, D, M, D, D, D}, "Edge");
    MapGeneratorTileBrushPlacer placer(CellTypes::Sidewalk, CellTypes::Road, &brush);
    Random::initState(1);
    const auto placed = placer.ApplyBrush(map, Grid2D<bool>(3, 3, false), parent->transform(), nullptr);
    ASSERT_TRUE(placed(1, 0));
    // Cells are 5 units apart, so cell (1, 0) stands at x = 5.
    EXPECT_EQ(placed(1, 0)->transform()->position(), Vector3(5, 0, 0));
    // The authored pattern asks for the road above; its first turn (yaw 0) asks for it on the right.
    EXPECT_NEAR(placed(1, 1)->transform()->forward().z, 1.0f, 1e-4f) << "yaw 0: the road is to its right";
    // With the road in the top row, cell (1, 1) has it at offset (0, 1), which fits the authored
    // rules and so the last of the four turns. A yaw of 270 turns forward from +z to -x.
    Grid2D<int> roadAbove(3, 3, CellTypes::Sidewalk);
    for (int x = 0; x < 3; ++x) roadAbove(x, 2) = CellTypes::Road;
    const auto below = placer.ApplyBrush(roadAbove, Grid2D<bool>(3, 3, false), parent->transform(), nullptr);
    ASSERT_TRUE(below(1, 1));
    EXPECT_NEAR(below(1, 1)->transform()->forward().x, -1.0f, 1e-4f) << "yaw 270 for the road above";
    EXPECT_FALSE(placed(0, 1)) << "no pattern fits a cell without a road beside it";
    EXPECT_FALSE(placed(2, 1)) << "road cells are not targets";
    EXPECT_TRUE(placer.ObjectList.empty());
}

TEST_F(TileBrushes, ACellNoPatternFitsCostsNoDrawAndRandomYawsAreQuarterTurns) {
    addEntry({D, D, D, D, D, M, D, D, D}, "Edge");
    MapGeneratorTileBrushPlacer strict(CellTypes::Sidewalk, CellTypes::Road, &brush);
    Random::initState(9);
    const RandomState before = Random::state();
    // Without any road on the map the pattern fits nowhere. Equal generator states show that such
    // cells leave later random results as they were.
    strict.ApplyBrush(Grid2D<int>(4, 4, CellTypes::Sidewalk), Grid2D<bool>(4, 4, false), parent->transform(), nullptr);
    EXPECT_EQ(Random::state(), before);

    // The first placer has already built its list, so the changed brush needs a new one. The old
    // pattern object stays in the fixture's list.
    brush.BrushPrefabsPatterns.clear();
    addEntry({D, D, D, D, D, D, D, D, D}, "Plain", true);
    MapGeneratorTileBrushPlacer any(CellTypes::Sidewalk, CellTypes::Road, &brush);
    Random::initState(9);
    const auto placed = any.ApplyBrush(Grid2D<int>(4, 4, CellTypes::Sidewalk), Grid2D<bool>(4, 4, false), parent->transform(), nullptr);
    std::set<int> yaws;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            ASSERT_TRUE(placed(x, y));
            const Vector3 f = placed(x, y)->transform()->forward();
            // At a quarter turn one of x and z is 1 or -1 and the other is 0, so the absolute
            // values add up to 1; at 45 degrees they would give about 1.41.
            EXPECT_NEAR(std::abs(f.x) + std::abs(f.z), 1.0f, 1e-4f) << "a quarter turn";
            // Packs the direction into one number that differs for each quarter turn: yaw 0 gives
            // 1, 90 gives 2, 180 gives -1 and 270 gives -2.
            yaws.insert(static_cast<int>(std::lround(f.x)) * 2 + static_cast<int>(std::lround(f.z)));
        }
    }
    EXPECT_GT(yaws.size(), 1u) << "the yaw is drawn per cell";
}

TEST_F(TileBrushes, ReplacedCellsAreSkippedAndPiecesGoToTheirMergedCell) {
    addEntry({D, D, D, D, D, D, D, D, D}, "Plain");
    MapGeneratorTileBrushPlacer placer(CellTypes::Sidewalk, CellTypes::Road, &brush);
    // A merged cell covers 5 map cells along x, so 7 columns need two of them: x = 4 falls into
    // block 0 (4 / 5 = 0) and x = 5 into block 1.
    Grid2D<bool> replaced(7, 2, false);
    replaced(0, 0) = true;
    Grid2D<Ref<GameObject>> merged(2, 1);
    merged(0, 0) = GameObject::create("Block0");
    merged(1, 0) = GameObject::create("Block1");
    const auto placed = placer.ApplyBrush(Grid2D<int>(7, 2, CellTypes::Sidewalk), replaced, parent->transform(), &merged);
    EXPECT_FALSE(placed(0, 0));
    EXPECT_EQ(placed(4, 1)->transform()->parent(), merged(0, 0)->transform());
    EXPECT_EQ(placed(5, 0)->transform()->parent(), merged(1, 0)->transform());
}

TEST_F(TileBrushes, ABrushEntryWithoutItsPatternIsLeftOutWithAnError) {
    BrushPrefabsPattern entry;
    // The path leads to no pattern, so the entry is in the brush but its reference yields nothing
    // when the placer reads it.
    entry.Pattern.setPath("City/Patterns/DoesNotExist");
    brush.BrushPrefabsPatterns.push_back(entry);
    MapGeneratorTileBrushPlacer placer(CellTypes::Sidewalk, CellTypes::Road, &brush);
    EXPECT_TRUE(placer.patterns().empty());
    EXPECT_TRUE(log->containsError("no pattern"));
    // A placer without a brush still returns a grid that can be indexed, with no piece in it.
    MapGeneratorTileBrushPlacer none(CellTypes::Sidewalk, CellTypes::Road, nullptr);
    EXPECT_TRUE(none.ApplyBrush(Grid2D<int>(2, 2, 1), Grid2D<bool>(2, 2, false), parent->transform(), nullptr)(0, 0) == nullptr);
}

} // namespace
} // namespace hm::game
