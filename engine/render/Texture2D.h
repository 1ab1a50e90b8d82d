#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace hm {

// An RGBA image kept on the CPU; apply() hands changes to the back end. Row 0 is the bottom row.
class Texture2D : public Texture {
 public:
  static constexpr int kMaxSize = 8192;

  // Sizes outside 1..kMaxSize are logged and clamped.
  Texture2D(int width, int height);
  Texture2D(int width, int height, std::vector<Color32> pixels);

  static std::shared_ptr<Texture2D> create(int width, int height) { return std::make_shared<Texture2D>(width, height); }
  // Shared 4x4 textures, made once.
  static std::shared_ptr<Texture2D> whiteTexture();
  static std::shared_ptr<Texture2D> blackTexture();

  // Outside the texture: the colour is clamped to the edge on reads, ignored on writes.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, Color c);
  Color32 getPixel32(int x, int y) const;
  void setPixel32(int x, int y, Color32 c);
  const std::vector<Color32>& getPixels32() const { return pixels_; }
  // Refused (logged) unless there is exactly one colour per pixel.
  void setPixels32(std::vector<Color32> pixels);
  void setPixels(const std::vector<Color>& pixels);
  void fill(Color32 c);
  void resize(int width, int height);
  // Marks the pixels as changed so the back end uploads them again.
  void apply() { ++version_; }

 private:
  std::vector<Color32> pixels_;
};

}  // namespace hm
