/*
 * Turns the live particles of the system on the same object into one world-space mesh, rebuilt
 * each time prepareForRender runs. collectBillboards first converts the particles to world-space
 * billboards in a reused scratch list; prepareForRender then picks two axes from the render mode
 * and camera and writes four vertices and two triangles per billboard. When a canvas draws the
 * system, no mesh is built here.
 */
#include "engine/animation/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace hm {

ParticleSystemRenderer::ParticleSystemRenderer() : mesh_(Mesh::create("Particles")) {
  mesh_->markDynamic();
  shadowCastingMode = ShadowCastingMode::Off;
  receiveShadows = false;
}

// The copy gets a mesh of its own, since sharing the pointer would let two renderers overwrite
// each other's quads. The scratch list and drawnByCanvas start at their defaults.
ParticleSystemRenderer::ParticleSystemRenderer(const ParticleSystemRenderer& other)
    : Renderer(other),
      renderMode(other.renderMode),
      flip(other.flip),
      minParticleSize(other.minParticleSize),
      maxParticleSize(other.maxParticleSize),
      lengthScale(other.lengthScale),
      velocityScale(other.velocityScale),
      mesh_(Mesh::create("Particles")) {
  mesh_->markDynamic();
}

ParticleSystem* ParticleSystemRenderer::particleSystem() const { return getComponent<ParticleSystem>(); }

void ParticleSystemRenderer::collectBillboards(std::vector<Billboard>& out) const {
  if (!isActiveAndEnabled()) return;
  const ParticleSystem* ps = particleSystem();
  if (!ps) return;
  const bool world = ps->main.simulationSpace == ParticleSystemSimulationSpace::World;
  const Transform* t = transform();
  out.reserve(out.size() + ps->particles().size());
  for (const auto& p : ps->particles()) {
    Billboard b;
    b.position = ps->worldPosition(p);
    // In local space velocities are relative to the object, so they are turned into world
    // directions; in world space they are used as they are.
    b.velocity = world || !t ? p.velocity : t->transformDirection(p.velocity);
    b.size = ps->currentSize(p);
    b.rotation = p.rotation;
    b.color = ps->currentColor(p);
    out.push_back(b);
  }
}

void ParticleSystemRenderer::prepareForRender(const Camera* cam) {
  if (drawnByCanvas) return;
  scratch_.clear();
  collectBillboards(scratch_);
  if (scratch_.empty()) {
    // An already empty mesh is left untouched, so an idle system does no mesh work.
    if (mesh_->vertexCount() > 0) mesh_->clear();
    return;
  }
  Vector3 right = Vector3::right(), up = Vector3::up();
  if (renderMode == ParticleSystemRenderMode::HorizontalBillboard) {
    up = Vector3::forward();
  } else if (cam) {
    const Transform* ct = cam->transform();
    right = ct->right();
    up = renderMode == ParticleSystemRenderMode::VerticalBillboard ? Vector3::up() : ct->up();
    if (renderMode == ParticleSystemRenderMode::VerticalBillboard) {
      // Flattening the camera's right axis keeps upright quads level even if the camera rolls. If
      // it points straight up or down nothing is left to normalize, so world right stands in.
      Vector3 flat(right.x, 0.0f, right.z);
      right = flat.sqrMagnitude() > 1e-8f ? flat.normalized() : Vector3::right();
    }
  }
  const Vector3 normal = Vector3::cross(right, up).normalized();
  const size_t n = scratch_.size();
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  vertices.reserve(n * 4);
  colors.reserve(n * 4);
  uvs.reserve(n * 4);
  triangles.reserve(n * 6);
  const float fx = flip.x >= 0.5f ? -1.0f : 1.0f;
  const float fy = flip.y >= 0.5f ? -1.0f : 1.0f;
  for (const Billboard& b : scratch_) {
    const float half = b.size * 0.5f;
    Vector3 r = right * (half * fx), u = up * (half * fy);
    if (b.rotation != 0.0f) {
      const Quaternion q = Quaternion::angleAxis(b.rotation, normal);
      r = q * r;
      u = q * u;
    }
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(b.position - r - u);
    vertices.push_back(b.position - r + u);
    vertices.push_back(b.position + r + u);
    vertices.push_back(b.position + r - u);
    for (int i = 0; i < 4; ++i) colors.push_back(b.color);
    uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Both triangles share the diagonal from corner 0 to corner 2. For the second particle base is
    // 4, giving 4, 5, 6 and 4, 6, 7.
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh_->clear();
  mesh_->setVertices(std::move(vertices));
  mesh_->setColors(std::move(colors));
  mesh_->setUV(std::move(uvs));
  mesh_->setTriangles(std::move(triangles));
}

}  // namespace hm
