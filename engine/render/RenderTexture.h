#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace hm {

enum class RenderTextureFormat { ARGB32, RGBA32, Depth };

// A texture a camera draws into and a material (or the UI) shows. The back end makes its buffers
// on first use; release() frees them and the next use makes them again.
class RenderTexture : public Texture {
 public:
  // Sizes outside 1..8192 are logged and clamped; depth is 0, 16 or 24 bits.
  RenderTexture(int width, int height, int depth = 16, RenderTextureFormat format = RenderTextureFormat::ARGB32);

  static std::shared_ptr<RenderTexture> create(int width, int height, int depth = 16,
                                               RenderTextureFormat format = RenderTextureFormat::ARGB32) {
    return std::make_shared<RenderTexture>(width, height, depth, format);
  }

  int depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }
  // Resizing a render texture re-creates its buffers.
  void setSize(int width, int height);

  // Explicit creation is optional: drawing into it or sampling it creates it.
  bool create();
  bool isCreated() const { return created_; }
  void release();
  // The contents may be thrown away; the buffers stay.
  void discardContents() {}
  // Bumped by release(); a back end seeing a new generation frees and re-creates its buffers.
  unsigned generation() const { return generation_; }

  // How many times a camera has drawn into it (every back end counts, the null one too, so
  // headless code can tell a preview is being rendered).
  unsigned renderCount() const { return renders_; }

  // Back-end side.
  void markCreated() { created_ = true; }
  void markRendered() {
    created_ = true;
    ++renders_;
  }

 private:
  int depth_;
  RenderTextureFormat format_;
  bool created_ = false;
  unsigned generation_ = 0;
  unsigned renders_ = 0;
};

}  // namespace hm
