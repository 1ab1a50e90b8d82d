#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiDrawList.h"

namespace hm {
class Material;
class Mesh;
class RenderSystem;
class Texture;
struct ViewDrawList;

// Draws the UI through the engine's renderer: screen-space commands as items of the renderer's
// screen overlay (pixels, origin bottom-left, scissor for masks), world-space ones as meshes the
// cameras draw. With a back end that makes no pixels nothing is converted unless the renderer
// still builds its lists (RenderSystem::buildListsWithoutPixels), so the null back end counts
// the UI's draws like every other.
class UiRenderOverlay : public UiDrawSink {
 public:
  UiRenderOverlay();
  ~UiRenderOverlay() override;
  UiRenderOverlay(const UiRenderOverlay&) = delete;
  UiRenderOverlay& operator=(const UiRenderOverlay&) = delete;

  // True when the engine has a renderer to draw through.
  static bool rendererRunning();

  void submit(const UiDrawList& list) override;
  size_t preparedItems() const { return state_->items.size(); }

 private:
  struct Item {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture;
    bool clip = false;
    Rect clipRect;
  };
  // Shared with the renderer's overlay callback, so neither side outliving the other leaves the
  // callback pointing at freed memory (services go down in an order neither chooses).
  struct State {
    std::vector<Item> items;
  };
  static void addItems(const State& state, ViewDrawList& overlay);
  std::shared_ptr<Mesh> meshFor(size_t index, const UiDrawList& list, const UiDrawCommand& cmd);
  std::shared_ptr<Material> worldMaterial(const std::shared_ptr<Material>& base, const std::shared_ptr<Texture>& tex);

  RenderSystem* system_ = nullptr;
  int overlayId_ = 0;
  std::vector<std::shared_ptr<Mesh>> meshes_;
  // A batch's arrays while it is put together (swapped with its mesh's old ones when it changed).
  std::vector<Vector3> pos_;
  std::vector<Color> col_;
  std::vector<Vector2> uv_;
  std::vector<int> tris_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  // Values pin their key's material so its address cannot come back as another one.
  std::map<std::pair<const Material*, const Texture*>, std::pair<std::shared_ptr<Material>, std::shared_ptr<Material>>>
      worldMaterials_;
};

}  // namespace hm
