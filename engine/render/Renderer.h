#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace hm {

class Camera;
class Mesh;
class RenderSystem;
class RendererGroup;
struct Frustum;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of everything drawn in the world (mesh, skinned mesh, sprite, line, trail, particles).
// While active and enabled it is known to the render system, which culls it by its world bounds
// and draws sub-mesh i of renderMesh() with material slot i.
class Renderer : public Behaviour {
 public:
  Renderer();
  // A copy shares the original's materials (own instances included) until it asks for its own.
  Renderer(const Renderer& other);
  ~Renderer() override;

  bool usesFrameUpdates() const override { return false; }
  void onEnable() override;
  void onDisable() override;
  void onTransformParentChanged() override { findGroup(); }

  // The first slot, shared: changing it changes every renderer that uses it.
  std::shared_ptr<Material> sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> m);
  void setSharedMaterial(Material* m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> m);
  // This renderer's own instance of the first slot, copied from the shared one on first use
  // (named "<name> (Instance)"). Null when there is no material.
  std::shared_ptr<Material> material();
  // Assigning makes it this renderer's own: material() then returns it without copying.
  void setMaterial(std::shared_ptr<Material> m);
  // Own instances of every slot.
  std::vector<std::shared_ptr<Material>> materials();
  void setMaterials(std::vector<std::shared_ptr<Material>> m);

  // World-space box around what is drawn.
  Bounds bounds() const;
  // Drawn by some camera in the last frame.
  bool isVisible() const { return visibleFrame_ > 0 && visibleFrame_ == lastRenderedFrame(); }

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  // Orders see-through renderers within a queue (higher draws later); sprites use it most.
  int sortingOrder = 0;

  // Render-system side.
  // Called once a frame before culling; dynamic renderers rebuild their mesh here.
  virtual void prepareForRender(const Camera* /*mainCamera*/) {}
  // The mesh to draw; null draws nothing.
  virtual const Mesh* renderMesh() const = 0;
  virtual Matrix4x4 renderMatrix() const;
  // Renderers whose mesh is in world space already (lines in world space, trails) say true.
  virtual bool meshInWorldSpace() const { return false; }
  // A texture drawn in place of the materials' "_MainTex" (a sprite's picture).
  virtual const Texture* mainTextureOverride() const { return nullptr; }
  void markVisible(int frame) { visibleFrame_ = frame; }
  // True when the group this renderer belongs to lies wholly outside `frustum` in culling pass
  // `pass`: the renderer is then not drawn by it, and its own bounds are not asked.
  bool culledByGroup(unsigned pass, const Frustum& frustum) {
    return group_.get() != nullptr && groupCulls(pass, frustum);
  }
  int systemIndex = -1;

 protected:
  // A number that changes whenever the local bounds may have changed (mesh identity, version).
  virtual uint64_t contentVersion() const = 0;
  // Local bounds of renderMesh() unless overridden.
  virtual Bounds localBounds() const;

 private:
  friend class RendererGroup;
  static int lastRenderedFrame();
  // Takes the nearest group at or above this object as its own (none when there is none).
  void findGroup();
  bool groupCulls(unsigned pass, const Frustum& frustum);
  // The nearest group above, looked for again whenever this object or one above it moves.
  Ref<RendererGroup> group_;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
  mutable Bounds bounds_;
  mutable bool boundsValid_ = false;
  mutable unsigned boundsTransformVersion_ = 0;
  mutable uint64_t boundsContentVersion_ = 0;
  int visibleFrame_ = -10;
};

// A box that holds `local` after `m` is applied.
Bounds transformBounds(const Bounds& local, const Matrix4x4& m);

}  // namespace hm
