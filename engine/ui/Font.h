#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace hm {
class Texture2D;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A TrueType font rasterised on demand into one atlas texture (white, coverage in alpha), per
// pixel size and style. Styles without a face of their own are drawn with the regular face (the
// text layout slants italics itself).
class Font : public Object, public std::enable_shared_from_this<Font> {
 public:
  struct Glyph {
    float advance = 0;                     // pixels
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bitmap box around the pen on the baseline, y up, pixels
    Vector2 uvMin, uvMax;                  // in the atlas texture (origin bottom-left)
    bool visible = false;                  // has pixels (spaces do not)
  };
  struct Metrics {
    float ascent = 0;   // above the baseline, pixels
    float descent = 0;  // below it (negative)
    float lineGap = 0;
    float lineHeight() const { return ascent - descent + lineGap; }
  };

  Font(const Font&) = delete;
  ~Font() override;

  // DejaVu Sans (with its bold and oblique faces), loaded once. Null, with one logged error, when
  // the font files cannot be read.
  static std::shared_ptr<Font> defaultFont();
  // A font from TTF files; the styled faces are optional. Null (logged) when the regular face
  // cannot be read.
  static std::shared_ptr<Font> load(const std::string& regularPath, const std::string& boldPath = {},
                                    const std::string& italicPath = {}, const std::string& boldItalicPath = {},
                                    int atlasSize = 1024);

  bool hasFace(FontStyle style) const;
  bool hasCharacter(uint32_t codepoint) const;
  Metrics metrics(int pixelSize, FontStyle style) const;
  // Rasterised into the atlas on first use. A glyph the font lacks draws as its missing-glyph box.
  const Glyph& glyph(uint32_t codepoint, int pixelSize, FontStyle style);
  float kerning(uint32_t left, uint32_t right, int pixelSize, FontStyle style) const;

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  int atlasSize() const { return atlasSize_; }
  // Bumped whenever the atlas had to be emptied to make room: earlier glyph coordinates are void.
  unsigned generation() const { return generation_; }
  size_t cachedGlyphCount() const { return glyphs_.size(); }

 private:
  struct Impl;
  Font(std::unique_ptr<Impl> impl, int atlasSize);
  int faceFor(FontStyle style) const;
  void resetAtlas();
  bool place(int w, int h, int& x, int& y);

  std::unique_ptr<Impl> impl_;
  std::shared_ptr<Texture2D> texture_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  int atlasSize_;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
  unsigned generation_ = 1;
};

}  // namespace hm
