#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace hm {

class Mesh;
class Texture;

// OpenGL 3.3 core (or OpenGL ES 3.0) back end. Needs a current context when made and whenever it
// is called, and must be destroyed while that context still exists. Every view is drawn into an
// offscreen frame buffer, which present() copies to the window: so the frame can be read back
// (screenshots) at any time until the next frame begins, and UI drawn after the render phase
// lands in the same frame.
class GLRenderBackend : public RenderBackend {
 public:
  GLRenderBackend();
  ~GLRenderBackend() override;
  GLRenderBackend(const GLRenderBackend&) = delete;
  GLRenderBackend& operator=(const GLRenderBackend&) = delete;

  // False (with the reason in error()) when the context is too old or the shaders do not build.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  bool isES() const { return es_; }
  const std::string& versionString() const { return version_; }
  const std::string& rendererString() const { return renderer_; }

  const char* name() const override { return "OpenGL"; }
  bool producesPixels() const override { return true; }
  void beginFrame(const FrameInfo& frame) override;
  void renderView(const ViewDrawList& view) override;
  void blit(const Texture* source, RenderTexture* dest, const Material* material) override;
  void endFrame() override;
  bool readFrame(PixelImage& out) override;
  bool readRenderTexture(RenderTexture& texture, PixelImage& out) override;
  void present(int width, int height) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool ok_ = false;
  bool es_ = false;
  std::string error_;
  std::string version_;
  std::string renderer_;
};

}  // namespace hm
