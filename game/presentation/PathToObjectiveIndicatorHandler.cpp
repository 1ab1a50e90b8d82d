/*
 * Builds a fixed pool of footprint copies in start, then on a timer routes from the hero to the
 * followed objectives that ask for an indicator. update hands the corners of a route to layTrail,
 * which places the prints and starts emitRoutine to make them appear one by one. Trail i belongs
 * to currentObjectives[i], and the pool, its particle systems and its renderers are parallel
 * arrays that share the index from at().
 */
#include "game/presentation/PathToObjectiveIndicatorHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/objectives/Mission.h"
#include "game/objectives/MissionController.h"
#include "game/presentation/PathToObjectivesArrowsHandler.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void PathToObjectiveIndicatorHandler::awake() {
    // The arrows handler tests the same flag in the opposite sense and with the same default, so
    // one of the two guides stays on whichever value comes back.
    if (SWRVE::GetResourceAttribute<bool>("Gameplay", "ArrowIndicating", true)) gameObject()->setActive(false);
}

void PathToObjectiveIndicatorHandler::start() {
    navMeshPath = std::make_shared<NavMeshPath>();
    currentObjectives.clear();
    refreshTime = 2.0f;
    // Negative settings count as zero, since a negative size cast to std::size_t would ask for an
    // enormous pool.
    const int trails = std::max(0, poolContainersCount);
    const int prints = std::max(0, maxParticlesCount);
    particlesPool.assign(static_cast<std::size_t>(trails * prints), Ref<GameObject>());
    particleSystems.assign(particlesPool.size(), Ref<ParticleSystem>());
    particleSystemRenderers.assign(particlesPool.size(), Ref<ParticleSystemRenderer>());
    _laid.assign(static_cast<std::size_t>(trails), 0);
    if (GameObject* tpl = footParticle.get()) {
        for (int t = 0; t < trails; ++t)
            for (int k = 0; k < prints; ++k) {
                GameObject* copy = instantiate(tpl, transform());
                if (!copy) continue;
                particlesPool[at(t, k)] = copy;
                auto* ps = copy->getComponent<ParticleSystem>();
                particleSystems[at(t, k)] = ps;
                particleSystemRenderers[at(t, k)] = copy->getComponent<ParticleSystemRenderer>();
                if (ps) {
                    // Later prints start later and larger: with the defaults, print 9 gets a 0.9 s
                    // delay and a size of 1.25 + 0.9 = 2.15.
                    ps->main.startDelay = delayBetweenParticles * static_cast<float>(k);
                    ps->main.startSize = baseSize + sizeModifier * static_cast<float>(k);
                }
            }
    }
    followObjectives();
}

std::vector<GameObject*> PathToObjectiveIndicatorHandler::trail(int t) const {
    std::vector<GameObject*> out;
    if (t < 0 || t >= poolContainersCount) return out;
    for (int k = 0; k < maxParticlesCount; ++k)
        if (at(t, k) < particlesPool.size()) out.push_back(particlesPool[at(t, k)].get());
    return out;
}

int PathToObjectiveIndicatorHandler::laidCount(int t) const {
    return t >= 0 && static_cast<std::size_t>(t) < _laid.size() ? _laid[static_cast<std::size_t>(t)] : 0;
}

// With two objectives and three trails, trails 0 and 1 are switched on and trail 2 off.
void PathToObjectiveIndicatorHandler::activeObjectivesChanged() {
    const int count = static_cast<int>(currentObjectives.size());
    for (int t = 0; t < poolContainersCount; ++t)
        for (GameObject* print : trail(t))
            if (print) print->setActive(t < count);
}

void PathToObjectiveIndicatorHandler::update() {
    refreshTimer += Time::deltaTime();
    if (refreshTimer < refreshTime) return;
    refreshTimer = 0.0f;
    // Starts from zero so that the maximum below reflects this pass alone; if nothing is laid it
    // stays zero and the next frame tries again.
    refreshTime = 0.0f;
    GameObject* hero = playerObject.get();
    if (!hero || !navMeshPath) return;
    const int trails = std::min(static_cast<int>(currentObjectives.size()), poolContainersCount);
    for (int i = 0; i < trails; ++i) {
        Objective* objective = currentObjectives[static_cast<std::size_t>(i)].get();
        if (!objective || !objective->ShouldShowIndicator) continue;
        PathToObjectivesArrowsHandler::computeRoute(hero->transform()->position(),
                                                    objective->GetIndicatorDestinationPosition(), *navMeshPath);
        if (navMeshPath->status() == NavMeshPathStatus::Invalid) continue;
        const int placed = layTrail(i, navMeshPath->corners());
        // The next trail follows once this one has been laid and has faded.
        const ParticleSystem* first = particleSystems.empty() ? nullptr : particleSystems[at(i, 0)].get();
        const float lifetime = first ? first->main.startLifetime.constant : 0.0f;
        // Ten prints 0.1 s apart span 0.9 s, so the next pass waits the start lifetime plus 1 s;
        // the longest wait among the trails holds for all of them.
        refreshTime = std::max(refreshTime, delayBetweenParticles * static_cast<float>(placed - 1) + lifetime + 0.1f);
    }
}

int PathToObjectiveIndicatorHandler::layTrail(int t, const std::vector<Vector3>& corners) {
    // Before the pools exist (the handler never started) there is nothing to lay.
    if (t < 0 || t >= poolContainersCount || maxParticlesCount <= 0 || at(t, maxParticlesCount - 1) >= particlesPool.size())
        return 0;
    int c = 0;
    const float D = distanceBetweenParticles;
    for (std::size_t j = 0; j + 1 < corners.size() && c < maxParticlesCount; ++j) {
        const Vector3 a = corners[j] + Vector3::up() * particleYOffset;
        const Vector3 b = corners[j + 1] + Vector3::up() * particleYOffset;
        const Vector3 f = (b - a).normalized();
        const Quaternion rotation = Quaternion::lookRotation(f) * Quaternion::angleAxis(90.0f, Vector3::right());
        float L = (b - a).magnitude();
        // A stretch shorter than the spacing gets no print, and its length is not carried over to
        // the next stretch.
        if (!(D > 0.0f) || L < D) continue;
        Vector3 p = a;
        while (c < maxParticlesCount) {
            // Steps before placing, so the corner itself stays bare: on a 5 unit stretch with the
            // default spacing, prints land at 1.75 and 3.5, and the 1.5 left over ends the loop.
            p = p + f * D;
            if (GameObject* print = particlesPool[at(t, c)].get()) {
                print->transform()->setPosition(p);
                print->transform()->setRotation(rotation);
            }
            if (ParticleSystemRenderer* r = particleSystemRenderers[at(t, c)].get())
                r->flip = Vector3(c % 2 == 1 ? 1.0f : 0.0f, 0, 0);
            ++c;
            L -= D;
            if (L < D) break;
        }
    }
    _laid[static_cast<std::size_t>(t)] = c;
    if (c > 0 && gameObject()->activeInHierarchy()) startCoroutine(emitRoutine(t, c));
    return c;
}

Coroutine PathToObjectiveIndicatorHandler::emitRoutine(int t, int count) {
    for (int k = 0; k < count; ++k) {
        co_await waitForSeconds(delayBetweenParticles);
        // The limits are public and can change during the waits, so they are read again before the
        // index is used.
        if (t >= poolContainersCount || k >= maxParticlesCount) co_return;
        if (ParticleSystem* ps = particleSystems[at(t, k)].get()) ps->emit(1);
    }
}

} // namespace hm::game
