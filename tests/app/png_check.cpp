// Exits 0 when the PNG exists and is not one uniform colour; used by the app smoke tests.
// With --roads-and-blocks it also asks the middle of the picture (away from the screen's buttons)
// to hold both dark ground (asphalt) and light ground (sidewalk blocks), each on at least 3% of it.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const bool roadsAndBlocks = argc > 2 && std::strcmp(argv[2], "--roads-and-blocks") == 0;
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(argv[1], &w, &h, &n, 4);
  if (!px) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  bool uniform = true;
  for (int i = 1; i < w * h && uniform; ++i)
    for (int c = 0; c < 3; ++c)
      if (px[i * 4 + c] != px[c]) uniform = false;
  long dark = 0, light = 0, total = 0;
  for (int y = h / 4; y < 3 * h / 4; ++y) {
    for (int x = w / 4; x < 3 * w / 4; ++x) {
      const unsigned char* p = px + (static_cast<long>(y) * w + x) * 4;
      const int luma = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
      if (luma < 70) ++dark;
      if (luma > 110) ++light;
      ++total;
    }
  }
  stbi_image_free(px);
  std::printf("%s: %dx%d %s, middle: %ld%% dark, %ld%% light\n", argv[1], w, h, uniform ? "uniform" : "non-uniform",
              total ? dark * 100 / total : 0, total ? light * 100 / total : 0);
  if (uniform) return 1;
  if (roadsAndBlocks && (dark * 100 < total * 3 || light * 100 < total * 3)) return 1;
  return 0;
}
