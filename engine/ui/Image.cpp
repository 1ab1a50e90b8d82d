/*
 * Turns a sprite and a rect into UI geometry, and answers layout and hit-test questions about the
 * same picture. Setters store a value and mark the graphic dirty; onPopulateMesh later takes the
 * drawing rect, the sprite's UVs and the colour and passes them to the populate method for the
 * current type. Sizes in sprite pixels become canvas units through pixelsPerUnit, with an extra
 * multiplier for borders and tiles. Radial fills are built as a polygon around a centre and
 * emitted as a triangle fan.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace hm {

void Image::setSprite(std::shared_ptr<Sprite> s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  // The sprite affects the texture and the preferred size as well as the vertices, so everything
  // is marked dirty.
  setAllDirty();
}

void Image::setOverrideSprite(std::shared_ptr<Sprite> s) {
  if (s == overrideSprite_) return;
  overrideSprite_ = std::move(s);
  setAllDirty();
}

void Image::setType(Type t) {
  if (t == type_) return;
  type_ = t;
  setAllDirty();
}
void Image::setPreserveAspect(bool v) {
  preserveAspect_ = v;
  // Only the geometry depends on this value, as with the fill settings below, so layout and
  // material are left alone.
  setVerticesDirty();
}
void Image::setFillCenter(bool v) {
  fillCenter_ = v;
  setVerticesDirty();
}
void Image::setFillMethod(FillMethod m) {
  fillMethod_ = m;
  setVerticesDirty();
}
void Image::setFillOrigin(int origin) {
  fillOrigin_ = origin;
  setVerticesDirty();
}
void Image::setFillAmount(float amount) {
  // NaN and both infinities become 0, so an infinite amount empties the image instead of filling
  // it. A NaN would also defeat the equality test below.
  if (!std::isfinite(amount)) amount = 0;
  amount = Mathf::clamp01(amount);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  setVerticesDirty();
}
void Image::setFillClockwise(bool v) {
  fillClockwise_ = v;
  setVerticesDirty();
}
void Image::setPixelsPerUnitMultiplier(float m) {
  // The multiplier is a divisor for borders and tiles, so it is held at 0.01 or more. NaN fails
  // the comparison and ends up there too.
  ppuMultiplier_ = (m > 0.01f && std::isfinite(m)) ? m : 0.01f;
  setAllDirty();
}

// Ratio of the sprite's density to the canvas's reference density: 200 over 100 gives 2, so 64
// sprite pixels cover 32 canvas units. Missing or non-positive values fall back, which keeps the
// result above 0 for the divisions that use it.
float Image::pixelsPerUnit() const {
  const auto& s = activeSprite();
  const float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
  const Canvas* c = canvas();
  const float ref = c && c->referencePixelsPerUnit > 0 ? c->referencePixelsPerUnit : 100.0f;
  const float ppu = spritePpu / ref;
  return ppu > 0 ? ppu : 1.0f;
}

std::shared_ptr<Texture> Image::mainTexture() const {
  const auto& s = activeSprite();
  return s ? std::static_pointer_cast<Texture>(s->texture()) : nullptr;
}

void Image::setNativeSize() {
  const auto& s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  const float ppu = pixelsPerUnit();
  // Brings the anchors together first, so that the size delta is the full size and not an offset
  // from a stretched parent size.
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta(Vector2(s->rect().width / ppu, s->rect().height / ppu));
}

float Image::preferredWidth() const {
  const auto& s = activeSprite();
  if (!s) return 0;
  // Sliced and tiled images can fill any larger area, so they ask only for their left and right
  // borders. The multiplier counts here because it scales those borders when drawn.
  if (type_ == Type::Sliced || type_ == Type::Tiled) {
    const Vector4 b = s->border();
    return (b.x + b.z) / (pixelsPerUnit() * ppuMultiplier_);
  }
  return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
  const auto& s = activeSprite();
  if (!s) return 0;
  if (type_ == Type::Sliced || type_ == Type::Tiled) {
    const Vector4 b = s->border();
    return (b.y + b.w) / (pixelsPerUnit() * ppuMultiplier_);
  }
  return s->rect().height / pixelsPerUnit();
}

Rect Image::spriteUv() const {
  const auto& s = activeSprite();
  return s ? s->uvRect() : Rect(0, 0, 1, 1);
}

Rect Image::drawingRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect();
  const auto& s = activeSprite();
  if (preserveAspect_ && s && s->rect().width > 0 && s->rect().height > 0 && r.width > 0 && r.height > 0) {
    const float spriteRatio = s->rect().width / s->rect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rt->pivot();
    // A sprite wider than the rect keeps the width and loses height; the pivot decides where the
    // spare space goes. A 200x100 sprite in a 100x100 rect gets h = 50, and pivot.y 0.5 moves it
    // up by 25.
    if (spriteRatio > rectRatio) {
      const float h = r.width / spriteRatio;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    } else {
      const float w = r.height * spriteRatio;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    }
  }
  return r;
}

void Image::onPopulateMesh(VertexHelper& vh) {
  const Rect r = drawingRect();
  // Written as negated comparisons so that NaN sizes are rejected as well.
  if (!(r.width > 0) || !(r.height > 0)) return;
  const Rect uv = spriteUv();
  const Color32 c(color());
  // Slicing and tiling need a sprite's borders and size, so without one they fall back to a plain
  // rect. Filled still works, since it only cuts the rect.
  switch (activeSprite() ? type_ : (type_ == Type::Filled ? Type::Filled : Type::Simple)) {
    case Type::Simple:
      populateSimple(vh, r, uv, c);
      break;
    case Type::Sliced:
      populateSliced(vh, r, uv, c);
      break;
    case Type::Tiled:
      populateTiled(vh, r, uv, c);
      break;
    case Type::Filled:
      populateFilled(vh, r, uv, c);
      break;
  }
}

void Image::populateSimple(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const {
  vh.addRect(r.min(), r.max(), c, uv.min(), uv.max());
}

void Image::populateSliced(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const {
  const auto& s = activeSprite();
  Vector4 b = s ? s->border() : Vector4();
  // Past this point s is dereferenced without a check; onPopulateMesh picks this method only when
  // there is an active sprite.
  if (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0) {
    populateSimple(vh, r, uv, c);
    return;
  }
  const float texW = static_cast<float>(s->texture()->width());
  const float texH = static_cast<float>(s->texture()->height());
  const float ppu = pixelsPerUnit() * ppuMultiplier_;
  // Border components are in the order left, bottom, right, top.
  float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
  // A rect smaller than its borders squeezes them in proportion rather than overlapping.
  if (left + right > r.width && left + right > 0) {
    // Borders of 30 and 30 in a width of 40 give k = 2/3, so 20 each and no middle column.
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  // The UV cuts use the full border in texture pixels, not the squeezed sizes, so a squeezed
  // border still shows all of its art.
  const float us[4] = {uv.xMin(), uv.xMin() + b.x / texW, uv.xMax() - b.z / texW, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + b.y / texH, uv.yMax() - b.w / texH, uv.yMax()};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter_) continue;
      // Skips cells with no area, which occur where a border is 0 or the borders use up the whole
      // rect.
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      vh.addRect(Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), c, Vector2(us[x], vs[y]),
                 Vector2(us[x + 1], vs[y + 1]));
    }
  }
}

void Image::populateTiled(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const {
  const auto& s = activeSprite();
  const float ppu = pixelsPerUnit() * ppuMultiplier_;
  const float tileW = s->rect().width / ppu;
  const float tileH = s->rect().height / ppu;
  // Too many tiles would flood the draw list: stretch once instead.
  if (!(tileW > 1e-3f) || !(tileH > 1e-3f) || (r.width / tileW) * (r.height / tileH) > 16384.0f) {
    populateSimple(vh, r, uv, c);
    return;
  }
  // Tiles start at the lower left. The small tolerance stops rounding in the running sum from
  // adding a sliver at the far edge.
  for (float y = r.yMin(); y < r.yMax() - 1e-4f; y += tileH) {
    const float y1 = std::min(y + tileH, r.yMax());
    const float fv = (y1 - y) / tileH;
    for (float x = r.xMin(); x < r.xMax() - 1e-4f; x += tileW) {
      const float x1 = std::min(x + tileW, r.xMax());
      // The last tile is cut, not squeezed: tiles of 32 across 80 leave 16, so fu = 0.5 and only
      // half of the sprite's width is sampled.
      const float fu = (x1 - x) / tileW;
      vh.addRect(Vector2(x, y), Vector2(x1, y1), c, uv.min(),
                 Vector2(uv.xMin() + uv.width * fu, uv.yMin() + uv.height * fv));
    }
  }
}

namespace {

// Maps a point in r to the same relative place in uv; a side without length maps to the lower edge
// of uv.
Vector2 uvAt(const Rect& r, const Rect& uv, Vector2 p) {
  const float fx = r.width > 0 ? (p.x - r.x) / r.width : 0;
  const float fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
  return Vector2(uv.x + uv.width * fx, uv.y + uv.height * fy);
}

// Where a ray from `c` at `deg` leaves the rect.
Vector2 boundaryPoint(const Rect& r, Vector2 c, float deg) {
  const float rad = deg * Mathf::Deg2Rad;
  float dx = std::cos(rad), dy = std::sin(rad);
  // At 90 degrees the float cosine is tiny but not zero. With the centre on a side of the rect,
  // that would give t = 0 and collapse the point onto the centre, so near-zero components are
  // snapped.
  if (std::fabs(dx) < 1e-6f) dx = 0;
  if (std::fabs(dy) < 1e-6f) dy = 0;
  float t = Mathf::Infinity;
  // Each side ahead of the ray gives a distance; the smallest is where it leaves the rect.
  if (dx > 0) t = std::min(t, (r.xMax() - c.x) / dx);
  if (dx < 0) t = std::min(t, (r.xMin() - c.x) / dx);
  if (dy > 0) t = std::min(t, (r.yMax() - c.y) / dy);
  if (dy < 0) t = std::min(t, (r.yMin() - c.y) / dy);
  if (!std::isfinite(t) || t < 0) t = 0;
  return Vector2(c.x + dx * t, c.y + dy * t);
}

}  // namespace

// Angles are in degrees, counterclockwise from the right. The result is the centre, the point
// where the fill starts, the rect corners passed on the way, and the point where it ends. For a
// square with Radial360 from the bottom, clockwise at 0.5, that is the centre, bottom middle,
// lower left, upper left and top middle.
std::vector<Vector2> Image::radialFillPolygon(const Rect& r, FillMethod method, int origin, float amount,
                                              bool clockwise) {
  std::vector<Vector2> pts;
  amount = Mathf::clamp01(amount);
  if (amount <= 0 || r.width <= 0 || r.height <= 0) return pts;
  Vector2 center = r.center();
  float range = 360, start = 0;
  const float sign = clockwise ? -1.0f : 1.0f;
  if (method == FillMethod::Radial360) {
    static const float starts[4] = {-90, 0, 90, 180};  // Bottom, Right, Top, Left
    start = starts[std::clamp(origin, 0, 3)];
  } else {
    // The fill sweeps the interior range [a, a + range] from one end.
    float a = 0;
    if (method == FillMethod::Radial180) {
      range = 180;
      switch (std::clamp(origin, 0, 3)) {
        case 0: center = Vector2(r.center().x, r.yMin()); a = 0; break;     // Bottom
        case 1: center = Vector2(r.xMin(), r.center().y); a = -90; break;   // Left
        case 2: center = Vector2(r.center().x, r.yMax()); a = 180; break;   // Top
        default: center = Vector2(r.xMax(), r.center().y); a = 90; break;   // Right
      }
    } else {
      range = 90;
      switch (std::clamp(origin, 0, 3)) {
        case 0: center = Vector2(r.xMin(), r.yMin()); a = 0; break;     // BottomLeft
        case 1: center = Vector2(r.xMin(), r.yMax()); a = -90; break;   // TopLeft
        case 2: center = Vector2(r.xMax(), r.yMax()); a = 180; break;   // TopRight
        default: center = Vector2(r.xMax(), r.yMin()); a = 90; break;   // BottomRight
      }
    }
    // The interior range is the same in both directions, so a clockwise fill starts at its far
    // end: Radial90 at BottomLeft starts at 90 and sweeps down to 0.
    start = clockwise ? a + range : a;
  }
  const float sweep = amount * range;
  pts.push_back(center);
  pts.push_back(boundaryPoint(r, center, start));
  struct CornerAt {
    float offset;
    Vector2 p;
  };
  std::vector<CornerAt> corners;
  const Vector2 cs[4] = {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())};
  for (const Vector2& k : cs) {
    const Vector2 d = k - center;
    // For Radial90 the centre is itself a corner, which has no direction to measure.
    if (d.sqrMagnitude() < 1e-10f) continue;
    float deg = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // Angle from the start in the direction of the fill, wrapped to 0..360. In the example above
    // the lower left corner lies at -135 and the start at -90, so the offset is 45.
    float offset = Mathf::repeat(sign * (deg - start), 360.0f);
    if (offset >= 360.0f - 1e-3f) offset = 0;
    // Corners on the start or end ray are left out, because boundaryPoint already supplies those
    // points.
    if (offset > 1e-3f && offset < sweep - 1e-3f) corners.push_back({offset, k});
  }
  // The fan needs its outline in sweep order, while cs has a fixed order of its own.
  std::sort(corners.begin(), corners.end(), [](const CornerAt& x, const CornerAt& y) { return x.offset < y.offset; });
  for (auto& k : corners) pts.push_back(k.p);
  pts.push_back(boundaryPoint(r, center, start + sign * sweep));
  return pts;
}

void Image::populateFilled(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const {
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Rect f = r;
    if (fillMethod_ == FillMethod::Horizontal) {
      const float w = r.width * fillAmount_;
      // Keeps the right edge in place: width 200 at 0.25 gives a strip of 50 starting at xMax -
      // 50.
      if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right)) f.x = r.xMax() - w;
      f.width = w;
    } else {
      const float h = r.height * fillAmount_;
      if (fillOrigin_ == static_cast<int>(OriginVertical::Top)) f.y = r.yMax() - h;
      f.height = h;
    }
    // UVs are taken relative to the full rect, so the fill reveals part of the sprite instead of
    // squeezing it.
    vh.addRect(f.min(), f.max(), c, uvAt(r, uv, f.min()), uvAt(r, uv, f.max()));
    return;
  }
  // A full radial fill is just the rect, so one quad replaces the fan.
  if (fillAmount_ >= 1) {
    populateSimple(vh, r, uv, c);
    return;
  }
  const auto pts = radialFillPolygon(r, fillMethod_, fillOrigin_, fillAmount_, fillClockwise_);
  if (pts.size() < 3) return;
  // The helper may already hold vertices, so the indices are offset by the current count.
  const int base = vh.currentVertCount();
  for (const Vector2& p : pts) vh.addVert(Vector3(p.x, p.y, 0), c, uvAt(r, uv, p));
  // All triangles share the centre at index 0; 5 points give 3 triangles.
  for (size_t i = 1; i + 1 < pts.size(); ++i)
    vh.addTriangle(base, base + static_cast<int>(i), base + static_cast<int>(i) + 1);
}

bool Image::isRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  // A threshold of 0 or less accepts the point without looking at pixels, and one above 1 can't be
  // reached by any alpha.
  if (alphaHitTestMinimumThreshold <= 0) return true;
  if (alphaHitTestMinimumThreshold > 1) return false;
  const auto& s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt || !s->texture()) return true;
  Vector2 local;
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) return false;
  const Rect r = drawingRect();
  // With preserved aspect the drawn area can be smaller than the rect, and points in the empty
  // margin miss.
  if (!r.contains(local)) return false;
  const Rect uv = spriteUv();
  const Vector2 tc = uvAt(r, uv, local);
  const auto& tex = s->texture();
  // Scales the UV by the whole texture's size, since the sprite's UV rect is already a region
  // within it: 0.5 of a width of 64 is column 32.
  const int px = static_cast<int>(tc.x * static_cast<float>(tex->width()));
  const int py = static_cast<int>(tc.y * static_cast<float>(tex->height()));
  return tex->getPixel(px, py).a >= alphaHitTestMinimumThreshold;
}

}  // namespace hm
