/*
 * Samples, flips and compares tightly packed RGBA pixels and moves them to and from PNG files. The
 * methods that read existing pixels check empty() first, which also catches a buffer too small for
 * its width and height; the indexing after that check relies on it.
 */
#include "engine/render/PixelImage.h"

#include <algorithm>
#include <cstring>

#include "engine/app/Debug.h"

// The one definition of stb_image_write in the engine; other code includes the header only.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

// Private to this file, so it cannot clash with another copy elsewhere.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace hm {

Color32 PixelImage::pixel(int x, int y) const {
  if (empty()) return {};
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  // Four bytes per pixel, row after row: in an image 4 wide, pixel (1, 2) starts at byte (2 * 4 +
  // 1) * 4 = 36.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void PixelImage::flipVertically() {
  if (empty()) return;
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> tmp(row);
  // Rows swap in pairs from the outside in, so an odd height leaves its middle row alone: with 5
  // rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &rgba[static_cast<size_t>(y) * row];
    uint8_t* b = &rgba[static_cast<size_t>(height - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}

bool PixelImage::isUniform() const {
  if (empty()) return true;
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 1; i < n; ++i)
    if (std::memcmp(&rgba[i * 4], &rgba[0], 4) != 0) return false;
  return true;
}

bool PixelImage::writePng(const std::string& path) const {
  if (empty()) {
    Debug::logError("Cannot write \"" + path + "\": the image is empty");
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Debug::logError("Cannot write the PNG \"" + path + "\"");
    return false;
  }
  return true;
}

bool PixelImage::readPng(const std::string& path, PixelImage& out) {
  int w = 0, h = 0, n = 0;
  // The final 4 asks for RGBA whatever the file holds, which is why the copy below can count on
  // four bytes per pixel.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  // out is untouched on failure.
  if (!data) return false;
  out.width = w;
  out.height = h;
  out.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace hm
