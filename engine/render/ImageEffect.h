#pragma once

namespace hm {

class RenderTexture;

// Implemented by a behaviour on a camera's object to post-process what the camera drew: the
// camera draws into `source` and the effect writes `destination` (null: the camera's own target),
// normally with Graphics::blit. Several effects on one camera run in component order.
class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  virtual void onRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

}  // namespace hm
