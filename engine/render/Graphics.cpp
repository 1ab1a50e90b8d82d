/*
 * Forwards immediate draw calls to the current render system and does nothing when there is none,
 * though drawMesh logs an error for a null mesh before it even looks for a system.
 */
#include "engine/render/Graphics.h"

#include "engine/app/Debug.h"
#include "engine/render/RenderSystem.h"

namespace hm {

void Graphics::blit(const Texture* source, RenderTexture* dest, const Material* material) {
  auto* rs = RenderSystem::current();
  if (!rs) return;
  rs->blit(source, dest, material);
}

void Graphics::drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                        int layer, int subMesh) {
  if (!mesh) {
    Debug::logError("Graphics::drawMesh: no mesh");
    return;
  }
  if (auto* rs = RenderSystem::current()) rs->drawMesh(std::move(mesh), matrix, std::move(material), layer, subMesh);
}

}  // namespace hm
