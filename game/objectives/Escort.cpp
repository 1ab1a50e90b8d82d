/*
 * Walks a person towards a destination while the hero stays close, then plays a helicopter
 * pick-up. Waking caches the components and hooks the events, activation enables the agent, and
 * the start event fixes the destination, the arrival radius and the starting distance. From then
 * on objectiveUpdate measures the distance and adjusts the speed, and updateObjectiveProgress
 * reads both to report progress and to launch the pick-up. The distance and radius fields hold
 * squared values, so they may be compared only with each other.
 */
#include "game/objectives/Escort.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/CaptureArea.h"
#include "game/objectives/HelicopterEvacuationAnimationHandler.h"

namespace hm::game {

// Hashed once, so the per-frame setFloat passes an integer instead of a name.
const int Escort::Forward = Animator::stringToHash("Forward");

namespace {

// One key serves the person's god mode while the hero is disabled and the hero's during the
// pick-up; the calls that end either pass the same key.
constexpr const char* kGodModeId = "Mission.Escort";

} // namespace

void Escort::objectiveAwake() {
    AreaObjective::objectiveAwake();
    navMeshAgent = gameObject()->getComponent<NavMeshAgent>();
    personAnimator = gameObject()->getComponentInChildren<Animator>(true);
    healthHandler = gameObject()->getComponentInChildren<HealthHandler>(true);
    attackTarget = gameObject()->getComponentInChildren<AttackTarget>(true);
    if (NavMeshAgent* agent = navMeshAgent.get()) {
        // Must be read before the speed is zeroed below: it is the cap for the whole walk, and a
        // cap of 0 would keep the person standing.
        _startingSpeed = agent->speed();
        // The person sets off from standing and speeds up while the hero keeps close.
        agent->setSpeed(0.0f);
    } else {
        Debug::logError("Escort " + ObjectiveName() + " has no navigation agent; the person cannot walk");
    }
    ObjectiveActivatedEvent.add(this, &Escort::onActivated);
    ObjectiveStartedEvent.add(this, &Escort::onStarted);
    if (HealthHandler* health = healthHandler.get())
        health->addOnDeathCallback(HealthHandler::DeathCallback(this, &Escort::onEscortedPersonDeath));
    else
        Debug::logError("Escort " + ObjectiveName() + " has no health on its person; the person cannot be hurt");
}

void Escort::onActivated() {
    // onStarted sends only an enabled agent on its way, so this has to happen before the start
    // event.
    if (NavMeshAgent* agent = navMeshAgent.get()) agent->setEnabled(true);
    // The person's bar reads as a friend's; the bar is the level's, shared with enemies later, so
    // its own colour comes back when the person leaves.
    if (HealthHandler* health = healthHandler.get())
        if (HealthBar* bar = health->healthBar.get(); bar && !_barTinted) {
            // The flag check above keeps a second activation from saving the friend colour as the
            // bar's own.
            _barColor = bar->GetFillColor();
            bar->SetFillColor(kFriendColor);
            _barTinted = true;
        }
}

void Escort::restoreBar() {
    // Both the arrival and the death path call this, the former possibly many times; the flag lets
    // only the first call after a tint touch the bar.
    if (!_barTinted) return;
    _barTinted = false;
    if (HealthHandler* health = healthHandler.get())
        if (HealthBar* bar = health->healthBar.get()) bar->SetFillColor(_barColor);
}

GameObject* Escort::findDestination() {
    for (GameObject* object : GetObjectiveObjects())
        if (object != gameObject()) return object;
    return nullptr;
}

void Escort::onStarted() {
    if (_started) return;
    _started = true;
    if (AttackTarget* target = attackTarget.get()) target->defaultPriority = kTargetPriority;
    GameObject* destination = findDestination();
    _destination = destination;
    if (!destination) {
        // An escort that was given no destination would never end; the person is taken where he is.
        Debug::logError("Escort " + ObjectiveName() + " has no destination; the person is picked up where he stands");
        // With distance and radius both 0 the walk test (0 > 0) fails, so the speed stays at 0,
        // and updateObjectiveProgress takes the null destination as arrival.
        _sqrAreaRadius = 0.0f;
        _currentDistance = 0.0f;
        _startDistance = 0.0f;
        return;
    }
    const Vector3 target = destination->transform()->position();
    NavMeshAgent* agent = navMeshAgent.get();
    // A new path is requested only if the agent's present target is more than 0.001 units off
    // (1e-6 squared).
    if (agent && agent->enabled() && (agent->destination() - target).sqrMagnitude() > 1e-6f) agent->setDestination(target);
    const Objective* destinationObjective = destination->getComponent<Objective>();
    // The destination's own indicator range decides what counts as arrived; without an objective
    // there, or with a range of 0, this objective's radius stands in.
    float range = destinationObjective ? destinationObjective->GetIndicatorRange() : 0.0f;
    if (range <= 0.0f) range = GetAreaRadius();
    _sqrAreaRadius = range * range;
    // Equal to the threshold, so neither "walk" (greater) nor "arrived" (less) holds until
    // objectiveUpdate has measured the real distance.
    _currentDistance = _sqrAreaRadius;
    // With a range of 6 and a person 20 away this is 400 - 36 / 1.2 = 370. Progress is then 0 at
    // the start, (370 - 100) / 370 = 0.73 at 10 units and about 0.9 at the edge of the range,
    // before arrival makes it 1.
    _startDistance = (target - transform()->position()).sqrMagnitude() - _sqrAreaRadius / 1.2f;
}

void Escort::objectiveUpdate() {
    AreaObjective::objectiveUpdate();
    // The agent moves the objective's object; a separate animated body has to be carried along by
    // hand.
    if (Animator* animator = personAnimator.get())
        if (animator->gameObject() != gameObject()) animator->transform()->setPosition(transform()->position());
    if (!_started || _pickedUp) return;
    if (GameObject* destination = _destination.get())
        _currentDistance = (destination->transform()->position() - transform()->position()).sqrMagnitude();
    else
        _currentDistance = 0.0f;
    NavMeshAgent* agent = navMeshAgent.get();
    if (!agent) return;
    const bool walk = isCircleActive() && _currentDistance > _sqrAreaRadius;
    const float change = (walk ? kAcceleration : -kAcceleration) * Time::deltaTime();
    // The clamp lands on exactly 0 when slowing down, which the speed == 0.0f test in
    // updateObjectiveProgress depends on. At 8 units per second squared, a person with a full
    // speed of 4 needs half a second to reach it or to stop.
    const float speed = std::clamp(agent->speed() + change, 0.0f, std::max(_startingSpeed, 0.0f));
    agent->setSpeed(speed);
    if (Animator* animator = personAnimator.get())
        animator->setFloat(Forward, _startingSpeed > 0.0f ? Mathf::lerp(0.0f, kForwardAtFullSpeed, speed / _startingSpeed) : 0.0f);
}

float Escort::updateObjectiveProgress() {
    if (!_started) return 0.0f;
    NavMeshAgent* agent = navMeshAgent.get();
    // Without an agent the speed counts as 0, so being in range is enough for the pick-up.
    const float speed = agent ? agent->speed() : 0.0f;
    // Only a person who has come to a full stop is picked up: the helicopter does not take a
    // walking passenger.
    const bool arrived = !_destination ? true : _currentDistance < _sqrAreaRadius;
    if (arrived && speed == 0.0f) {
        if (AttackTarget* target = attackTarget.get()) target->defaultPriority = -1;
        if (HealthHandler* health = healthHandler.get()) {
            // From here on a death no longer reaches this objective, so it cannot fail during the
            // ride.
            health->removeOnDeathCallback(HealthHandler::DeathCallback(this, &Escort::onEscortedPersonDeath));
            if (GameObject* bar = health->healthBarRoot.get()) bar->setActive(false);
        }
        restoreBar();
        // This branch can be entered again on later frames; the flag, set before the coroutine
        // starts, keeps it to one pick-up.
        if (!_pickedUp) {
            _pickedUp = true;
            startCoroutine(pickupRoutine());
        }
        return 1.0f;
    }
    // A person who starts about within range has no distance to divide by; progress stays 0 until
    // arrival.
    if (_startDistance <= 0.0f) return 0.0f;
    return std::clamp((_startDistance - _currentDistance) / _startDistance, 0.0f, 1.0f);
}

void Escort::onEscortedPersonDeath(GameObject* /*go*/) {
    // A death after the outcome is settled must not change it.
    if (IsObjectiveCompleted() || IsObjectiveFailed()) return;
    IsObjectiveFailed(true);
    if (NavMeshAgent* agent = navMeshAgent.get()) agent->setSpeed(0.0f);
    restoreBar();
}

void Escort::onPlayerDisabled() {
    // While the hero cannot act, the person can neither be hurt nor be chosen as a target.
    if (HealthHandler* health = healthHandler.get()) health->SetGodMode(true, kGodModeId, HealthHandler::kGodModeUnlimited);
    if (AttackTarget* target = attackTarget.get()) target->defaultPriority = -1;
}

void Escort::onPlayerEnabled() {
    if (HealthHandler* health = healthHandler.get()) health->SetGodMode(false, kGodModeId);
    // A person not yet under way, or already taken, stays out of the enemies' choice.
    if (AttackTarget* target = attackTarget.get()) target->defaultPriority = _started && !_pickedUp ? kTargetPriority : -1;
}

Coroutine Escort::pickupRoutine() {
    Ref<AudioSource> sound = helicopterAudioSource;
    if (PlayerController* controller = playerController()) controller->disablePlayer(false);
    if (HealthHandler* hero = playerHealthHandler.get()) hero->SetGodMode(true, kGodModeId, HealthHandler::kGodModeUnlimited);
    if (AudioSource* source = sound.get()) {
        source->play();
        startCoroutine(CaptureAreaEvacuate::HelicopterAudioFade(true, 2.75f, sound));
    }
    co_await waitForSeconds(0.75f);
    // The animated body; without an animator, the body that carries the health. Never the
    // objective's own object, which must outlive the ride.
    Ref<GameObject> body = personAnimator ? personAnimator->gameObject()
                                          : (healthHandler ? healthHandler->gameObject() : nullptr);
    if (body.get() == gameObject()) body = nullptr;
    if (GameObject* b = body.get()) b->addComponent<HelicopterEvacuationAnimationHandler>();
    co_await waitForSeconds(1.25f);
    if (sound) startCoroutine(CaptureAreaEvacuate::HelicopterPitchFade(1.0f, 0.85f, 2.0f, sound));
    co_await waitForSeconds(3.75f);
    if (sound) startCoroutine(CaptureAreaEvacuate::HelicopterPitchFade(0.85f, 1.0f, 2.0f, sound));
    co_await waitForSeconds(1.5f);
    if (sound) startCoroutine(CaptureAreaEvacuate::HelicopterAudioFade(false, 4.5f, sound));
    co_await waitForSeconds(7.0f);
    if (GameObject* b = body.get()) b->setActive(false);
    // The pick-up only took the hero's controls while it played: a mission that goes on gives
    // them back.
    LevelController* level = LevelController::Instance();
    // When the mission is already ending, the hero stays disabled and in god mode.
    if (level && level->isEndPending()) co_return;
    if (HealthHandler* hero = playerHealthHandler.get()) hero->SetGodMode(false, kGodModeId);
    if (PlayerController* controller = playerController()) controller->enablePlayer();
}

} // namespace hm::game
