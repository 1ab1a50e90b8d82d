#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace hm {

class Material;
class ParticleSystem;

enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1, HorizontalBillboard = 2, VerticalBillboard = 3 };

// Draws the ParticleSystem on the same object: before each frame is drawn it turns the live
// particles into quads facing the main camera (flat on the ground for horizontal billboards,
// upright for vertical ones), in world space, with the material (sharedMaterial).
class ParticleSystemRenderer : public Renderer {
  HM_COMPONENT(ParticleSystemRenderer)

 public:
  struct Billboard {
    Vector3 position;  // world
    Vector3 velocity;  // world, for stretched quads
    float size = 1.0f;
    float rotation = 0.0f;  // degrees
    Color color = Color::white();
  };

  ParticleSystemRenderer();
  ParticleSystemRenderer(const ParticleSystemRenderer& other);

  ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
  // 1 on an axis mirrors the quads on it (flip.x mirrors them horizontally).
  Vector3 flip;
  float minParticleSize = 0.0f;
  float maxParticleSize = 0.5f;  // fraction of the view height
  float lengthScale = 2.0f;
  float velocityScale = 0.0f;

  // Set by the UI pass while it draws this system in a canvas: the cameras then have no mesh
  // to draw (its world is the canvas's, not the scene's) and none is built.
  bool drawnByCanvas = false;

  ParticleSystem* particleSystem() const;
  // The live particles of the system in world space (appended to out); none when disabled.
  void collectBillboards(std::vector<Billboard>& out) const;

  void prepareForRender(const Camera* mainCamera) override;
  const Mesh* renderMesh() const override { return drawnByCanvas ? nullptr : mesh_.get(); }
  Matrix4x4 renderMatrix() const override { return Matrix4x4::identity(); }
  bool meshInWorldSpace() const override { return true; }

 protected:
  uint64_t contentVersion() const override { return mesh_->version(); }

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<Billboard> scratch_;
};

}  // namespace hm
