#include "engine/animation/ParticleSystemRenderer.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hm {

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
    b.velocity = world || !t ? p.velocity : t->transformDirection(p.velocity);
    b.size = ps->currentSize(p);
    b.rotation = p.rotation;
    b.color = ps->currentColor(p);
    out.push_back(b);
  }
}

}  // namespace hm
