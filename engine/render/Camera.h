#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

namespace hm {

// A view of the world drawn into the frame (or a render texture). The camera looks along its
// object's +Z with +Y up. Screen points are pixels of its target with the origin at the bottom
// left; their z is the distance in world units in front of the camera. Viewport points are the
// same in 0..1 of the camera's rect.
class Camera : public Behaviour {
  HM_COMPONENT(Camera)

 public:
  Camera() = default;
  Camera(const Camera& other);
  ~Camera() override;

  bool usesFrameUpdates() const override { return false; }
  void onEnable() override;
  void onDisable() override;

  // The first enabled camera tagged "MainCamera"; null when there is none.
  static Camera* main();
  // Every enabled camera, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  int cullingMask = -1;  // every layer
  // Cameras draw from low to high depth.
  float depth = 0;
  // The part of the target drawn into, in 0..1.
  Rect rect{0, 0, 1, 1};

  // Field-style accessors for the same values, for code written against the familiar names.
  bool isOrthographic() const { return orthographic; }

  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  void setTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }
  void setTargetTexture(RenderTexture* t);

  // Width over height of the pixel rect, unless set.
  float aspect() const;
  void setAspect(float a) { aspect_ = a; }
  void resetAspect() { aspect_ = -1; }

  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // The size of what the camera draws into: its texture, or the screen.
  int targetWidth() const;
  int targetHeight() const;

  // World to the GL-style view space (looking down -Z).
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
  Matrix4x4 projectionMatrix() const;
  void setProjectionMatrix(const Matrix4x4& m) {
    customProjection_ = m;
    hasCustomProjection_ = true;
  }
  void resetProjectionMatrix() { hasCustomProjection_ = false; }

  Vector3 worldToScreenPoint(Vector3 p) const;
  Vector3 worldToViewportPoint(Vector3 p) const;
  Vector3 screenToWorldPoint(Vector3 p) const;
  Vector3 viewportToWorldPoint(Vector3 p) const;
  Vector3 viewportToScreenPoint(Vector3 p) const;
  Vector3 screenToViewportPoint(Vector3 p) const;
  // From the near plane through the screen point.
  Ray screenPointToRay(Vector3 p) const;
  Ray viewportPointToRay(Vector3 p) const;

 private:
  std::shared_ptr<RenderTexture> target_;
  float aspect_ = -1;
  Matrix4x4 customProjection_;
  bool hasCustomProjection_ = false;
};

// The six planes of a view volume, for culling.
struct Frustum {
  Vector4 planes[6];  // (normal, d): inside when dot(normal, p) + d >= 0
  static Frustum fromMatrix(const Matrix4x4& viewProjection);
  bool intersects(const Bounds& b) const;
};

}  // namespace hm
