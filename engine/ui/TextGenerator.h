#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace hm {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
  std::shared_ptr<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::white();
  float lineSpacing = 1.0f;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  Vector2 generationExtents{100, 30};  // the rect's size
  Vector2 pivot{0.5f, 0.5f};           // the rect's pivot: output is relative to it
  // Screen pixels per unit: glyphs are rasterised at fontSize * pixelScale for crisp text.
  float pixelScale = 1.0f;
  // Characters drawn (tags excluded, line breaks not counted); -1 draws all.
  int visibleCharacters = -1;
};

// One drawn character: its corners (bottom-left, top-left, top-right, bottom-right, in the rect's
// local space) and atlas coordinates.
struct TextGlyphQuad {
  Vector2 corners[4];
  Vector2 uvMin, uvMax;
  Color32 color;
  int charIndex = 0;
};

struct TextLineInfo {
  int startCharIndex = 0;
  int charCount = 0;
  float top = 0;       // local y of the line's top
  float height = 0;
  float baseline = 0;  // local y
  float left = 0;      // local x where the line starts
  float width = 0;
};

// Lays a label's text out in its rect: rich-text runs, word wrapping, alignment, line spacing,
// truncation and best fit.
class TextGenerator {
 public:
  void populate(const std::string& text, const TextGenerationSettings& settings);

  const std::vector<TextGlyphQuad>& quads() const { return quads_; }
  const std::vector<TextLineInfo>& lines() const { return lines_; }
  // Characters in the text (tags excluded, line breaks not counted).
  int characterCount() const { return characterCount_; }
  // Characters that fit (with vertical truncation some may not).
  int visibleCharacterCount() const { return fittedCount_; }
  int fontSizeUsedForBestFit() const { return fontSizeUsed_; }
  // The widest line and the height of all lines.
  Vector2 textSize() const { return textSize_; }

  // Width of the widest line without wrapping; height of the text wrapped to the extents' width.
  static float preferredWidth(const std::string& text, const TextGenerationSettings& settings);
  static float preferredHeight(const std::string& text, const TextGenerationSettings& settings);

 private:
  struct Char {
    uint32_t cp;
    FontStyle style;
    bool italicSynth;
    bool hasColor;
    Color color;
    int size;  // canvas units, before best fit
  };
  struct Line {
    int begin = 0, end = 0;  // char range (a trailing newline excluded)
    float width = 0;
    float ascent = 0, height = 0;
  };
  static std::vector<Char> toChars(const std::string& text, const TextGenerationSettings& s);
  // Breaks chars into lines at `size`; returns whether everything fits the extents.
  static bool layoutLines(const std::vector<Char>& chars, const TextGenerationSettings& s, int size, bool wrap,
                          std::vector<Line>& lines, std::vector<float>& penX, float& totalHeight);
  static int pixelSize(int size, const TextGenerationSettings& s);

  std::vector<TextGlyphQuad> quads_;
  std::vector<TextLineInfo> lines_;
  int characterCount_ = 0;
  int fittedCount_ = 0;
  int fontSizeUsed_ = 0;
  Vector2 textSize_;
};

}  // namespace hm
