/*
 * Keeps an image as one row-major array of width_ * height_ colours, a size that construction,
 * setPixels32() and resize() all preserve. Pixel writes change this array alone and leave version_
 * as it is, so apply() must follow them before a back end sees the new picture; resize() raises
 * version_ itself.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/app/Debug.h"

namespace hm {

namespace {
// The lower bound of 1 keeps width_ - 1 and height_ - 1 valid as clamp limits in getPixel32().
int clampSize(int v, const char* what) {
  if (v >= 1 && v <= Texture2D::kMaxSize) return v;
  Debug::logError(std::string("Texture2D ") + what + " " + std::to_string(v) + " is outside 1.." +
                  std::to_string(Texture2D::kMaxSize) + "; clamped");
  return std::clamp(v, 1, Texture2D::kMaxSize);
}
}  // namespace

Texture2D::Texture2D(int width, int height) : Texture("Texture2D", Kind::Texture2D) {
  width_ = clampSize(width, "width");
  height_ = clampSize(height, "height");
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(255, 255, 255, 255));
}

// The delegated constructor fills the image with white first, so a list of the wrong length leaves
// a plain white texture.
Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels) : Texture2D(width, height) {
  setPixels32(std::move(pixels));
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
  static std::shared_ptr<Texture2D> t = [] {
    auto x = std::make_shared<Texture2D>(4, 4);
    x->setName("white");
    return x;
  }();
  return t;
}

std::shared_ptr<Texture2D> Texture2D::blackTexture() {
  static std::shared_ptr<Texture2D> t = [] {
    auto x = std::make_shared<Texture2D>(4, 4);
    x->setName("black");
    x->fill(Color32(0, 0, 0, 255));
    return x;
  }();
  return t;
}

Color Texture2D::getPixel(int x, int y) const { return static_cast<Color>(getPixel32(x, y)); }

void Texture2D::setPixel(int x, int y, Color c) { setPixel32(x, y, Color32(c)); }

Color32 Texture2D::getPixel32(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // Row times width plus column: in an image 4 wide, (1, 2) is element 9.
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::setPixel32(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

void Texture2D::setPixels32(std::vector<Color32> pixels) {
  // Compared before the move, so a refused list leaves the old pixels untouched.
  if (pixels.size() != pixels_.size()) {
    Debug::logError("Texture2D \"" + name() + "\": " + std::to_string(pixels.size()) + " pixels given for a " +
                    std::to_string(width_) + "x" + std::to_string(height_) + " texture; ignored");
    return;
  }
  pixels_ = std::move(pixels);
}

void Texture2D::setPixels(const std::vector<Color>& pixels) {
  std::vector<Color32> p;
  p.reserve(pixels.size());
  for (auto& c : pixels) p.emplace_back(c);
  setPixels32(std::move(p));
}

void Texture2D::fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

// Old pixels are not kept: the image turns white at its new size.
void Texture2D::resize(int width, int height) {
  width_ = clampSize(width, "width");
  height_ = clampSize(height, "height");
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(255, 255, 255, 255));
  ++version_;
}

}  // namespace hm
