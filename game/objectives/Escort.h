#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/time/Coroutine.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/objectives/AreaObjective.h"

namespace hm::game {

// A person to walk to the helicopter: the objective's own object is the person's navigation agent
// (so its circle walks along), and the person walks only while the hero keeps close, slowing to a
// stop when left alone. Enemies may go for the person; the person's death fails the objective. At
// the destination, once the person has come to a full stop, the helicopter picks the person up.
//
// The destination is the first object handed to the objective at creation: inside a composite
// objective, the composite's own object.
class Escort : public AreaObjective {
    HM_COMPONENT(Escort)

public:
    // Units per second the person's speed changes by, each second.
    static constexpr float kAcceleration = 8.0f;
    static constexpr float kForwardAtFullSpeed = 3.7f;
    static constexpr int kTargetPriority = 8;
    static constexpr Color kFriendColor{0.3f, 0.85f, 0.35f, 1.0f};
    // The animator parameter "Forward".
    static const int Forward;

    // ---- authored on the template (may be empty) ----
    Ref<AudioSource> helicopterAudioSource;

    // Its death callback on the person.
    void onEscortedPersonDeath(GameObject* go);

    // ---- run state, for tests ----
    float startingSpeed() const { return _startingSpeed; }
    float startDistance() const { return _startDistance; }
    float sqrAreaRadius() const { return _sqrAreaRadius; }
    float currentDistance() const { return _currentDistance; }
    bool hasStartedWalking() const { return _started; }
    NavMeshAgent* agent() const { return navMeshAgent.get(); }
    HealthHandler* personHealth() const { return healthHandler.get(); }
    GameObject* destination() const { return _destination.get(); }

protected:
    void onPlayerDisabled() override;
    void onPlayerEnabled() override;
    void objectiveAwake() override;
    void objectiveUpdate() override;
    float updateObjectiveProgress() override;

private:
    void onActivated();
    void onStarted();
    GameObject* findDestination();
    void restoreBar();
    Coroutine pickupRoutine();

    Ref<NavMeshAgent> navMeshAgent;
    Ref<Animator> personAnimator;
    Ref<HealthHandler> healthHandler;
    Ref<AttackTarget> attackTarget;
    Ref<GameObject> _destination;
    float _startingSpeed = 0.0f;
    float _startDistance = 0.0f;
    float _sqrAreaRadius = 0.0f;
    float _currentDistance = 0.0f;
    bool _started = false;
    bool _pickedUp = false;
    bool _barTinted = false;
    Color _barColor{1, 1, 1, 1};
};

} // namespace hm::game
