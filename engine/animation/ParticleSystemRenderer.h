#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace hm {

class Material;
class ParticleSystem;

enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1, HorizontalBillboard = 2, VerticalBillboard = 3 };

// Draw settings for the ParticleSystem on the same object. The draw pass reads the live
// particles through collectBillboards and draws them as camera-facing quads with the material.
class ParticleSystemRenderer : public Behaviour {
  HM_COMPONENT(ParticleSystemRenderer)

 public:
  struct Billboard {
    Vector3 position;  // world
    Vector3 velocity;  // world, for stretched quads
    float size = 1.0f;
    float rotation = 0.0f;  // degrees
    Color color = Color::white();
  };

  ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
  // The shared material (the renderer's own copy-on-write instance comes with the material type).
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void setSharedMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
  // 1 on an axis mirrors the quads on it (flip.x mirrors them horizontally).
  Vector3 flip;
  float minParticleSize = 0.0f;
  float maxParticleSize = 0.5f;  // fraction of the view height
  float lengthScale = 2.0f;
  float velocityScale = 0.0f;
  int sortingOrder = 0;

  ParticleSystem* particleSystem() const;
  // The live particles of the system in world space (appended to out); none when disabled.
  void collectBillboards(std::vector<Billboard>& out) const;

  bool usesFrameUpdates() const override { return false; }

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace hm
