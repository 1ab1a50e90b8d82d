#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace hm {

class Camera;
class Light;
class Material;
class Mesh;
class Renderer;
class RenderTexture;
class Texture;

// The engine's renderer: knows every live camera, renderer and light, and in the Render phase
// culls renderers per camera (culling mask, then frustum), builds a sorted draw list per camera
// and hands the lists to the back end. The lists stay readable until the next frame, so tests
// and benchmarks can check what would be drawn without a GPU.
class RenderSystem : public EngineService {
 public:
  // Joins the frame's Render phase and gives GameObject::createPrimitive its meshes.
  RenderSystem();
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The running engine's render system, made on first use; null without an engine. Not for
  // destructors of other services (use existing()).
  static RenderSystem* current();
  // Like current(), but never makes one; safe while the engine shuts down.
  static RenderSystem* existing();
  // Makes sure primitives get meshes in this process even before any render system exists.
  static void installPrimitiveBuilder();

  // Null puts the null back end back.
  void setBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() { return *backend_; }
  bool hasPixels() const { return backend_->producesPixels(); }

  // Registration by the components themselves while they are active and enabled.
  void addRenderer(Renderer* r);
  void removeRenderer(Renderer* r);
  void addCamera(Camera* c);
  void removeCamera(Camera* c);
  void addLight(Light* l);
  void removeLight(Light* l);
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  const std::vector<Light*>& lights() const { return lights_; }

  // One frame: called by the Render hook; callable directly (tests).
  void render();
  // Last frame's draw lists, in the order drawn (render-texture cameras first, then by depth,
  // then overlays). Valid until the next frame; items of renderers removed since are left out.
  const std::vector<ViewDrawList>& views() const;
  const ViewDrawList* viewOf(const Camera* camera) const;
  const FrameInfo& lastFrame() const { return frame_; }
  int renderedFrames() const { return renderedFrames_; }
  // With the null back end the lists are still built (game code may ask isVisible); turning
  // this off skips all culling work in headless runs.
  bool buildListsWithoutPixels = true;

  // Screen-space drawing after every camera (UI): the callback adds items to a view whose
  // units are pixels of the frame, origin bottom-left, drawn without depth test, in item order.
  using OverlayFn = std::function<void(ViewDrawList& overlay)>;
  int addOverlay(int order, OverlayFn fn);
  void removeOverlay(int id);

  // A mesh drawn once, in the next frame, by every camera that sees `layer`.
  void drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material, int layer = 0,
                int subMesh = 0);
  // Lines for debugging, kept for `duration` seconds of game time (one frame when 0). Only
  // debug builds draw them.
  void addDebugLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest);
  size_t debugLineCount() const { return debugLines_.size(); }

  // Blits into a render texture or the frame, now (image passes run inside the frame).
  void blit(const Texture* source, RenderTexture* dest, const Material* material);

  // The last rendered frame as a PNG. False (logged) with the null back end or on write errors.
  bool writeScreenshot(const std::string& path);
  bool readFrame(PixelImage& out);

 private:
  struct Overlay {
    int id;
    int order;
    OverlayFn fn;
  };
  struct QueuedMesh {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Matrix4x4 matrix;
    int layer;
    int subMesh;
  };
  struct DebugLine {
    Vector3 from, to;
    Color color;
    double until;
    bool depthTest;
    bool shown = false;  // every line is drawn at least once, however short its duration
  };

  void buildFrameLighting();
  void buildView(Camera& cam, ViewDrawList& view);
  void buildShadows(Camera& cam, ViewDrawList& view);
  void buildDebugLines();
  void renderCamera(Camera& cam, ViewDrawList& view);
  static void sortItems(std::vector<DrawItem>& items);

  std::unique_ptr<RenderBackend> backend_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  mutable std::vector<ViewDrawList> views_;
  mutable std::unordered_set<const Renderer*> removedSinceRender_;
  std::vector<Overlay> overlays_;
  int nextOverlayId_ = 0;
  std::vector<QueuedMesh> queued_;
  std::vector<QueuedMesh> drawnQueued_;  // kept alive while their frame may still be read
  std::vector<DebugLine> debugLines_;
  std::shared_ptr<Mesh> debugMesh_[2];   // depth-tested and always-on-top lines
  std::shared_ptr<Material> debugMaterial_[2];
  std::vector<std::shared_ptr<RenderTexture>> effectTargets_;
  FrameInfo frame_;
  int renderedFrames_ = 0;
  // Numbers each culling pass (a camera's view, its shadow casters) for the groups' answers.
  unsigned cullPasses_ = 0;
  int hookId_ = 0;
};

}  // namespace hm
