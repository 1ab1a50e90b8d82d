#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace hm {

// RGBA pixels with the top row first, the way image files store them.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4; }
  Color32 pixel(int x, int y) const;  // (0, 0) is the top-left pixel; clamped
  void flipVertically();
  // True when every pixel has the same colour (a blank frame).
  bool isUniform() const;
  // Writes a PNG; false (logged) when the image is empty or the file cannot be written.
  bool writePng(const std::string& path) const;
  // Reads a PNG back (tests, tools); false when unreadable.
  static bool readPng(const std::string& path, PixelImage& out);
};

}  // namespace hm
