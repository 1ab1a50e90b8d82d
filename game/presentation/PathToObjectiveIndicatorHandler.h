#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/time/Coroutine.h"
#include "game/presentation/ObjectiveGuidanceHandler.h"

namespace hm::game {

// Guidance by footprints: along the first stretch of the walkable route to each of the first three
// active objectives it lays a trail of at most ten footprints, left and right in turn, one after
// another, and lays it again once the trail has faded. Used when the remote "Gameplay" /
// "ArrowIndicating" is false; otherwise it switches itself off and the arrows guide.
class PathToObjectiveIndicatorHandler : public ObjectiveGuidanceHandler {
    HM_COMPONENT(PathToObjectiveIndicatorHandler)

public:
    // One footprint: a particle system with its renderer.
    Ref<GameObject> footParticle;
    int maxParticlesCount = 10;
    float distanceBetweenParticles = 1.75f;
    float particleYOffset = 0.1f;
    float delayBetweenParticles = 0.1f;
    float baseSize = 1.25f;
    float sizeModifier = 0.1f;
    float refreshTime = 2.0f;
    int poolContainersCount = 3;

    // The footprint objects of trail t, in trail order.
    std::vector<GameObject*> trail(int t) const;
    // How many footprints the last laying put on trail t.
    int laidCount(int t) const;
    float getRefreshTime() const { return refreshTime; }

    // Lays trail t along `corners`; returns how many footprints it placed.
    int layTrail(int t, const std::vector<Vector3>& corners);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void activeObjectivesChanged() override;

private:
    Coroutine emitRoutine(int t, int count);
    std::size_t at(int t, int k) const { return static_cast<std::size_t>(t * maxParticlesCount + k); }

    std::shared_ptr<NavMeshPath> navMeshPath;
    std::vector<Ref<GameObject>> particlesPool;
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Ref<ParticleSystemRenderer>> particleSystemRenderers;
    std::vector<int> _laid;
};

} // namespace hm::game
