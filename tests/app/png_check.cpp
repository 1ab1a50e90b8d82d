// Exits 0 when the PNG exists and is not one uniform colour; used by the app smoke tests.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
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
  stbi_image_free(px);
  std::printf("%s: %dx%d %s\n", argv[1], w, h, uniform ? "uniform" : "non-uniform");
  return uniform ? 1 : 0;
}
