/*
 * Finds where an object spawned by a hero may appear, sends it toward a target and later retires
 * it. getSpawnPosition leaves the aimed point, the chosen target and the direction to it in
 * members that activate then reads, so for a targeted launch it has to run first. Both fall back
 * to the level's player when no owner was set. Deactivation takes one route only: a delayed
 * switch-off, death through health, or an explosion.
 */
#include "game/combat/PlayerSpawned.h"

#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/Physics.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SelfExploder.h"
#include "game/combat/ShootingHandler.h"
#include "game/combat/SpawnItems.h"
#include "game/mission/LevelController.h"
#include "game/mission/MovementHandler.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

// A null owner gives a null gun. Callers rely on the reverse too: once a gun is found, the owner
// is known to exist and is dereferenced without another test.
ShootingHandler* shooterOf(GameObject* owner) {
    return owner ? owner->getComponentInChildren<ShootingHandler>(true) : nullptr;
}

// The result is always a level vector of length one. An owner looking straight up or down has
// nothing left once y is dropped, so world +Z stands in and normalising never meets a zero length.
Vector3 flatForward(const GameObject* owner) {
    Vector3 f = owner ? owner->transform()->forward() : Vector3(0, 0, 1);
    f.y = 0.0f;
    return f.sqrMagnitude() > 1e-8f ? f.normalized() : Vector3(0, 0, 1);
}

} // namespace

void PlayerSpawned::setOwner(GameObject* owner) {
    Activatable::setOwner(owner);
    _player = owner;
}

// A point is free when the sweep hits terrain and nothing else, and the navigation mesh lies
// within tolerance. The sphere's centre starts one unit above the point and travels two down: for
// a point at height 3 it goes from 4 to 2.
bool PlayerSpawned::isFreeTerrain(Vector3 point) {
    const int terrain = LayerMask::nameToLayer("TerrainPlane");
    const std::vector<RaycastHit> hits = Physics::sphereCastAll(point + Vector3::up(), kCastRadius, Vector3::down(), 2.0f,
                                                                Physics::kDefaultMask, QueryTriggerInteraction::Ignore);
    // No hit at all means there is no ground here, so the point is refused.
    if (hits.empty()) return false;
    for (const RaycastHit& h : hits) {
        const Collider* c = h.collider();
        if (!c || c->gameObject()->layer() != terrain) return false;
    }
    NavMeshHit nav;
    // The mesh position found is discarded; the point is judged, not moved.
    return NavMesh::samplePosition(point, nav, kNavMeshTolerance, NavMesh::kAllAreas);
}

// The result may be empty when every ring is blocked, so callers must check before taking an
// element. A spawnPosition of zero means that none was given.
std::vector<Vector3> PlayerSpawned::getSpawnPosition(Vector3 spawnPosition, Vector3 manualTargetPosition) {
    // Stored ahead of the early returns so that activate sees this call's aimed point, with zero
    // meaning none.
    _manualTargetPosition = manualTargetPosition;
    GameObject* owner = _player.get();
    if (!owner)
        if (LevelController* level = LevelController::Instance()) owner = level->player.get();
    const Vector3 facing = flatForward(owner);

    if (spawnPosition == Vector3::zero()) {
        ShootingHandler* gun = shooterOf(owner);
        Transform* muzzleT = gun ? gun->bulletSpawn.get() : nullptr;
        const Vector3 muzzle = muzzleT ? muzzleT->position() : (owner ? owner->transform()->position() : Vector3::zero());
        if (autoTargeting && gun) {
            // Overwritten even when no target is found, so a target from an earlier call does not
            // linger.
            _target = gun->getClosestTarget();
            Vector3 f = facing;
            if (GameObject* t = _target.get()) {
                f = t->transform()->position() - owner->transform()->position();
                f.y = 0.0f;
                // A target directly above or below the owner leaves no level direction, so the
                // owner's facing is used.
                if (f.sqrMagnitude() < 1e-8f) f = facing;
            }
            _playerForward = f.normalized();
            return {muzzle + _playerForward};
        }
        if (setTarget && gun) return {muzzle + facing};
        if (manualTargetPosition != Vector3::zero() && gun) {
            // One step from the muzzle toward the aimed point, so the launch already heads there.
            Vector3 toward = manualTargetPosition - muzzle;
            toward.y = 0.0f;
            return {muzzle + (toward.sqrMagnitude() > 1e-8f ? toward.normalized() : facing)};
        }
    }

    std::vector<Vector3> points;
    // The requested point goes in first and passes the same terrain test as the ring points. If it
    // is free, it stays at the front of the list.
    if (spawnPosition != Vector3::zero()) points.push_back(spawnPosition);
    const Vector3 centre = spawnPosition != Vector3::zero() ? spawnPosition : (owner ? owner->transform()->position() : Vector3::zero());
    for (int k = 0; k < kRings; ++k) {
        // The first ring lies one step out, the second two steps, and so on.
        const float radius = kRingStep * static_cast<float>(k) + kRingStep;
        for (int i = 0; i < kPointsPerRing; ++i) {
            // The angles run 67.5, 112.5, 157.5 and onward, so no point falls exactly straight
            // ahead of the owner.
            const float angle = (static_cast<float>(i) + 1.5f) * 45.0f;
            points.push_back(centre + (Quaternion::euler(0.0f, angle, 0.0f) * facing) * radius);
        }
        // Walking backwards means an erase shifts only points already tested. The signed index
        // lets the loop end below zero.
        for (int j = static_cast<int>(points.size()) - 1; j >= 0; --j)
            if (!isFreeTerrain(points[static_cast<std::size_t>(j)])) points.erase(points.begin() + j);
        // The nearest ring with a free point wins. A failed ring leaves the list empty, so the
        // next one starts afresh.
        if (!points.empty()) break;
    }
    return points;
}

