#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"

namespace hm::game {

// The behaviour of a test enemy ("zombie"): chases the hero over the navigation mesh, swings at
// it when close and faces it. Switched off and on again it starts over: routines restarted,
// warped to where it stands and held for a second.
class DebugNavMeshFollowPlayer : public Behaviour {
    HM_COMPONENT(DebugNavMeshFollowPlayer)

public:
    static constexpr float kAttackRange = 3.0f;
    static int PlayerInRange();
    static int Attack();
    static int Forward();

    Ref<GameObject> target;
    Ref<Animator> animator;
    Ref<NavMeshAgent> navMeshAgent;
    bool startCalled = false;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void update() override;

private:
    void begin();
    Coroutine chaseRoutine();
    Coroutine attackRoutine();
    Coroutine resumeRoutine(float delay);
    bool heroClose() const;
};

} // namespace hm::game
