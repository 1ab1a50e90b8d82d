#pragma once

#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Debug aid: lists the particle systems of the loaded scenes that use sub-emitters (they cost
// the most on phones), for inspection in a debugger.
class SubemitterParticleDetector : public Behaviour {
    HM_COMPONENT(SubemitterParticleDetector)

public:
    static inline Ref<SubemitterParticleDetector> _instance;
    static SubemitterParticleDetector* Instance() { return _instance.get(); }

    std::vector<Ref<ParticleSystem>> subemitterParticles;
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<std::string> subemitterStrings;

    // "name (template copy)" or "<scene>/<path from the top object>".
    static std::string Describe(const ParticleSystem& ps);

    void awake() override;
    void update() override;
    void onDestroy() override;
};

} // namespace hm::game
