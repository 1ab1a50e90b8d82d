#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"

namespace hm {

class Material;
class Texture;
class RenderTexture;

// What the render system asks of a graphics back end each frame, in this order:
// beginFrame, renderView per camera (render-texture cameras first) and overlay, blits where image
// passes ask for them, endFrame. The frame is kept until the next beginFrame, so it can be read
// back (screenshots) or presented at any point in between.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual const char* name() const = 0;
  // False for the null back end: nothing is drawn and nothing can be read back.
  virtual bool producesPixels() const = 0;

  virtual void beginFrame(const FrameInfo& frame) = 0;
  virtual void renderView(const ViewDrawList& view) = 0;
  // Draws `source` through `material` ("_MainTex" = source; a copy when null) into `dest`, or
  // into the frame when dest is null.
  virtual void blit(const Texture* source, RenderTexture* dest, const Material* material) = 0;
  virtual void endFrame() = 0;

  // The last finished frame, top row first.
  virtual bool readFrame(PixelImage& out) = 0;
  virtual bool readRenderTexture(RenderTexture& texture, PixelImage& out) = 0;
  // Shows the last frame in the window (the drawable is width x height pixels).
  virtual void present(int /*width*/, int /*height*/) {}

  const RenderStats& stats() const { return stats_; }

 protected:
  RenderStats stats_;
};

}  // namespace hm
