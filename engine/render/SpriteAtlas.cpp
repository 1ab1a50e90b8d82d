/*
 * Draws simple labelled shapes on the CPU and packs them into shared texture pages, giving each
 * one out as a Sprite. The first request reads art/sprites.json; a name not yet drawn then takes
 * its listed entry, or one made up from the name, and is drawn into the next free slot. Sprites
 * are cached by name, so asking again returns the same object. Everything lives in one static
 * State with no lock, so calls must not overlap between threads. Slots are handed out in order of
 * first use and are freed only by reload().
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "engine/app/Debug.h"
#include "engine/core/Resources.h"

#include <stb_easy_font.h>

namespace hm {

namespace {

enum class Shape { Square, Rounded, Circle, Ring, Diamond, Triangle, Star, Hexagon };

struct Entry {
  Shape shape = Shape::Rounded;
  Color fill = Color::white();
  Color labelColor = Color::white();
  bool hasLabelColor = false;
  std::string label;
  bool outline = true;
  int border = 0;  // pixels kept unstretched by sliced UI images
};

// Every cell has this many spare pixels on each side, so two neighbours are 4 pixels apart and the
// first cell of a page starts at (2, 2).
constexpr int kGutter = 2;
constexpr int kStride = SpriteAtlas::kCellSize + kGutter * 2;
constexpr int kPerRow = SpriteAtlas::kPageSize / kStride;
constexpr int kPerPage = kPerRow * kPerRow;

// listed holds what the file describes and order its names in file order, while sprites and pages
// hold only what has been drawn so far. used counts the slots taken over all pages.
struct State {
  bool loaded = false;
  std::unordered_map<std::string, Entry> listed;
  std::vector<std::string> order;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
  std::vector<std::shared_ptr<Texture2D>> pages;
  int used = 0;
};

State& st() {
  static State s;
  return s;
}

Shape shapeFromName(const std::string& s, bool& ok) {
  ok = true;
  if (s == "square") return Shape::Square;
  if (s == "rounded") return Shape::Rounded;
  if (s == "circle") return Shape::Circle;
  if (s == "ring") return Shape::Ring;
  if (s == "diamond") return Shape::Diamond;
  if (s == "triangle") return Shape::Triangle;
  if (s == "star") return Shape::Star;
  if (s == "hexagon") return Shape::Hexagon;
  ok = false;
  return Shape::Rounded;
}

void load() {
  State& s = st();
  // Set before reading, so a missing or broken file is reported once and not read again on every
  // request.
  s.loaded = true;
  auto text = Resources::readContentFile("art/sprites.json");
  if (!text) {
    Debug::logWarning("art/sprites.json is missing; every sprite is drawn from its name");
    return;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // check catches.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("sprites") || !j["sprites"].is_array()) {
    Debug::logError("art/sprites.json is not a {\"sprites\": [...]} document; every sprite is drawn from its name");
    return;
  }
  for (auto& item : j["sprites"]) {
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
      Debug::logError("art/sprites.json: an entry without a name is skipped");
      continue;
    }
    const std::string name = item["name"].get<std::string>();
    Entry e;
    if (item.contains("shape") && item["shape"].is_string()) {
      bool ok = false;
      e.shape = shapeFromName(item["shape"].get<std::string>(), ok);
      if (!ok) Debug::logError("art/sprites.json: \"" + name + "\" has an unknown shape; drawn rounded");
    }
    // Writes to out only when the key holds a valid colour, so the defaults in Entry survive a bad
    // or absent one. The result tells whether a colour was set; for the label it decides if
    // drawCell picks its own text colour.
    auto colour = [&](const char* key, Color& out) {
      if (!item.contains(key)) return false;
      auto c = item[key].is_string() ? Color::fromHex(item[key].get<std::string>()) : std::nullopt;
      if (!c) {
        Debug::logError(std::string("art/sprites.json: \"") + name + "\" has a bad " + key + "; default kept");
        return false;
      }
      out = *c;
      return true;
    };
    colour("color", e.fill);
    e.hasLabelColor = colour("labelColor", e.labelColor);
    if (item.contains("label") && item["label"].is_string()) e.label = item["label"].get<std::string>();
    if (item.contains("outline") && item["outline"].is_boolean()) e.outline = item["outline"].get<bool>();
    // Half a cell at most, so borders from opposite sides can meet but not overlap.
    if (item.contains("border") && item["border"].is_number_integer())
      e.border = std::clamp(item["border"].get<int>(), 0, SpriteAtlas::kCellSize / 2);
    // When a name is listed twice the later entry wins but the name keeps its first place in
    // order.
    if (!s.listed.count(name)) s.order.push_back(name);
    s.listed[name] = e;
  }
}

// 32-bit FNV-1a. The result depends on the bytes alone, so a made-up colour is the same on every
// run, which std::hash does not promise.
uint32_t hashName(const std::string& n) {
  uint32_t h = 2166136261u;
  for (unsigned char c : n) h = (h ^ c) * 16777619u;
  return h;
}

// An unlisted name still gets a stable look of its own.
Entry madeUp(const std::string& name) {
  Entry e;
  const uint32_t h = hashName(name);
  e.fill = Color::HSVToRGB(static_cast<float>(h % 360) / 360.0f, 0.55f, 0.85f);
  std::string label;
  bool start = true;
  for (char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Takes the first character of each word, plus capitals and digits, up to three: "fireBall2"
    // gives FB2, "ice_wall" gives IW and "HUDIcon" gives HUD.
    if (std::isalnum(u) && (start || std::isupper(u) || std::isdigit(u))) label += static_cast<char>(std::toupper(u));
    start = !std::isalnum(u);
    if (label.size() >= 3) break;
  }
  // A name with no letter or digit is labelled with its first character.
  if (label.empty() && !name.empty()) label = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
  e.label = label;
  return e;
}

// Signed distance (negative inside) to the shape, in cell units where the cell spans [-1, 1].
float shapeDistance(Shape shape, float x, float y) {
  const float ax = std::fabs(x), ay = std::fabs(y);
  switch (shape) {
    case Shape::Square: return std::max(ax, ay) - 1.0f;
    case Shape::Rounded: {
      // The straight part reaches 0.62 and the corner radius adds 0.3, so the sides lie at 0.92:
      // for (0.92, 0) the terms are 0.3 + 0 - 0.3 = 0.
      const float r = 0.3f, h = 0.92f - r;
      const float qx = std::max(ax - h, 0.0f), qy = std::max(ay - h, 0.0f);
      return std::sqrt(qx * qx + qy * qy) + std::min(std::max(ax - h, ay - h), 0.0f) - r;
    }
    case Shape::Circle: return std::sqrt(x * x + y * y) - 0.9f;
    // A band 0.18 to each side of radius 0.72, so it is filled from 0.54 to 0.90.
    case Shape::Ring: return std::fabs(std::sqrt(x * x + y * y) - 0.72f) - 0.18f;
    case Shape::Diamond: return (ax + ay - 0.92f) * 0.7071f;
    case Shape::Triangle: {
      // Pointing up, base at the bottom.
      const float k = std::sqrt(3.0f);
      float px = ax, py = y + 0.3f;
      // The larger of the distances to a slanted side and to the base; ax mirrors the one side
      // onto both. The tip comes out at y = 0.9 and the base at y = -0.9.
      return std::max((k * px + py) * 0.5f - 0.6f, -py - 0.6f);
    }
    case Shape::Hexagon: return std::max(ax * 0.866f + ay * 0.5f, ay) - 0.85f;
    case Shape::Star: {
      const float a = std::atan2(y, x), r = std::sqrt(x * x + y * y);
      // The absolute cosine of 2.5 times the angle peaks five times in a turn, giving five points
      // with a radius between 0.5 and 0.95. The value returned is measured along the ray from the
      // centre, not to the nearest edge.
      const float spike = 0.5f + 0.45f * std::pow(std::fabs(std::cos(2.5f * (a + 1.5707963f))), 3.0f);
      return r - spike;
    }
  }
  return 1.0f;
}

// Returns how much of each pixel the text covers, from 0 to 1, in rows from the bottom up to match
// the loop in drawCell. An empty label gives all zeros.
std::vector<float> labelCoverage(const std::string& label, int size) {
  std::vector<float> cov(static_cast<size_t>(size) * static_cast<size_t>(size), 0.0f);
  if (label.empty()) return cov;
  std::string text = label.substr(0, 6);
  std::vector<char> buf(text.size() * 300 + 1024);
  const int quads = stb_easy_font_print(0, 0, text.data(), nullptr, buf.data(), static_cast<int>(buf.size()));
  const float w = static_cast<float>(stb_easy_font_width(text.data()));
  const float h = 7.0f;  // cap height of the font
  if (w <= 0) return cov;
  // Fits the text into 70% of the width and 42% of the height, whichever is tighter: at size 100,
  // a text 20 wide gets min(70 / 20, 42 / 7) = 3.5.
  const float scale = std::min(static_cast<float>(size) * 0.7f / w, static_cast<float>(size) * 0.42f / h);
  const float ox = (static_cast<float>(size) - w * scale) * 0.5f;
  const float oy = (static_cast<float>(size) - h * scale) * 0.5f;
  for (int q = 0; q < quads; ++q) {
    const float* v = reinterpret_cast<const float*>(buf.data() + static_cast<size_t>(q) * 64);
    // Each vertex is 16 bytes: x, y, z, colour; the quad is axis-aligned.
    float x0 = v[0], y0 = v[1], x1 = v[0], y1 = v[1];
    for (int k = 1; k < 4; ++k) {
      const float* p = reinterpret_cast<const float*>(buf.data() + static_cast<size_t>(q) * 64 + static_cast<size_t>(k) * 16);
      x0 = std::min(x0, p[0]); x1 = std::max(x1, p[0]);
      y0 = std::min(y0, p[1]); y1 = std::max(y1, p[1]);
    }
    const float px0 = ox + x0 * scale, px1 = ox + x1 * scale, py0 = oy + y0 * scale, py1 = oy + y1 * scale;
    for (int py = std::max(0, static_cast<int>(py0)); py < std::min(size, static_cast<int>(std::ceil(py1))); ++py)
      for (int px = std::max(0, static_cast<int>(px0)); px < std::min(size, static_cast<int>(std::ceil(px1))); ++px) {
        // The overlap of the quad with this pixel along each axis; their product is the covered
        // area. Quads that share a pixel add up, capped at 1.
        const float cx = std::min(px1, static_cast<float>(px + 1)) - std::max(px0, static_cast<float>(px));
        const float cy = std::min(py1, static_cast<float>(py + 1)) - std::max(py0, static_cast<float>(py));
        if (cx > 0 && cy > 0) {
          // Font rows grow downwards; texture rows grow upwards.
          float& c = cov[static_cast<size_t>(size - 1 - py) * static_cast<size_t>(size) + static_cast<size_t>(px)];
          c = std::min(1.0f, c + cx * cy);
        }
      }
  }
  return cov;
}

void drawCell(Texture2D& page, int cellX, int cellY, const Entry& e) {
  const int n = SpriteAtlas::kCellSize;
  const std::vector<float> label = labelCoverage(e.label, n);
  const Color outline = Color(e.fill.r * 0.55f, e.fill.g * 0.55f, e.fill.b * 0.55f, e.fill.a);
  // Without a colour of its own the label is dark on bright fills and white on the rest.
  const Color text = e.hasLabelColor ? e.labelColor : (e.fill.grayscale() > 0.6f ? Color(0.1f, 0.1f, 0.12f, 1) : Color::white());
  const float px = 2.0f / static_cast<float>(n);  // one pixel in cell units
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // 4x4 samples per pixel for smooth edges.
      float inside = 0, edge = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f) * px - 1.0f;
          const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f) * px - 1.0f;
          const float d = shapeDistance(e.shape, u, v);
          if (d <= 0) {
            inside += 1;
            // The outline is the outermost 0.1 cell units inside the shape. These samples are
            // counted in inside too, so edge never exceeds it.
            if (e.outline && d > -0.1f) edge += 1;
          }
        }
      inside /= 16.0f;
      edge /= 16.0f;
      Color c = e.fill;
      // The outline's share of the covered samples only: 8 of 16 inside with 4 of them on the edge
      // mixes half and half. The check avoids dividing by zero.
      if (inside > 0) c = Color::lerp(e.fill, outline, edge / inside);
      const float l = label[static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x)];
      c = Color::lerp(c, text, l);
      // The larger of the two keeps label pixels visible where they stick out of the shape or
      // cross a ring's hole.
      c.a = e.fill.a * std::max(inside, l);
      page.setPixel(cellX + x, cellY + y, c);
    }
  // Repeat the edge pixels into the gutter so filtering at the sprite's edge never picks up a
  // neighbour.
  for (int g = 1; g <= kGutter; ++g)
    for (int i = -kGutter; i < n + kGutter; ++i) {
      // i runs past both ends of the cell and is clamped, which fills the gutter's corners with
      // the cell's corner pixels.
      const int ci = std::clamp(i, 0, n - 1);
      page.setPixel32(cellX + i, cellY - g, page.getPixel32(cellX + ci, cellY));
      page.setPixel32(cellX + i, cellY + n - 1 + g, page.getPixel32(cellX + ci, cellY + n - 1));
      page.setPixel32(cellX - g, cellY + i, page.getPixel32(cellX, cellY + ci));
      page.setPixel32(cellX + n - 1 + g, cellY + i, page.getPixel32(cellX + n - 1, cellY + ci));
    }
}

std::shared_ptr<Sprite> make(const std::string& name, const Entry& e) {
  State& s = st();
  // Slots fill a page row by row. With 4 cells to a row, slot 21 would be on page 1 at place 5,
  // that is column 1, row 1.
  const int slot = s.used++;
  const size_t pageIndex = static_cast<size_t>(slot / kPerPage);
  while (s.pages.size() <= pageIndex) {
    auto t = std::make_shared<Texture2D>(SpriteAtlas::kPageSize, SpriteAtlas::kPageSize);
    // Cleared to transparent so that slots not yet drawn show nothing.
    t->fill(Color32(0, 0, 0, 0));
    t->setName("SpriteAtlas " + std::to_string(s.pages.size()));
    t->setWrapMode(TextureWrapMode::Clamp);
    s.pages.push_back(t);
  }
  const int inPage = slot % kPerPage;
  const int cellX = (inPage % kPerRow) * kStride + kGutter;
  const int cellY = (inPage / kPerRow) * kStride + kGutter;
  auto& page = s.pages[pageIndex];
  drawCell(*page, cellX, cellY, e);
  page->apply();
  const float b = static_cast<float>(e.border);
  auto sprite = Sprite::create(page, Rect(static_cast<float>(cellX), static_cast<float>(cellY), SpriteAtlas::kCellSize,
                                          SpriteAtlas::kCellSize),
                               {0.5f, 0.5f}, 100.0f, {b, b, b, b});
  sprite->setName(name);
  return sprite;
}

}  // namespace

std::shared_ptr<Sprite> SpriteAtlas::get(const std::string& name) {
  State& s = st();
  if (!s.loaded) load();
  if (name.empty()) {
    Debug::logError("SpriteAtlas: a sprite was asked for without a name; white given");
    return white();
  }
  auto it = s.sprites.find(name);
  if (it != s.sprites.end()) return it->second;
  auto listed = s.listed.find(name);
  auto sprite = make(name, listed != s.listed.end() ? listed->second : madeUp(name));
  s.sprites[name] = sprite;
  return sprite;
}

std::shared_ptr<Sprite> SpriteAtlas::white() {
  State& s = st();
  if (!s.loaded) load();
  // The leading control character keeps this entry apart from a sprite that is really named
  // "white".
  const std::string key = "\x01white";
  auto it = s.sprites.find(key);
  if (it != s.sprites.end()) return it->second;
  Entry e;
  e.shape = Shape::Square;
  e.outline = false;
  auto sprite = make("White", e);
  s.sprites[key] = sprite;
  return sprite;
}

bool SpriteAtlas::isListed(const std::string& name) {
  if (!st().loaded) load();
  return st().listed.count(name) > 0;
}

std::vector<std::string> SpriteAtlas::listedNames() {
  if (!st().loaded) load();
  return st().order;
}

// Counts pages drawn so far without loading anything, so it is 0 until a first sprite is made.
size_t SpriteAtlas::pageCount() { return st().pages.size(); }

std::shared_ptr<Texture2D> SpriteAtlas::page(size_t index) {
  return index < st().pages.size() ? st().pages[index] : nullptr;
}

// The file is read again on the next request and drawing restarts at slot 0 of a new page. Sprites
// still held elsewhere keep their old page alive through its shared_ptr and go on showing the old
// art until they are fetched again.
void SpriteAtlas::reload() { st() = State{}; }

}  // namespace hm
