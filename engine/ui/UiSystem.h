#pragma once
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"

namespace hm {
class Camera;
class Component;
class GameObject;
class Graphic;
class GraphicRaycaster;
class ParticleSystem;
class ParticleSystemRenderer;
class Selectable;
class UiRenderOverlay;

// A graphic (or a particle system) as one UI pass sees it: what its ancestors make of it.
struct UiElement {
  Graphic* graphic = nullptr;
  // Set instead of graphic for a particle system under the canvas: its live particles are drawn
  // as quads in the canvas plane, in hierarchy order with the graphics. Never a raycast target.
  ParticleSystem* particles = nullptr;
  float alpha = 1;              // canvas groups
  bool blocksRaycasts = true;   // canvas groups
  bool interactable = true;     // canvas groups
  bool clip = false;            // inside a mask: only clipRect shows
  Rect clipRect;                // screen pixels
  bool hidden = false;          // a mask's own graphic with showMaskGraphic off
  Component* raycaster = nullptr;  // the GraphicRaycaster (enabled or not) its canvas answers to
  int depth = 0;                // order within its batch
};

// The graphics one sorting canvas draws, in hierarchy order.
struct UiBatch {
  Canvas* canvas = nullptr;  // the sorting canvas (the root or a nested one overriding sorting)
  Canvas* root = nullptr;
  RenderMode mode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  int rank = 0;              // world 0, camera 1, overlay 2: higher draws later, on top
  Camera* camera = nullptr;  // what projects it to the screen (null for overlays)
  float pixelScale = 1;
  std::vector<UiElement> elements;
};

// The per-engine UI pass. Once per frame, in FramePhase::PostLateUpdate after the tweens, it fits
// root canvases to the screen, refreshes control states and colour fades, lays out every layout
// root, and builds the frame's draw list, which goes to the draw sink (if one is set) and to the
// renderer's screen overlay when a renderer runs.
class UiSystem : public EngineService {
 public:
  UiSystem();
  ~UiSystem() override;

  // The current engine's UI system, made on first use (a canvas being enabled makes it).
  static UiSystem& get();
  static UiSystem* find();

  void registerCanvas(Canvas* c);
  void unregisterCanvas(Canvas* c);
  void registerRaycaster(GraphicRaycaster* r);
  void unregisterRaycaster(GraphicRaycaster* r);
  const std::vector<GraphicRaycaster*>& raycasters() const { return raycasters_; }
  void registerSelectable(Selectable* s);
  void unregisterSelectable(Selectable* s);
  void addFade(Graphic* g);

  // The whole pass; the frame hook calls it. Each step can also be run alone.
  void update();
  void fitCanvases();
  void runLayout();
  void buildDrawList();

  const UiDrawList& drawList() const { return list_; }
  // Enabled root canvases in draw order (lowest first).
  std::vector<Canvas*> rootCanvases() const;
  // The batches of one root canvas (itself and its nested sorting canvases), unsorted.
  void collect(Canvas* root, std::vector<UiBatch>& out) const;

  // What a walk over a canvas gathers as it goes, kept between walks so that a frame's walks
  // allocate nothing once the interface has been drawn: one object's graphics and particle
  // systems, and element lists of earlier batches waiting to be given to new ones.
  struct WalkScratch {
    std::vector<Graphic*> graphics;
    std::vector<ParticleSystem*> particles;
    std::vector<std::vector<UiElement>> spareElements;
  };

  // Where the draw list goes besides the renderer's overlay (not owned; null to stop).
  void setDrawSink(UiDrawSink* sink) { sink_ = sink; }
  UiDrawSink* drawSink() const { return sink_; }
  int passCount() const { return passes_; }

 private:
  // The pass's own steps, given the root canvases it worked out once.
  void runLayout(const std::vector<Canvas*>& roots);
  void buildDrawList(const std::vector<Canvas*>& roots);
  // `camera` is what the root canvas is seen through (its eventCamera).
  void collect(Canvas* root, Camera* camera, std::vector<UiBatch>& out, WalkScratch& scratch) const;
  void emit(const UiBatch& batch);
  // Appends one element's screen (or world) geometry, joining the last command when it can.
  void append(const UiBatch& b, const UiElement& e, const std::vector<UiVertex>& vertices,
              const std::vector<uint32_t>& indices, Vector2 mn, Vector2 mx, std::shared_ptr<Material> material,
              std::shared_ptr<Texture> texture);
  void emitParticles(const UiBatch& b, const UiElement& e);
  void attachRenderer();

  std::vector<Canvas*> canvases_;
  std::vector<GraphicRaycaster*> raycasters_;
  std::vector<Selectable*> selectables_;
  // Copies the pass walks over, kept so that a frame allocates none.
  std::vector<Canvas*> canvasesScratch_;
  std::vector<Selectable*> selectablesScratch_;
  // The objects holding registered canvases, sorted: what rootCanvases walks up against.
  mutable std::vector<const GameObject*> canvasHolders_;
  std::vector<Ref<Graphic>> fades_;
  UiDrawList list_;
  UiDrawSink* sink_ = nullptr;
  std::unique_ptr<UiRenderOverlay> overlay_;
  // Particle renderers the last pass drew in a canvas (the cameras leave them alone).
  std::vector<Ref<ParticleSystemRenderer>> canvasRenderers_;
  std::vector<UiVertex> scratch_;
  std::vector<uint32_t> scratchIndices_;
  std::vector<UiVertex> scaled_;
  // The frame's batches, and the walk's scratch; kept for their storage.
  std::vector<UiBatch> batches_;
  WalkScratch walkScratch_;
  int hook_ = 0;
  int passes_ = 0;
  bool running_ = false;
};

}  // namespace hm
