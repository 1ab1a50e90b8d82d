/*
 * Lays out text as positioned glyph quads. toChars() flattens the text, with or without tags, into
 * one list of styled characters; layoutLines() breaks that list into lines and records a pen
 * position for each character; populate() picks the size, drops lines that do not fit, aligns the
 * rest and emits quads. The preferred size functions run the first two steps only. Glyphs are
 * measured in pixels and divided by the pixel scale, so results are in the units of the rect.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"
#include "engine/ui/RichText.h"

namespace hm {

namespace {
constexpr float kItalicSlant = 0.2f;  // x shift per unit of height for slanted faces we make up
// Tolerance for the fit tests, so that rounding does not wrap or drop text whose size equals the
// rect's.
constexpr float kFitSlack = 0.01f;

// Bit 1 is bold and bit 2 is italic. Tags can only add to the base style: a bold label (1) with an
// italic run gives 3.
FontStyle combine(FontStyle base, bool bold, bool italic) {
  const int b = static_cast<int>(base);
  const bool isBold = bold || (b & 1);
  const bool isItalic = italic || (b & 2);
  return static_cast<FontStyle>((isBold ? 1 : 0) | (isItalic ? 2 : 0));
}

// These are the places where a line may wrap, and their width does not count at a line end. Other
// characters, a no-break space among them, are treated as part of a word.
bool isSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }
}  // namespace

// Size 14 at scale 1.5 gives 21. The result is at least 1, and a scale that is not positive counts
// as 1.
int TextGenerator::pixelSize(int size, const TextGenerationSettings& s) {
  const float scale = s.pixelScale > 0 ? s.pixelScale : 1.0f;
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

std::vector<TextGenerator::Char> TextGenerator::toChars(const std::string& text, const TextGenerationSettings& s) {
  std::vector<Char> out;
  out.reserve(text.size());
  auto add = [&](std::string_view piece, bool bold, bool italic, const std::optional<Color>& color,
                 const std::optional<int>& size) {
    const FontStyle style = combine(s.fontStyle, bold, italic);
    const bool wantsItalic = (static_cast<int>(style) & 2) != 0;
    // The slant is made up only if the font has neither the exact face nor a plain italic one.
    const bool synth = wantsItalic && s.font && !s.font->hasFace(style) && !s.font->hasFace(FontStyle::Italic);
    size_t pos = 0;
    while (pos < piece.size()) {
      const uint32_t cp = static_cast<uint32_t>(Utf8::decodeNext(piece, pos));
      // Dropping carriage returns makes "\r\n" a single line break.
      if (cp == '\r') continue;
      out.push_back({cp, style, synth, color.has_value(), color.value_or(Color::white()), size.value_or(s.fontSize)});
    }
  };
  if (s.richText) {
    for (const auto& run : RichText::parse(text))
      add(run.text, run.style.bold, run.style.italic, run.style.color, run.style.size);
  } else {
    add(text, false, false, std::nullopt, std::nullopt);
  }
  return out;
}

// Breaks the characters into lines at the given size and returns whether they fit the extents in
// both directions. Pen positions are relative to the start of each line. The lines are filled in
// even when the answer is false, and callers that only measure ignore the answer.
bool TextGenerator::layoutLines(const std::vector<Char>& chars, const TextGenerationSettings& s, int size, bool wrap,
                                std::vector<Line>& lines, std::vector<float>& penX, float& totalHeight) {
  lines.clear();
  penX.assign(chars.size(), 0.0f);
  totalHeight = 0;
  Font& font = *s.font;
  const float ps = s.pixelScale > 0 ? s.pixelScale : 1.0f;
  const float maxW = s.generationExtents.x;
  const int base = s.fontSize > 0 ? s.fontSize : 1;
  // Scales each character along with the tried size: a run tagged 28 in a label of 14 becomes 14
  // when best fit tries 7.
  auto sizeOf = [&](const Char& c) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(c.size) * size / base)));
  };

  const int n = static_cast<int>(chars.size());
  int i = 0;
  bool fitsWidth = true;
  while (true) {
    Line line;
    line.begin = i;
    float x = 0;
    float width = 0;
    uint32_t prev = 0;
    int end = n;
    int next = n;
    for (int k = i; k < n; ++k) {
      const Char& c = chars[static_cast<size_t>(k)];
      if (c.cp == '\n') {
        end = k;
        next = k + 1;
        break;
      }
      const int px = pixelSize(sizeOf(c), s);
      float adv = font.glyph(c.cp, px, c.style).advance / ps;
      if (c.cp == '\t') adv = font.glyph(' ', px, c.style).advance / ps * 4;
      if (prev && !isSpace(c.cp)) x += font.kerning(prev, c.cp, px, c.style) / ps;
      // With glyphs 10 wide and a width of 35, "ab cd" reaches 40 at 'c', so the line ends at the
      // space and the next starts at 'c'. Spaces never cause a wrap themselves. The k > line.begin
      // test lets a line take its first character however wide it is; without it the loop would
      // not advance.
      if (wrap && !isSpace(c.cp) && x + adv > maxW + kFitSlack && k > line.begin) {
        // Break after the last space of the line, or before this character when a word alone is
        // wider than the rect.
        int sp = -1;
        for (int j = k - 1; j >= line.begin; --j)
          if (isSpace(chars[static_cast<size_t>(j)].cp)) {
            sp = j;
            break;
          }
        if (sp >= line.begin) {
          end = sp;
          next = sp + 1;
        } else {
          end = k;
          next = k;
        }
        break;
      }
      penX[static_cast<size_t>(k)] = x;
      x += adv;
      if (!isSpace(c.cp)) width = x;
      prev = c.cp;
    }
    line.end = end;
    // The width up to the break: recompute, since trailing spaces before a wrap do not count.
    width = 0;
    for (int k = line.begin; k < line.end; ++k) {
      const Char& c = chars[static_cast<size_t>(k)];
      if (isSpace(c.cp)) continue;
      const int px = pixelSize(sizeOf(c), s);
      width = std::max(width, penX[static_cast<size_t>(k)] + font.glyph(c.cp, px, c.style).advance / ps);
    }
    line.width = width;
    // When wrapping, this happens if a single character is wider than the rect. It makes best fit
    // reject the size.
    if (wrap && width > maxW + kFitSlack) fitsWidth = false;
    float ascent = 0, height = 0;
    for (int k = line.begin; k < line.end; ++k) {
      const Font::Metrics m = font.metrics(pixelSize(sizeOf(chars[static_cast<size_t>(k)]), s),
                                           chars[static_cast<size_t>(k)].style);
      ascent = std::max(ascent, m.ascent / ps);
      height = std::max(height, m.lineHeight() / ps);
    }
    // An empty line has no characters to measure, so it takes its height from the label's own
    // style; otherwise blank lines would collapse.
    if (line.end == line.begin) {
      const Font::Metrics m = font.metrics(pixelSize(size, s), s.fontStyle);
      ascent = m.ascent / ps;
      height = m.lineHeight() / ps;
    }
    line.ascent = ascent;
    line.height = height;
    lines.push_back(line);
    // Text that ends in a line break gets one more pass, which adds an empty last line: "a\n" has
    // two lines. Empty text has one.
    if (next >= n && !(next == n && end < n && chars[static_cast<size_t>(end)].cp == '\n')) break;
    i = next;
  }
  // Line spacing applies between lines, not below the last: two lines of height 20 at spacing 1.5
  // take 30 + 20 = 50.
  for (size_t l = 0; l < lines.size(); ++l)
    totalHeight += l + 1 < lines.size() ? lines[l].height * s.lineSpacing : lines[l].height;
  if (!wrap) {
    for (auto& l : lines)
      if (l.width > maxW + kFitSlack) fitsWidth = false;
  }
  return fitsWidth && totalHeight <= s.generationExtents.y + kFitSlack;
}

void TextGenerator::populate(const std::string& text, const TextGenerationSettings& s) {
  quads_.clear();
  lines_.clear();
  characterCount_ = fittedCount_ = 0;
  fontSizeUsed_ = s.fontSize;
  textSize_ = Vector2::zero();
  if (!s.font) return;

  // Fetching glyphs can reset the atlas, so the generation is noted first and compared at the end.
  // There are at most two passes.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const unsigned generation = s.font->generation();
    // A second pass must not append to the quads and lines of the first.
    quads_.clear();
    lines_.clear();
    const std::vector<Char> chars = toChars(text, s);
    characterCount_ = 0;
    for (const Char& c : chars) characterCount_ += c.cp == '\n' ? 0 : 1;

    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    std::vector<Line> lines;
    std::vector<float> penX;
    float total = 0;
    int size = std::max(1, s.fontSize);
    if (s.resizeTextForBestFit) {
      // Binary search for the largest size that fits, taking it that sizes above a failing one
      // fail too. For 10..40 it tries 25 first, then 33 or 17. If nothing fits, the minimum is
      // used; a maximum below the minimum is raised to it.
      int lo = std::max(1, s.resizeTextMinSize), hi = std::max(lo, s.resizeTextMaxSize);
      int best = lo;
      while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (layoutLines(chars, s, mid, wrap, lines, penX, total)) {
          best = mid;
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      size = best;
    }
    // Laid out again because the last size tried need not be the one chosen.
    layoutLines(chars, s, size, wrap, lines, penX, total);
    fontSizeUsed_ = size;

    const float w = s.generationExtents.x, h = s.generationExtents.y;
    // Positions are relative to the pivot with y pointing up: a 200 by 50 rect with a centred
    // pivot has left = -100 and top = 25.
    const float left = -s.pivot.x * w;
    const float top = (1.0f - s.pivot.y) * h;
    // Vertical truncation drops whole lines that do not fit.
    size_t kept = lines.size();
    float keptHeight = total;
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
      float acc = 0;
      kept = 0;
      for (size_t l = 0; l < lines.size(); ++l) {
        const float bottom = acc + lines[l].height;
        // With lines of height 20, spacing 1 and a rect 50 high, the bottoms are 20, 40 and 60:
        // two lines are kept and keptHeight is 40. If even the first is too tall, nothing is
        // drawn.
        if (bottom > h + kFitSlack) break;
        acc += lines[l].height * s.lineSpacing;
        keptHeight = bottom;
        kept = l + 1;
      }
      if (kept == 0) keptHeight = 0;
    }
    // In that example the 10 left over move the block down by 0, 5 or 10 for upper, middle or
    // lower. When overflow is allowed the difference can be negative, and a middle block then
    // sticks out equally at both ends.
    const float blockTop = top - (h - keptHeight) * verticalFraction(s.alignment);
    const float ps = s.pixelScale > 0 ? s.pixelScale : 1.0f;
    const int base = s.fontSize > 0 ? s.fontSize : 1;

    // Character indices count every character before a line, kept or not, in text order.
    std::vector<int> charIndexOf(chars.size(), -1);
    {
      int idx = 0;
      for (size_t k = 0; k < chars.size(); ++k)
        if (chars[k].cp != '\n') charIndexOf[k] = idx++;
    }
    float y = blockTop;
    float widest = 0;
    for (size_t l = 0; l < kept; ++l) {
      const Line& line = lines[l];
      TextLineInfo info;
      info.startCharIndex = line.begin < static_cast<int>(chars.size()) ? charIndexOf[static_cast<size_t>(line.begin)] : characterCount_;
      if (info.startCharIndex < 0) info.startCharIndex = characterCount_;
      info.charCount = line.end - line.begin;
      info.top = y;
      info.height = line.height;
      info.baseline = y - line.ascent;
      info.width = line.width;
      info.left = left + (w - line.width) * horizontalFraction(s.alignment);
      widest = std::max(widest, line.width);
      fittedCount_ += info.charCount;
      for (int k = line.begin; k < line.end; ++k) {
        const Char& c = chars[static_cast<size_t>(k)];
        const int ci = charIndexOf[static_cast<size_t>(k)];
        // Only the quad is skipped. Line breaks and positions come from the full text, so revealed
        // characters do not move as more appear.
        if (s.visibleCharacters >= 0 && ci >= s.visibleCharacters) continue;
        // Must match the size rule in layoutLines(), or glyphs would not fit the pen positions
        // computed there.
        const int charSize = std::max(1, static_cast<int>(std::lround(static_cast<double>(c.size) * size / base)));
        const Font::Glyph g = s.font->glyph(c.cp, pixelSize(charSize, s), c.style);
        if (!g.visible || c.cp == '\t') continue;
        const float x0 = info.left + penX[static_cast<size_t>(k)] + g.x0 / ps;
        const float x1 = info.left + penX[static_cast<size_t>(k)] + g.x1 / ps;
        const float y0 = info.baseline + g.y0 / ps;
        const float y1 = info.baseline + g.y1 / ps;
        const float slant = c.italicSynth ? kItalicSlant : 0.0f;
        // The shift grows with the distance from the baseline: a corner 10 above it moves 2 to the
        // right, one 3 below moves 0.6 to the left.
        const float s0 = (y0 - info.baseline) * slant, s1 = (y1 - info.baseline) * slant;
        TextGlyphQuad q;
        q.corners[0] = Vector2(x0 + s0, y0);
        q.corners[1] = Vector2(x0 + s1, y1);
        q.corners[2] = Vector2(x1 + s1, y1);
        q.corners[3] = Vector2(x1 + s0, y0);
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        Color col = s.color;
        // A tag replaces the label's color but its alpha is multiplied, so fading the label fades
        // tagged runs too: 0.5 and 0.5 give 0.25.
        if (c.hasColor) col = Color(c.color.r, c.color.g, c.color.b, c.color.a * s.color.a);
        q.color = Color32(col);
        q.charIndex = ci;
        quads_.push_back(q);
      }
      lines_.push_back(info);
      y -= line.height * s.lineSpacing;
    }
    textSize_ = Vector2(widest, keptHeight);
    // An atlas reset in the middle voids the coordinates taken before it: lay out once more.
    if (s.font->generation() == generation) break;
  }
}

// The widest line without wrapping, at the plain font size; line breaks in the text still split
// it.
float TextGenerator::preferredWidth(const std::string& text, const TextGenerationSettings& settings) {
  if (!settings.font) return 0;
  TextGenerationSettings s = settings;
  s.resizeTextForBestFit = false;
  const auto chars = toChars(text, s);
  std::vector<Line> lines;
  std::vector<float> penX;
  float total = 0;
  layoutLines(chars, s, std::max(1, s.fontSize), false, lines, penX, total);
  float w = 0;
  for (auto& l : lines) w = std::max(w, l.width);
  return w;
}

float TextGenerator::preferredHeight(const std::string& text, const TextGenerationSettings& settings) {
  if (!settings.font) return 0;
  TextGenerationSettings s = settings;
  s.resizeTextForBestFit = false;
  const auto chars = toChars(text, s);
  std::vector<Line> lines;
  std::vector<float> penX;
  float total = 0;
  // Only the width of the extents matters here, as the fit result is ignored. Without wrapping not
  // even that does.
  layoutLines(chars, s, std::max(1, s.fontSize), s.horizontalOverflow == HorizontalWrapMode::Wrap, lines, penX, total);
  return total;
}

}  // namespace hm
