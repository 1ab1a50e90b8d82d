/*
 * Turns a camera's settings into view and projection matrices, and builds the conversions between
 * world, viewport and screen points on them. Points go one way through worldToCameraMatrix() and
 * projectionMatrix(), and come back through the inverse of their product as a ray from the near
 * plane. The screen forms only add or remove pixelRect(), which also feeds aspect() unless one is
 * set. Enabling a camera adds it to the render system's list, which main() searches. Frustum takes
 * its planes from a combined matrix to test bounding boxes.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetPtr.h"
#include "engine/render/RenderSystem.h"

namespace hm {

Camera::Camera(const Camera& other)
    : Behaviour(other),
      fieldOfView(other.fieldOfView),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      backgroundColor(other.backgroundColor),
      clearFlags(other.clearFlags),
      cullingMask(other.cullingMask),
      depth(other.depth),
      rect(other.rect),
      target_(other.target_),
      aspect_(other.aspect_),
      customProjection_(other.customProjection_),
      hasCustomProjection_(other.hasCustomProjection_) {}

Camera::~Camera() {
  if (auto* rs = RenderSystem::existing()) rs->removeCamera(this);
}

void Camera::onEnable() {
  if (auto* rs = RenderSystem::current()) rs->addCamera(this);
}

void Camera::onDisable() {
  if (auto* rs = RenderSystem::existing()) rs->removeCamera(this);
}

Camera* Camera::main() {
  auto* rs = RenderSystem::existing();
  if (!rs) return nullptr;
  for (Camera* c : rs->cameras())
    if (c->gameObject() && c->gameObject()->compareTag("MainCamera") && !c->isDestroyRequested()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  auto* rs = RenderSystem::existing();
  return rs ? rs->cameras() : std::vector<Camera*>{};
}

int Camera::allCamerasCount() {
  auto* rs = RenderSystem::existing();
  return rs ? static_cast<int>(rs->cameras().size()) : 0;
}

void Camera::setTargetTexture(RenderTexture* t) { target_ = shareAsset(t); }

int Camera::targetWidth() const { return target_ ? target_->width() : Screen::width(); }
int Camera::targetHeight() const { return target_ ? target_->height() : Screen::height(); }

Rect Camera::pixelRect() const {
  // The normalised rect is clipped to the target, as a viewport cannot reach outside it.
  const float tw = static_cast<float>(targetWidth()), th = static_cast<float>(targetHeight());
  // A rect from 0.5 to 1.5 across an 800 pixel target clamps to 0.5..1, giving x 400 and width
  // 400.
  float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
  float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
  return Rect::minMaxRect(x0 * tw, y0 * th, x1 * tw, y1 * th);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  if (aspect_ > 0) return aspect_;
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  Transform* t = transform();
  // Unit scale keeps the object's own scaling out of the view. The z flip then turns forward +Z
  // into the -Z that view space looks along.
  Matrix4x4 camToWorld = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
  return Matrix4x4::scale({1, 1, -1}) * camToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  if (hasCustomProjection_) return customProjection_;
  const float n = nearClipPlane > 1e-4f ? nearClipPlane : 1e-4f;
  // The far plane stays at least 0.001 beyond the near one, as equal planes would divide by zero
  // in the projection.
  const float f = farClipPlane > n + 1e-3f ? farClipPlane : n + 1e-3f;
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect();
    return Matrix4x4::ortho(-w, w, -h, h, n, f);
  }
  return Matrix4x4::perspective(std::clamp(fieldOfView, 0.01f, 179.0f), aspect(), n, f);
}

Vector3 Camera::worldToViewportPoint(Vector3 p) const {
  const Matrix4x4 view = worldToCameraMatrix();
  Vector4 v = view * Vector4(p, 1);
  Vector4 clip = projectionMatrix() * v;
  // w is 0 for a point in a perspective camera's own plane; the floor avoids dividing by zero
  // there.
  const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -v.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 p) const { return viewportToScreenPoint(worldToViewportPoint(p)); }

Vector3 Camera::viewportToScreenPoint(Vector3 p) const {
  Rect r = pixelRect();
  return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 p) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0, p.z};
}

Ray Camera::viewportPointToRay(Vector3 p) const {
  const Matrix4x4 inv = (projectionMatrix() * worldToCameraMatrix()).inverse();
  const float nx = p.x * 2 - 1, ny = p.y * 2 - 1;
  // Clip depths -1 and 1 are the near and far planes, so the ray starts on the near plane.
  Vector3 nearP = inv.multiplyPoint({nx, ny, -1});
  Vector3 farP = inv.multiplyPoint({nx, ny, 1});
  return Ray(nearP, farP - nearP);
}

Ray Camera::screenPointToRay(Vector3 p) const { return viewportPointToRay(screenToViewportPoint(p)); }

Vector3 Camera::viewportToWorldPoint(Vector3 p) const {
  // Along the ray through the point, to the requested distance in front of the camera.
  Ray ray = viewportPointToRay(p);
  Transform* t = transform();
  const Vector3 fwd = t->forward();
  // Depth gained per unit along the ray: at 0.5 the ray must run 2 units for each unit of depth.
  // start takes off the depth already covered at its origin.
  const float along = Vector3::dot(ray.direction, fwd);
  if (std::fabs(along) < 1e-9f) return ray.origin;
  const float start = Vector3::dot(ray.origin - t->position(), fwd);
  return ray.getPoint((p.z - start) / along);
}

Vector3 Camera::screenToWorldPoint(Vector3 p) const { return viewportToWorldPoint(screenToViewportPoint(p)); }

Frustum Frustum::fromMatrix(const Matrix4x4& m) {
  Frustum f;
  // A point is inside when x, y and z lie within -w..w in clip space, and each bound becomes a
  // plane: w + x >= 0 is r3 + r0. The planes are not normalised, which is enough for intersects(),
  // as it tests only the sign.
  Vector4 r0 = m.getRow(0), r1 = m.getRow(1), r2 = m.getRow(2), r3 = m.getRow(3);
  f.planes[0] = r3 + r0;
  f.planes[1] = r3 - r0;
  f.planes[2] = r3 + r1;
  f.planes[3] = r3 - r1;
  f.planes[4] = r3 + r2;
  f.planes[5] = r3 - r2;
  return f;
}

bool Frustum::intersects(const Bounds& b) const {
  for (const Vector4& p : planes) {
    // The box corner farthest along the plane's normal.
    const float reach = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
    // Only a box wholly behind one plane is rejected, so a box near a corner of the volume can
    // pass while outside it.
    if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + reach < 0) return false;
  }
  return true;
}

}  // namespace hm
