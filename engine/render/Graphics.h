#pragma once
#include <memory>

#include "engine/math/Matrix4x4.h"

namespace hm {

class Material;
class Mesh;
class RenderTexture;
class Texture;

// Immediate drawing calls of the running render system.
class Graphics {
 public:
  // Draws `source` into `dest` (null: the frame, or the camera target inside an image effect)
  // through `material`, whose "_MainTex" is set to the source; a plain copy without one.
  static void blit(const Texture* source, RenderTexture* dest, const Material* material = nullptr);
  // Draws a mesh in the next rendered frame, in every camera that sees the layer.
  static void drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                       int layer = 0, int subMesh = 0);
};

}  // namespace hm
