/*
 * Drives a test enemy through three routines that share the agent's stopped flag. One keeps
 * sending the agent to the hero, one swings and stops it when the hero is near, and one releases
 * it after a delay. update() adds the run animation and the turn towards the hero on top. Each
 * reference is checked before use, so a missing hero, animator or agent disables only its own
 * part.
 */
#include "game/devtools/DebugNavMeshFollowPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "game/devtools/ConsoleManager.h"

namespace hm::game {

int DebugNavMeshFollowPlayer::PlayerInRange() {
    // Hashed once, on the first call, and then reused, because update() and the routines need
    // these ids repeatedly.
    static const int id = Animator::stringToHash("PlayerInRange");
    return id;
}

int DebugNavMeshFollowPlayer::Attack() {
    static const int id = Animator::stringToHash("Attack");
    return id;
}

int DebugNavMeshFollowPlayer::Forward() {
    static const int id = Animator::stringToHash("Forward");
    return id;
}

void DebugNavMeshFollowPlayer::awake() {
    target = ConsoleManager::findHero();
    navMeshAgent = gameObject()->getComponent<NavMeshAgent>();
    animator = gameObject()->getComponentInChildren<Animator>();
    if (NavMeshAgent* agent = navMeshAgent.get()) agent->setSpeed(Random::range(5.0f, 8.0f));
}

void DebugNavMeshFollowPlayer::start() {
    startCalled = true;
    begin();
}

void DebugNavMeshFollowPlayer::onEnable() {
    // The first switch-on is handled by start(); later ones start over here.
    if (startCalled) begin();
}

void DebugNavMeshFollowPlayer::begin() {
    if (Animator* a = animator.get()) {
        a->setBool(PlayerInRange(), true);
        a->resetTrigger(Attack());
    }
    startCoroutine(chaseRoutine());
    startCoroutine(attackRoutine());
    startCoroutine(resumeRoutine(1.0f));
    if (NavMeshAgent* agent = navMeshAgent.get()) {
        agent->warp(transform()->position());
        // The agent stands still until the resumeRoutine started above releases it one second
        // later.
        agent->setIsStopped(true);
    }
}

bool DebugNavMeshFollowPlayer::heroClose() const {
    const GameObject* hero = target.get();
    return hero && Vector3::distance(hero->transform()->position(), transform()->position()) < kAttackRange;
}

Coroutine DebugNavMeshFollowPlayer::chaseRoutine() {
    while (true) {
        co_await waitForSeconds(Random::range(0.2f, 0.5f));
        NavMeshAgent* agent = navMeshAgent.get();
        // While the agent is stopped for a swing, no new destination is set; chasing resumes at
        // the first tick after the release.
        if (GameObject* hero = target.get(); hero && agent && !agent->isStopped())
            agent->setDestination(hero->transform()->position());
    }
}

Coroutine DebugNavMeshFollowPlayer::attackRoutine() {
    while (true) {
        co_await waitForSeconds(Random::range(1.0f, 1.5f));
        // Out of range, the loop simply waits again, so a hero who steps close is attacked at the
        // next check, at most about 1.5 seconds later.
        if (!heroClose()) continue;
        if (Animator* a = animator.get()) a->setTrigger(Attack());
        if (NavMeshAgent* agent = navMeshAgent.get()) agent->setIsStopped(true);
        startCoroutine(resumeRoutine(1.0f));
    }
}

Coroutine DebugNavMeshFollowPlayer::resumeRoutine(float delay) {
    co_await waitForSeconds(delay);
    if (NavMeshAgent* agent = navMeshAgent.get()) agent->setIsStopped(false);
}

void DebugNavMeshFollowPlayer::update() {
    NavMeshAgent* agent = navMeshAgent.get();
    // Speed as a share of the maximum: moving at 3 with a speed of 6 gives 0.5. The test for a
    // positive speed prevents a division by zero.
    if (Animator* a = animator.get(); a && agent && agent->speed() > 0.0f)
        a->setFloat(Forward(), agent->velocity().magnitude() / agent->speed());
    if (heroClose()) {
        Vector3 toHero = target.get()->transform()->position() - transform()->position();
        // Dropping the height keeps the enemy upright. If the hero is then practically at the same
        // spot, no direction is left and the old rotation stays.
        toHero.y = 0;
        if (toHero.sqrMagnitude() > 1e-6f) transform()->setRotation(Quaternion::lookRotation(toHero));
    }
}

} // namespace hm::game
