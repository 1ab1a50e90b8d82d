/*
 * Checks that sprite names turn into drawable sprites on shared atlas pages, and that raw images
 * survive a trip through a PNG file. The atlas is static, so each atlas test begins with
 * SpriteAtlas::reload() to be independent of names requested earlier. Listed names take their look
 * from a content file, while other names get one made up from the name. Looks are judged by
 * reading texture pixels relative to the sprite's rect, since its origin depends on where the
 * sprite landed on its page.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/PixelImage.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// A point well inside every shape, above where labels are drawn.
Color32 fillOf(const Sprite& s) {
  Rect r = s.rect();
  return s.texture()->getPixel32(static_cast<int>(r.x) + 20, static_cast<int>(r.y) + 50);
}

TEST(SpriteAtlases, ListedSpritesShowTheirColourAndLabel) {
  SpriteAtlas::reload();
  ASSERT_TRUE(SpriteAtlas::isListed("SC")) << "content/art/sprites.json lists the currencies";
  auto sc = SpriteAtlas::get("SC");
  ASSERT_NE(sc, nullptr);
  EXPECT_EQ(sc->name(), "SC");
  EXPECT_EQ(sc->rect().width, SpriteAtlas::kCellSize);
  // The listed fill (#FFC83D).
  Color32 c = fillOf(*sc);
  EXPECT_NEAR(c.r, 0xFF, 2);
  EXPECT_NEAR(c.g, 0xC8, 2);
  EXPECT_NEAR(c.b, 0x3D, 2);
  // The corners of a circle are see-through; the label adds pixels unlike the fill.
  const Rect r = sc->rect();
  EXPECT_EQ(sc->texture()->getPixel32(static_cast<int>(r.x), static_cast<int>(r.y)).a, 0);
  std::set<uint32_t> colours;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      Color32 p = sc->texture()->getPixel32(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y);
      // Only opaque pixels count, so the see-through edge of the circle adds nothing. The three
      // channels are packed into one integer because the set needs an ordering.
      if (p.a == 255) colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
    }
  EXPECT_GT(colours.size(), 3u);
}

TEST(SpriteAtlases, EveryNameResolvesToAStableVisibleSprite) {
  SpriteAtlas::reload();
  auto a = SpriteAtlas::get("icon_unheard_of");
  // Asking for a name, as the line above did, must not make it count as listed.
  EXPECT_FALSE(SpriteAtlas::isListed("icon_unheard_of"));
  EXPECT_EQ(SpriteAtlas::get("icon_unheard_of"), a) << "the same sprite again";
  EXPECT_GT(fillOf(*a).a, 200);
  const Color32 first = fillOf(*a);
  SpriteAtlas::reload();
  // Colours are compared instead of pointers, since only the look has to survive a reload.
  EXPECT_EQ(fillOf(*SpriteAtlas::get("icon_unheard_of")), first) << "the made-up look depends on the name only";
  EXPECT_NE(fillOf(*SpriteAtlas::get("another_icon")), first);
  // Capturing starts here, so the message found below comes from the empty name: it still yields a
  // sprite but is reported.
  test::LogCapture log;
  EXPECT_NE(SpriteAtlas::get(""), nullptr);
  EXPECT_TRUE(log.containsError("without a name"));
}

TEST(SpriteAtlases, ManySpritesSpillOntoMorePagesWithoutOverlapping) {
  SpriteAtlas::reload();
  // A place is a page plus the origin of the rect on it, because the same origin may occur again
  // on another page. An insert that returns false means two sprites share a spot.
  std::set<std::pair<const Texture2D*, std::pair<float, float>>> places;
  for (int i = 0; i < 260; ++i) {
    auto s = SpriteAtlas::get("generated_" + std::to_string(i));
    EXPECT_TRUE(places.insert({s->texture().get(), {s->rect().x, s->rect().y}}).second) << i;
    EXPECT_LE(s->rect().xMax(), SpriteAtlas::kPageSize);
    EXPECT_LE(s->rect().yMax(), SpriteAtlas::kPageSize);
  }
  EXPECT_EQ(SpriteAtlas::pageCount(), 2u);
}

TEST(SpriteAtlases, SlicedSpritesCarryTheirBorder) {
  SpriteAtlas::reload();
  EXPECT_EQ(SpriteAtlas::get("UISprite")->border(), Vector4(20, 20, 20, 20));
  auto w = SpriteAtlas::white();
  EXPECT_EQ(fillOf(*w), Color32(255, 255, 255, 255));
  // White is opaque right into its corner, unlike the circle above, whose corner has alpha 0.
  EXPECT_EQ(w->texture()->getPixel32(static_cast<int>(w->rect().x), static_cast<int>(w->rect().y)).a, 255);
}

TEST(PixelImages, PngRoundTripAndUniformity) {
  PixelImage img;
  img.width = 3;
  img.height = 2;
  img.rgba.assign(3 * 2 * 4, 200);
  EXPECT_TRUE(img.isUniform());
  // With four bytes per pixel and rows of 3, the index is (0 x 3 + 1) x 4 = 4, the red channel.
  // One differing byte is enough to end uniformity.
  img.rgba[4] = 10;  // pixel (1, 0)
  EXPECT_FALSE(img.isUniform());
  // The process id keeps test runs in parallel processes from writing the same file.
  auto path = (std::filesystem::temp_directory_path() / ("hm-pixel-" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(img.writePng(path));
  PixelImage back;
  ASSERT_TRUE(PixelImage::readPng(path, back));
  EXPECT_EQ(back.rgba, img.rgba);
  EXPECT_EQ(back.pixel(1, 0).r, 10);
  std::filesystem::remove(path);
  test::LogCapture log;
  EXPECT_FALSE(PixelImage{}.writePng(path));
  EXPECT_FALSE(img.writePng("/nonexistent-dir/x.png"));
  EXPECT_TRUE(log.containsError("Cannot write"));
}

}  // namespace
}  // namespace hm
