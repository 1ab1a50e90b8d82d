/*
 * Lays out short strings through Text components and checks what their generator reports: lines,
 * quads, colours and preferred sizes. A test makes a label of known size, changes a property
 * through a setter and asks cachedTextGenerator() again, so the generator has to follow the latest
 * settings without an explicit rebuild. Generator positions are relative to the label's rect,
 * whose centre is the origin here. The font tests instead ask Font directly for glyphs and
 * kerning.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm {
namespace {

class Texts : public test::UiFixture {
 protected:
  // The rect has a null parent, so it goes under the fixture's canvas, centred on it. A size of
  // (120, 200) therefore spans x from -60 to 60 and y from -100 to 100.
  Text* label(const std::string& s, Vector2 size, int fontSize = 20) {
    RectTransform* r = rect("Label", nullptr, Vector2::zero(), size);
    auto* t = r->gameObject()->addComponent<Text>();
    t->setFontSize(fontSize);
    t->setText(s);
    return t;
  }
};

TEST_F(Texts, TheDefaultFontIsLoadedAndRasterisesGlyphs) {
  auto f = Font::defaultFont();
  ASSERT_TRUE(f) << "DejaVu Sans missing";
  EXPECT_TRUE(f->hasFace(FontStyle::Bold));
  const Font::Glyph& g = f->glyph('A', 20, FontStyle::Normal);
  EXPECT_TRUE(g.visible);
  EXPECT_GT(g.advance, 8);
  EXPECT_GT(g.uvMax.x, g.uvMin.x);
  EXPECT_FALSE(f->glyph(' ', 20, FontStyle::Normal).visible);
}

// Kerning pairs are kept once looked up: a pair asked again, in another order, of another face or
// of a second copy of the font gives the same figure, and ASCII and other pairs alike scale with
// the size asked.
TEST_F(Texts, KerningIsTheSameHoweverOftenAndInWhateverOrderItIsAsked) {
  const std::string dir = "/usr/share/fonts/truetype/dejavu/";
  auto a = Font::load(dir + "DejaVuSans.ttf", dir + "DejaVuSans-Bold.ttf");
  auto b = Font::load(dir + "DejaVuSans.ttf", dir + "DejaVuSans-Bold.ttf");
  if (!a || !b) GTEST_SKIP() << "DejaVu Sans is not in " << dir;
  // The pairs mix ASCII with code points above it on either side, and {0, 127} takes both ends of
  // the ASCII range. 0x127 shares its low byte with the apostrophe, 0x27, so a lookup that cut
  // code points to a byte would confuse the two.
  const std::pair<uint32_t, uint32_t> pairs[] = {{'A', 'V'}, {'V', 'A'}, {'T', 'o'}, {'o', 'T'}, {'L', 'T'},
                                                 {'1', '1'}, {'A', 0xC0},  {0xC0, 'V'}, {'V', 0x127}, {0, 127}};
  const FontStyle styles[] = {FontStyle::Normal, FontStyle::Bold};
  std::vector<float> first, again, other;
  for (FontStyle s : styles)
    for (auto [l, r] : pairs) first.push_back(a->kerning(l, r, 20, s));
  // The second copy is asked backwards, bold first and last pair first. Inserting at the front
  // restores the order of the first list, so the vectors can be compared element by element.
  for (int si = 1; si >= 0; --si)
    for (int i = static_cast<int>(std::size(pairs)) - 1; i >= 0; --i)
      other.insert(other.begin(), b->kerning(pairs[i].first, pairs[i].second, 20, styles[si]));
  for (FontStyle s : styles)
    for (auto [l, r] : pairs) again.push_back(a->kerning(l, r, 20, s));
  EXPECT_EQ(first, again);
  EXPECT_EQ(first, other);
  EXPECT_LT(first[0], 0.0f) << "A and V close up";
  for (auto [l, r] : pairs) EXPECT_FLOAT_EQ(a->kerning(l, r, 40, FontStyle::Normal), 2 * a->kerning(l, r, 20, FontStyle::Normal));
}

TEST_F(Texts, WrapsAtSpacesAndAlignsLines) {
  Text* t = label("alpha beta gamma delta", Vector2(120, 200));
  const auto& gen = t->cachedTextGenerator();
  ASSERT_GE(gen.lines().size(), 2u);
  for (const auto& l : gen.lines()) EXPECT_LE(l.width, 120.01f);
  // 19 letters and 3 spaces: the spaces at which lines break still count as characters.
  EXPECT_EQ(gen.characterCount(), 22);
  const float firstLeft = gen.lines()[0].left;
  EXPECT_FLOAT_EQ(firstLeft, -60);  // upper left of a centred 120 wide rect
  t->setAlignment(TextAnchor::UpperRight);
  const auto& right = t->cachedTextGenerator();
  // The right edge of the 120 wide rect is at 60, so left plus width must end there whatever the
  // line's own width.
  EXPECT_NEAR(right.lines()[0].left + right.lines()[0].width, 60, 1e-3f);
  t->setHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(t->cachedTextGenerator().lines().size(), 1u);
}

TEST_F(Texts, VerticalTruncationDropsLinesThatDoNotFitOverflowKeepsThem) {
  Text* t = label("one\ntwo\nthree\nfour", Vector2(200, 50));
  EXPECT_LT(t->cachedTextGenerator().lines().size(), 4u);
  // The four words have 15 letters without the line breaks, so a count below 15 shows that letters
  // were dropped, not just breaks.
  EXPECT_LT(t->cachedTextGenerator().visibleCharacterCount(), 15);
  t->setVerticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_EQ(t->cachedTextGenerator().lines().size(), 4u);
}

TEST_F(Texts, VisibleCharactersRevealTheTextCharacterByCharacter) {
  Text* t = label("<b>Hi</b> you", Vector2(300, 50));
  // Tags are not characters: what remains is "Hi you", 6 with the space.
  EXPECT_EQ(t->characterCount(), 6);
  t->setVisibleCharacters(0);
  EXPECT_TRUE(t->cachedTextGenerator().quads().empty());
  t->setVisibleCharacters(2);
  EXPECT_EQ(t->cachedTextGenerator().quads().size(), 2u);
  t->setVisibleCharacters(4);  // the space shows nothing
  // The limit counts the space but a space makes no quad, so "Hi y" gives 3.
  EXPECT_EQ(t->cachedTextGenerator().quads().size(), 3u);
  // A negative limit shows the whole text: 5 letters, 5 quads.
  t->setVisibleCharacters(-1);
  EXPECT_EQ(t->cachedTextGenerator().quads().size(), 5u);
}

TEST_F(Texts, RichColourReplacesTheLabelColourButKeepsItsAlpha) {
  Text* t = label("a<color=#FF0000>b</color>", Vector2(300, 50));
  t->setColor(Color(0, 0, 1, 0.5f));
  const auto& q = t->cachedTextGenerator().quads();
  ASSERT_EQ(q.size(), 2u);
  // An alpha of 0.5 is 127.5 of 255 and rounds up to 128.
  EXPECT_EQ(q[0].color, Color32(0, 0, 255, 128));
  EXPECT_EQ(q[1].color, Color32(255, 0, 0, 128));
}

TEST_F(Texts, PreferredSizesFollowTheTextAndSizeTags) {
  Text* t = label("abc", Vector2(500, 100));
  const float w3 = t->preferredWidth();
  t->setText("abcabc");
  EXPECT_NEAR(t->preferredWidth(), 2 * w3, 1.0f);
  const float h = t->preferredHeight();
  t->setText("abc\nabc");
  EXPECT_NEAR(t->preferredHeight(), 2 * h, 1.0f);
  t->setText("<size=40>abc</size>");
  // The tag doubles the label's size of 20, so the width should come near 2 * w3; the factor 1.8
  // leaves slack.
  EXPECT_GT(t->preferredWidth(), 1.8f * w3);
  t->setText("");
  EXPECT_FLOAT_EQ(t->preferredWidth(), 0);
}

TEST_F(Texts, BestFitPicksTheLargestSizeThatFits) {
  Text* t = label("Best fit text", Vector2(100, 30));
  t->setResizeTextForBestFit(true);
  t->setResizeTextMinSize(6);
  t->setResizeTextMaxSize(60);
  const auto& gen = t->cachedTextGenerator();
  const int used = gen.fontSizeUsedForBestFit();
  // Strict bounds show that the size was found by fitting and is not just one of the two limits.
  EXPECT_GT(used, 6);
  EXPECT_LT(used, 60);
  EXPECT_FALSE(gen.lines().empty());
  for (const auto& l : gen.lines()) EXPECT_LE(l.width, 100.01f);
  EXPECT_LE(gen.textSize().y, 30.01f);
  // One size larger no longer fits.
  TextGenerationSettings s = t->generationSettings(Vector2(100, 30));
  // Best fit must be off, or the generator would choose its own size again instead of used + 1.
  // Vertical overflow keeps the lines that do not fit, since truncation would drop them and hide
  // the excess height.
  s.resizeTextForBestFit = false;
  s.fontSize = used + 1;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  TextGenerator bigger;
  bigger.populate("Best fit text", s);
  bool overflows = bigger.textSize().y > 30.01f;
  for (const auto& l : bigger.lines()) overflows = overflows || l.width > 100.01f;
  EXPECT_TRUE(overflows);
}

TEST_F(Texts, ScaledCanvasesRasteriseAtScreenResolution) {
  canvas->setScaleFactor(2);
  Text* t = label("A", Vector2(100, 40), 20);
  stepFrames(1);
  const auto& q = t->cachedTextGenerator().quads();
  ASSERT_EQ(q.size(), 1u);
  // A 40 px glyph drawn at half size in canvas units: the same outline as a 20 px one, but with
  // twice the atlas pixels.
  const float uvHeight = q[0].uvMax.y - q[0].uvMin.y;
  const float height = q[0].corners[1].y - q[0].corners[0].y;
  // uvHeight is a fraction of the atlas, so multiplying by its size gives pixels. Rasterising at
  // 20 px would give about 1 * height instead of 2.
  EXPECT_NEAR(uvHeight * t->font()->atlasSize(), 2 * height, 2.0f);
}

}  // namespace
}  // namespace hm
