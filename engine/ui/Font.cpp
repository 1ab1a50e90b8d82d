/*
 * Turns font files into metrics, kerning and glyph bitmaps through stb_truetype, packing the
 * bitmaps into one shared atlas texture. load() fills up to four faces and needs only the regular
 * one; every later query goes through faceFor(), which picks a face that did load. glyph() answers
 * from its cache or measures the glyph, finds room with place(), writes the pixels and stores the
 * result. When the atlas is full, resetAtlas() empties cache and texture together and raises the
 * generation, so coordinates handed out before that must be fetched again.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/render/Texture2D.h"

// The only place stb_truetype is compiled; STBTT_STATIC keeps its symbols private to this file.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace hm {

struct Font::Impl {
  struct Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool ok = false;
    // Kerning of the ASCII pairs in font units, looked up once each: a number redrawn every frame
    // asks for the same few pairs again and again, and the font's tables cost a search per pair.
    // kUnknownKern marks a pair not looked up yet; a pair whose value does not fit is never kept.
    static constexpr int kAsciiCount = 128;
    static constexpr int16_t kUnknownKern = INT16_MIN;
    std::vector<int16_t> asciiKern;
    // Returns font units, so the caller scales the result. An ASCII pair indexes a 128 by 128
    // table allocated on first use: 'A' (65) before 'V' (86) is slot 65 * 128 + 86 = 8406. Pairs
    // with a character outside ASCII are looked up each time.
    int kernAdvance(uint32_t left, uint32_t right) {
      if (left >= kAsciiCount || right >= kAsciiCount)
        return stbtt_GetCodepointKernAdvance(&info, static_cast<int>(left), static_cast<int>(right));
      if (asciiKern.empty()) asciiKern.assign(kAsciiCount * kAsciiCount, kUnknownKern);
      int16_t& slot = asciiKern[left * kAsciiCount + right];
      if (slot != kUnknownKern) return slot;
      const int k = stbtt_GetCodepointKernAdvance(&info, static_cast<int>(left), static_cast<int>(right));
      if (k > INT16_MIN && k <= INT16_MAX) slot = static_cast<int16_t>(k);
      return k;
    }
  };
  Face faces[4];  // by FontStyle
};

namespace {

// Opening at the end makes tellg() give the size. Empty files and files above 64 MiB are refused
// before any memory is reserved, and a short read counts as failure.
bool readFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  if (!f) return false;
  const std::streamoff size = f.tellg();
  if (size <= 0 || size > (64 << 20)) return false;
  out.resize(static_cast<size_t>(size));
  f.seekg(0);
  return static_cast<bool>(f.read(reinterpret_cast<char*>(out.data()), size));
}

// A template because Font::Impl is private: a free function cannot name Face but can deduce it.
// stb_truetype keeps a pointer into face.data, so that vector must not be resized or released
// while face.info is in use.
template <class Face>
bool loadFace(const std::string& path, Face& face) {
  if (path.empty() || !readFile(path, face.data)) return false;
  const int offset = stbtt_GetFontOffsetForIndex(face.data.data(), 0);
  face.ok = offset >= 0 && stbtt_InitFont(&face.info, face.data.data(), offset) != 0;
  if (!face.ok) Debug::logError("Font: '" + path + "' is not a TrueType font");
  return face.ok;
}

constexpr int kPad = 1;

}  // namespace

// The atlas starts as white with zero alpha; glyphs change only the alpha, so the colour stays
// white everywhere.
Font::Font(std::unique_ptr<Impl> impl, int atlasSize)
    : Object("Font"), impl_(std::move(impl)), atlasSize_(std::clamp(atlasSize, 64, 4096)) {
  texture_ = Texture2D::create(atlasSize_, atlasSize_);
  texture_->setName("Font Atlas");
  texture_->setWrapMode(TextureWrapMode::Clamp);
  texture_->fill(Color32(255, 255, 255, 0));
  texture_->apply();
}

// Defined here because destroying impl_ needs the complete Impl, which the header only declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::string& regular, const std::string& bold, const std::string& italic,
                                 const std::string& boldItalic, int atlasSize) {
  auto impl = std::make_unique<Impl>();
  if (!loadFace(regular, impl->faces[0])) {
    Debug::logError("Font: cannot read '" + regular + "'");
    return nullptr;
  }
  // Results are ignored on purpose: an empty or unreadable path leaves the face not ok, and
  // faceFor() then substitutes another.
  loadFace(bold, impl->faces[1]);
  loadFace(italic, impl->faces[2]);
  loadFace(boldItalic, impl->faces[3]);
  // The constructor is private, so std::make_shared cannot be used.
  std::shared_ptr<Font> f(new Font(std::move(impl), atlasSize));
  const size_t slash = regular.find_last_of('/');
  std::string name = slash == std::string::npos ? regular : regular.substr(slash + 1);
  // "fonts/DejaVuSans.ttf" is named "DejaVuSans"; a file called just ".ttf" keeps its name.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ttf") == 0) name.resize(name.size() - 4);
  f->setName(name);
  return f;
}

// The static runs the search once, so a null result is remembered too and fonts installed later
// are not noticed. The first directory whose regular file opens decides the outcome.
std::shared_ptr<Font> Font::defaultFont() {
  static std::shared_ptr<Font> font = [] {
    const std::string dirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/", "/usr/share/fonts/dejavu/"};
    for (const auto& d : dirs) {
      std::ifstream probe(d + "DejaVuSans.ttf", std::ios::binary);
      if (!probe) continue;
      return load(d + "DejaVuSans.ttf", d + "DejaVuSans-Bold.ttf", d + "DejaVuSans-Oblique.ttf",
                  d + "DejaVuSans-BoldOblique.ttf");
    }
    Debug::logError("Font: DejaVu Sans is not installed (fonts-dejavu-core); UI text will not draw");
    return std::shared_ptr<Font>();
  }();
  return font;
}

// Bold italic falls back to bold, then regular; other missing styles and out-of-range values go
// straight to regular. Face 0 is a sure last resort because load() returns no font without it.
int Font::faceFor(FontStyle style) const {
  int i = static_cast<int>(style);
  if (i < 0 || i > 3) i = 0;
  if (impl_->faces[i].ok) return i;
  if (style == FontStyle::BoldAndItalic && impl_->faces[1].ok) return 1;
  return 0;
}

bool Font::hasFace(FontStyle style) const {
  const int i = static_cast<int>(style);
  return i >= 0 && i < 4 && impl_->faces[i].ok;
}

// Asks the regular face only. Index 0 is the missing-glyph entry.
bool Font::hasCharacter(uint32_t cp) const {
  return stbtt_FindGlyphIndex(&impl_->faces[0].info, static_cast<int>(cp)) != 0;
}

Font::Metrics Font::metrics(int pixelSize, FontStyle style) const {
  const auto& face = impl_->faces[faceFor(style)];
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(std::max(1, pixelSize)));
  return Metrics{ascent * scale, descent * scale, gap * scale};
}

// Const, yet it may fill the kerning table: constness does not reach through impl_.
float Font::kerning(uint32_t left, uint32_t right, int pixelSize, FontStyle style) const {
  auto& face = impl_->faces[faceFor(style)];
  const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(std::max(1, pixelSize)));
  return static_cast<float>(face.kernAdvance(left, right)) * scale;
}

// Clearing the map also destroys the entries that references returned by glyph() point to.
void Font::resetAtlas() {
  glyphs_.clear();
  shelfX_ = shelfY_ = kPad;
  shelfH_ = 0;
  texture_->fill(Color32(255, 255, 255, 0));
  texture_->apply();
  ++generation_;
}

// Fills shelves left to right, then opens a new one below the tallest glyph so far. In a 64 pixel
// atlas, 30x20 glyphs land at (1,1) and (32,1); the third would need 63 + 30 + 1 = 94, so it goes
// to (1,22). On failure the shelf position may already have moved.
bool Font::place(int w, int h, int& x, int& y) {
  if (w + 2 * kPad > atlasSize_ || h + 2 * kPad > atlasSize_) return false;
  if (shelfX_ + w + kPad > atlasSize_) {
    shelfX_ = kPad;
    shelfY_ += shelfH_ + kPad;
    shelfH_ = 0;
  }
  if (shelfY_ + h + kPad > atlasSize_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + kPad;
  shelfH_ = std::max(shelfH_, h);
  return true;
}

const Font::Glyph& Font::glyph(uint32_t codepoint, int pixelSize, FontStyle style) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  const int faceIndex = faceFor(style);
  // Size takes bits 2 to 15 and the face bits 0 and 1; the clamp to 512 keeps size out of the
  // codepoint bits. Using the face, not the style, lets styles that fall back share entries.
  const uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | (static_cast<uint64_t>(pixelSize) << 2) |
                       static_cast<uint64_t>(faceIndex);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  const auto& face = impl_->faces[faceIndex];
  const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(pixelSize));
  const int index = stbtt_FindGlyphIndex(&face.info, static_cast<int>(codepoint));
  Glyph g;
  int advance = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(&face.info, index, &advance, &lsb);
  g.advance = advance * scale;
  int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
  stbtt_GetGlyphBitmapBox(&face.info, index, scale, scale, &ix0, &iy0, &ix1, &iy1);
  const int w = ix1 - ix0, h = iy1 - iy0;
  // A glyph without pixels, such as a space, takes no atlas room but is still cached with its
  // advance.
  if (w > 0 && h > 0 && !stbtt_IsGlyphEmpty(&face.info, index)) {
    int ax = 0, ay = 0;
    if (!place(w, h, ax, ay)) {
      // Full: start over. Texts notice the new generation and ask for their glyphs again.
      resetAtlas();
      if (!place(w, h, ax, ay)) {
        Debug::logError("Font: a glyph of " + std::to_string(pixelSize) + " px does not fit the atlas");
        // Cached as invisible with a valid advance, so text keeps its spacing and the error is not
        // logged on every request.
        return glyphs_[key] = g;
      }
    }
    std::vector<unsigned char> bitmap(static_cast<size_t>(w) * h);
    stbtt_MakeGlyphBitmap(&face.info, bitmap.data(), w, h, w, scale, scale, index);
    // The packer counts rows from the top; the texture's row 0 is its bottom row.
    for (int row = 0; row < h; ++row) {
      const int ty = atlasSize_ - 1 - (ay + row);
      for (int col = 0; col < w; ++col)
        texture_->setPixel32(ax + col, ty, Color32(255, 255, 255, bitmap[static_cast<size_t>(row) * w + col]));
    }
    texture_->apply();
    const float s = static_cast<float>(atlasSize_);
    g.x0 = static_cast<float>(ix0);
    g.x1 = static_cast<float>(ix1);
    // stb_truetype boxes have y pointing down, so the edges swap and change sign: iy0 = -12, iy1 =
    // 3 become y0 = -3, y1 = 12.
    g.y0 = static_cast<float>(-iy1);
    g.y1 = static_cast<float>(-iy0);
    // Matches the flipped rows above: with a 1024 atlas, ay = 1 and h = 20, the pixels fill rows
    // 1003 to 1022 and v runs from 1003/1024 to 1023/1024.
    g.uvMin = Vector2(ax / s, (s - static_cast<float>(ay + h)) / s);
    g.uvMax = Vector2((ax + w) / s, (s - static_cast<float>(ay)) / s);
    g.visible = true;
  }
  return glyphs_[key] = g;
}

}  // namespace hm
