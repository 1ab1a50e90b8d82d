#pragma once
#include "engine/render/RenderBackend.h"

namespace hm {

// Headless: accepts every call, counts what would have been drawn, draws nothing.
class NullRenderBackend : public RenderBackend {
 public:
  const char* name() const override { return "Null Device"; }
  bool producesPixels() const override { return false; }
  void beginFrame(const FrameInfo& frame) override;
  void renderView(const ViewDrawList& view) override;
  void blit(const Texture* source, RenderTexture* dest, const Material* material) override;
  void endFrame() override {}
  bool readFrame(PixelImage& out) override;
  bool readRenderTexture(RenderTexture& texture, PixelImage& out) override;
};

}  // namespace hm
