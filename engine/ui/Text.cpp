/*
 * Holds the settings of a label and turns them into a mesh through a cached TextGenerator. Most
 * setters end in changed(), which drops the cached layout and both preferred sizes.
 * cachedTextGenerator() lays the text out again only when its rect, color, font generation or
 * validity flag differs from the last run, and onPopulateMesh() copies the resulting quads. The
 * quads hold texture coordinates in the font's atlas, so a new font generation makes them stale.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace hm {

namespace {
// The font a label draws with: its own, else the default. A reference, so the looks of the mesh
// and layout checks (every label, every frame) need not copy the shared handle.
const std::shared_ptr<Font>& fontOf(const std::shared_ptr<Font>& own) {
  if (own) return own;
  // Created once, the first time a label without its own font asks, and then shared by such
  // labels.
  static const std::shared_ptr<Font> fallback = Font::defaultFont();
  return fallback;
}
}  // namespace

Text::Text() { setColor(Color(50.0f / 255, 50.0f / 255, 50.0f / 255, 1)); }

// The caches are left out, so the copy starts with an invalid layout and measures itself for its
// own rect.
Text::Text(const Text& o)
    : Graphic(o),
      text_(o.text_),
      font_(o.font_),
      fontSize_(o.fontSize_),
      fontStyle_(o.fontStyle_),
      lineSpacing_(o.lineSpacing_),
      richText_(o.richText_),
      alignment_(o.alignment_),
      hWrap_(o.hWrap_),
      vWrap_(o.vWrap_),
      bestFit_(o.bestFit_),
      minSize_(o.minSize_),
      maxSize_(o.maxSize_),
      visibleCharacters_(o.visibleCharacters_),
      pixelScale_(o.pixelScale_) {}

void Text::changed() {
  generatorValid_ = false;
  // A negative size means not measured yet; the preferred size getters test for it.
  prefWidth_ = prefHeight_ = -1;
  setAllDirty();
}

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed();
}

std::shared_ptr<Font> Text::font() const { return fontOf(font_); }

void Text::setFont(std::shared_ptr<Font> f) {
  font_ = std::move(f);
  changed();
}

void Text::setFontSize(int size) {
  size = std::clamp(size, 0, 1000);
  if (size == fontSize_) return;
  fontSize_ = size;
  changed();
}

void Text::setFontStyle(FontStyle s) {
  fontStyle_ = s;
  changed();
}

void Text::setLineSpacing(float s) {
  // NaN or infinity would spread into every line position, so it falls back to 1.
  lineSpacing_ = std::isfinite(s) ? s : 1.0f;
  changed();
}

void Text::setSupportRichText(bool v) {
  richText_ = v;
  changed();
}

void Text::setAlignment(TextAnchor a) {
  alignment_ = a;
  changed();
}

void Text::setHorizontalOverflow(HorizontalWrapMode m) {
  hWrap_ = m;
  changed();
}

void Text::setVerticalOverflow(VerticalWrapMode m) {
  vWrap_ = m;
  changed();
}

void Text::setResizeTextForBestFit(bool v) {
  bestFit_ = v;
  changed();
}

void Text::setResizeTextMinSize(int v) {
  minSize_ = std::clamp(v, 0, 1000);
  changed();
}

void Text::setResizeTextMaxSize(int v) {
  maxSize_ = std::clamp(v, 0, 1000);
  changed();
}

void Text::setVisibleCharacters(int n) {
  // All negative counts become -1, so going from -1 to -5 is no change.
  n = n < 0 ? -1 : n;
  if (n == visibleCharacters_) return;
  visibleCharacters_ = n;
  // The preferred sizes stay valid: hidden characters still take their place in the layout, so
  // only the mesh has to be rebuilt.
  generatorValid_ = false;
  setVerticesDirty();
}

// Skips line breaks just as the generator's character indices do, so passing this count to
// setVisibleCharacters() shows the whole text. "ab\ncd" counts 4.
int Text::characterCount() const {
  const std::string plain = richText_ ? RichText::strip(text_) : text_;
  int n = 0;
  size_t pos = 0;
  while (pos < plain.size()) {
    const char32_t cp = Utf8::decodeNext(plain, pos);
    if (cp != '\n' && cp != '\r') ++n;
  }
  return n;
}

void Text::setPixelScale(float scale) {
  // Written as !(scale > 0) so that NaN is caught as well as zero and negatives.
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1.0f;
  if (std::fabs(scale - pixelScale_) < 1e-4f) return;
  pixelScale_ = scale;
  generatorValid_ = false;
  setVerticesDirty();
}

TextGenerationSettings Text::generationSettings(Vector2 extents) const {
  TextGenerationSettings s;
  s.font = font();
  s.fontSize = fontSize_;
  s.fontStyle = fontStyle_;
  s.color = color();
  s.lineSpacing = lineSpacing_;
  s.richText = richText_;
  s.alignment = alignment_;
  s.horizontalOverflow = hWrap_;
  s.verticalOverflow = vWrap_;
  s.resizeTextForBestFit = bestFit_;
  s.resizeTextMinSize = minSize_;
  s.resizeTextMaxSize = maxSize_;
  s.generationExtents = extents;
  RectTransform* rt = gameObject() ? componentCast<RectTransform>(gameObject()->transform()) : nullptr;
  s.pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
  s.pixelScale = pixelScale_;
  s.visibleCharacters = visibleCharacters_;
  return s;
}

const TextGenerator& Text::cachedTextGenerator() const {
  RectTransform* rt = gameObject() ? componentCast<RectTransform>(gameObject()->transform()) : nullptr;
  const Vector2 extents = rt ? rt->rect().size() : Vector2(0, 0);
  const Font* f = fontOf(font_).get();
  const unsigned gen = f ? f->generation() : 0;
  const Color32 col(color());
  if (!generatorValid_ || !(extents == generatorExtents_) || gen != generatorFontGen_ || !(col == generatorColor_)) {
    generator_.populate(text_, generationSettings(extents));
    generatorValid_ = true;
    generatorColor_ = col;
    generatorExtents_ = extents;
    // Read again after populate(), which may itself reset the atlas while it fetches glyphs. With
    // the earlier number the fresh layout would look stale at once.
    generatorFontGen_ = f ? f->generation() : 0;
  }
  return generator_;
}

bool Text::meshStale() const {
  const Font* f = fontOf(font_).get();
  return f && f->generation() != generatorFontGen_;
}

std::shared_ptr<Texture> Text::mainTexture() const {
  const Font* f = fontOf(font_).get();
  return f ? std::static_pointer_cast<Texture>(f->texture()) : nullptr;
}

void Text::onPopulateMesh(VertexHelper& vh) {
  const TextGenerator& gen = cachedTextGenerator();
  for (const auto& q : gen.quads()) {
    // Corners run bottom left, top left, top right, bottom right. The two triangles share the
    // diagonal from corner 0 to corner 2, and the indices are offset by the vertices already in
    // the helper.
    const int start = vh.currentVertCount();
    vh.addVert(Vector3(q.corners[0].x, q.corners[0].y, 0), q.color, Vector2(q.uvMin.x, q.uvMin.y));
    vh.addVert(Vector3(q.corners[1].x, q.corners[1].y, 0), q.color, Vector2(q.uvMin.x, q.uvMax.y));
    vh.addVert(Vector3(q.corners[2].x, q.corners[2].y, 0), q.color, Vector2(q.uvMax.x, q.uvMax.y));
    vh.addVert(Vector3(q.corners[3].x, q.corners[3].y, 0), q.color, Vector2(q.uvMax.x, q.uvMin.y));
    vh.addTriangle(start, start + 1, start + 2);
    vh.addTriangle(start + 2, start + 3, start);
  }
}

float Text::preferredWidth() const {
  const auto f = font();
  if (!f) return 0;
  if (prefWidth_ < 0 || prefFontGen_ != f->generation()) {
    // The zero extents do no harm, as this measurement never wraps.
    prefWidth_ = TextGenerator::preferredWidth(text_, generationSettings(Vector2(0, 0)));
    prefFontGen_ = f->generation();
    // Both sizes share prefFontGen_. Once it is updated here, a height measured with the old
    // generation would pass as current, so it is dropped.
    prefHeight_ = -1;
  }
  return prefWidth_;
}

float Text::preferredHeight() const {
  const auto f = font();
  if (!f) return 0;
  RectTransform* rt = gameObject() ? componentCast<RectTransform>(gameObject()->transform()) : nullptr;
  const float width = rt ? rt->rect().width : 0;
  // Wrapping makes the height depend on the width, so the width it was measured for is part of the
  // key.
  if (prefHeight_ < 0 || prefHeightForWidth_ != width || prefFontGen_ != f->generation()) {
    prefHeight_ = TextGenerator::preferredHeight(text_, generationSettings(Vector2(width, 0)));
    prefHeightForWidth_ = width;
    prefFontGen_ = f->generation();
  }
  return prefHeight_;
}

}  // namespace hm
