/*
 * Checks the geometry that Image builds: radial fill polygons, linear and radial fill meshes,
 * nine-slice borders and aspect fitting, plus which canvas an image belongs to after it or an
 * ancestor moves. The radial table calls the static radialFillPolygon and measures the result with
 * polygonArea. The fixture tests set properties on an Image, then fetch mesh() again and compare
 * positions, UVs or meshArea with numbers worked out from the rect. Those rects sit at the canvas
 * centre, so a 200 wide image runs from x = -100 to 100.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm {
namespace {

class Images : public test::UiFixture {};

// Shoelace sum over the edges, with the modulo joining the last point back to the first. Taking
// the absolute value at the end makes the result independent of winding, so clockwise and
// counter-clockwise fans share one check. An empty polygon gives 0.
float polygonArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) * 0.5f;
}

// Adds up the triangles of the index list. The absolute value is taken per triangle, so mixed
// windings do not cancel out, but overlapping triangles count twice. Writing the bound as i + 2 <
// size avoids unsigned underflow on an empty mesh.
float meshArea(const VertexHelper& vh) {
  float a = 0;
  const auto& v = vh.vertices();
  const auto& idx = vh.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vector3 p0 = v[idx[i]].position, p1 = v[idx[i + 1]].position, p2 = v[idx[i + 2]].position;
    a += std::fabs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
  }
  return a;
}

struct RadialCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float areaFraction;  // of the 100 x 100 rect
  std::vector<Vector2> outline;  // the fan after its centre
};

void PrintTo(const RadialCase& c, std::ostream* os) { *os << c.name; }

class RadialFill : public ::testing::TestWithParam<RadialCase> {};

// The rect spans (0, 0) to (100, 100).
TEST_P(RadialFill, SweepsTheRightPartOfTheRect) {
  const RadialCase& c = GetParam();
  const Rect r(0, 0, 100, 100);
  const auto pts = Image::radialFillPolygon(r, c.method, c.origin, c.amount, c.clockwise);
  ASSERT_FALSE(pts.empty()) << c.name;
  // The quarter case, with its centre at (50, 50), encloses a 50 x 50 square: 2500 of 10000, or
  // 0.25.
  EXPECT_NEAR(polygonArea(pts) / 10000.0f, c.areaFraction, 1e-4f) << c.name;
  // Cases without an outline check the area alone. Otherwise the size is asserted first, because
  // the loop reads pts one place past the outline index, pts[0] being the centre.
  if (!c.outline.empty()) {
    ASSERT_EQ(pts.size(), c.outline.size() + 1) << c.name;
    for (size_t i = 0; i < c.outline.size(); ++i) {
      EXPECT_NEAR(pts[i + 1].x, c.outline[i].x, 1e-3f) << c.name << " point " << i;
      EXPECT_NEAR(pts[i + 1].y, c.outline[i].y, 1e-3f) << c.name << " point " << i;
    }
  }
}

// The outline takes in the rect corners the sweep passes, so it follows the rect's edge and not an
// arc. What origin means depends on the method: 2 is the top for Radial360 but the top-right
// corner for Radial90. In the 180 case the fan starts from the middle of the bottom edge, (50, 0),
// and encloses 50 x 100, half the rect.
INSTANTIATE_TEST_SUITE_P(
    Table, RadialFill,
    ::testing::Values(
        RadialCase{"360 from the top clockwise, a quarter", Image::FillMethod::Radial360, 2, true, 0.25f, 0.25f,
                   {{50, 100}, {100, 100}, {100, 50}}},
        RadialCase{"360 from the top clockwise, an eighth", Image::FillMethod::Radial360, 2, true, 0.125f, 0.125f,
                   {{50, 100}, {100, 100}}},
        RadialCase{"360 from the bottom counter-clockwise, a half", Image::FillMethod::Radial360, 0, false, 0.5f, 0.5f,
                   {{50, 0}, {100, 0}, {100, 100}, {50, 100}}},
        RadialCase{"360 from the left clockwise, three quarters", Image::FillMethod::Radial360, 3, true, 0.75f, 0.75f, {}},
        RadialCase{"360 full", Image::FillMethod::Radial360, 0, true, 1.0f, 1.0f, {}},
        RadialCase{"180 from the bottom clockwise, a half", Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f,
                   {{0, 0}, {0, 100}, {50, 100}}},
        RadialCase{"90 from the bottom-left clockwise, a half", Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f,
                   {{0, 100}, {100, 100}}},
        RadialCase{"90 from the top-right counter-clockwise, a half", Image::FillMethod::Radial90, 2, false, 0.5f, 0.5f,
                   {{0, 100}, {0, 0}}}));

TEST(RadialFillEdges, NothingAtZeroAndAmountsAreClamped) {
  EXPECT_TRUE(Image::radialFillPolygon(Rect(0, 0, 10, 10), Image::FillMethod::Radial360, 0, 0.0f, true).empty());
  const auto over = Image::radialFillPolygon(Rect(0, 0, 10, 10), Image::FillMethod::Radial360, 0, 7.0f, true);
  EXPECT_NEAR(polygonArea(over), 100.0f, 1e-3f);
}

TEST_F(Images, FillAmountIsClampedAndLinearFillsCutTheQuadAndItsUv) {
  Image* img = image("Bar", nullptr, Vector2::zero(), Vector2(200, 20));
  img->setType(Image::Type::Filled);
  img->setFillMethod(Image::FillMethod::Horizontal);
  img->setFillAmount(1.7f);
  // The getter already returns the clamped value. An amount of 0 gives a mesh without vertices,
  // not a flat quad.
  EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
  img->setFillAmount(-3);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0.0f);
  EXPECT_TRUE(img->mesh().vertices().empty());

  img->setFillAmount(0.25f);
  const auto& v = img->mesh().vertices();
  ASSERT_EQ(v.size(), 4u);
  // A quarter of 200 is 50, so the quad runs from -100 to -50 and its UV stops at 0.25. Vertex 0
  // is the bottom-left corner, 1 the top-left and 2 the top-right.
  EXPECT_FLOAT_EQ(v[0].position.x, -100);
  EXPECT_FLOAT_EQ(v[2].position.x, -50);
  EXPECT_FLOAT_EQ(v[2].uv0.x, 0.25f);

  // Filled from the right, the same quarter covers x from 50 to 100 and UV from 0.75 to 1.
  img->setFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
  EXPECT_FLOAT_EQ(img->mesh().vertices()[0].position.x, 50);
  EXPECT_FLOAT_EQ(img->mesh().vertices()[0].uv0.x, 0.75f);

  img->setFillMethod(Image::FillMethod::Vertical);
  img->setFillOrigin(static_cast<int>(Image::OriginVertical::Bottom));
  img->setFillAmount(0.5f);
  EXPECT_FLOAT_EQ(img->mesh().vertices()[1].position.y, 0);
  EXPECT_NEAR(meshArea(img->mesh()), 200 * 10, 1e-2f);
}

TEST_F(Images, RadialFillMeshCoversTheFilledShare) {
  Image* img = image("Cooldown", nullptr, Vector2::zero(), Vector2(80, 80));
  img->setType(Image::Type::Filled);
  img->setFillMethod(Image::FillMethod::Radial360);
  img->setFillOrigin(static_cast<int>(Image::Origin360::Top));
  for (float amount : {0.1f, 0.25f, 0.5f, 0.9f}) {
    img->setFillAmount(amount);
    const VertexHelper& vh = img->mesh();
    // A square: the angle swept maps to area exactly at multiples of an eighth.
    if (amount == 0.25f || amount == 0.5f) {
      EXPECT_NEAR(meshArea(vh), amount * 6400, 0.5f);
    }
    EXPECT_GT(meshArea(vh), 0);
    EXPECT_LT(meshArea(vh), 6400);
    for (const auto& vert : vh.vertices()) {
      EXPECT_GE(vert.uv0.x, -1e-5f);
      EXPECT_LE(vert.uv0.x, 1 + 1e-5f);
    }
  }
}

TEST_F(Images, SlicedKeepsBordersAndSqueezesThemInSmallRects) {
  auto tex = Texture2D::create(64, 64);
  auto sprite = Sprite::create(tex, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 100, Vector4(16, 16, 16, 16));
  Image* img = image("Panel", nullptr, Vector2::zero(), Vector2(200, 100));
  img->setSprite(sprite);
  img->setType(Image::Type::Sliced);
  const auto& v = img->mesh().vertices();
  ASSERT_EQ(v.size(), 36u);  // nine quads
  EXPECT_FLOAT_EQ(v[0].position.x, -100);
  EXPECT_FLOAT_EQ(v[2].position.x, -84);  // 16 px corner
  EXPECT_FLOAT_EQ(v[2].uv0.x, 0.25f);
  img->setFillCenter(false);
  EXPECT_EQ(img->mesh().vertices().size(), 32u);
  // The left and right borders need 32 but the rect is 16 wide, so both shrink by half and the
  // first quad runs from -8 to 0. The preferred width still reports the full 16 + 16.
  img->rectTransform()->setSizeDelta(Vector2(16, 100));  // narrower than both borders
  img->setFillCenter(true);
  EXPECT_FLOAT_EQ(img->mesh().vertices()[2].position.x, 0);  // each border squeezed to 8
  EXPECT_FLOAT_EQ(img->preferredWidth(), 32);
}

TEST_F(Images, PreserveAspectAndNativeSize) {
  auto tex = Texture2D::create(100, 50);
  auto sprite = Sprite::create(tex, Rect(0, 0, 100, 50));
  Image* img = image("Icon", nullptr, Vector2::zero(), Vector2(100, 100));
  img->setSprite(sprite);
  img->setPreserveAspect(true);
  const auto& v = img->mesh().vertices();
  // The 2 : 1 sprite fits the square at 100 x 50, centred, hence y from -25 to 25.
  EXPECT_FLOAT_EQ(v[0].position.y, -25);
  EXPECT_FLOAT_EQ(v[1].position.y, 25);
  img->setNativeSize();
  EXPECT_EQ(img->rectTransform()->rect().size(), Vector2(100, 50));
  EXPECT_EQ(img->mainTexture(), std::static_pointer_cast<Texture>(tex));
}

TEST_F(Images, AGraphicMovedUnderAnotherCanvasBelongsToThatCanvas) {
  GameObject* otherObject = GameObject::create("OtherCanvas");
  auto* other = otherObject->addComponent<Canvas>();
  Image* img = image("Moved", nullptr, {0, 0}, {10, 10});
  ASSERT_EQ(img->canvas(), canvas);
  // Under a plain rect of the other canvas, then straight under it: each move is seen.
  RectTransform* holder = rect("Holder", otherObject->transform(), {0, 0}, {20, 20});
  img->transform()->setParent(holder);
  EXPECT_EQ(img->canvas(), other);
  // The holder moves, not the image, so the image has to notice a change further up its parent
  // chain.
  holder->setParent(canvasObject->transform());
  EXPECT_EQ(img->canvas(), canvas);
  // Through a plain object in between, which has no rect of its own.
  GameObject* plain = GameObject::create("Plain", canvasObject->transform());
  img->transform()->setParent(plain->transform());
  ASSERT_EQ(img->canvas(), canvas);
  plain->transform()->setParent(otherObject->transform());
  EXPECT_EQ(img->canvas(), other);
}

}  // namespace
}  // namespace hm
