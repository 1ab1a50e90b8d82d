#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace hm {

class Camera;
class Material;
class Mesh;
class Renderer;
class RenderTexture;
class Texture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum class LightType { Spot, Directional, Point };

// One draw: a sub-mesh with a material at a place. Pointers are valid for the frame only.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  Matrix4x4 model;
  const Renderer* renderer = nullptr;  // null for draws that belong to no renderer
  const Texture* mainTexture = nullptr;  // replaces the material's "_MainTex" (sprites)
  float depth = 0;                     // distance along the camera's view, for sorting
  int queue = 2000;
  int sortingOrder = 0;
  bool receiveShadows = true;
  bool scissor = false;  // clip to scissorRect (pixels of the view)
  Rect scissorRect;
};

struct LightData {
  LightType type = LightType::Directional;
  Vector3 position;
  Vector3 direction{0, 0, 1};  // where the light shines
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  bool shadows = false;
};

// Everything a back end needs to draw one camera's view (or a screen overlay), already culled
// and sorted: opaque queues front to back grouped by shader and material, see-through ones back
// to front.
struct ViewDrawList {
  const Camera* camera = nullptr;  // null for overlays
  std::shared_ptr<RenderTexture> target;  // null: the frame
  Rect pixelRect;  // viewport in target pixels, origin bottom-left
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color clearColor;
  Matrix4x4 view;
  Matrix4x4 projection;
  Matrix4x4 viewProjection;
  Vector3 cameraPosition;
  bool orthographic = false;
  bool depthTest = true;
  std::vector<DrawItem> items;
  // Shadow pass, filled only when quality settings and a directional light ask for it.
  bool shadows = false;
  Matrix4x4 shadowViewProjection;
  std::vector<DrawItem> shadowCasters;
};

// Per-frame lighting shared by every view.
struct FrameLighting {
  Color ambientSky{0.212f, 0.227f, 0.259f, 1};
  Color ambientEquator{0.114f, 0.125f, 0.133f, 1};
  Color ambientGround{0.047f, 0.043f, 0.035f, 1};
  bool trilight = true;  // false: ambientSky everywhere
  std::vector<LightData> lights;  // brightest first, at most the quality level's pixel light count
};

struct FrameInfo {
  int width = 0;   // the frame's pixels (the window's drawable size, or Screen's headless)
  int height = 0;
  FrameLighting lighting;
};

struct RenderStats {
  uint64_t frames = 0;
  int views = 0;         // last frame
  int textureViews = 0;  // last frame: views drawn into a render texture
  int drawCalls = 0;     // last frame
  int triangles = 0;     // last frame
  int shadowDrawCalls = 0;
  int blits = 0;
  size_t gpuMeshes = 0;
  size_t gpuTextures = 0;
  size_t textureBytes = 0;
};

}  // namespace hm
