#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace hm {
class Material;
class Texture;
class Camera;
class Canvas;
class Graphic;
class ParticleSystem;

// One vertex of the frame's UI: screen pixels (origin bottom-left) for screen-space canvases,
// world coordinates for world-space ones.
struct UiVertex {
  Vector3 position;
  Color32 color;
  Vector2 uv;
};

// A run of triangles drawn with one texture, material and clip rectangle.
struct UiDrawCommand {
  std::shared_ptr<Texture> texture;    // null: untextured (white)
  std::shared_ptr<Material> material;  // never null
  bool clip = false;
  Rect clipRect;  // screen pixels
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  // World-space canvases are drawn by the cameras in the 3D pass, on the canvas object's layer.
  bool worldSpace = false;
  int layer = 0;
  const Canvas* canvas = nullptr;  // the canvas it draws in (valid for the frame)
};

// Where one graphic's (or one particle system's) geometry went.
struct UiDrawnElement {
  const Graphic* graphic = nullptr;
  const ParticleSystem* particles = nullptr;
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
  uint32_t command = 0;
};

// The UI of one frame, in drawing order: world-space commands first, then every screen-space canvas
// from the lowest sorting order up, each in hierarchy order (later siblings on top).
struct UiDrawList {
  int screenWidth = 0;
  int screenHeight = 0;
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiDrawCommand> commands;
  std::vector<UiDrawnElement> elements;

  void clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    elements.clear();
  }
  const UiDrawnElement* find(const Graphic* g) const {
    for (const auto& e : elements)
      if (e.graphic == g) return &e;
    return nullptr;
  }
  const UiDrawnElement* find(const ParticleSystem* p) const {
    for (const auto& e : elements)
      if (p && e.particles == p) return &e;
    return nullptr;
  }
  // Position of a graphic in the drawing order (-1 when not drawn).
  int orderOf(const Graphic* g) const {
    for (size_t i = 0; i < elements.size(); ++i)
      if (elements[i].graphic == g) return static_cast<int>(i);
    return -1;
  }
  int orderOf(const ParticleSystem* p) const {
    for (size_t i = 0; i < elements.size(); ++i)
      if (p && elements[i].particles == p) return static_cast<int>(i);
    return -1;
  }
};

// Receives the frame's UI draw list once it is built (after layout, before the Render phase).
class UiDrawSink {
 public:
  virtual ~UiDrawSink() = default;
  virtual void submit(const UiDrawList& list) = 0;
};

}  // namespace hm