void PlayerSpawned::activate(float end) {
    Activatable::activate(end);
    if (!_player)
        if (LevelController* level = LevelController::Instance()) setOwner(level->player.get());
    GameObject* owner = _player.get();
    // Done before the targeting check below, so objects that fly at nothing still receive their
    // owner.
    if (auto* exploder = getComponent<SelfExploder>()) exploder->assignOwner(owner);
    if (auto* spawner = getComponent<SpawnItems>()) spawner->activate(owner);
    if (AnimationControlledDeactivation) currentAnimator = getComponentInChildren<Animator>(true);

    if (!(setTarget || autoTargeting || manualTargeting)) return;
    ShootingHandler* gun = shooterOf(owner);
    auto* mover = getComponent<MovementHandler>();
    if (!gun || !mover) return;
    if (manualTargeting) {
        // Placed by the ring search (no aimed point): it stays on its spot rather than flying to
        // the world's origin.
        if (_manualTargetPosition != Vector3::zero()) mover->setTarget(_manualTargetPosition);
    } else if (GameObject* current = gun->getTarget()) {
        // The gun's current target takes precedence over the one that getSpawnPosition stored.
        mover->setTarget(current);
    } else if (GameObject* t = _target.get()) {
        // This turns the owner, not the spawned object, to face the stored target.
        if (_playerForward.sqrMagnitude() > 1e-8f) owner->transform()->setRotation(Quaternion::lookRotation(_playerForward));
        mover->setTarget(t);
    } else {
        mover->setTarget(owner->transform()->position() + flatForward(owner) * kForwardTargetDistance);
    }
}

void PlayerSpawned::deactivate() {
    if (AnimationControlledDeactivation) {
        // Set before the delay starts, so the block is already in place while the object is still
        // active.
        if (auto* attack = getComponentInChildren<AttackHandler>(true)) attack->preventAttacks = true;
        if (Animator* animator = currentAnimator.get()) {
            animator->setEnabled(true);
            if (!DeactivationAnimatorTriggerName.empty()) animator->setTrigger(DeactivationAnimatorTriggerName);
        }
        if (DeactivationSound != SoundIds::SOUND_NONE) {
            if (AudioSource* source = DeactivationSoundAudioSourceToUse.get()) {
                // An assigned source plays whatever it is set up with; here the sound id only
                // decides whether anything plays.
                source->play();
            } else if (AudioManager* audio = AudioManager::Instance()) {
                audio->playSoundAtPosition(DeactivationSound, transform()->position(), AudioManager::kDefaultMaxVolumeDistance,
                                           AudioManager::kDefaultMinVolumeDistance);
            }
        }
        startCoroutine(delayedDeactivation(ObjectDeactivationDelayTime));
        return;
    }
    if (auto* health = getComponent<HealthHandler>()) {
        health->setHealth(0.0f);
        // Nothing else ends an item whose health is gone but its own death handling.
        if (health->useGenericDeath && gameObject()->activeSelf()) health->kill();
        // An object with health never reaches the exploder call below.
        return;
    }
    if (auto* exploder = getComponent<SelfExploder>()) exploder->explode();
}

// A delay of zero or less skips the wait. The optional method is invoked before the object goes
// inactive, so it still runs on an active one.
Coroutine PlayerSpawned::delayedDeactivation(float delay) {
    if (delay > 0.0f) co_await waitForSeconds(delay);
    if (CallMethodOnDeactivation) invokeDeactivationMethod();
    gameObject()->setActive(false);
}

} // namespace hm::game
