/*
 * Tallies the calls of a frame into stats_ without drawing: beginFrame restarts the per-frame
 * counts, and renderView and blit add to them until the next frame begins.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderResources.h"
#include "engine/render/RenderTexture.h"

namespace hm {

void NullRenderBackend::beginFrame(const FrameInfo&) {
  // Nothing mirrors released assets here; drain the list so it does not pile up.
  RenderResources::takeReleased();
  // This count runs on for the life of the back end, while the ones below restart with each frame.
  ++stats_.frames;
  stats_.views = 0;
  stats_.drawCalls = 0;
  stats_.triangles = 0;
  stats_.shadowDrawCalls = 0;
  stats_.blits = 0;
  stats_.textureViews = 0;
}

void NullRenderBackend::renderView(const ViewDrawList& view) {
  ++stats_.views;
  if (view.target) {
    view.target->markRendered();
    ++stats_.textureViews;
  }
  for (auto& item : view.items) {
    ++stats_.drawCalls;
    // Three indices make a triangle, so 36 indices add 12; other topologies count as a draw call
    // but add no triangles.
    if (item.mesh && item.mesh->getTopology(item.subMesh) == MeshTopology::Triangles)
      stats_.triangles += static_cast<int>(item.mesh->getIndices(item.subMesh).size() / 3);
  }
  stats_.shadowDrawCalls += static_cast<int>(view.shadowCasters.size());
}

void NullRenderBackend::blit(const Texture*, RenderTexture* dest, const Material*) {
  if (dest) dest->markCreated();
  ++stats_.blits;
}

bool NullRenderBackend::readFrame(PixelImage& out) {
  out = PixelImage{};
  return false;
}

bool NullRenderBackend::readRenderTexture(RenderTexture&, PixelImage& out) {
  out = PixelImage{};
  return false;
}

}  // namespace hm
