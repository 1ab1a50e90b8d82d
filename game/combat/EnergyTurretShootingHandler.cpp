/*
 * Drives a turret's beam visuals and sound from the firing state of its base class. Each update()
 * switches the beam object and the sound, measures the beam's free length at intervals, and writes
 * that length with the turret's position to the beam material. awake() supplies the material and
 * the layer mask and start() the range, so both must run before the first measurement.
 */
#include "game/combat/EnergyTurretShootingHandler.h"

#include <algorithm>

#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

int EnergyTurretShootingHandler::Origin() {
    static const int id = Shader::propertyToID("_origin");
    return id;
}

int EnergyTurretShootingHandler::ClippingDistance() {
    static const int id = Shader::propertyToID("_clippingDistance");
    return id;
}

void EnergyTurretShootingHandler::awake() {
    // The attack component's creation step, not the ranged one: the beam ignores the evacuation.
    AttackHandler::awake();
    if (ParticleSystem* ps = particleSystem.get())
        if (auto* renderer = ps->gameObject()->getComponent<ParticleSystemRenderer>())
            _shootingEffectMaterial = renderer->sharedMaterial();
    // The bits set here are layers the beam passes through, and the cast mask is their complement.
    // A negative index is skipped, since shifting by it is undefined.
    int excluded = 1 << 4;
    for (const char* name : {"Player", "RobotFriend", "Ignore Raycast"})
        if (const int layer = LayerMask::nameToLayer(name); layer >= 0) excluded |= 1 << layer;
    _raycastMask = ~excluded;
}

void EnergyTurretShootingHandler::start() {
    ShootingHandler::start();
    _particleMaxDistance = _particleClipDistance = getRange();
}

void EnergyTurretShootingHandler::update() {
    ShootingHandler::update();
    if (GameObject* beam = shootingEffect.get()) {
        if (isFiring()) {
            ActivateEnergyTurretSound();
            if (!beam->activeSelf()) beam->setActive(true);
            // The clip distance is kept between casts: a cast at 5.0 s allows the next from 5.1 s,
            // and the frames between reuse the result.
            if (Time::time() >= _checkHitTime) {
                _checkHitTime = Time::time() + kHitCheckInterval;
                measureClip();
            }
        } else {
            if (beam->activeSelf()) beam->setActive(false);
            DeactivateEnergyTurretSound();
        }
    }
    if (Material* m = _shootingEffectMaterial.get()) {
        const Vector3 p = transform()->position();
        m->setVector(Origin(), Vector4(p.x, p.y, p.z, 0.0f));
        m->setFloat(ClippingDistance(), _particleClipDistance);
    }
}

void EnergyTurretShootingHandler::measureClip() {
    const Transform* node = rotatedTransform ? rotatedTransform.get() : transform();
    Vector3 forward = node->forward();
    // Flattened so the cast stays level when the node tilts. A node pointing straight up or down
    // leaves no direction, and the beam then gets its full length.
    forward.y = 0.0f;
    forward = forward.normalized();
    const Vector3 origin = transform()->position() + Vector3(0, 1, 0);
    RaycastHit hit;
    if (forward != Vector3::zero() &&
        Physics::sphereCast(origin, kCastRadius, forward, hit, _particleMaxDistance, _raycastMask)) {
        const Transform* muzzle = bulletSpawns.empty() || !bulletSpawns.front() ? bulletSpawn.get()
                                                                               : bulletSpawns.front().get();
        // The length runs from the muzzle, although the cast starts one unit above the turret's
        // own position, and it ends at the collider's centre, not at the point touched. With range
        // 10 and a centre 6 away the result is 6, or 7.25 when the struck object has a
        // HealthHandler.
        const Vector3 from = muzzle ? muzzle->position() : transform()->position();
        Collider* collider = hit.collider();
        const Vector3 centre = collider ? collider->bounds().center : hit.point;
        _particleClipDistance = std::min(Vector3::distance(from, centre), _particleMaxDistance);
        GameObject* struck = hit.gameObject();
        if (struck && struck->getComponent<HealthHandler>()) _particleClipDistance += kCreatureReach;
    } else {
        _particleClipDistance = _particleMaxDistance;
    }
}

void EnergyTurretShootingHandler::ActivateEnergyTurretSound() {
    // update() calls this on every firing frame; the flag lets only the first call through until
    // DeactivateEnergyTurretSound() clears it, so neither the shot nor the loop restarts.
    if (_energyTurretShotSoundIsPlaying) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->playSoundAtPosition(EnergyTurretShot, transform()->position(), HealthHandler::kSoundMaxVolumeDistance,
                                   HealthHandler::kSoundMinVolumeDistance);
    _energyTurretShotSoundIsPlaying = true;
    if (AudioSource* loop = LoopedEnergySoundAudioSourceRef.get()) {
        loop->loop = true;
        loop->play();
    }
}

void EnergyTurretShootingHandler::DeactivateEnergyTurretSound() {
    if (!_energyTurretShotSoundIsPlaying) return;
    _energyTurretShotSoundIsPlaying = false;
    if (AudioSource* loop = LoopedEnergySoundAudioSourceRef.get()) loop->stop();
}

} // namespace hm::game
